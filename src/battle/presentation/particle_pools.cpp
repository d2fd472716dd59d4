/*
 * Lends out pooled particle effects and sets the draw order of particles among sprites. Looping
 * effects stay with the borrower until handed back. Timed ones return by themselves: Handle places
 * the effect, makes the pool its parent and starts its timer, and when that ends the effect calls
 * through the parent into the pool's Release. The sorter works independently of the pools.
 */
#include "battle/presentation/particle_pools.h"

#include <algorithm>

#include "battle/view/sprite_sorter.h"
#include "engine/particles/particle_system.h"

namespace {

void SetLayerBelow(Node& node, int layer) {
    node.SetLayer(layer);
    for (Node* child : node.Children()) SetLayerBelow(*child, layer);
}

void PlaceAt(Node& node, Node& target) {
    node.SetParent(&target);
    node.SetLocalPosition(Vector3(0));
    node.SetLocalRotation(Quaternion(1, 0, 0, 0));
    node.SetLocalScale(1);
}

} // namespace

ParticleSystem& LoopingParticlePool::Activate() {
    ParticleSystem& item = PrefabPool<ParticleSystem>::Activate();
    item.GetNode().SetActive(true);
    if (!item.IsPlaying()) item.Play();
    return item;
}

void LoopingParticlePool::SetParent(ParticleSystem& item, Node& target) {
    SetLayerBelow(item.GetNode(), target.Layer());
    PlaceAt(item.GetNode(), target);
}

void LoopingParticlePool::Deactivate(ParticleSystem& item, bool hide) {
    if (!isQuitting) item.GetNode().SetParent(&GetNode());
    item.Stop();
    PrefabPool<ParticleSystem>::Deactivate(item, true);
    (void)hide; // hidden in every case, so that a returned glow never lingers where it was
}

void EffectPoolTimedObject::Animate(float seconds) {
    // Stopping the earlier timer keeps it from cutting the new showing short: Animate(3) called
    // again after 2 s releases at 5 s, not at 3.
    release.Stop();
    release = StartSequence(ReleaseAfter(seconds));
}

Sequence EffectPoolTimedObject::ReleaseAfter(float seconds) {
    co_await Seconds(seconds);
    // The handle refers to the sequence running here. Emptying it first means that an Animate
    // reached from Release starts a new timer and does not stop this one midway.
    release = {};
    Release();
}

void EffectPoolTimedObject::Release() {
    // Without a parent nothing happens, and the effect stays as it is.
    if (parent) parent->Release(*this);
}

void EffectPool::OnInitialize() {
    ClearActive();
    ReleaseSpawnNodeInBuild();
}

// Only takes and places an effect. The caller still has to set its parent, show it and start its
// timer, as Handle does.
EffectPoolTimedObject& EffectPool::SpawnEffect(const Vector3& position) {
    EffectPoolTimedObject& effect = Activate();
    effect.GetNode().SetPosition(position);
    return effect;
}

void EffectPool::Handle(const Vector3& position) {
    EffectPoolTimedObject& effect = SpawnEffect(position);
    effect.parent = *this;
    // Must come before Animate, which reads the effect's time. The value stays on the instance
    // when it is reused.
    if (overrideTime) effect.time = time;
    effect.GetNode().SetActive(true);
    effect.Animate();
}

void EffectPool::Handle(const Vector3& position, const Vector3& localRotation) {
    EffectPoolTimedObject& effect = SpawnEffect(position);
    effect.parent = *this;
    if (overrideTime) effect.time = time;
    effect.GetNode().SetLocalEulerAngles(localRotation);
    effect.GetNode().SetActive(true);
    effect.Animate();
}

void EffectPool::Release(EffectPoolTimedObject& effect) {
    // The base is told not to hide, so that hideEffectWhenDone decides on the next line.
    Deactivate(effect, false);
    if (hideEffectWhenDone) effect.GetNode().SetActive(false);
}

void EffectPoolArray::Handle(const EffectPoolArrayInfo& info) {
    // With no pools the upper bound below would be -1, under the lower one, which std::clamp does
    // not allow.
    if (array.empty()) return;
    // Numbers out of range go to the nearest end: with an offset of 1 and three pools, 0 and 1
    // give the first, 3 and 7 the last.
    const int index = std::clamp(info.index - offset, 0, static_cast<int>(array.size()) - 1);
    if (const Ref<EffectPool>& pool = array[static_cast<std::size_t>(index)]) pool->Handle(info.position);
}

void ParticleSorter::UpdateSortingOrder(const Vector3& sortingPosition) {
    const int order = SpriteSorting::GetPositionSortingOrder(sortingPosition.x, sortingPosition.y) + orderAddition;
    for (std::size_t i = 0; i < particleSystemRenderers.size(); ++i) {
        if (!particleSystemRenderers[i]) continue;
        // Adding to the recorded order, not the present one, keeps repeated calls from piling up:
        // a position order of 40, an addition of 5 and a recorded 2 give 47 each time. A missing
        // record counts as 0.
        const int recorded = i < rendererSortingOrders.size() ? rendererSortingOrders[i] : 0;
        particleSystemRenderers[i]->sortingOrder = order + recorded;
    }
}

void ParticleSorter::UpdateSortingLayer(int layer) {
    for (const Ref<ParticleSystem>& renderer : particleSystemRenderers) {
        if (renderer) renderer->sortingLayer = layer;
    }
}

// Fills both lists in step, so one index serves both. Call it before UpdateSortingOrder: after the
// example above it would record 47, and the next update would give 92.
void ParticleSorter::SetRequiredComponents() {
    particleSystemRenderers.clear();
    rendererSortingOrders.clear();
    for (ParticleSystem* renderer : GetNode().GetAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
        particleSystemRenderers.emplace_back(*renderer);
        rendererSortingOrders.push_back(renderer->sortingOrder);
    }
}
