/*
 * Puts a test's switches in front of the desktop's videos and store. Where a switch is set, the
 * override answers in place of the base class; `Restore` answers by itself in either case.
 * `silent` only holds back polling, and requests are still accepted meanwhile.
 */
#include "platform/scripted/scripted_player_services.h"

void ScriptedVideos::Poll() {
    if (!silent) SampleVideos::Poll();
}

void ScriptedVideos::Relaunch() {
    answers.Clear();
    loaded = false;
    consent.reset();
}

void ScriptedVideos::Load(const std::string& adUnit) {
    ++loads;
    if (loadError) return Post(rewarded.onLoadFailed, *loadError);
    SampleVideos::Load(adUnit);
}

void ScriptedVideos::Show(const std::string& adUnit, const std::string& placement) {
    // With one failure set and a video loaded, the count goes to 0, the video is dropped and no
    // placement is recorded. The call still reaches the base class, now with nothing loaded.
    if (displayFailures > 0) {
        --displayFailures;
        loaded = false;
    }
    if (loaded) shownPlacements.push_back(placement);
    SampleVideos::Show(adUnit, placement);
}

void ScriptedVideos::Play(VideoOverlay video) {
    if (decision == Decision::LeftToPlayer) return SampleVideos::Play(std::move(video));
    // Accepting reports watched before closed; declining reports closed alone.
    if (decision == Decision::Accept) video.onWatched();
    video.onClosed();
}

void ScriptedStore::Poll() {
    if (!silent) LocalStore::Poll();
}

void ScriptedStore::Relaunch() {
    answers.Clear();
    asking = false;
}

void ScriptedStore::Connect(std::vector<StoreListing> listings, Callback onAnswer) {
    if (failure) return Answer(std::move(onAnswer), *failure);
    LocalStore::Connect(std::move(listings), std::move(onAnswer));
}

void ScriptedStore::Purchase(const PurchaseOrder& order, Callback onAnswer) {
    // Recorded before the failure check, so that refused orders are listed too.
    orders.push_back(order);
    if (failure) return Answer(std::move(onAnswer), *failure);
    LocalStore::Purchase(order, std::move(onAnswer));
}

void ScriptedStore::Restore(Callback onAnswer) {
    Answer(std::move(onAnswer), failure.value_or(StoreResult::Success));
}

void ScriptedStore::Ask(PurchaseOverlay sheet) {
    if (decision == Decision::LeftToPlayer) return LocalStore::Ask(std::move(sheet));
    sheet.onClosed(decision == Decision::Accept);
}
