#include "app/start_game.h"

#include "app/boot_scenes.h"
#include "app/main_game_scene.h"
#include "app/overlays/overlays.h"
#include "engine/scene/scenes.h"

void StartGame() {
    ShowPlatformOverlays();
    Scenes::Register("Boot", BuildBootScene);
    Scenes::Register("Consent", BuildConsentScene);
    Scenes::Register("Loading", BuildLoadingScene);
    Scenes::Register("MainGame", BuildMainGameScene);
    Scenes::Load(0);
}
