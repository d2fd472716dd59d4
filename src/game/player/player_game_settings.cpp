/*
 * Ties each switch to what it controls. Sound and music start from the audio service's own values
 * and write back to it, while the low frame rate choice is read from and stored in the
 * preferences. Init calls the handler at once, so the frame rate is also set at start-up.
 */
#include "game/player/player_game_settings.h"

#include "engine/core/application.h"
#include "framework/logging/dev_log.h"
#include "framework/storage/base_save_controller.h"
#include "game/audio/audio_service.h"
#include "platform/device_screen.h"
#include "platform/platform.h"

void PlayerGameSettings::OnInitialize() {
    EnableLowFPSMode.Init(Preferences().GetBool(SAVE_LowFPS, false), [this](bool on) { OnLowFPSModeChanged(on); });
    SoundEnabled.Init(Audio().SamplesEnabled(), [this](bool on) { Audio().SetSamplesEnabled(on); });
    MusicEnabled.Init(Audio().MusicEnabled(), [this](bool on) { Audio().SetMusicEnabled(on); });
}

void PlayerGameSettings::OnLowFPSModeChanged(bool enable) {
    DeviceScreen& screen = App().GetPlatform().Screen();
    // Half the refresh rate, cut to a whole number: 60 gives 30, and 75 gives 37.
    const int frameRate = enable ? screen.RefreshRate() / 2 : screen.RefreshRate();
    DevLog::Log("", "[Quality] Target Frame Rate: {0}", frameRate);
    screen.SetTargetFrameRate(frameRate);
    Preferences().SetBool(SAVE_LowFPS, enable);
}
