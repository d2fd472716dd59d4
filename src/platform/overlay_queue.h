// What an outside service wants shown in front of the game. A phone draws such things itself; a device that cannot
// asks the application to draw them.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>

struct VideoOverlay {
    float length = 0; // seconds
    std::function<void()> onWatched;
    std::function<void()> onClosed;
};

struct PurchaseOverlay {
    std::string title;
    std::string description;
    std::string price;
    std::function<void(bool confirmed)> onClosed;
};

using Overlay = std::variant<VideoOverlay, PurchaseOverlay>;

class OverlayQueue {
public:
    void Push(Overlay overlay) { waiting.push_back(std::move(overlay)); }

    std::optional<Overlay> Take() {
        if (waiting.empty()) return std::nullopt;
        Overlay next = std::move(waiting.front());
        waiting.pop_front();
        return next;
    }

private:
    std::deque<Overlay> waiting;
};
