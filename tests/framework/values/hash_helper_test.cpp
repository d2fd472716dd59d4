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

// The record and the function agree on every text, the empty one too, whose hash is the start value.
TEST_F(Hashes, TheRecordHoldsTheHashOfItsText) {
    for (const char* text : {"", "a", "Reached\nLevel:1\n"}) {
        EXPECT_EQ(HashHelper(text).hash, HashHelper::GetHashValue(text)) << text;
    }
    EXPECT_EQ(HashHelper("").ToString(), "Length:0, Hash:3074457345618258791");
    EXPECT_EQ(HashHelper::GetHashValue("a"), (3074457345618258791u + 97) * 3074457345618258799u);
}
