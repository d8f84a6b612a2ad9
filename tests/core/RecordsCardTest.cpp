/*
 * Deals a fixed card and drives it through calls, taps, power-ups and resets. A tap goes from the
 * card to the square with that number, which stores the daub, its validity and its time; the
 * card's filters then read these back from the squares. A daub is valid when its number has been
 * called, in whichever order the two happen. Time comes from a fake clock, so the expected seconds
 * are exact. The fixture gives each of its tests a new card and clock, but inside a test the steps
 * build on each other.
 */
#include "core/records/CardVO.h"
#include "core/records/PowerupVO.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {
// One inner array per column, not per row, from B to O. The -1 in the middle of the third column
// is the free square.
const Json kDealt = Json::parse(
    "[[14, 13, 2, 1, 8], [25, 17, 20, 29, 21], [32, 44, -1, 38, 42],"
    " [52, 54, 56, 49, 47], [69, 66, 67, 64, 68]]");

// Keeps the order in which the card lists its squares, so the comparisons below check order as
// well as membership.
QList<qint32> numbersOf(const CardVO::Squares& squares) {
    QList<qint32> numbers;
    for (const auto& square : squares) numbers << square->number();
    return numbers;
}

struct CardFixture : ::testing::Test {
    std::shared_ptr<Clock> clock = Clock::fake(1798416000500);  // half a second past a whole second
    CardVO card{kDealt};
    // The card gives an empty pointer for a number it does not hold, so tests may dereference the
    // result only for numbers in kDealt.
    std::shared_ptr<CardNumberVO> square(qint32 number) { return card.getCardNumberByNumber(number); }
};
}  // namespace

TEST_F(CardFixture, ColumnsSquaresAndTheFreeCentre) {
    ASSERT_EQ(card.columns().size(), 5u);
    QString letters;
    for (const auto& column : card.columns()) letters += column->letter();
    EXPECT_EQ(letters, QStringLiteral("BINGO"));
    // The squares come column by column: the first is the top of the B column and the last the
    // bottom of the O column.
    const auto all = card.toArray();
    ASSERT_EQ(all.size(), 25u);
    EXPECT_EQ(all.front()->number(), 14);
    EXPECT_EQ(all.back()->number(), 68);
    // Passing false leaves out the free square, which makes 24 of 25.
    EXPECT_EQ(card.toArray(false).size(), 24u);
    EXPECT_EQ(card.columns()[2]->getCardNumberByIndex(2)->number(), -1);
    EXPECT_TRUE(card.columns()[2]->getCardNumberByIndex(2)->blank());
    // An index outside 0 to 4 gives an empty pointer and does not throw.
    EXPECT_FALSE(card.columns()[2]->getCardNumberByIndex(5));
    EXPECT_FALSE(card.columns()[2]->getCardNumberByIndex(-1));
    EXPECT_EQ(card.columns()[0]->toNumberArray(), QList<qint32>({14, 13, 2, 1, 8}));
    EXPECT_FALSE(card.getCardNumberByNumber(70));
    EXPECT_FALSE(card.hasNumber(70));
    EXPECT_TRUE(card.hasNumber(47));

    // A card without numbers has no columns at all, and the filters must cope with that by
    // returning empty lists.
    CardVO none;
    EXPECT_TRUE(none.columns().empty());
    EXPECT_TRUE(none.toArray().empty());
    EXPECT_TRUE(none.getUndaubedNumbers().empty());
    EXPECT_TRUE(none.getUndaubedAndPowerlessNumbers().empty());
}

