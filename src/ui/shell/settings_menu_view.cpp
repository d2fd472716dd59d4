/*
 * Builds the settings panel: the gear, the drawer beneath it with three switches, the restore
 * button and the build's name, and the shade behind. One animator carries two layers, the gear's
 * pop and the drawer's motion, and UI_SettingsMenu drives the second with the bool "Open". Each
 * switch has a smaller animator of its own, driven by its option. Clips address nodes by name, so
 * renaming a node here means changing its clip too.
 */
#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "framework/build_info/ui_build_info.h"
#include "framework/text/set_text.h"
#include "ui/kit/kit.h"
#include "ui/shell/restore_purchases.h"
#include "ui/shell/settings_menu.h"

namespace {

constexpr float gearSize = 120;
// Of the 766, the heading takes 116 and the rows 3 x 124 + 112 + 44 = 528, which leaves 122 for
// the bottom margin and the spaces between rows. A further row needs a taller drawer. Across, 720
// - 624 leaves 96 for both sides.
constexpr Vector2 drawerSize{720, 766};
constexpr float headingHeight = 116;
constexpr Vector2 optionSize{624, 124};
constexpr float buildInfoHeight = 44;

// The drawer drops from the gear with the bool "Open", and takes no taps while it is shut. A shade dims the menu behind
// it, as behind other pop-ups, but lets taps through: the tabs can be changed with the drawer open.
StateMachine DrawerMotion() {
    StateMachine machine;
    // Scale is left out, since Opening writes it from 0.6 at its own first key.
    const auto shut = AnimationClip()
                          .Alpha("Drawer", {{0, 0}})
                          .Field<&CanvasGroup::takesPointer>("Drawer", {{0, false}})
                          .Alpha("Shade", {{0, 0}});
    // Taps count from the first key, so a player need not wait for the drawer to settle.
    const auto opening = AnimationClip()
                             .Field<&CanvasGroup::takesPointer>("Drawer", {{0, true}})
                             .Alpha("Drawer", {{0, 0}, {0.12f, 1}})
                             .Scale("Drawer", {{0, 0.6f}, {0.3f, 1, Ease::OutBack}})
                             .Alpha("Shade", {{0, 0}, {0.12f, 1}});
    // Taps are refused from the first key, so an option that is fading away cannot be switched.
    const auto closing = AnimationClip()
                             .Field<&CanvasGroup::takesPointer>("Drawer", {{0, false}})
                             .Alpha("Drawer", {{0, 1}, {UiMotion::hideDuration, 0}})
                             .Scale("Drawer", {{0, 1}, {UiMotion::hideDuration, 0.7f, Ease::InBack}})
                             .Alpha("Shade", {{0, 1}, {UiMotion::hideDuration, 0}});
    machine.Add("Shut", shut).To("Opening", {When::True("Open")});
    // Opening and Closing each watch the bool, so a second tap on the gear can turn the drawer
    // round in mid-motion; left alone, they pass on to Opened and Shut.
    machine.Add("Opening", opening).To("Closing", {When::False("Open")}).Then("Opened");
    machine.Add("Opened").To("Closing", {When::False("Open")});
    machine.Add("Closing", closing).To("Opening", {When::True("Open")}).Then("Shut");
    return machine;
}

// "On" and "OffState" are the option's own; the word beside the switch bumps at each change.
StateMachine OptionMotion() {
    StateMachine machine;
    // One recipe serves both states: true shows OnTag and hides OffTag, false does the reverse,
    // and either way the word swells to 1.15 and is back at 1 after 0.25 s.
    const auto show = [](bool on) {
        return AnimationClip(0.25f)
            .Active("OnTag", {{0, on}})
            .Active("OffTag", {{0, !on}})
            .Scale("State", {{0, 1}, {0.08f, 1.15f, Ease::Out}, {0.25f, 1, Ease::OutBack}});
    };
    machine.Add("OnState", show(true)).To("OffState", {When::False("On")});
    machine.Add("OffState", show(false)).To("OnState", {When::True("On")});
    // Matches UI_SettingsPanelOption::isOn, which starts true; at 0 the machine would leave
    // OnState without any tap.
    machine.Default("On", 1);
    return machine;
}

UI_SettingsPanelOption& AddOption(Node& column, std::string name, Sprite icon, const std::string& label) {
    KitButton& row = Kit::Pressable(column, std::move(name), Kit::Sized(optionSize));
    row.core.delayInteraction = 0.3f;
    Node& inset = Kit::Inset(*row.body, "Inset", Place::Fill());
    Kit::Icon(inset, "Icon", Place::At(Anchor::left, {Theme::gap, 0}, {84, 84}), std::move(icon));
    // The text begins after the 84 wide icon and a gap on either side of it, and stops 200 short
    // of the right edge, clear of the 160 wide state.
    Kit::Label(inset, "Label", Place::Fill({84 + 2 * Theme::gap, 0, 200, 0}), label, Theme::inkHeading,
               TextAlign::Left);
    Node& state = AddRect(inset, "State", Place::At(Anchor::right, {-Theme::gap, 0}, {160, 76}));
    Kit::Tag(state, "OnTag", Place::Fill(), "ON", Tone::Green);
    // Hidden to agree with the option's starting state, which is on.
    Kit::Tag(state, "OffTag", Place::Fill(), "OFF", Tone::Grey).node.SetActive(false);

    auto& option = row.GetNode().Add<UI_SettingsPanelOption>();
    option.button = row;
    option.animator = row.GetNode().Add<Animator>(OptionMotion());
    return option;
}

} // namespace

