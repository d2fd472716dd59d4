// The bases of components that play an effect on request.
#pragma once

#include <deque>
#include <vector>

#include "engine/scene/node.h"
#include "framework/particles/particle_brain.h"

template <class Effect, class Request>
class EffectStarter : public Component {
public:
    virtual void Queue(const Request& hitInfo) = 0;

    Ref<Effect> control;
    Ref<Node> effectTransform; // by default the node of `control`

protected:
    void OnCreated() override {
        if (control && !effectTransform) effectTransform = control->GetNode();
    }
};

// Handles a frame's requests together, after the updates. It is disabled while there are none.
template <class Request>
class ParticleEffectStarter : public EffectStarter<ParticleSystem, Request> {
public:
    void Queue(const Request& info) override {
        bursts.push_back(info);
        this->SetEnabled(true);
    }

protected:
    // May queue further requests, which are handled in the same frame.
    virtual void HandleBurst(const Request& info) = 0;

    void OnCreated() override {
        if (!this->control) {
            this->SetEnabled(false);
            return;
        }
        particleBrain = ParticleBrain(this->control);
        particleBrain.SetupForBursting();
        EffectStarter<ParticleSystem, Request>::OnCreated();
    }

    ParticleBrain particleBrain;
    std::deque<Request> bursts;

private:
    void OnLateUpdate() override {
        while (this->control && !bursts.empty()) {
            const Request info = std::move(bursts.front());
            bursts.pop_front();
            HandleBurst(info);
        }
        this->SetEnabled(false);
    }
};

// Holds all the particle systems of an effect that has several.
template <class Request>
class ComplexParticleSystem : public Component {
public:
    // Collects those on the node and on its active descendants.
    void Get() {
        const std::vector<ParticleSystem*> found = GetNode().template GetAllInChildren<ParticleSystem>();
        systems.assign(found.begin(), found.end());
    }

    std::vector<Ref<ParticleSystem>> systems;
    std::vector<ParticleBrain> brains;

protected:
    ComplexParticleSystem() = default;
};