TEST(CardColumn, LettersDuplicatesAndNumbersTakenLoosely) {
    // The text "7" counts as 7, the unreadable "x" becomes 0 and 3.9 is cut to 3, so a bad entry
    // still takes up its place in the column.
    CardColumnVO column(Json::parse(R"([5, "7", 5, "x", 3.9])"));
    EXPECT_EQ(column.toNumberArray(), QList<qint32>({5, 7, 5, 0, 3}));
    // Both squares of the same number stay listed; the map finds the later one.
    EXPECT_EQ(column.getCardNumberByNumber(5), column.getCardNumberByIndex(2));
    // Five squares but only four different numbers (5, 7, 0 and 3), as the map has one entry per
    // number.
    EXPECT_EQ(column.toObject().size(), 4);
    EXPECT_TRUE(column.letter().isNull());
    // Only indexes 0 to 4 have a letter, so 5 leaves the column without one.
    column.setIndex(5);
    EXPECT_TRUE(column.letter().isNull());
    // Index 3 gives the fourth letter, G, and the out-of-range 7 after it does not take that
    // letter away.
    column.setIndex(3);
    column.setIndex(7);
    EXPECT_EQ(column.letter(), QStringLiteral("G"));
    column.reset();
    EXPECT_TRUE(column.cardNumbers().empty());
    EXPECT_TRUE(column.toObject().isEmpty());
}

TEST(BingoNumber, Letters) {
    // The cases sit on both sides of the band edges: 15 is still B and 16 is I, 45 is N and 46 is
    // G, 60 is G and 61 is O. Numbers below or above the playable range fall into the first or
    // last band, so a letter always comes back for them.
    const std::pair<qint32, const char*> cases[] = {{-1, "B"}, {0, "B"},  {15, "B"}, {16, "I"}, {45, "N"},
                                                    {46, "G"}, {60, "G"}, {61, "O"}, {75, "O"}, {99, "O"}};
    for (const auto& [number, letter] : cases)
        EXPECT_EQ(BingoNumberVO(number).toLetter(), QString::fromLatin1(letter)) << number;
    EXPECT_EQ(BingoNumberVO(22).toString(), QStringLiteral("CardNumberVO:\nletter:\t\tI\nnumber:\t\t22"));
}

TEST_F(CardFixture, DaubsKeepWholeSecondsAndInvalidDaubsComeOff) {
    auto early = square(44);
    // A square that was never daubed has the time 0, while one whose daub was removed has -1
    // (checked below).
    EXPECT_EQ(early->timeDaubed(), 0);
    // Nobody has called 44 yet, so the daub is stored but counts as invalid.
    EXPECT_EQ(card.tap(44, *clock), CardVO::Tap::Daubed);
    EXPECT_TRUE(early->daubed());
    EXPECT_FALSE(early->validDaub());
    // The clock stands at 1798416000500 ms; the half second is dropped, not rounded up.
    EXPECT_EQ(early->timeDaubed(), 1798416000);
    EXPECT_EQ(numbersOf(card.getDaubedNumbers()), QList<qint32>({44}));
    EXPECT_EQ(numbersOf(card.getInvalidDaubedNumbers()), QList<qint32>({44}));
    EXPECT_TRUE(card.getValidDaubedNumbers().empty());
    // A second tap takes the invalid daub back; its validity is left alone.
    EXPECT_EQ(card.tap(44, *clock), CardVO::Tap::Removed);
    EXPECT_FALSE(early->daubed());
    EXPECT_EQ(early->timeDaubed(), -1);

    // Here the call comes before the tap, so the daub is valid from the start. The clock moves to
    // 1798416003100 ms, which is stored as 1798416003.
    card.numberCalled(17);
    clock->advance(2600);
    EXPECT_EQ(card.tap(17, *clock), CardVO::Tap::Daubed);
    EXPECT_TRUE(square(17)->validDaub());
    EXPECT_EQ(square(17)->timeDaubed(), 1798416003);
    // Unlike the invalid daub above, a valid one cannot be tapped away.
    EXPECT_EQ(card.tap(17, *clock), CardVO::Tap::Ignored);
    EXPECT_TRUE(square(17)->daubed());

    // A daub made before its number comes becomes valid when it does.
    card.tap(66, *clock);
    card.numberCalled(66);
    EXPECT_EQ(numbersOf(card.getValidDaubedNumbers()), QList<qint32>({17, 66}));
    EXPECT_EQ(numbersOf(card.getCalledNumbers()), QList<qint32>({17, 66}));
    // 70 is not on this card, so there is no square to daub.
    EXPECT_EQ(card.tap(70, *clock), CardVO::Tap::Ignored);

    // After a bad call the card takes no more taps, and its squares stay as they were.
    card.setState(CardVO::BAD_CALL_STATE);
    EXPECT_EQ(card.tap(2, *clock), CardVO::Tap::Ignored);
    EXPECT_FALSE(square(2)->daubed());
}

