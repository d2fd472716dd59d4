// The time left until a moment, as text: shops, quests, offers, events and the battle pass. Its owner updates it.
#pragma once

#include <optional>
#include <string>

#include "engine/time/date_time.h"
#include "framework/time/time_formatter.h"
#include "game/root/game_behaviour.h"

class Text;

class UI_CountdownTimer : public GameBehaviour {
public:
    using GameBehaviour::Initialize;
    // Without a format of its own, the timer uses the art settings' one.
    void Initialize(GameBehaviour& parent, std::optional<TimeFormats> format);

    // In UTC. Starts the timer again.
    void OnSetEndTime(DateTime endUtc);
    // Once the end has passed, shows `completedText`, raises `onTimerCompleted` once and stops.
    void HandleUpdate() override;

    bool IsActive() const { return isActive; }

    Event<> onTimerCompleted;
    std::string completedText = "Timer ran out";
    Ref<Text> txtTimer;

private:
    bool isActive = false;
    DateTime end = DateTime::MinValue();
    std::optional<TimeFormats> format;
};
