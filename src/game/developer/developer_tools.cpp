#include "game/developer/developer_tools.h"

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "framework/build_info/build_info_runtime.h"
#include "game/developer/developer_views.h"
#include "game/root/game_controller.h"
#include "modes/quests/quest_system.h"

namespace {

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

std::vector<DeveloperOption> ListOptions(Ref<DebugTrigger> trigger, Ref<Node> cursor) {
    return {
        {.group = "Build", .name = "BuildInfo", .value = BuildInfoRuntime::BuildInfoString},
        {.group = "Save", .name = "Save slots", .action = [trigger] { trigger->OpenSaveSlots(); }},
        {.group = "Recording",
         .name = "Hand cursor",
         .action = [cursor] { cursor->SetActive(!cursor->IsActiveSelf()); }},
        {.group = "Quests",
         .name = "Complete quests",
         .action = [] { GameController::Current()->quests->CheatCompleteQuests(); }},
    };
}

} // namespace

void EnableDeveloperTools() {
    App().Local<DeveloperToolsSwitch>().enabled = true;
}

void BuildDeveloperTools(GameController& root) {
    if (!App().Local<DeveloperToolsSwitch>().enabled) return;
    root.saveSlots = root.GetNode().AddChild("SaveSlots").Add<SaveSlots>();

    Node& canvas = Node::Create("Developer");
    canvas.Add<Canvas>().sortingLayer = SortingLayers::developer;
    auto& trigger = canvas.Add<DebugTrigger>();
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
