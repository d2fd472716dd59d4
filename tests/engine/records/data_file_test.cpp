#include "engine/records/data_file.h"

#include "platform/files.h"
#include "support/engine_test.h"

using namespace testing;

namespace {

struct Prices {
    std::vector<int> rerolls;
    RECORD(Prices, rerolls);
};

using DataFileTest = EngineTest;

TEST_F(DataFileTest, AMistakeNamesTheFileAndTheField) {
    platform.assetsFolder = platform.DataFolder();
    std::filesystem::create_directory(platform.assetsFolder / "data");
    const auto load = [] { LoadDataFile<Prices>("prices.json"); };
    EXPECT_THAT(load, ThrowsMessage<RecordError>("data/prices.json: the file cannot be read"));

    Files::Replace(platform.assetsFolder / "data/prices.json", R"({"rerolls": [1, 2.0]})");
    EXPECT_THAT(load, ThrowsMessage<RecordError>("data/prices.json: rerolls[1]: expected a whole number, not 2.0"));
}

// A program that starts the game many times over keeps the files parsed, but never past a change to their text.
TEST_F(DataFileTest, AFileKeptLoadedIsReadAgainOnceChanged) {
    platform.assetsFolder = platform.DataFolder();
    std::filesystem::create_directory(platform.assetsFolder / "data");
    const std::filesystem::path file = platform.assetsFolder / "data/prices.json";
    Records::KeepDataFilesLoaded(true);
    const auto load = [] { return LoadDataFile<Prices>("prices.json").rerolls; };

    Files::Replace(file, R"({"rerolls": [1, 2]})");
    EXPECT_THAT(load(), ElementsAre(1, 2));
    EXPECT_THAT(load(), ElementsAre(1, 2));
    Files::Replace(file, R"({"rerolls": [3]})");
    EXPECT_THAT(load(), ElementsAre(3));
    Files::Replace(file, R"({"rerolls": [1, 2.0]})");
    EXPECT_THAT(load, ThrowsMessage<RecordError>("data/prices.json: rerolls[1]: expected a whole number, not 2.0"));
    std::filesystem::remove(file);
    EXPECT_THAT(load, ThrowsMessage<RecordError>("data/prices.json: the file cannot be read"));
    Records::KeepDataFilesLoaded(false);
}

} // namespace
