/*
 * Tests the word list behind the username check. A list is read from text or from a folder, one
 * word per line, and can be widened so that digits and signs that look like letters match too. The
 * dictionary must be initialized before it is asked for matches or used as a filter. The last
 * tests check the list that the game ships.
 */
#include "screens/arena/word_dictionary.h"

#include <gmock/gmock.h>

#include "screens/arena/letters_utility.h"
#include "support/engine_test.h"

namespace {

using testing::HasSubstr;

class WordDictionaryTest : public EngineTest {
protected:
    // The text and the substitution switch are set before Initialize, which builds the words from
    // them.
    static WordDictionary Authored(std::string text, bool substitution = true) {
        WordDictionary words;
        words.dictionary = std::move(text);
        words.useLetterSubstitution = substitution;
        words.Initialize();
        return words;
    }
};

TEST_F(WordDictionaryTest, CatchesAWordInItsLookAlikeFormsAnywhereAndInAnyCase) {
    const WordDictionary words = Authored("sat\n");
    // The pattern for "sat" is [s5][a4]+[t71]. The plus lets "saaat" through and 7 stands for t,
    // while "stay" fails because its t follows the s directly.
    for (const char* name : {"sat", "S4T", "saaat", "xxsatxx", "sa7", "SAT1"})
        EXPECT_TRUE(words.ContainsMatch(name)) << name;
    for (const char* name : {"sit", "stay", "s a t"}) EXPECT_FALSE(words.ContainsMatch(name)) << name;
}

TEST_F(WordDictionaryTest, TurnsAWordIntoItsLookAlikePattern) {
    EXPECT_EQ(LettersUtility::ToRegexLeetSpeak("sat"), "[s5][a4]+[t71]");
    // The look-alikes of w are a character class, so a single v, a bar or a w stand for it.
    EXPECT_EQ(LettersUtility::ToRegexLeetSpeak("bow"), "b[o0]+[vv|w]");
    EXPECT_TRUE(Authored("bow").ContainsMatch("b0|"));
}

TEST_F(WordDictionaryTest, ReadsTrimmedLowerCaseWordsAndSkipsBlankLines) {
    const WordDictionary plain = Authored("  Toad\r\n\r\n\nFROG \r\nfrog\n", false);
    const auto all = plain.Where([](const std::string&) { return true; });
    // Toad comes first in the text but last here, and the two spellings of frog are one entry, so
    // the result is sorted and free of duplicates.
    EXPECT_EQ(all, (std::vector<std::string>{"frog", "toad"}));
    EXPECT_TRUE(plain.ContainsMatch("bigTOADy"));
}

TEST_F(WordDictionaryTest, RefusesAnEmptyInput) {
    const WordDictionary words = Authored("sat");
    try {
        (void)words.ContainsMatch("");
        FAIL() << "an empty input was matched";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "input");
    }
    EXPECT_THROW((void)words.Filter(""), std::invalid_argument);
}

TEST_F(WordDictionaryTest, FiltersUntilNothingIsLeftToRemove) {
    // Taking "ab" out of "aabb" leaves another "ab".
    EXPECT_EQ(Authored("ab", false).Filter("xaabby"), "xy");
}

TEST_F(WordDictionaryTest, AFolderWithoutWordListsFailsNamingIt) {
    WordDictionary words;
    try {
        words.InitializeFolder("Dictionary/Nowhere");
        FAIL() << "an empty folder loaded";
    } catch (const FileLoadError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Dictionary/Nowhere"));
    }
    // A failed load must leave the dictionary uninitialized, so that it cannot pass for an empty
    // list that matches nothing.
    EXPECT_FALSE(words.IsInitialized());
    EXPECT_THROW(words.Initialize("Dictionary/BadWords/none.txt"), FileLoadError);
}

TEST_F(WordDictionaryTest, TheShippedListHoldsOnlyPlainLongWords) {
    WordDictionary words;
    words.useLetterSubstitution = false;
    words.InitializeFolder(WordLibrary::badwordResourceFolderPath);
    const auto all = words.Where([](const std::string&) { return true; });
    ASSERT_FALSE(all.empty());
    for (const std::string& word : all) {
        // Matches are found anywhere inside a name, so very short words would reject many harmless
        // names.
        EXPECT_GE(word.size(), 4u) << word;
        EXPECT_EQ(WordDictionary::FilterNonAlphanumeric(word), word);
        EXPECT_EQ(word.find_first_of("0123456789"), std::string::npos) << word;
    }
    EXPECT_TRUE(WordLibrary::BadWords().ContainsMatch("xSh1Tx"));
    EXPECT_FALSE(WordLibrary::BadWords().ContainsMatch("Knight42"));
}

TEST_F(WordDictionaryTest, StripsAllButPlainLettersAndDigits) {
    // The accented letter goes as well, since just the unaccented letters and the digits count as
    // plain.
    EXPECT_EQ(WordDictionary::FilterNonAlphanumeric("Ab c-1!é_"), "Abc1");
}

} // namespace
