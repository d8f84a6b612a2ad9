/*
 * Pins down how JSON becomes typed records and how loosely values are converted on the way. Two
 * small local records declare their fields through CALDMERE_FIELDS; makeDTO and makeVO build one
 * and fill it from a source, and each overrides setData to note whether its own step was reached.
 * That flag shows the main difference between the two families: a DTO skips the step for an empty
 * source, a value object runs it even without one. The source stays readable through data(),
 * including keys that no field declares.
 */
#include "core/records/Record.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace caldmere;

namespace {
struct AwardDTO : AbstractDTO {
    qint32 coins = 0;
    CALDMERE_FIELDS(AwardDTO, AbstractDTO, CALDMERE_FIELD(AwardDTO, coins))
};

// Has one field for each kind of target. Two pointers differ just in how they are declared: award
// goes through nested and is built from its key, unmapped is a plain field and stays null.
struct RoundDTO : AbstractDTO {
    qint32 count = 0;
    quint32 mask = 0;
    double amount = 0;
    bool flag = false;
    QString name;
    JsonList items;
    Json extra;
    std::shared_ptr<AwardDTO> award;
    std::shared_ptr<AwardDTO> unmapped;
    int filledBySetter = 0;
    bool ownStepRan = false;
    // The factor of ten shows that a value came in through the setter: 3 in the source must end as
    // 30.
    void setLevel(qint32 level) { filledBySetter = level * 10; }
    qint32 total() const { return count * 2; }  // read-only: never filled
    CALDMERE_FIELDS(RoundDTO, AbstractDTO, CALDMERE_FIELD(RoundDTO, count), CALDMERE_FIELD(RoundDTO, mask),
                    CALDMERE_FIELD(RoundDTO, amount), CALDMERE_FIELD(RoundDTO, flag), CALDMERE_FIELD(RoundDTO, name),
                    CALDMERE_FIELD(RoundDTO, items), CALDMERE_FIELD(RoundDTO, extra),
                    ::caldmere::nested("award", &RoundDTO::award), CALDMERE_FIELD(RoundDTO, unmapped),
                    ::caldmere::property("level", &RoundDTO::setLevel))

protected:
    void setData(const Json& source) override {
        AbstractDTO::setData(source);
        ownStepRan = true;
    }
};

struct PlayerVO : AbstractVO {
    qint32 level = 1;
    bool ownStepRan = false;
    CALDMERE_FIELDS(PlayerVO, AbstractVO, CALDMERE_FIELD(PlayerVO, level))

protected:
    void setData(const Json& source) override {
        AbstractVO::setData(source);
        ownStepRan = true;
    }
};

// The doubled braces make an object with the key "count", since the inner list is a pair that
// starts with a string.
qint32 countFrom(const Json& value) { return makeDTO<RoundDTO>(Json{{"count", value}})->count; }
}  // namespace

