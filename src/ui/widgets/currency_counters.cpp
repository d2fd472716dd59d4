/*
 * Keeps a counter's text in step with its currency and decides when the counter shows. The base
 * class does the listening and asks its subclasses which currency to read and which shop section a
 * press opens. Run state comes first: during a run the counter stays visible and tab changes are
 * ignored, while in the menu each tab change decides anew. The Add functions build the widget and
 * fill in the button and text that OnInitialize needs.
 */
#include "ui/widgets/currency_counters.h"

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/currencies/currency.h"
#include "game/currencies/currency_controller.h"
#include "game/run/game_mode_controller.h"
#include "screens/shop/shop_screen.h"
#include "ui/kit/kit.h"
#include "ui/menu/bottom_ui.h"
#include "ui/shell/ui_controller.h"

// The bottom bar hears of a run's end after the counters, so a counter first hides and then follows the tab that the
// bar announces.
void UI_Currency::OnInitialize() {
    UI().MenuButtons().onMenuStateChanged.AddListener(this, &UI_Currency::OnMenuStateChanged);
    GameMode().onRunStateChanged.AddListener(this, &UI_Currency::OnRunStateChanged);
    button->onClick.AddListener(this, &UI_Currency::buttonClick);
    Currency().onStringUpdate.AddListener(this, [this](const std::string& value) { text->SetText(value); });
    // The listener hears only of later updates, so the present amount is written once here.
    text->SetText(Currency().ToString());
}

Node& UI_Currency::Target() const {
    return text->GetNode();
}

void UI_Currency::OnRunStateChanged(RunState state) {
    isInMenu = state == RunState::Menu;
    // Entering the menu hides the counter until the next tab announcement; leaving it shows the
    // counter whatever the tab.
    GetNode().SetActive(!isInMenu);
}

void UI_Currency::OnMenuStateChanged(MenuState state) {
    if (!isInMenu) return;
    using enum MenuState;
    GetNode().SetActive(state == Events || state == Setup || state == Collection || state == Shop);
}

LongCurrency& UI_MediumCurrency::Currency() const {
    return MediumCurrency();
}

void UI_MediumCurrency::buttonClick() {
    // While the shop tab is locked a press does nothing, so the counter is no way round the lock.
    if (UI().MenuButtons().shopButton->Locked()) return;
    UI().Shop().OpenShopToSection(UI_Shop::Section::MediumCurrency, true);
}

LongCurrency& UI_HardCurrency::Currency() const {
    return HardCurrency();
}

void UI_HardCurrency::buttonClick() {
    if (UI().MenuButtons().shopButton->Locked()) return;
    UI().Shop().OpenShopToSection(UI_Shop::Section::HardCurrency, true);
}

namespace {

template <class Counter>
Counter& AddCounter(Node& parent, const Place& place, Sprite icon, const char* name) {
    const Kit::CounterParts parts = Kit::Counter(parent, name, place, std::move(icon), true);
    auto& counter = parts.button.GetNode().Add<Counter>();
    counter.button = parts.button;
    counter.text = parts.text;
    return counter;
}

} // namespace

UI_MediumCurrency& AddMediumCurrency(Node& parent, const Place& place) {
    return AddCounter<UI_MediumCurrency>(parent, place, Icons::coin, "MediumCurrency");
}

UI_HardCurrency& AddHardCurrency(Node& parent, const Place& place) {
    return AddCounter<UI_HardCurrency>(parent, place, Icons::gem, "HardCurrency");
}
