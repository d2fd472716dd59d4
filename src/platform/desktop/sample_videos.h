// The desktop's rewarded videos: there is always one to load, and it is a short sample that the application draws.
#pragma once

#include "platform/answer_queue.h"
#include "platform/overlay_queue.h"
#include "platform/video_mediator.h"

class SampleVideos : public VideoMediator {
public:
    static constexpr float length = 5; // seconds
    static constexpr int notReadyError = -24;

    explicit SampleVideos(OverlayQueue& overlays) : overlays(overlays) {}

    void Poll() { answers.Deliver(); }

    void Initialize(const std::string& key) override;
    // Nothing leaves the machine, so there is nothing to withhold.
    void SetConsent(const VideoConsent&) override {}
    void Load(const std::string& adUnit) override;
    bool IsReady(const std::string&) const override { return loaded; }
    void Show(const std::string& adUnit, const std::string& placement) override;

protected:
    virtual void Play(VideoOverlay video) { overlays.Push(std::move(video)); }

    // The callback is looked at when the answer is due.
    template <class... Args>
    void Post(const std::function<void(Args...)>& callback, Args... args) {
        answers.Post([&callback, args...] {
            if (const auto call = callback) call(args...);
        });
    }

    AnswerQueue answers;
    bool loaded = false;

private:
    OverlayQueue& overlays;
};