UI_SettingsMenu& BuildSettingsMenu(Node& node) {
    auto& menu = node.Add<UI_SettingsMenu>();
    // The panel starts inactive; UI_SettingsMenu::OnMenuStateChanged opens it on the worlds and
    // stages.
    node.SetActive(false);
    const auto page =
        Kit::Page(node, {.motion = AnimatorController::Layered({UiMotion::PopUp("Gear"), DrawerMotion()})});
    menu.animator = page.animator;
    Image& shade = Kit::Shade(page.behind);
    shade.takesPointer = false;
    shade.GetNode().Add<CanvasGroup>();

    // Beside the battle pass's bar, where the currency counters stand on the tabs that show no gear, and clear of the
    // quest strip below.
    Node& corner = AddRect(page.content, "Corner", Place::Fill({Theme::margin, 20, Theme::margin, 0}));
    menu.toggleButton =
        Kit::RoundButton(corner, "Gear", Place::At(Anchor::topLeft, {}, {gearSize, gearSize}), Icons::gear, Tone::Wood);

    // The drawer hangs below the gear: 120 for the gear itself, plus one gap.
    Node& drawer = Kit::Panel(corner, "Drawer", Place::At(Anchor::topLeft, {0, -gearSize - Theme::gap}, drawerSize));
    // DrawerMotion switches takesPointer on this group, so the drawer must carry one.
    drawer.Add<CanvasGroup>();
    Kit::Label(drawer, "Title", Place::Top(headingHeight, {0, 10, 0, 0}), "Settings", Theme::inkHeading);
    menu.closeButton = Kit::CloseButton(drawer);
    Node& options =
        Kit::Column(drawer, "Options", Place::Fill({Theme::margin, headingHeight, Theme::margin, Theme::margin}));

    auto& sound = drawer.Add<UI_SoundSettings>();
    sound.soundSettings = AddOption(options, "Sound", Icons::sound, "Sound");
    sound.musicSettings = AddOption(options, "Music", Icons::music, "Music");
    menu.soundSettings = sound;
    auto& quality = drawer.Add<UI_QualitySettings>();
    quality.batterySave = AddOption(options, "BatterySave", Icons::energy, "Battery saver");
    menu.quality = quality;

    KitButton& restore =
        Kit::TextButton(options, "RestorePurchases", Kit::Sized(optionSize.x, 112), {"RESTORE PURCHASES", Tone::Blue});
    // Works from its own OnStart and OnUpdate, so the menu neither initialises nor refreshes it.
    restore.GetNode().Add<UI_RestorePurchases>().restorePurchases = restore;

    // What a player quotes when reporting a fault. As wide as the options, a long build's name is drawn smaller.
    Text& build = Kit::Label(options, "BuildInfo", Kit::Sized(optionSize.x, buildInfoHeight), "", Theme::inkNote);
    // The build info reaches the label through this outlet: setText points at the outlet, and
    // textUI at the label.
    auto& outlet = build.GetNode().Add<SetTextUI>();
    outlet.textUI = build;
    outlet.stringFormat = "v{0} ({1})";
    auto& buildInfo = build.GetNode().Add<UI_BuildInfo>();
    buildInfo.setText = outlet;
    buildInfo.includeVersion = true;
    return menu;
}