TEST_F(CardFixture, PowerupsInTheFilters) {
    // Kinds 1010 and 1011 are enough to list a square among the valid daubs. Kind 1012 is not: 38
    // gets there through its own valid daub, while 54 with the same kind but no daub stays out.
    square(13)->setPowerupKind(1010);
    square(25)->setPowerupKind(1011);
    square(38)->setPowerupKind(1012);
    square(38)->addDaub(*clock, true);
    square(54)->setPowerupKind(1012);
    // Single and double daub squares count as valid daubs, daubed or not.
    EXPECT_EQ(numbersOf(card.getValidDaubedNumbers()), QList<qint32>({13, 25, 38}));
    EXPECT_EQ(numbersOf(card.getInstantWinNumbers()), QList<qint32>({38, 54}));
    const auto undaubed = numbersOf(card.getUndaubedNumbers());
    // 13 is listed here and among the valid daubs as well, because its power-up does not set the
    // daubed flag. The two filters are therefore not opposites of each other.
    EXPECT_TRUE(undaubed.contains(13));
    EXPECT_FALSE(undaubed.contains(-1));
    const auto powerless = numbersOf(card.getUndaubedAndPowerlessNumbers());
    // Of the 24 squares without the free one, four have a power-up. 38 is daubed too but drops out
    // only once, which leaves 20.
    EXPECT_EQ(powerless.size(), 24 - 4);
    EXPECT_FALSE(powerless.contains(54));
    // Each square owns its power-up object.
    EXPECT_NE(square(14)->powerup(), square(13)->powerup());
    EXPECT_EQ(square(14)->powerupKind(), -1);
}

TEST_F(CardFixture, ADealtCardGetsItsIdPositionAndPowerupSquares) {
    // "coinsNumbers" maps a number to an amount and "treasureNumbers" is a plain list. Both only
    // mark squares that exist: 99 and 7 are not on the card and are passed over without adding a
    // square. The amount 50 does not reach the square's coins, which stay 0.
    auto dealt = CardVO::fromDeal(Json{{"id", "c-9"},
                                       {"numbers", kDealt},
                                       {"coinsNumbers", {{"20", 50}, {"99", 5}}},
                                       {"treasureNumbers", {56, 7}}},
                                  2);
    EXPECT_EQ(dealt->id(), QStringLiteral("c-9"));
    EXPECT_EQ(dealt->index(), 2);
    EXPECT_EQ(dealt->getCardNumberByNumber(20)->powerupKind(), 1013);
    EXPECT_EQ(dealt->getCardNumberByNumber(20)->coins(), 0);
    EXPECT_EQ(dealt->getCardNumberByNumber(56)->powerupKind(), 1014);
    EXPECT_EQ(dealt->toArray().size(), 25u);
}

