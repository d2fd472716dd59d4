#include "app/start_game.h"

#include "app/game.h"
#include "app/main_game_scene.h"
#include "engine/core/application.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "framework/core/core_behaviour.h"
#include "framework/scene_flow/load_next_scene_after.h"

namespace {

void BuildBootScene() {
    Node::Create("Core").Add<CoreBehaviour>().core = App().Local<Game>();

    // TODO(game/boot): LoadOptionalGDPR and the splash in place of this, and the consent and loading scenes
    Node::Create("Loader").Add<LoadNextSceneAfter>().delay = 0;
}

} // namespace

void StartGame() {
    Scenes::Register("Boot", BuildBootScene);
    Scenes::Register("MainGame", BuildMainGameScene);
    Scenes::Load(0);
}
