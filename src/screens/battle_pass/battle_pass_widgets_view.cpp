#include "engine/animation/animator.h"
#include "screens/battle_pass/battle_pass_widgets.h"
#include "ui/kit/kit.h"

UI_BattlePassButton& AddBattlePassButton(Node& parent, const Place& place) {
    KitButton& button = Kit::RoundButton(parent, "BattlePass", place, Icons::pass, Tone::Gold);
    button.GetNode().Add<Animator>(UiMotion::Wiggle("Icon"));
    auto& widget = button.GetNode().Add<UI_BattlePassButton>();
    widget.button = button;
    return widget;
}
