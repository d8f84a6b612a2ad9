// The two boosts over a deal of real cards: auto-bingo tests each card's own lines (the whole
// card in a blackout room), and daub alerts count each number once and never reach the next deal.

#include "RoundFixture.h"

#include "core/contracts/IAutoBingoManager.h"
#include "core/contracts/IBoostsModel.h"
#include "core/contracts/IDaubAlertManager.h"
#include "core/contracts/IGameCardsModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/events/CardEvent.h"
#include "core/records/CardVO.h"
#include "core/records/GameRoomVO.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Stands in for the game's card model. The list is public so a test can fill it directly, and
// every card is held by shared pointer, so a daub made through the test's own pointer shows up in
// what the model returns.
class CardsFake : public AbstractModel, public IGameCardsModel {
public:
    std::vector<std::shared_ptr<CardVO>> list;
    std::vector<std::shared_ptr<CardVO>> cards() const override { return list; }
    bool cardsShown() const override { return true; }
    void setCardsShown(bool) override {}
    void addCard(const std::shared_ptr<CardVO>& card) override { list.push_back(card); }
    // The sign is tested before the cast to size_t, where -1 would turn into a huge index. With
    // two cards dealt, 0 and 1 give a card, while -1 and 2 give null.
    std::shared_ptr<CardVO> getCardVoByIndex(qint32 position) const override {
        return position >= 0 && position < qint32(list.size()) ? list[std::size_t(position)] : nullptr;
    }
    void reset() override { list.clear(); }
};

// Each inner list is a column, not a row: the first list of CARD_A, 1 to 5, runs down the card,
// and its top row is 1, 16, 31, 46, 61.
Json columnsOf(const std::vector<std::vector<qint32>>& columns) {
    Json json = Json::array();
    for (const auto& column : columns) json.push_back(column);
    return json;
}

// A: columns 1-5, 16-20, 31 32 free 34 35, 46-50, 61-65.
const Json CARD_A = {
    {"id", "A"},
    {"numbers",
     columnsOf(
         {{1, 2, 3, 4, 5}, {16, 17, 18, 19, 20}, {31, 32, -1, 34, 35}, {46, 47, 48, 49, 50}, {61, 62, 63, 64, 65}})}};
// B's first column holds 1, 16, 31, 46 and 62: all on A, yet no line of A.
const Json CARD_B = {{"id", "B"},
                     {"numbers", columnsOf({{1, 16, 31, 46, 62},
                                            {21, 22, 23, 24, 25},
                                            {36, 37, -1, 38, 39},
                                            {51, 52, 53, 54, 55},
                                            {66, 67, 68, 69, 70}})}};

struct Dealt {
    std::shared_ptr<CardsFake> cards = std::make_shared<CardsFake>();
    std::shared_ptr<CardVO> a, b;
    std::vector<QString> autoBingos;
    // Held with the results it feeds. The handler writes into this same Dealt through a reference,
    // so the struct must stay where it is while events can still arrive.
    Subscription listening;
};

void deal(RoundFixture& f, Dealt& d) {
    // The fake is mapped before the manager is first asked for, so that a manager created by that
    // request can be given it.
    f.driver.app().context().injector().mapValue<IGameCardsModel>(d.cards);
    d.a = CardVO::fromDeal(CARD_A, 0);
    d.b = CardVO::fromDeal(CARD_B, 1);
    d.cards->list = {d.a, d.b};
    // The manager gets the same JSON, in the same order, that the two CardVOs were built from, so
    // both sides agree on which card is which.
    f.get<IAutoBingoManager>()->cards(Json::array({CARD_A, CARD_B}));
    d.listening = f.bus().on(BGameEvent::AUTO_BINGO, [&d](const EventPtr& event) {
        d.autoBingos.push_back(loose::toText((*static_cast<const BGameEvent&>(*event).dataAs<Json>())["id"]));
    });
}