TEST(Record, IntegerConversions) {
    // Fractions are cut toward zero. Text may have spaces around it but must be a number as a
    // whole, so "12ab" gives 0, while hex and exponents are read. 4294967297 is 2^32 + 1 and wraps
    // to 1. A list of one reads as its element.
    const std::pair<Json, qint32> cases[] = {
        {3.9, 3},
        {-3.9, -3},
        {"12", 12},
        {" 12 ", 12},
        {"12ab", 0},
        {"", 0},
        {true, 1},
        {false, 0},
        {nullptr, 0},
        {"0x1F", 31},
        {4294967297.0, 1},
        {Json::array({7}), 7},
        {Json::object(), 0},
        {"1e2", 100},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(countFrom(value), expected) << value.dump();
    EXPECT_EQ(makeDTO<RoundDTO>(Json{{"mask", -1}})->mask, 4294967295u);
    // As 64 bits: what no 64-bit number holds is held at its end, never converted past it.
    const std::pair<Json, qint64> wide[] = {
        {1e20, std::numeric_limits<qint64>::max()},
        {-1e20, std::numeric_limits<qint64>::min()},
        {9223372036854775808.0, std::numeric_limits<qint64>::max()},
        {18446744073709551615u, std::numeric_limits<qint64>::max()},
        {-3.9, -3},
        {9007199254740993, 9007199254740993},
        {"12", 0},
    };
    // Unlike the 32-bit conversion, this one does not read text, so "12" gives 0. 9007199254740993
    // must come out exact, which a detour through double would break.
    for (const auto& [value, expected] : wide) EXPECT_EQ(loose::toInt64(value), expected) << value.dump();
}

TEST(Record, BooleanTextAndRealConversions) {
    // Text is true when it is not empty, whatever it says, so "false" sets the flag.
    EXPECT_TRUE(makeDTO<RoundDTO>(Json{{"flag", "false"}})->flag);
    EXPECT_FALSE(makeDTO<RoundDTO>(Json{{"flag", 0}})->flag);
    EXPECT_FALSE(makeDTO<RoundDTO>(Json{{"flag", ""}})->flag);
    EXPECT_TRUE(makeDTO<RoundDTO>(Json{{"flag", Json::object()}})->flag);
    EXPECT_EQ(makeDTO<RoundDTO>(Json{{"name", 42}})->name, QStringLiteral("42"));
    EXPECT_EQ(makeDTO<RoundDTO>(Json{{"name", 1.5}})->name, QStringLiteral("1.5"));
    EXPECT_EQ(makeDTO<RoundDTO>(Json{{"name", 12345678901234.0}})->name, QStringLiteral("12345678901234"));
    EXPECT_EQ(makeDTO<RoundDTO>(Json{{"name", Json::array({1, "a"})}})->name, QStringLiteral("1,a"));
    EXPECT_TRUE(makeDTO<RoundDTO>(Json{{"name", nullptr}})->name.isNull());
    // Text that is no number gives NaN in a real field but 0 in an integer field; empty text gives
    // 0 in both.
    EXPECT_TRUE(std::isnan(makeDTO<RoundDTO>(Json{{"amount", "abc"}})->amount));
    EXPECT_EQ(makeDTO<RoundDTO>(Json{{"amount", ""}})->amount, 0);
}

TEST(Record, ListsNestedRecordsAndUndeclaredKeys) {
    // An object is not turned into a list; the field is marked as none instead.
    auto listFromObject = makeDTO<RoundDTO>(Json{{"items", Json::object({{"a", 1}})}});
    EXPECT_TRUE(listFromObject->items.isNone);
    auto record = makeDTO<RoundDTO>(Json{{"items", {1, 2}},
                                         {"award", nullptr},
                                         {"unmapped", {{"coins", 5}}},
                                         {"total", 99},
                                         {"stranger", "kept"},
                                         {"level", 3}});
    EXPECT_EQ(record->items.items.size(), 2u);
    // A null under the key still builds an award with its defaults, while a missing key, checked
    // below, leaves the pointer null. Code that reads award must allow for both.
    ASSERT_TRUE(record->award);
    EXPECT_EQ(record->award->coins, 0);
    EXPECT_FALSE(record->unmapped);
    EXPECT_EQ(record->total(), 0);
    EXPECT_EQ(record->filledBySetter, 30);
    EXPECT_EQ(record->data()["stranger"], "kept");
    EXPECT_FALSE(makeDTO<RoundDTO>(Json{{"count", 1}})->award);
    // A nested record may also arrive as JSON text, which is parsed first.
    EXPECT_EQ(makeDTO<RoundDTO>(Json{{"award", R"({"coins": 8})"}})->award->coins, 8);
}

TEST(Record, SourcesThatFillNothingAndTextSources) {
    // These sources fill nothing and skip setData, yet data() still returns them as given.
    for (const Json& empty : {Json(nullptr), Json(""), Json(0), Json(false)}) {
        auto record = makeDTO<RoundDTO>(empty);
        EXPECT_FALSE(record->ownStepRan) << empty.dump();
        EXPECT_EQ(record->data(), empty);
    }
    auto fromText = makeDTOFromText<RoundDTO>(QStringLiteral(R"({"count": 4, "award": {"coins": 2}})"));
    auto fromObject = makeDTO<RoundDTO>(Json::parse(R"({"count": 4, "award": {"coins": 2}})"));
    EXPECT_EQ(fromText->count, fromObject->count);
    EXPECT_EQ(fromText->award->coins, 2);
    // The source kept is the parsed object, not the text it came from.
    EXPECT_TRUE(fromText->data().is_object());
    EXPECT_THROW(makeDTOFromText<RoundDTO>(QStringLiteral("{not json")), Json::parse_error);
    // A text nested past the reader's bound is no record either, however short.
    EXPECT_THROW(makeDTOFromText<RoundDTO>(QString(100000, u'[') + QString(100000, u']')), Json::parse_error);
}

TEST(Record, ValueObjectsRunTheirOwnStepEvenForNoneAndResetTheirScratch) {
    auto player = makeVO<PlayerVO>();
    EXPECT_TRUE(player->ownStepRan);
    EXPECT_EQ(player->level, 1);
    // A value object can be filled again after it is made; until then level keeps its default of
    // 1.
    player->fill(Json{{"level", "7"}});
    EXPECT_EQ(player->level, 7);
    player->map()["a"] = 1;
    player->reset();
    EXPECT_TRUE(player->map().empty());
    EXPECT_TRUE(player->data().empty());
}
