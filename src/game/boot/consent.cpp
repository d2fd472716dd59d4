/*
 * Stores consent as the presence of a preference key, which the first scene reads on starting to
 * choose the next scene and its delay.
 */
#include "game/boot/consent.h"

#include "engine/core/application.h"
#include "framework/scene_flow/load_next_scene_after.h"
#include "platform/platform.h"
#include "platform/preference_store.h"

bool CheckForGDPR::HasConsent() {
    return App().GetPlatform().Preferences().HasKey(SAVE_Gdpr);
}

void CheckForGDPR::SaveConsent() {
    PreferenceStore& preferences = App().GetPlatform().Preferences();
    preferences.SetInt(SAVE_Gdpr, 1);
    RunGuarded([&] { preferences.Flush(); });
}

void LoadOptionalGDPR::OnStart() {
    const bool asks = CheckForGDPR::RequireConsent();
    // With `sceneGDPR` at 1, missing consent loads scene 1 and given consent scene 2, so the
    // game's next scene must directly follow the consent scene.
    StartSequence(LoadNextSceneAfter::_LoadYourAsyncScene(asks ? delayGDPR : delayNoGDPR, true,
                                                          asks ? sceneGDPR : sceneGDPR + 1));
}
