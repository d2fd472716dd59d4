/*
 * Builds the nodes of the save slots panel, the options panel and the hand cursor, and returns the
 * component that runs each of them. Both panels sit in a window from AddToolWindow, which starts
 * hidden and whose close button hides it again. The builders fill the Refs through which the
 * components reach their texts, lists and animators. Animation clips find their targets by node
 * name, so the names Ring and Picture have to match in clip and node.
 */
#include "game/developer/developer_views.h"

#include "ui/kit/kit.h"

namespace {

constexpr float toolRowWidth = 880;

// Without the motion of the game's pages, so that it works while time is stopped.
Node& AddToolWindow(Node& page, std::string title, float height) {
    page.SetActive(false);
    Kit::Shade(page);
    const auto dialog =
        Kit::Dialog(Kit::SafeContent(page), {.title = std::move(title), .tone = Tone::Night, .size = {1000, height}});
    // Closing only deactivates the page, so its rows are still there when it opens again.
    dialog.close.onClick.AddListener(&page, [&page] { page.SetActive(false); });
    return dialog.content;
}

Event<>& AddToolButton(Node& parent, const std::string& label, const Place& place, Tone tone) {
    KitButton& button = Kit::TextButton(parent, label, place, {label, tone});
    button.core.delayInteraction = 0;
    return button.onClick;
}

// The template from which UI_SaveSlots makes a row for each snapshot. It has to set filename, note
// and textInput, since UI_SaveSlot::Set writes to all three.
void BuildSaveSlotRow(Node& node) {
    node.SetName("Slot");
    RectOf(node).SetPlace(Kit::Sized(toolRowWidth, 500));
    Kit::Inset(node, "Back", Place::Fill());
    // Strips are measured from the top of the row: the file name takes 16 to 76, the note 80 to
    // 250, the input box 264 to 344, and the buttons start at 372 of the 500.
    const auto strip = [](float top, float height) { return Place::Top(height, {Theme::gap, top, Theme::gap}); };

    auto& row = node.Add<UI_SaveSlot>();
    row.filename = Kit::Label(node, "File", strip(16, 60), "", Theme::inkLabel, TextAlign::Left);
    row.note = Kit::Paragraph(node, "Note", strip(80, 170), "", Theme::inkNote, TextAlign::Left);
    row.textInput = Kit::InputBox(node, "EditNote", strip(264, 80), "Note");
    row.textInput->onEndEdit.AddListener(&row, &UI_SaveSlot::UpdateInfo);

    Node& buttons = Kit::Row(node, "Buttons", strip(372, Theme::smallButton.y));
    const Place small = Kit::Sized(Theme::smallButton);
    AddToolButton(buttons, "Delete", small, Tone::Red).AddListener(&row, &UI_SaveSlot::Delete);
    AddToolButton(buttons, "Replace", small, Tone::Blue).AddListener(&row, &UI_SaveSlot::Save);
    AddToolButton(buttons, "Load", small, Tone::Green).AddListener(&row, &UI_SaveSlot::Load);
}

// An option with both a value and an action gets an inset and then a button. Without a value, the
// returned row has empty value and pin Refs, so code that walks the rows has to test them.
DeveloperOptions::Row AddOptionRow(Node& list, const DeveloperOption& option) {
    DeveloperOptions::Row row{option};
    if (option.value) {
        Node& back = Kit::Inset(list, option.name, Kit::Sized(toolRowWidth, 150));
        const Margins margins{Theme::gap, 16, 220, 16};
        Kit::Label(back, "Name", Place::Top(60, margins), option.name, Theme::inkLabel, TextAlign::Left);
        row.value = Kit::Label(back, "Value", Place::Bottom(50, margins), "", Theme::inkNote, TextAlign::Left);
        Kit::Label(back, "PinLabel", Place::At(Anchor::right, {-124, 0}, {80, 60}), "Pin", Theme::inkNote);
        row.pin = Kit::CheckBox(back, "Pin", Place::At(Anchor::right, {-Theme::gap, 0}, {88, 88}));
    }
    if (option.action) {
        AddToolButton(list, option.name, Kit::Sized(toolRowWidth, Theme::smallButton.y), Tone::Blue)
            .AddListener(option.action);
    }
    return row;
}

CursorCircle& AddCursorRing(Node& parent) {
    constexpr float duration = 0.45f;
    Node& node = AddRect(parent, "Circle", Place::Center({220, 220}));
    node.SetActive(false);
    Kit::Icon(node, "Ring", Place::Fill(), Shapes::ring);
    // The ring grows from 0.2 to full size while it fades from 1 to 0. Deactivate is called at
    // 0.45 seconds, when nothing of it is visible any more.
    node.Add<Animator>(AnimationClip()
                           .Scale("Ring", {{0, 0.2f}, {duration, 1, Ease::OutBack}})
                           .Alpha("Ring", {{0, 1}, {duration, 0}})
                           .Call(duration, &CursorCircle::Deactivate));
    return node.Add<CursorCircle>();
}

StateMachine HandPress() {
    constexpr float fade = 0.06f;
    StateMachine machine;
    machine.Add("Up").To("Down", {When::True("isPressed")}, fade);
    // While isPressed is true the picture is held at 0.85 of its size, with a fade of 0.06 seconds
    // either way.
    machine.Add("Down", AnimationClip().Scale("Picture", {{0, 0.85f}})).To("Up", {When::False("isPressed")}, fade);
    return machine;
}

} // namespace

