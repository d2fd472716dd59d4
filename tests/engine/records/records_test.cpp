#include <set>

#include <gmock/gmock.h>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/records/json.h"
#include "engine/records/xml.h"
#include "engine/time/date_time.h"
#include "support/logged_errors.h"

using namespace testing;

namespace {

NAMED_ENUM(Metal, None = -1, Tin, Iron = 50'000, Steel, Gold = 0x10, Alloy = 1 << 5 | Gold, Default = Tin, );

struct Prize {
    NAMED_MEMBER_ENUM(Size, Small, Large);

    virtual ~Prize() = default;

    int amount = 1;
    Size size = Size::Small;
    RECORD(Prize, AsAttribute(amount), size);
};

struct Labelled {
    virtual ~Labelled() = default;
    std::string label;
};

struct Coins : Prize {
    Metal metal = Metal::Tin;
    DERIVED_RECORD(Coins, Prize, metal);
};

// Its Prize does not lie at its start.
struct Hoard : Labelled, Coins {
    DERIVED_RECORD(Hoard, Coins, label);
};

struct PictureName {
    std::string ToStored() const { return name + ".svg"; }
    void FromStored(std::string stored) { name = stored.substr(0, stored.find('.')); }

    std::string name;
};

struct Chest {
    void AfterRead() const {
        if (chance > 1) throw std::invalid_argument("chance is above 1");
    }

    std::string title = "Chest";
    float chance = 0.5f;
    std::int64_t ticks = 0;
    bool locked = false;
    Metal metal = Metal::Tin;
    DateTime opened;
    TimeSpan wait;
    Color tint;
    Vector2 place;
    PictureName picture;
    std::optional<int> limit = 3;
    std::vector<bool> seen;
    std::array<int, 2> range{};
    std::set<Metal> accepted;
    OrderedDictionary<Metal, int> counts;
    std::vector<std::shared_ptr<Prize>> prizes;
    std::unique_ptr<Chest> inner;
    RECORD(Chest, StoredAs("name", title), chance, ticks, locked, metal, opened, wait, tint, place, picture, limit,
           seen, range, accepted, counts, prizes, inner);
};

Chest FullChest() {
    auto hoard = std::make_shared<Hoard>();
    hoard->amount = 7;
    hoard->metal = Metal::Gold;
    hoard->label = " ";
    return {.title = " <a & \"b\">\r\n\x01é",
            .chance = 0.1f,
            .ticks = 9'007'199'254'740'993,
            .locked = true,
            .metal = Metal(77),
            .opened = DateTime::MaxValue(),
            .wait = TimeSpan::MinValue(),
            .tint = Color::Hex(0x1020ff, 0.2f),
            .place = {1.5f, -2e-9f},
            .picture = {"lid"},
            .limit = std::nullopt,
            .seen = {true, false, true},
            .range = {4, 5},
            .accepted = {Metal::Iron},
            .counts = {{Metal::Steel, 2}, {Metal::None, 1}},
            .prizes = {hoard, nullptr, std::make_shared<Prize>()},
            .inner = std::make_unique<Chest>()};
}

void ExpectFull(const Chest& chest) {
    const auto plainFields = [](const Chest& c) {
        return std::tie(c.title, c.chance, c.ticks, c.locked, c.metal, c.opened, c.wait, c.tint, c.place,
                        c.picture.name, c.limit, c.seen, c.range, c.accepted, c.counts);
    };
    const Chest full = FullChest();
    EXPECT_TRUE(plainFields(chest) == plainFields(full)) << ToJson(chest);
    ASSERT_THAT(chest.prizes, ElementsAre(NotNull(), IsNull(), NotNull()));
    const auto& hoard = dynamic_cast<const Hoard&>(*chest.prizes[0]);
    EXPECT_EQ(std::tie(hoard.amount, hoard.metal, hoard.label), std::tuple(7, Metal::Gold, " "));
    EXPECT_THAT(chest.inner, Pointee(Field(&Chest::inner, IsNull())));
}

std::string JsonError(std::string_view text, JsonReading reading) {
    try {
        FromJson<Chest>(text, reading);
        return "no error";
    } catch (const RecordError& error) {
        return error.what();
    }
}

std::string Repeated(std::string_view text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

TEST(NamedEnum, TableAgreesWithTheCompiler) {
    using enum Metal;
    EXPECT_THAT(EnumValues<Metal>(), ElementsAre(None, Tin, Iron, Steel, Gold, Alloy, Default));
    EXPECT_EQ(EnumName(Default), "Tin");
    EXPECT_EQ(EnumName(Metal(9)), "9");
    EXPECT_EQ(EnumName(Prize::Size::Large), "Large");
    EXPECT_EQ(ParseEnum<Metal>("9"), Metal(9));
    EXPECT_EQ(ParseEnum<Metal>("steel"), std::nullopt);
    EXPECT_EQ(ParseEnum<Metal>("steel", true), Steel);
}

TEST(OrderedDictionary, KeepsOrderAndAddresses) {
    OrderedDictionary<int, std::string> dictionary{{9, "nine"}, {1, "one"}, {5, "five"}};
    const std::string* five = dictionary.Find(5);
    dictionary.Remove(1);
    dictionary[9] = "NINE";
    dictionary.Add(1, "again");
    EXPECT_THROW(dictionary.Add(5, ""), std::invalid_argument);
    EXPECT_THAT(dictionary, ElementsAre(Pair(9, "NINE"), Pair(5, "five"), Pair(1, "again")));
    EXPECT_EQ(dictionary.Find(5), five);

    auto copy = dictionary;
    copy.At(5) = "changed";
    EXPECT_EQ(*five, "five");
}

TEST(Records, EveryKindOfFieldSurvivesXmlJsonAndCopying) {
    const Chest chest = FullChest();
    Chest fromXml;
    ASSERT_TRUE(ReadXml(ToXml(chest), fromXml));
    ExpectFull(fromXml);
    ExpectFull(FromJson<Chest>(ToJson(chest), JsonReading::Strict));
    const Chest copy = DeepCopy(chest);
    ExpectFull(copy);
    EXPECT_NE(copy.prizes[0], chest.prizes[0]);
}

TEST(Records, StoredFormsAreFixed) {
    const std::vector<std::shared_ptr<Prize>> prizes{std::make_shared<Coins>()};
    EXPECT_EQ(ToJson(prizes), R"([{"$type":"Coins","amount":1,"size":"Small","metal":"Tin"}])");
    EXPECT_EQ(ToXml(prizes),
              "<ArrayOfPrize>\n\t<Prize\n\t\trecord-type=\"Coins\"\n\t\tamount=\"1\">\n"
              "\t\t<size>Small</size>\n\t\t<metal>Tin</metal>\n\t</Prize>\n</ArrayOfPrize>\n");
    EXPECT_THAT(ToJson(Chest(), JsonWriting::SkipEmptyCollections),
                EndsWith(R"("limit":3,"range":[0,0],"inner":null})"));
}

TEST(Records, LenientJsonIsReadOverWhatIsThere) {
    Chest chest = FullChest();
    chest.inner->ticks = 5;
    ReadJson(R"({"Chance":"0.25","novel":{},"name":null,"limit":4.0,"seen":[false],"inner":{"metal":16},
                 "place":[3,4],"opened":"2030-01-01T00:30:00+01:00"})",
             chest);
    EXPECT_EQ(chest.chance, 0.25f);
    EXPECT_EQ(chest.title, FullChest().title);
    EXPECT_EQ(chest.limit, 4);
    EXPECT_THAT(chest.seen, ElementsAre(false));
    EXPECT_EQ(chest.place, Vector2(3, 4));
    EXPECT_EQ(chest.opened, DateTime(2029, 12, 31, 23, 30));
    EXPECT_EQ(std::tie(chest.inner->metal, chest.inner->ticks), std::tuple(Metal::Gold, 5));
}

TEST(Records, MistakesNameTheirField) {
    const std::pair<const char*, const char*> strictOnly[] = {
        {R"({"inner":{"chanse":1}})", "inner.chanse: Chest has no such field"},
        {R"({"chance":"1"})", "chance: expected a number, not \"1\""},
        {R"({"counts":{"iron":1}})", "counts.iron: Metal has no member 'iron'"},
        {R"({"name":null})", "name: expected a text, not null"},
        {R"({"ticks":1,"ticks":2})", "the member \"ticks\" is there twice"},
    };
    for (const auto& [text, message] : strictOnly) {
        EXPECT_EQ(JsonError(text, JsonReading::Strict), message);
        EXPECT_EQ(JsonError(text, JsonReading::Lenient), "no error");
    }
    const std::pair<const char*, const char*> always[] = {
        {R"({"prizes":[{},{"amount":2147483648}]})", "prizes[1].amount: expected a whole number from"},
        {R"({"prizes":[{"$type":"Chest"}]})", "prizes[0]: 'Chest' is no record"},
        {R"({"metal":"Wood"})", "metal: Metal has no member 'Wood'"},
        {R"({"tint":"#12345g"})", "tint: expected a colour"},
        {R"({"range":[1]})", "range: expected 2 items"},
        {R"({"inner":{"chance":2}})", "inner: chance is above 1"},
        {"{\n,", "parse error at line 2"},
    };
    for (const auto& [text, message] : always) EXPECT_THAT(JsonError(text, JsonReading::Lenient), StartsWith(message));
}

TEST(Records, XmlSkipsWhatItDoesNotKnow) {
    Chest chest;
    EXPECT_FALSE(ReadXml("<Other/>", chest));
    EXPECT_TRUE(ReadXml("\xef\xbb\xbf<Other/><Chest><novel>1</novel><ticks>4</ticks></Chest>", chest));
    EXPECT_EQ(std::tie(chest.ticks, chest.title), std::tuple(4, "Chest"));
    EXPECT_THROW(ReadXml("<Chest><ticks>4</ticks>", chest), RecordError);
}

TEST(Records, XmlLeavesOutOnlyTheEntriesItCannotRead) {
    auto coins = std::make_shared<Coins>();
    coins->metal = Metal::Steel;
    Chest stored{.ticks = 4,
                 .locked = true,
                 .metal = Metal::Steel,
                 .seen = {true, false},
                 .accepted = {Metal::Iron, Metal::Steel},
                 .counts = {{Metal::Steel, 2}, {Metal::None, 1}},
                 .prizes = {coins, std::make_shared<Prize>()}};
    std::string xml = ToXml(stored);
    for (auto at = xml.find("Steel"); at != xml.npos; at = xml.find("Steel")) xml.replace(at, 5, "Wood");
    xml.replace(xml.find("false"), 5, "maybe");
    xml.replace(xml.find("<locked>true"), 12, "<locked>four");

    Chest chest;
    ASSERT_TRUE(ReadXml(xml, chest));
    EXPECT_EQ(chest.ticks, 4);
    EXPECT_EQ(chest.metal, Metal::Tin) << "as it was";
    EXPECT_FALSE(chest.locked) << "as it was";
    EXPECT_THAT(chest.seen, ElementsAre(true));
    EXPECT_THAT(chest.accepted, ElementsAre(Metal::Iron));
    EXPECT_THAT(chest.counts, ElementsAre(Pair(Metal::None, 1)));
    ASSERT_THAT(chest.prizes, ElementsAre(NotNull()));
    EXPECT_EQ(typeid(*chest.prizes[0]), typeid(Prize));
    EXPECT_THAT(
        TakeLoggedErrors(),
        ElementsAre(AllOf(HasSubstr("What could not be read of the stored Chest is left out: "),
                          HasSubstr("metal: Metal has no member 'Wood'"),
                          HasSubstr("locked: expected true or false, not 'four'"), HasSubstr("seen[1]: "),
                          HasSubstr("accepted[1]: "), HasSubstr("counts[0]: "), HasSubstr("prizes[0].metal: "))));
}

TEST(Records, HostileNestingIsRefused) {
    constexpr int depth = 100'000;
    Chest chest;
    EXPECT_THROW(ReadJson(Repeated("{\"inner\":", depth) + "null" + Repeated("}", depth), chest), RecordError);
    EXPECT_THROW(ReadXml("<Chest>" + Repeated("<inner>", depth) + Repeated("</inner>", depth) + "</Chest>", chest),
                 RecordError);
}

} // namespace
