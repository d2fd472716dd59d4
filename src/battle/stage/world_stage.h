// The side of the battle world that keeps the stage's background: it loads the one for the theme and the stage, hides
// it in the menu, and grows it with the field. The world derives from this and answers for its grid.
#pragma once

#include <memory>

#include "game/root/game_behaviour.h"
#include "game/run/run_state.h"
#include "game/settings/art_settings.h"

class Texture;
class WorldBackground;

class WorldStage : public GameBehaviour {
public:
    // Does nothing for the theme that is already shown.
    void ApplyThemeVisuals(WorldTheme themeId);
    void LoadBackground();
    void LoadBackground(const ArtSettings::WorldSettings& worldSettings);
    void SetBackgroundVisuals(bool state);

    // Sizes the background for a run state.
    void UpdateBackground(RunState state);
    void UpdateBackgroundSize();
    void ScaleBackgroundToOriginalSize();

    // Draws the background once into a texture, which the game's camera then shows in its place.
    void PrerenderBackground();
    void SetBackgroundRendering(bool enabled);

    void TriggerLegendaryAnimation(float intensity);

    Ref<Node> backgroundVisuals;
    bool updateBackgrundSize = true; // every frame, rather than only when the run state changes

protected:
    // 0 in the arena, otherwise the campaign's current stage.
    virtual int BackgroundStageIndex() const = 0;
    virtual int GridWidth() const = 0;
    // Rebuilds the bench and reacts to the current run state again.
    virtual void OnThemeApplied(const ArtSettings::WorldSettings& worldSettings) = 0;
    virtual void ShowBenchVisuals(bool isShown) = 0;
    virtual void TriggerLegendaryOnGrid(float intensity) = 0;

private:
    WorldTheme currentVisualWorldID = WorldTheme::Invalid;
    Ref<WorldBackground> currentBackground;
    std::shared_ptr<Texture> preRendered;
};
