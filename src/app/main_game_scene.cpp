/*
 * Builds the game's scene from a single root controller. Each step adds components to the root's
 * node or to a child of it and stores them in the root's fields, which is how one part reaches
 * another. When everything stands, the components that take part in saving are gathered from the
 * whole tree into one list on the root.
 */
#include "app/main_game_scene.h"

#include "battle/presentation/effect_controller.h"
#include "battle/team/team_setup_controller.h"
#include "battle/view/camera_controller.h"
#include "battle/world/gameplay_controller.h"
#include "economy/economy.h"
#include "game/analytics/old_analytics_data.h"
#include "game/boot/internet_check.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/cards_controller.h"
#include "game/currencies/currency_controller.h"
#include "game/developer/developer_tools.h"
#include "game/notifications/game_notification_controller.h"
#include "game/player/player_controller.h"
#include "game/player/player_game_settings.h"
#include "game/remote/remote_data_handler.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/arena/event_game_mode.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/quests/quest_system.h"
#include "screens/prompts/prompt_controllers.h"
#include "tutorial/tutorial_controller.h"
#include "ui/shell/ui_controller.h"

namespace {

void BuildPlayer(GameController& root) {
    Node& node = root.GetNode().AddChild("Player");
    root.player = node.Add<PlayerController>();
    root.playerGameSettings = node.Add<PlayerGameSettings>();
    root.currencies = node.Add<CurrencyController>();
}

void BuildCards(GameController& root) {
    Node& node = root.GetNode().AddChild("Cards");
    root.cards = node.Add<CardSystem>();
    // The card system has to be in the root's field before this line, since its parts are stored
    // through it.
    root.cards->database = node.Add<CardAssetDatabaseQV27>(LoadCardAssets());
    root.cards->collection = node.Add<CardCollectionController>();
    root.cards->cardsController = node.Add<CardsController>();
    // Sits on the cards' node, but is held by the root and not by the card system.
    root.teamSetupController = node.Add<TeamSetupController>();
}

} // namespace

void BuildMainGameScene() {
    auto& root = Node::Create("Game").Add<GameController>();
    root.progression = root.GetNode().AddChild("Modes").Add<GameModeController>();
    root.internetCheck = root.GetNode().Add<InternetCheck>();
    root.remoteSettingsHandler = root.GetNode().Add<RemoteDataHandler>();
    root.oldAnalyticsData = root.GetNode().Add<OldAnalyticsData>();
    // The player and the cards come before the other builders, which receive the same root and can
    // find these fields already filled.
    BuildPlayer(root);
    BuildCards(root);
    BuildEffects(root);
    BuildBattleCamera(root);
    BuildBattle(root);
    BuildCampaign(root);
    BuildArena(root);
    BuildEconomy(root);
    BuildNotifications(root);
    BuildQuests(root);
    BuildTutorial(root);
    BuildPromptControllers(root);
    BuildUI(root);
    BuildDeveloperTools(root);

    // This has to stay after all the builders, because a component added later would not be in the
    // list. Inactive nodes are searched as well, or whatever sits on a node that is switched off
    // at the start would be left out.
    for (auto* component : root.GetNode().GetAllInChildren<PersistedGameBehaviourBase>(Search::IncludeInactive)) {
        root.callSaveData.emplace_back(component);
    }
}
