// Emits, moves and draws the particles of one emitter, after the frame's late updates. Deactivating it clears it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/particles/particle.h"
#include "engine/particles/particle_definition.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

// Overrides for `ParticleSystem::Emit`, in the space of the simulation.
struct EmitParams {
    std::optional<Vector3> position;   // in place of the emitter's
    bool applyShapeToPosition = false; // scatters the particles about `position` as the shape would
    Vector3 rotation;                  // Euler angles; turns picture, shape and flight alike
    Vector3 scale{1};                  // a factor on all lengths
    std::optional<Vector3> velocity;
    std::optional<Color> color;
};

class ParticleSystem : public Renderer {
public:
    // Makes `node` the emitter, with a new node below it for each child and sub-emitter.
    static ParticleSystem& Build(Node& node, ParticleDefinition definition);

    // These five also reach the systems below this one's node.

    // Starts emitting from the beginning. A loop that is playing goes on.
    void Play();
    // Ends the emission; the live particles live on.
    void Stop();
    void Clear();
    void SetSimulationSpeed(float value);
    void SetSorting(int layer, int order);

    // Works whether or not the system is playing, and adds no more than `maxParticles` allows.
    void Emit(int count) { Emit({}, count); }
    void Emit(const EmitParams& parameters, int count = 1);

    // From `Play` or `Emit` until `Stop`, or until the emission has ended and its last particle has died.
    bool IsPlaying() const { return isEmitting || (!isStopped && !particles.empty()); }

    // Whether this system or one below it is emitting or has particles.
    bool IsAlive() const;

    float SimulationSpeed() const { return simulationSpeed; }

    // The live particles, to read and change in place. Good until the next emission or step.
    std::span<Particle> Particles() { return particles; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    // The node that the particles move with, or none for the world.
    const Node* SimulationNode() const;

    void Draw(DrawList& list) override;

    // May be changed at any time, except for the sprites and the further emitters.
    ParticleDefinition settings;
    Ref<Node> customSpace;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class ParticleWorld;

    // A place and axes, in the space of the simulation.
    struct Frame {
        Vector3 origin;
        glm::mat3 axes;
    };

    std::vector<ParticleSystem*> Family() const;
    ParticleSystem& BuildBelow(ParticleDefinition definition);
    void Start();

    Matrix4 SimulationToWorld() const;
    Frame FromWorld(const Matrix4& placement) const;
    Frame EmitterFrame() const;

    void Step(float seconds);
    void MoveParticles(float seconds);
    void RunEmission(float seconds);
    void EmitSteadily(float seconds);
    void Spawn(const Frame& frame, int count, const EmitParams& parameters = {});
    void SetOff(const std::vector<Ref<ParticleSystem>>& subEmitters, const Particle& cause) const;

    std::vector<Particle> particles;
    std::vector<Sprite> sprites;
    std::vector<Ref<ParticleSystem>> birthEmitters;
    std::vector<Ref<ParticleSystem>> deathEmitters;
    Mesh mesh;

    float simulationSpeed = 1;
    float time = 0; // within the duration; negative during the start delay
    float owedParticles = 0;
    std::optional<Vector3> lastPosition; // in the world
    bool isEmitting = false;
    bool isStopped = false;
    bool needsPrewarm = false;
    bool isSubEmitter = false;
};

// The effect on a new child of `parent`.
ParticleSystem& AddParticles(Node& parent, ParticleDefinition definition);
