#include "app/start_game.h"

#include "app/boot_scenes.h"
#include "app/main_game_scene.h"
#include "app/overlays/overlays.h"
#include "battle/merging/merge_effects.h"
#include "battle/projectiles/projectile_view.h"
#include "battle/team/team_bonus_controller.h"
#include "battle/traits/trait_looks.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "ui/kit/theme.h"

void StartGame() {
    // The interface is laid out for phones and tablets from 9:21 to 3:4; another window shows the nearest of them.
    App().Local<Graphics>().LimitShape(9.0f / 21, 3.0f / 4, Theme::midnight);
    ShowPlatformOverlays();
    RegisterProjectiles();
    RegisterTraitLooks();
    RegisterTeamBonusVisuals();
    RegisterMergeEffects();
    Scenes::Register("Boot", BuildBootScene);
    Scenes::Register("Consent", BuildConsentScene);
    Scenes::Register("Loading", BuildLoadingScene);
    Scenes::Register("MainGame", BuildMainGameScene);
    Scenes::Load(0);
}