UI_SaveSlots& BuildSaveSlotsPanel(Node& canvas) {
    Node& page = AddRect(canvas, "SaveSlots");
    Node& content = AddToolWindow(page, "Save Slots", 1640);
    // Added to the page itself, so that Show and Hide, which switch the component's own node, take
    // the whole window with them.
    auto& panel = page.Add<UI_SaveSlots>();
    panel.prefabSlot = BuildSaveSlotRow;
    // The 230 left free at the bottom hold the buttons and, from 164 to 214, the warning.
    panel.slotList = Kit::ScrollList(content, "Slots", Place::Fill({.bottom = 230})).content;

    Kit::Label(content, "Warning", Place::Bottom(50, {.bottom = 164}), "Loading a slot closes the game.",
               Theme::inkNote);
    Node& buttons = Kit::Row(content, "Buttons", Place::Bottom(Theme::button.y));
    const Place place = Kit::Sized(Theme::button);
    AddToolButton(buttons, "Folder", place, Tone::Blue).AddListener(&SaveSlots::OpenStorageLocation);
    AddToolButton(buttons, "New save", place, Tone::Green).AddListener(&panel, &UI_SaveSlots::NewSave);
    return panel;
}

DeveloperOptions& BuildDeveloperOptions(Node& canvas, const std::vector<DeveloperOption>& options) {
    Node& node = AddRect(canvas, "Options");
    auto& panel = node.Add<DeveloperOptions>();
    // Lies outside the window's page, so that the pinned values can stay when the panel is closed.
    panel.pinnedOptions = Kit::Paragraph(Kit::SafeContent(node), "Pinned", Place::Top(0, {Theme::gap, 160, Theme::gap}),
                                         "", Theme::caption, TextAlign::Left);
    panel.panel = AddRect(node, "Panel");

    Node& list = Kit::ScrollList(AddToolWindow(*panel.panel, "Options", 1200), "List", Place::Fill()).content;
    for (const DeveloperOption& option : options) {
        // Only the row before is compared, so the four Campaign options in a row share one
        // heading.
        if (panel.rows.empty() || panel.rows.back().option.group != option.group) {
            Kit::Divider(list, option.group, Kit::Sized(toolRowWidth, 70), option.group, Surface::Paper);
        }
        panel.rows.push_back(AddOptionRow(list, option));
    }
    return panel;
}

CursorHandController& BuildCursorHand(Node& canvas) {
    constexpr int ringCount = 4;
    Node& node = AddRect(canvas, "Cursor");
    node.SetActive(false);
    auto& controller = node.Add<CursorHandController>();
    controller.circleController = node.Add<CursorCircleController>();
    for (int i = 0; i < ringCount; ++i) controller.circleController->circles.emplace_back(AddCursorRing(node));

    Node& hand = AddRect(node, "Hand", Place::Center({}));
    const Sprite sprite("icons/hands/point");
    // Scales the sprite to a height of 200 and keeps its proportions: 300 by 400 becomes 150 by
    // 200. The sprite's own pivot is kept as the picture's pivot.
    Kit::Icon(hand, "Picture", {.pivot = sprite.Pivot(), .sizeDelta = sprite.Size() * (200 / sprite.Size().y)}, sprite);
    controller.hand = hand.Add<CursorHand>();
    controller.hand->animator = hand.Add<Animator>(HandPress());
    return controller;
}
