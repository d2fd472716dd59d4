/*
 * Builds the developer's canvas in the main scene and joins its parts: a list of options, a panel
 * of save slots and a hand cursor. The switch must be on before BuildDeveloperTools runs, which
 * otherwise returns at once. Key presses and option buttons can end in the same call, so F2 and
 * the option Save slots both go through DebugTrigger::OpenSaveSlots to UI_SaveSlots::Show. The
 * checks are lambdas that look up the current game when they are pressed, not when the list is
 * made.
 */
#include "game/developer/developer_tools.h"

#include "battle/traits/trait_settings.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "framework/build_info/build_info_runtime.h"
#include "game/developer/developer_views.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/arena/arena_event_level.h"
#include "modes/arena/event_game_mode.h"
#include "modes/arena/event_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_level.h"
#include "modes/campaign/campaign_settings.h"
#include "modes/quests/quest_system.h"

namespace {

// Held by the application through App().Local, and off until EnableDeveloperTools sets it.
struct DeveloperToolsSwitch {
    bool enabled = false;
};

class KeyShortcut : public Component {
public:
    explicit KeyShortcut(Key key) : key(key) {}

    Event<> onPressed;

private:
    void OnUpdate() override {
        if (Input::KeyPressed(key)) onPressed.Invoke();
    }

    Key key;
};

GameController& Root() {
    return *GameController::Current();
}

// Follows its pointers without a check, so it may only be called while a GameController is current
// and its campaign mode exists.
CampaignGameMode& Campaign() {
    return *Root().GameMode().campaignGameMode;
}

void TestContestants(bool isFirstTime) {
    const EventGameModeSettings& arena = *Root().GameSettings().eventGameMode;
    arena.world.aiSettings.TestRandomSelectionOfContestants(isFirstTime, arena.contestantDroptable);
}

// The checks of the authored numbers, which write what they find to the log.
std::vector<DeveloperOption> ListChecks() {
    return {
        {.group = "Traits",
         .name = "Bloodlust levels",
         .action = [] { Root().GameSettings().traitSettings->bloodlust.TestEffectMargins(); }},
        {.group = "Campaign",
         .name = "Power of the stage",
         .action =
             [] {
                 // The stage index and the adjustment are read at the press, so each press checks
                 // the stage that the campaign is on then.
                 Campaign().CampaignData().TestPowerCalculation(Campaign().CurrentStageIndex(),
                                                                Campaign().CampaignLevel().DynamicAdjustment(),
                                                                Root().GameSettings().campaign->powerCurve);
             }},
        {.group = "Campaign",
         .name = "Most easings of the stage",
         .action = [] { Campaign().CampaignData().CalculateMaxDynamicAdjustments(Campaign().CurrentStageIndex()); }},
        {.group = "Campaign",
         .name = "Number the stages",
         .action = [] { Root().GameSettings().campaign->worlds.at(Campaign().CurrentWorldIndex()).data.UpdateList(); }},
        {.group = "Arena",
         .name = "Event lengths",
         .action = [] { Root().GameSettings().eventGameMode->TestEventLength(); }},
        {.group = "Arena",
         .name = "Energy of a day",
         .action = [] { Root().GameSettings().eventGameMode->TestEnergyRecharge(TimeSpan::FromDays(1)); }},
        {.group = "Arena",
         .name = "Rank of the rating",
         .action =
             [] {
                 const int rating = Root().GameMode().eventGameMode->Level().CurrentRating();
                 Root().GameSettings().eventGameMode->rating.TestRank(rating);
             }},
        {.group = "Arena", .name = "Contestants", .action = [] { TestContestants(false); }},
        {.group = "Arena", .name = "First contestants", .action = [] { TestContestants(true); }},
    };
}

// The lambdas outlive this call inside the rows of DeveloperOptions, so they capture the Refs by
// value; a reference to a parameter would dangle.
std::vector<DeveloperOption> ListOptions(Ref<DebugTrigger> trigger, Ref<Node> cursor) {
    std::vector<DeveloperOption> options{
        {.group = "Build", .name = "BuildInfo", .value = BuildInfoRuntime::BuildInfoString},
        {.group = "Save", .name = "Save slots", .action = [trigger] { trigger->OpenSaveSlots(); }},
        {.group = "Recording",
         .name = "Hand cursor",
         .action = [cursor] { cursor->SetActive(!cursor->IsActiveSelf()); }},
        {.group = "Quests",
         .name = "Complete quests",
         .action = [] { GameController::Current()->quests->CheatCompleteQuests(); }},
    };
    // The checks go last and bring groups of their own: Traits, Campaign and Arena. Putting one of
    // them between two options of the same group would give that group two headings.
    std::ranges::move(ListChecks(), std::back_inserter(options));
    return options;
}

} // namespace

void EnableDeveloperTools() {
    App().Local<DeveloperToolsSwitch>().enabled = true;
}

void BuildDeveloperTools(GameController& root) {
    if (!App().Local<DeveloperToolsSwitch>().enabled) return;
    // UI_SaveSlots takes this Ref in its OnInitialize, so it has to be set before the panel is
    // initialized.
    root.saveSlots = root.GetNode().AddChild("SaveSlots").Add<SaveSlots>();

    Node& canvas = Node::Create("Developer");
    canvas.Add<Canvas>().sortingLayer = SortingLayers::developer;
    auto& trigger = canvas.Add<DebugTrigger>();
    // Made ahead of the panels because the option Hand cursor captures it. SetAsLastSibling then
    // moves it after both panels in the canvas, which keeps the hand on top of them.
    Node& cursor = BuildCursorHand(canvas).GetNode();
    DeveloperOptions& options = BuildDeveloperOptions(canvas, ListOptions(trigger, cursor));
    UI_SaveSlots& panel = BuildSaveSlotsPanel(canvas);
    cursor.SetAsLastSibling();

    root.AddRestartListener(panel);
    trigger.onOpenSaveSlots.AddListener(&panel, &UI_SaveSlots::Show);
    canvas.Add<KeyShortcut>(Key::F1).onPressed.AddListener(&options, &DeveloperOptions::TogglePanel);
    canvas.Add<KeyShortcut>(Key::F2).onPressed.AddListener(&trigger, &DebugTrigger::OpenSaveSlots);
    canvas.Add<DebugOptionPins>().pins = {{Key::F3, "Build"}};
}
