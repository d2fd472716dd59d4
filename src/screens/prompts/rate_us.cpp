/*
 * Decides when to ask for a rating and runs the dialog. A campaign or event call that passes
 * CanPushRateUs takes one off its own countdown; when that runs out, the next countdown is set and
 * ShowRateUs starts Dialog. Dialog waits for other pages to close, spends a try, starts the
 * time-out, shows the page and waits until OnAnswer sets answeredRateUs. The two countdowns are
 * separate, but tries and time-out are shared.
 */
#include "screens/prompts/rate_us.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/application.h"
#include "engine/format/format.h"
#include "engine/math/scalar.h"
#include "engine/records/data_file.h"
#include "framework/time/stored_time.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "platform/app_identity.h"
#include "platform/link_opener.h"
#include "platform/platform.h"
#include "tutorial/tutorial_controller.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

namespace {

// The dialogs shown so far come from the save, which may be damaged.
int NextCountdown(int startInterval, int shown, int intervalIncrease) {
    using Limits = std::numeric_limits<int>;
    // Computed in 64 bits, where the product of two ints fits, and then clamped back to int. With
    // a start of 2 and an increase of 1, the first dialog gives 2 + 1 * 1 = 3 and the second gives
    // 4.
    const std::int64_t countdown = startInterval + std::int64_t{shown} * intervalIncrease;
    return static_cast<int>(std::clamp<std::int64_t>(countdown, Limits::min(), Limits::max()));
}

} // namespace

RateUsSettingsData RateUsSettingsData::Authored() {
    return LoadDataFile<RateUsSettingsData>("prompts/rate_us.json");
}

const RateUsSettingsData& RateUsController::Settings() const {
    return *GameSettings().rateUs;
}

void RateUsController::OnInitialize() {
    LoadData();
    DateTime timeOut = State().timeOutUntil;
    // The call works on a local copy of the deadline, and the save is edited only when a non-zero
    // span comes back.
    if (StoredTime::BringBackDeadline(timeOut, Settings().showTimeOut.Span(), BaseGameController::CurrentTimeUtc()) !=
        TimeSpan::Zero()) {
        Edit().timeOutUntil = timeOut;
    }
}

void RateUsController::InitializeData() {
    const RateUsSettingsData& settings = Settings();
    SetState({.campaignCountdown = settings.campaignStartInterval,
              .eventCountdown = settings.eventStartInterval,
              .triesLeft = settings.maxAttempts});
}

bool RateUsController::IsInCorrectMenuState() const {
    const MenuState menu = UI().MenuButtons().MenuState();
    return (menu == MenuState::Stages || menu == MenuState::Events) && !Tutorial().IsActive();
}

bool RateUsController::CanPushInCampaign() const {
    return GameMode().CampaignActive();
}

bool RateUsController::CanPushInEvent() const {
    return TutorialController::IsCompleted(Tutorial().FTUE_MultiplayerEventQuests()) && GameMode().EventActive();
}

bool RateUsController::IsGameStateToPushRateUsCorrect() const {
    return CanPushInCampaign() || CanPushInEvent();
}

bool RateUsController::CanPushRateUs() const {
    return Settings().isEnabled && IsInCorrectMenuState() && HasTriesLeft() &&
           State().timeOutUntil <= BaseGameController::CurrentTimeUtc() && IsGameStateToPushRateUsCorrect();
}

void RateUsController::TryShowRateUsCampaign(Delegate<> callback) {
    // A call made while asking is not allowed is not counted, so the countdown later goes on from
    // where it stood.
    if (!CanPushRateUs()) return;
    SetCampaignCountdown(Math::SaturatingAdd(State().campaignCountdown, -1));
    // From a countdown of 2, the first call leaves 1 and returns here without running the
    // callback; the second leaves 0 and goes on to ask.
    if (State().campaignCountdown >= 1) return;
    SetShownByCampaign(Math::SaturatingAdd(State().shownByCampaign, 1));
    SetCampaignCountdown(
        NextCountdown(Settings().campaignStartInterval, State().shownByCampaign, Settings().campaignIntervalIncrease));
    ShowRateUs(std::move(callback));
}

void RateUsController::TryShowRateUsEvent(Delegate<> callback) {
    if (!CanPushRateUs()) return;
    // The same steps with the event's own numbers: by the defaults 20 counted calls lead to the
    // first dialog, and the next countdown is 20 + 1 * 5 = 25.
    SetEventCountdown(Math::SaturatingAdd(State().eventCountdown, -1));
    if (State().eventCountdown >= 1) return;
    SetShownByEvent(Math::SaturatingAdd(State().shownByEvent, 1));
    SetEventCountdown(
        NextCountdown(Settings().eventStartInterval, State().shownByEvent, Settings().eventIntervalIncrease));
    ShowRateUs(std::move(callback));
}

// One dialog at a time: while one waits or shows, another request is dropped, or the player would be asked twice.
void RateUsController::ShowRateUs(Delegate<> callback) {
    if (dialog.IsRunning()) return;
    dialog = StartSequence(Dialog(std::move(callback)));
}

Sequence RateUsController::Dialog(Delegate<> callback) {
    while (UIPages().IsShowingPage()) co_await NextFrame();
    // Spent only after the wait above, so a dialog still held up by another page has not yet cost
    // a try or started the time-out.
    SetTriesLeft(State().triesLeft - 1);
    SetTimeOutUntil(BaseGameController::CurrentTimeUtc() + Settings().showTimeOut.Span());
    // Cleared before the page is shown, or the true left by the last answer would end the wait
    // below at once.
    answeredRateUs = false;
    UIPages().ShowRateUs({this, &RateUsController::OnAnswer});
    while (!answeredRateUs) co_await NextFrame();
    callback();
}

void RateUsController::OnAnswer(QuestionAnswer answer) {
    if (answer == QuestionAnswer::No || answer == QuestionAnswer::Yes) SetTriesLeft(0);
    if (answer == QuestionAnswer::Yes) {
        const std::string& page = Settings().storePage;
        App().GetPlatform().Links().OpenLink(Format(page, App().GetPlatform().Identity().identifier));
    }
    answeredRateUs = true;
}
