// A label that shows a number on its way from an old to a new value, while `lerp` runs from 0 to 1. Whatever drives
// `lerp`, usually an animation, drives the count.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/events/event.h"
#include "engine/scene/component.h"

class SetTextCore;

class AnimatedNumber : public Component {
public:
    using Update = std::function<std::string(float)>;

    // Computed in single floats, and truncated toward zero.
    void StartLerp(int oldValue, int newValue);
    void StartLerp(std::int64_t oldValue, std::int64_t newValue);
    // Switches the number off without a function.
    void StartLerp(Update update);
    void SetNow(const std::string& text);

    Ref<SetTextCore> linkTo;
    float lerp = 0;
    // After every change of the text.
    Event<> onComplete;

private:
    void OnUpdate() override;

    Update update;
    float lastLerp = -1;
};
