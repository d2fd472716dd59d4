/*
 * Keeps posted calls in a queue local to the application, and runs those from earlier frames in
 * the Deliveries phase.
 */
#include "engine/core/deliveries.h"

#include <deque>

#include "engine/core/application.h"

namespace {

struct Deliveries : System {
    struct Delivery {
        Lifetime owner;
        std::int64_t postedFrame;
        std::function<void()> call;
    };

    void Run(FramePhase phase) override {
        if (phase != FramePhase::Deliveries) return;
        // A call posted in frame 7 waits for frame 8, so one that posts again while running cannot
        // keep this loop going.
        while (!queue.empty() && queue.front().postedFrame < Time::FrameCount()) {
            const Delivery delivery = std::move(queue.front());
            queue.pop_front();
            if (!delivery.owner.IsSet() || delivery.owner.IsAlive()) RunGuarded(delivery.call);
        }
    }

    std::deque<Delivery> queue;
};

} // namespace

void PostForNextFrame(const Object* owner, std::function<void()> call) {
    App().Local<Deliveries>().queue.push_back({Lifetime(owner), Time::FrameCount(), std::move(call)});
}
