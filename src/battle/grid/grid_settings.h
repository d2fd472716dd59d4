// The rules and the colours of the field's squares.
#pragma once

#include "engine/math/gradient.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "game/settings/art_settings.h"
#include "game/settings/game_settings.h"

// Holds what the grid reads as settings, in one struct of rules and one of looks. Each has an
// Authored function that makes the filled-in value. The art struct's getters choose between the
// player's and the enemy's fields, or between the two colours of a chequer, from the side and
// place passed in.
struct GameSettings::GridSettings {
    bool showGridDuringBattle = true;
    // Not listed in RECORD; Authored sets it in code to the function that builds a bench square.
    Template benchSquare;

    RECORD(GridSettings, showGridDuringBattle);

    static GridSettings Authored();
};

// The colour pairs make a chequer: the first where x + y is even. Durations are in seconds.
struct ArtSettings::GridSettings {
    Sprite enemySquare;
    Color enemySquareColor1;
    Color enemySquareColor2;
    Sprite playerSquare;
    Color playerSquareColor1;
    Color playerSquareColor2;
    Color backgroundColor1;
    Color backgroundColor2;
    Vector3 backgroundTileSizeAdjustment{1};
    Gradient redFlashGradient;
    float redFlashDuration = 0.4f;
    Gradient highlightAnimationGradient;
    float highlightAnimationDuration = 1;
    Gradient highlightEnemyAnimationGradient;
    float highlightEnemyAnimationDuration = 1;

    RECORD(GridSettings, enemySquare, enemySquareColor1, enemySquareColor2, playerSquare, playerSquareColor1,
           playerSquareColor2, backgroundColor1, backgroundColor2, backgroundTileSizeAdjustment, redFlashGradient,
           redFlashDuration, highlightAnimationGradient, highlightAnimationDuration, highlightEnemyAnimationGradient,
           highlightEnemyAnimationDuration);

    static GridSettings Authored();

    const Sprite& GetSquareSprite(bool isPlayerSquare) const { return isPlayerSquare ? playerSquare : enemySquare; }
    Color GetSquareColor(bool isPlayerSquare, Vector2Int position) const;
    Color GetBackgroundTileColor(Vector2Int position) const;
    // Refers to a member of these settings. A GradientBlender keeps its address, so the settings
    // must stay in place while a highlight runs.
    const Gradient& GetHighlightAnimationGradient(bool isPlayerSquare) const;
    float GetHighlightAnimationDuration(bool isPlayerSquare) const;
};
