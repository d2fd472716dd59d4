/*
 * Runs the tests with a listener that turns severe log messages left untaken at a test's end into
 * failures.
 */
#include <gmock/gmock.h>

#include "support/logged_errors.h"

namespace {

class FailOnLoggedErrors : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& error : TakeLoggedErrors()) ADD_FAILURE() << "Unexpected log entry: " << error;
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The list of listeners owns this object and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
    return RUN_ALL_TESTS();
}