// Marks numbers on one card only and tells the manager nothing. Tests use it to bring a card one
// number short, then pass the deciding number to the manager themselves.
void callAndDaub(RoundFixture& f, const std::shared_ptr<CardVO>& card, std::initializer_list<qint32> numbers) {
    for (qint32 n : numbers) {
        card->numberCalled(n);
        card->tap(n, *f.get<Clock>());
    }
}

TEST(AutoBingo, OnlyTheCardsOwnLinesCount) {
    RoundFixture f;
    Dealt d;
    deal(f, d);
    auto manager = f.get<IAutoBingoManager>();
    callAndDaub(f, d.a, {1, 16, 31, 46});
    manager->numberCalled(62);
    EXPECT_TRUE(d.autoBingos.empty());  // B's column is on A, but it is no line of A
    manager->numberCalled(61);
    EXPECT_EQ(d.autoBingos, std::vector<QString>{QStringLiteral("A")});  // A's top row, free of a daub on 61
}

TEST(AutoBingo, ABlackoutRoomNeedsTheWholeCard) {
    RoundFixture f;
    Dealt d;
    deal(f, d);
    auto lobby = f.get<ILobbyModel>();
    lobby->parseResult(Json::array({Json{
        {"key", "bingo-normal"}, {"cities", Json::array({{{"id", 1}, {"name", "Oslo"}, {"pattern", "Blackout"}}})}}}));
    // The room is chosen after the deal, so the test also relies on the blackout pattern being
    // honoured for cards already handed over.
    lobby->setCurrentRoomByIndex(0);
    ASSERT_TRUE(lobby->currentGameRoom() && lobby->currentGameRoom()->isBlackout());
    auto manager = f.get<IAutoBingoManager>();
    callAndDaub(f, d.a, {1, 2, 3, 4});
    // 5 would complete A's first column, a bingo in an ordinary room.
    manager->numberCalled(5);
    EXPECT_TRUE(d.autoBingos.empty());
    // These 19 numbers and the 4 daubed earlier make 23 of the card's 24, the centre being free,
    // which leaves only 65.
    callAndDaub(f, d.a, {5, 16, 17, 18, 19, 20, 31, 32, 34, 35, 46, 47, 48, 49, 50, 61, 62, 63, 64});
    manager->numberCalled(65);
    EXPECT_EQ(d.autoBingos, std::vector<QString>{QStringLiteral("A")});
}

TEST(DaubAlert, AnAlertCountsOnceAndNeverReachesTheNextDeal) {
    RoundFixture f;
    f.get<IBoostsModel>()->parseUserBoosts(Json{{"2050", {{"rate", 2}, {"validFor", 3600}}}});
    ASSERT_EQ(f.get<IBoostsModel>()->daubAlertsAmount(), 2u);
    auto alerts = f.get<IDaubAlertManager>();
    std::vector<qint32> raised;
    auto listening = f.bus().on(BGameEvent::DAUB_ALERT, [&](const EventPtr& event) {
        raised.push_back(*static_cast<const BGameEvent&>(*event).dataAs<qint32>());
    });
    const auto blinked = [&](qint32 n) {
        f.bus().dispatch(std::make_shared<CardEvent>(CardEvent::NUMBER_DAUB_ALERTED, n));
    };
    alerts->reset();
    alerts->numberCalled(7);
    // The two steps bracket the delay: nothing at 7900, the alert by 8100.
    f.driver.advance(7900);
    EXPECT_TRUE(raised.empty());
    f.driver.advance(200);
    EXPECT_EQ(raised, std::vector<qint32>{7});
    blinked(7);
    blinked(7);  // two cards, one number
    alerts->numberCalled(9);
    alerts->reset();  // a new deal before the alert is due
    f.driver.advance(8100);
    EXPECT_EQ(raised, std::vector<qint32>{7});
    alerts->numberCalled(11);
    // 12 and 13 are distinct numbers, so they fill the allowance of 2 whether or not reset()
    // cleared the count for 7. The alert for 11, already pending, must then stay silent.
    blinked(12);
    blinked(13);  // the cap is reached while 11 waits
    f.driver.advance(8100);
    EXPECT_EQ(raised, std::vector<qint32>{7});
}

}  // namespace
