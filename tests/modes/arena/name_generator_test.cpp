/*
 * Checks the arena's name generator through its static functions: the shape of its tag list, its
 * memory of used names and the names it draws. The list must hold up first, since the last test
 * counts 100 distinct draws from it and then feeds all of it to the cache to exhaust it.
 */
#include "modes/arena/name_generator.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "support/engine_test.h"

namespace {

using NameGeneratorTest = EngineTest;

std::string Lowered(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

TEST_F(NameGeneratorTest, TheTagsAreShortPlainDistinctAndInOrder) {
    const std::vector<std::string>& tags = NameGenerator::NameOptions();
    ASSERT_EQ(tags.size(), 535u);
    std::set<std::string> lowered;
    for (const std::string& tag : tags) {
        EXPECT_TRUE(tag.size() >= 5 && tag.size() <= 15) << tag;
        EXPECT_TRUE(std::ranges::all_of(tag, [](unsigned char c) { return std::isalnum(c); })) << tag;
        EXPECT_TRUE(lowered.insert(Lowered(tag)).second) << tag << " differs from another only in its capitals";
    }
    // greater_equal also catches equal neighbours, so the order must be strictly rising.
    EXPECT_TRUE(std::ranges::adjacent_find(tags, std::greater_equal()) == tags.end()) << "not in code-point order";
}

TEST_F(NameGeneratorTest, RemembersTheLastThousandNamesWhateverTheirCapitals) {
    NameGenerator::AddToNameCache("FirstName");
    EXPECT_TRUE(NameGenerator::Contains("fIRSTnAME"));
    // With FirstName these 999 make exactly 1000, so it is still held; one more pushes it out and
    // leaves Name1.
    for (int name = 1; name < 1000; ++name) NameGenerator::AddToNameCache("Name" + std::to_string(name));
    EXPECT_TRUE(NameGenerator::Contains("FirstName"));

    NameGenerator::AddToNameCache("OneTooMany");
    EXPECT_FALSE(NameGenerator::Contains("FirstName"));
    EXPECT_TRUE(NameGenerator::Contains("Name1") && NameGenerator::Contains("OneTooMany"));
}

TEST_F(NameGeneratorTest, TagsAreNotHandedOutTwiceUntilThereAreNoneLeft) {
    using enum NameGenerator::NameType;
    std::set<std::string> given;
    for (int rival = 0; rival < 100; ++rival) given.insert(NameGenerator::GetRandomPlayerName(RandomTag, true));
    EXPECT_EQ(given.size(), 100u);

    // With every tag cached, a draw must repeat a listed one.
    for (const std::string& tag : NameGenerator::NameOptions()) NameGenerator::AddToNameCache(tag);
    const std::string repeated = NameGenerator::GetRandomPlayerName(RandomTag, false);
    EXPECT_TRUE(std::ranges::count(NameGenerator::NameOptions(), repeated) == 1) << repeated;

    const std::string player = NameGenerator::GetRandomPlayerName(DefaultPlayer, false);
    ASSERT_EQ(player.size(), 12u);
    EXPECT_EQ(player.substr(0, 6), "Player");
    const int number = std::stoi(player.substr(6));
    EXPECT_TRUE(number >= 100100 && number < 999900) << player;
    // The error name is not remembered, although true is passed here as in the draws above.
    EXPECT_EQ(NameGenerator::GetRandomPlayerName(static_cast<NameGenerator::NameType>(3), true), "Name Error");
    EXPECT_FALSE(NameGenerator::Contains("Name Error"));
}
