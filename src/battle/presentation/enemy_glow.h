// The glow that marks an enemy: a haze about its body and a light in its eyes, shaped for each figure. And the stage
// effects that the world and stage screens borrow, one for each theme.
#pragma once

#include <vector>

#include "engine/particles/particle_definition.h"
#include "game/cards/card_id.h"
#include "game/pools/prefab_pool.h"

class ParticleSystem;

// Where and how large the two glows are on one figure. Positions are relative to the figure's glow socket.
struct EnemyGlowSettings {
    ParticleRange eyeGlowStartSize = 0.35f;
    float eyeGlowRadius = 0.08f;
    Vector3 eyeGlowPosition;
    Vector3 eyeGlowRotation;
    Vector3 eyeGlowScale{1};
    Vector3 eyeGlowTransformPosition;
    Vector3 eyeGlowTransformScale{1};
    ParticleRange glowStartSize = 1.6f;
    float glowRadius = 0.5f;
    Vector3 glowPosition;
    Vector3 glowRotation;
    Vector3 glowScale{1};
};

class EnemyGlow : public Component {
public:
    void ApplyParticleSettings(const EnemyGlowSettings& settings);
    void Activate();
    void Deactivate();

    // Set by the template. `mainGlow` plays the other two.
    Ref<ParticleSystem> eyeGlow;
    Ref<ParticleSystem> glow;
    Ref<ParticleSystem> mainGlow;
    EnemyGlowSettings mainEyeSettings;
};

class EnemyGlowPool : public PrefabPool<EnemyGlow> {
public:
    // Shown, shaped by the settings, and glowing.
    EnemyGlow& Activate(const EnemyGlowSettings& settings);

    // There is no glow without settings: logs an error and gives none.
    EnemyGlow* Activate();

    // The glow and its children take the target's layer, and it sits at the target's place.
    static void SetParent(EnemyGlow& item, Node& target);

    // Back under the pool unless the game is quitting; stopped and hidden in every case.
    void Deactivate(EnemyGlow& item, bool hide = true);

    bool IsQuitting() const { return isQuitting; }

private:
    void OnQuit() override { isQuitting = true; }

    bool isQuitting = false;
};

// One decorative effect for each world theme, lent to whichever stage picture shows a stage being played or beaten.
class WorldStageEffects : public Component {
public:
    // The effects are drawn for a stage picture this wide, in canvas units, and scaled to the one that shows them.
    static constexpr float cardSide = 600;

    struct WorldStageEffect {
        WorldTheme theme = WorldTheme::Invalid;
        Ref<Node> effect;
    };

    // The theme's effect under `parent`, shown; none when the theme has none. There is one for each theme, so a
    // second stage picture takes it from the first.
    Node* Activate(WorldTheme theme, Node& parent);

    // Takes the effect back, hidden. Nothing for none.
    void Deactivate(Node* effect);
    Node* GetEffect(WorldTheme theme) const;
    void DisableEffects();

    std::vector<WorldStageEffect> effects{{WorldTheme::Medieval},  {WorldTheme::Modern},    {WorldTheme::Future},
                                          {WorldTheme::SuperHero}, {WorldTheme::GamerGirl}, {WorldTheme::Arena}};
};