TEST_F(CardFixture, DaubsTravelPerCardInPlayWithoutTheFreeSquare) {
    card.setId(QStringLiteral("c1"));
    card.numberCalled(14);
    card.tap(14, *clock);
    card.tap(-1, *clock);  // the free square never travels
    clock->advance(4000);
    // 42 was never called, yet its daub travels too: validity plays no part here. Its time is
    // 1798416004500 ms cut to whole seconds.
    card.tap(42, *clock);
    EXPECT_EQ(card.daubs(), Json::parse(R"({"14": 1798416000, "42": 1798416004})"));

    auto other = std::make_shared<CardVO>(kDealt);
    other->setId(QStringLiteral("c2"));
    auto won = std::make_shared<CardVO>(kDealt);
    won->setId(QStringLiteral("c3"));
    won->setState(CardVO::GOOD_CALL_STATE);
    auto anonymous = std::make_shared<CardVO>(kDealt);
    // The card is a member of the fixture, so this pointer gets a deleter that does nothing; the
    // default one would delete an object that was not allocated on its own.
    auto self = std::shared_ptr<CardVO>(&card, [](CardVO*) {});
    // A card without daubs still gets an empty entry, but the card with a good call and the card
    // without an id are left out.
    EXPECT_EQ(CardVO::daubsByCard({self, other, won, anonymous}),
              Json::parse(R"({"c1": {"14": 1798416000, "42": 1798416004}, "c2": {}})"));
    EXPECT_EQ(square(14)->toObject(), Json::parse(R"({"14": 1798416000})"));
}

TEST_F(CardFixture, DaubNoticesGoOutBeforeTheStoreAndAlways) {
    auto target = square(8);
    std::vector<std::tuple<QString, QVariant, QVariant, bool>> notices;
    auto listening = target->onPropertyChange([&](const PropertyChangeEvent& change) {
        // Reading daubed() inside the listener records what the square held at that moment, which
        // shows whether the notice ran before the store.
        notices.emplace_back(change.property, change.oldValue, change.newValue, target->daubed());
    });
    target->addDaub(*clock, false);
    target->addDaub(*clock, false);
    // Two daubs with three notices each: daubed, timeDaubed and validDaub, in that order.
    ASSERT_EQ(notices.size(), 6u);
    EXPECT_EQ(std::get<0>(notices[0]), QStringLiteral("daubed"));
    EXPECT_FALSE(std::get<3>(notices[0]));  // not yet stored
    EXPECT_EQ(std::get<0>(notices[1]), QStringLiteral("timeDaubed"));
    EXPECT_EQ(std::get<1>(notices[1]).toInt(), 0);
    EXPECT_EQ(std::get<2>(notices[1]).toInt(), 1798416000);
    EXPECT_EQ(std::get<0>(notices[2]), QStringLiteral("validDaub"));
    EXPECT_EQ(std::get<0>(notices[3]), QStringLiteral("daubed"));  // sent again though unchanged
    notices.clear();
    target->removeDaub();
    // Removing a daub sends one notice fewer than adding it, as the validity does not change.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(std::get<2>(notices[1]).toInt(), -1);
    notices.clear();
    // Other setters differ from the daub: setting the same xp again sends no notice.
    target->setXp(5);
    target->setXp(5);
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(CardFixture, ResetsKeepWhatTheyShould) {
    auto target = square(29);
    target->setXp(10);
    target->setCoins(3);
    target->setCalled(true);
    target->setPowerupKind(1012);
    target->addDaub(*clock, true);
    target->data()["scratch"] = 1;
    // A reset clears the play state of the square, its number and its scratch data, but xp, coins
    // and the called flag survive it. Code that reuses a square must set those three itself.
    target->reset();
    EXPECT_FALSE(target->daubed());
    EXPECT_FALSE(target->validDaub());
    EXPECT_EQ(target->number(), -1);
    EXPECT_EQ(target->timeDaubed(), -1);
    EXPECT_EQ(target->powerupKind(), -1);
    EXPECT_EQ(target->xp(), 10);
    EXPECT_EQ(target->coins(), 3);
    EXPECT_TRUE(target->called());
    EXPECT_TRUE(target->data().empty());

    card.setState(CardVO::GOOD_CALL_STATE);
    // Resetting the card puts its state back to active and keeps the columns, whereas resetting a
    // column (tested above) empties it.
    card.reset();
    EXPECT_EQ(card.state(), CardVO::ACTIVE_STATE);
    EXPECT_EQ(card.columns().size(), 5u);
}
