// What a trait holds in the scene. Each of these ends what it holds when it is given something new, and when the trait
// goes, so that no marker, effect or sequence can outlive its trait.
#pragma once

#include <utility>

#include "battle/presentation/effect_controller.h"
#include "engine/assets/template_reference.h"

class GridSquare;

template <class Handle, void (*end)(const Handle&)>
class Held {
public:
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { Drop(); }

    void Hold(Handle value) { end(std::exchange(handle, std::move(value))); }
    void Drop() { Hold({}); }

    explicit operator bool() const { return static_cast<bool>(handle); }
    const Handle& operator->() const { return handle; }

private:
    Handle handle;
};

namespace TraitResources {

inline void EndNode(const Ref<Node>& node) {
    if (node) node->Destroy();
}

inline void EndParticle(const ParticleHandle& particle) {
    if (particle) particle->Deactivate();
}

inline void EndSequence(const SequenceHandle& sequence) {
    sequence.Stop();
}

} // namespace TraitResources

using HeldNode = Held<Ref<Node>, TraitResources::EndNode>;
using HeldParticle = Held<ParticleHandle, TraitResources::EndParticle>;
using HeldSequence = Held<SequenceHandle, TraitResources::EndSequence>;

// Shows a player, before the battle, what a trait is going to do.
class TraitMarker {
public:
    // Hidden at first. Without a template there is nothing to show.
    void Create(const TemplateReference& look);
    void ShowAt(const Vector3& position);

    // Hides it when there is no square.
    void ShowOn(const GridSquare* square);
    void Hide();

private:
    HeldNode node;
};
