// The three switches of the settings screen.
#pragma once

#include <functional>
#include <utility>

#include "game/root/game_behaviour.h"

// One value with one handler that carries out its effect.
template <class T>
class PlayerGameSetting {
public:
    void Init(T initValue, std::function<void(T)> onChanged) {
        // Stored before the value is set, so that the initial value reaches the handler too.
        onSettingValueChanged = std::move(onChanged);
        SetSetting(initValue);
    }

    T Setting() const { return settingValue; }

    // Applies the value, also when it is the current one.
    void SetSetting(T value) {
        settingValue = value;
        // The value is already stored here, so a handler that reads Setting() gets the new one.
        // Before Init there is no handler, and the value is just kept.
        if (onSettingValueChanged) onSettingValueChanged(value);
    }

private:
    T settingValue{};
    std::function<void(T)> onSettingValueChanged;
};

class PlayerGameSettings : public GameBehaviour {
public:
    // The preference key; changing it would lose the choice players have stored.
    static constexpr const char* SAVE_LowFPS = "lowFPS";

    PlayerGameSetting<bool> SoundEnabled;
    PlayerGameSetting<bool> MusicEnabled;
    PlayerGameSetting<bool> EnableLowFPSMode;

private:
    void OnInitialize() override;
    void OnLowFPSModeChanged(bool enable);
};
