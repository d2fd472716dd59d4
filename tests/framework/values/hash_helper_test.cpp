#include "framework/values/hash_helper.h"

#include "framework/storage/preferences_controller.h"
#include "support/engine_test.h"

using Hashes = EngineTest;

TEST_F(Hashes, RunOverUtf16UnitsAndComeBackFromTheStore) {
    const HashHelper helper("a\U0001F600");
    EXPECT_EQ(helper.ToString(), "Length:3, Hash:16510974638180232853");

    PreferencesController store;
    HashFilter(store, "seen").Add(helper.hash);
    EXPECT_TRUE(HashFilter(store, "seen").Contains(helper.hash));
    EXPECT_FALSE(HashFilter(store, "other").Contains(helper.hash));
}
