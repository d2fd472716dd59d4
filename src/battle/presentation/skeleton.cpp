/*
 * Borrows glow effects from the pools of the effect controller, hangs them on the figure's sockets
 * and hands them back. A filled `Ref` means that the effect is on loan, which keeps a repeated
 * call from borrowing a second one. Where the effects, the pool or the socket are missing, the
 * field stays empty, so a later call can try again.
 */
#include "battle/presentation/skeleton.h"

#include "battle/presentation/effect_controller.h"
#include "battle/presentation/particle_pools.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/root/game_controller.h"

EffectController* Skeleton::FX() const {
    // At shutdown the root may already be gone.
    if (!::GameController::Current()) return nullptr;
    return GameController().effects.Get();
}

Node* Skeleton::GetSocket(CharacterSocket type) const {
    for (const SocketTransform& socket : sockets) {
        if (socket.type == type) return socket.transform.Get();
    }
    return nullptr;
}

void Skeleton::CreateRarityAura(Card::Rarity rarity) {
    if (rarityAura) return;
    EffectController* fx = FX();
    if (!fx) return;
    LoopingParticlePool* pool = rarity == Card::Rarity::Legendary ? fx->legendaryAuraPool.Get()
                                : rarity == Card::Rarity::Epic    ? fx->epicAuraPool.Get()
                                                                  : nullptr;
    Node* socket = GetSocket(CharacterSocket::Root);
    if (!pool || !socket) return;
    // The pool depends on the rarity, which DestroyRarityAura isn't told, so it is kept beside the
    // aura.
    rarityAuraPool = *pool;
    rarityAura = pool->Activate();
    LoopingParticlePool::SetParent(*rarityAura, *socket);
}

void Skeleton::DestroyRarityAura() {
    if (rarityAura && rarityAuraPool) rarityAuraPool->Deactivate(*rarityAura);
    rarityAura = nullptr;
    rarityAuraPool = nullptr;
}

void Skeleton::SetEnemyGlowState(bool enabled) {
    // Borrowed on the first switching on; until then, switching off finds no glow and does
    // nothing.
    if (enabled && !enemyGlow) {
        EffectController* fx = FX();
        Node* socket = GetSocket(CharacterSocket::EnemyGlow);
        if (fx && fx->enemyGlowPool && socket) {
            enemyGlow = fx->enemyGlowPool->Activate(mainEyeSettings);
            EnemyGlowPool::SetParent(*enemyGlow, *socket);
        }
    }
    if (enemyGlow) enemyGlow->GetNode().SetActive(enabled);
}

void Skeleton::SetMergableGlowEnabled(bool enabled, bool isTwoStarMerge) {
    EffectController* fx = FX();
    // A reference, so that the code below fills or clears the right one of the two fields.
    Ref<ParticleSystem>& glow = isTwoStarMerge ? mergeGlow3Stars : mergeGlow;
    LoopingParticlePool* pool = !fx ? nullptr : isTwoStarMerge ? fx->merge3StarGlowPool.Get() : fx->mergeGlowPool.Get();
    // Switching off comes before the socket is looked up, since giving a glow back needs no
    // socket.
    if (!enabled) return ReturnGlow(glow, pool);
    Node* socket = GetSocket(isTwoStarMerge ? CharacterSocket::MergeGlow3Stars : CharacterSocket::MergeGlow2Stars);
    if (glow || !pool || !socket) return;
    glow = pool->Activate();
    LoopingParticlePool::SetParent(*glow, *socket);
}

void Skeleton::ReturnGlow(Ref<ParticleSystem>& glow, LoopingParticlePool* pool) {
    // With the effects already gone there is no pool to return to, and the reference is merely
    // dropped.
    if (glow && pool) pool->Deactivate(*glow);
    glow = nullptr;
}

void Skeleton::ToggleShadow(bool on) {
    if (shadow) shadow->GetNode().SetActive(on);
}

void Skeleton::OnDestroyed() {
    DestroyRarityAura();
    EffectController* fx = FX();
    if (enemyGlow && fx && fx->enemyGlowPool) fx->enemyGlowPool->Deactivate(*enemyGlow);
    enemyGlow = nullptr;
    ReturnGlow(mergeGlow, fx ? fx->mergeGlowPool.Get() : nullptr);
    ReturnGlow(mergeGlow3Stars, fx ? fx->merge3StarGlowPool.Get() : nullptr);
}
