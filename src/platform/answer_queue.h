// Carries the answers of outside services to a later frame, so that no service calls back from inside a request.
#pragma once

#include <deque>
#include <functional>

// For the main thread only.
class AnswerQueue {
public:
    void Post(std::function<void()> answer) { waiting.push_back(std::move(answer)); }

    // Runs the answers in the order posted. One posted meanwhile waits for the next call, as do those behind an answer
    // that throws.
    void Deliver();

    void Clear() { waiting.clear(); }

private:
    std::deque<std::function<void()>> waiting;
};
