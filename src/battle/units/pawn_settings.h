// How units and their bars look. Durations are in seconds, and the lists go by star level.
#pragma once

#include <array>

#include "engine/math/gradient.h"
#include "framework/values/min_max.h"
#include "game/settings/art_settings.h"

// Gathers the adjustable look of units as plain fields with usable defaults: colours, health bar
// size and timing, gradients and scale factors. RECORD repeats the field names, and Authored
// returns a whole set of these values.
struct ArtSettings::PawnSettings {
    Color enemyCharacterColor = Color::White();
    // All six bar colours start as the same magenta, so player and enemy bars look alike until
    // other values are set.
    Color healthbarBackgroundPlayer = Color::Magenta();
    Color healthbarBackgroundEnemy = Color::Magenta();
    Color healthbarFillPlayer = Color::Magenta();
    Color healthbarFillEnemy = Color::Magenta();
    Color healthbarSecondaryFillPlayer = Color::Magenta();
    Color healthbarSecondaryFillEnemy = Color::Magenta();
    float healthbarSecondaryFillDelay = 0.1f;
    float healthbarSecondaryFillSpeed = 0.25f;
    float healthbarBaseWidth = 400;
    float healthbarBaseHeight = 120;
    MinMaxFloat benchAttackAnimationInterval{5, 10};
    Gradient hitGradient;
    float hitGradientDuration = 0.5f;
    Gradient deathGradient;
    float deathGradientDuration = 2;
    float spawnDescentTime = 1;
    bool scaleUnits = true;
    // One factor for each of three star levels; a further level would have no entry here or in
    // starScalePerLevel.
    std::array<float, 3> scalePerLevel{0.9f, 0.95f, 1};
    bool scaleStars = true;
    std::array<float, 3> starScalePerLevel{1, 1.1f, 1.15f};
    bool scaleRarity = true;
    float scaleRarityEpic = 1.1f;
    float scaleRarityLegendary = 1.2f;

    // Names each field above once, in order of declaration. The list is kept by hand, so a field
    // that is added, renamed or removed must change here too.
    RECORD(PawnSettings, enemyCharacterColor, healthbarBackgroundPlayer, healthbarBackgroundEnemy, healthbarFillPlayer,
           healthbarFillEnemy, healthbarSecondaryFillPlayer, healthbarSecondaryFillEnemy, healthbarSecondaryFillDelay,
           healthbarSecondaryFillSpeed, healthbarBaseWidth, healthbarBaseHeight, benchAttackAnimationInterval,
           hitGradient, hitGradientDuration, deathGradient, deathGradientDuration, spawnDescentTime, scaleUnits,
           scalePerLevel, scaleStars, starScalePerLevel, scaleRarity, scaleRarityEpic, scaleRarityLegendary);

    static PawnSettings Authored();
};
