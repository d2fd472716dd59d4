/*
 * Answers run in the order they were posted, and one posted during a delivery waits for the next.
 */
#include "platform/answer_queue.h"

#include <gmock/gmock.h>

TEST(AnswerQueue, KeepsTheOrderAndHoldsBackWhatIsPostedDuringDelivery) {
    AnswerQueue queue;
    std::string heard;
    queue.Post([&] {
        heard += 'a';
        queue.Post([&] { heard += 'c'; });
    });
    queue.Post([&] { heard += 'b'; });

    queue.Deliver();
    EXPECT_EQ(heard, "ab");
    queue.Deliver();
    EXPECT_EQ(heard, "abc");
}

TEST(AnswerQueue, AnAnswerThatThrowsIsNotRepeatedAndLosesNoOther) {
    AnswerQueue queue;
    bool heard = false;
    queue.Post([] { throw std::runtime_error("broken listener"); });
    queue.Post([&] { heard = true; });

    // Were the broken answer still queued, the second delivery would throw as well and end the
    // test.
    EXPECT_THROW(queue.Deliver(), std::runtime_error);
    queue.Deliver();
    EXPECT_TRUE(heard);
}
