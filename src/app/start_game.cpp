#include "app/start_game.h"

#include "app/boot_scenes.h"
#include "app/main_game_scene.h"
#include "app/overlays/overlays.h"
#include "battle/merging/merge_effects.h"
#include "battle/projectiles/projectile_view.h"
#include "battle/team/team_bonus_controller.h"
#include "battle/traits/trait_looks.h"
#include "engine/scene/scenes.h"

void StartGame() {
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
