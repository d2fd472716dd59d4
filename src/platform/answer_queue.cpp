/*
 * Runs the answers queued on entry, each taken off before its call, so that it may post or clear.
 */
#include "platform/answer_queue.h"

void AnswerQueue::Deliver() {
    for (size_t due = waiting.size(); due > 0 && !waiting.empty(); --due) {
        const std::function<void()> answer = std::move(waiting.front());
        waiting.pop_front();
        answer();
    }
}
