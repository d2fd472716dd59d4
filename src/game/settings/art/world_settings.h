// The art of each world theme: what stands behind and under a battle, and what the menus show of it.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "game/settings/art_settings.h"

// The scenery of one stage, from which `WorldBackground` is built.
struct StageScenery {
    // Small things that float through the air: leaves, fireflies, embers.
    struct Motes {
        std::string sprite;
        Color color = Color::White();
        float size = 0.5f;
        float rise = 0; // world units a second; a negative one falls
        bool glows = false;

        RECORD(Motes, sprite, color, size, rise, glows);
    };

    Sprite picture;
    Sprite drifter;              // crosses the sky now and then
    std::optional<Color> clouds; // none for a clear sky
    Motes motes;

    RECORD(StageScenery, picture, drifter, clouds, motes);
};

struct ArtSettings::WorldSettings {
    struct Bench {
        Sprite sprite;             // sliced; its pivot is where the heroes stand
        float singleWidth = 1.76f; // of one place
        float additionalWidth = 0;
        bool isSeparatorSeat = false; // separators stand on the places instead of between them
        Sprite separator;
        Sprite addition; // an ornament for the middle
        int placeAdditionIfSizeIsAbove = 1;

        RECORD(Bench, sprite, singleWidth, additionalWidth, isSeparatorSeat, separator, addition,
               placeAdditionIfSizeIsAbove);
    };

    // The border that `frame` has round the squares, in world units.
    static constexpr float frameMargin = 0.7f;

    WorldTheme themeId = WorldTheme::Medieval;
    Sprite blurredBackground;
    std::vector<Sprite> worldStagePreviews;
    Sprite square;
    Sprite frame; // sliced; lies under the squares
    Color glowColor = Color::White();
    std::vector<StageScenery> backgrounds;
    Bench bench;

    RECORD(WorldSettings, themeId, blurredBackground, worldStagePreviews, square, frame, glowColor, backgrounds, bench);

    // A stage beyond either end gets the nearest one's art. These give none when there is no art at all.
    const StageScenery* GetBackground(int stageIndex) const;
    Sprite GetStagePreview(int stageIndex) const;
    Sprite GetWorldPreview() const;
};

struct ArtSettings::WorldList {
    std::vector<WorldSettings> worlds;

    RECORD(WorldList, worlds);

    static WorldList Authored();
};
