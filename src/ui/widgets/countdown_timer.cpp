/*
 * Turns an end time into text each time the owner calls HandleUpdate, until the end is reached.
 */
#include "ui/widgets/countdown_timer.h"

#include "engine/text/text.h"
#include "game/root/game_controller.h"
#include "game/settings/art_settings.h"

void UI_CountdownTimer::Initialize(GameBehaviour& parent, std::optional<TimeFormats> value) {
    format = std::move(value);
    GameBehaviour::Initialize(parent);
}

void UI_CountdownTimer::OnSetEndTime(DateTime endUtc) {
    end = endUtc;
    isActive = true;
}

void UI_CountdownTimer::HandleUpdate() {
    if (!isActive) return;
    const DateTime now = ::GameController::CurrentTimeUtc();
    if (end > now) {
        txtTimer->SetText(TimeFormatter::Format(end - now, format ? &*format : &ArtSettings().timeFormat));
        return;
    }
    txtTimer->SetText(completedText);
    // Cleared before the event, so that a listener may set a new end time and have the timer keep
    // running.
    isActive = false;
    onTimerCompleted.Invoke();
}
