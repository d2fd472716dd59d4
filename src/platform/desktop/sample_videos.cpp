/*
 * Plays the part of a video service by posting its answers to the queue, and hands the sample
 * itself to Play.
 */
#include "platform/desktop/sample_videos.h"

#include <utility>

void SampleVideos::Initialize(const std::string&) {
    Post(onInitialized);
}

void SampleVideos::Load(const std::string&) {
    // Queued ahead of onLoaded, so IsReady is already true when that callback runs.
    answers.Post([this] { loaded = true; });
    Post(rewarded.onLoaded);
}

void SampleVideos::Show(const std::string&, const std::string&) {
    if (!std::exchange(loaded, false)) return Post(rewarded.onFailedToDisplay, notReadyError);
    Post(rewarded.onDisplayed);
    Play({.length = length,
          .onWatched = [this] { Post(rewarded.onReceivedReward); },
          .onClosed = [this] { Post(rewarded.onHidden); }});
}
