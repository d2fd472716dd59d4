// The frame of a figure: its sockets and shadow, and the glows about it that it borrows from the effect pools. It gives
// them back when it goes, before the sockets that hold them are destroyed.
#pragma once

#include <vector>

#include "battle/presentation/character_socket.h"
#include "battle/presentation/enemy_glow.h"
#include "game/cards/card_id.h"
#include "game/root/game_behaviour.h"

class EnemyGlow;
class LoopingParticlePool;
class ParticleSystem;
class SpriteRenderer;

class Skeleton : public GameBehaviour {
public:
    // None while the game has no effects.
    EffectController* FX() const;

    // The first socket of the type, or none.
    Node* GetSocket(CharacterSocket type) const;

    // Epic and legendary figures have one; once is enough.
    void CreateRarityAura(Card::Rarity rarity);
    void DestroyRarityAura();

    // A glow that is switched off stays attached, hidden.
    void SetEnemyGlowState(bool enabled);

    // While two-star units are merging, the three-star glow; otherwise the two-star one.
    void SetMergableGlowEnabled(bool enabled, bool isTwoStarMerge);

    void ToggleShadow(bool on);

    // Set by the template.
    Ref<SpriteRenderer> shadow;
    std::vector<SocketTransform> sockets;
    EnemyGlowSettings mainEyeSettings;

    Ref<EnemyGlow> enemyGlow;
    Ref<ParticleSystem> mergeGlow;
    Ref<ParticleSystem> mergeGlow3Stars;
    Ref<LoopingParticlePool> rarityAuraPool;
    Ref<ParticleSystem> rarityAura;

private:
    void OnDestroyed() override;
    void ReturnGlow(Ref<ParticleSystem>& glow, LoopingParticlePool* pool);
};
