// The slot machine model as a join fills it and leaving resets it, and the slots service's calls
// as they go on the wire.

#include "SlotsFixture.h"

#include "core/contracts/ISlotsService.h"
#include "core/records/SlotMachineDTO.h"
#include "core/records/SpinResultDTO.h"
#include "core/records/TournamentDTO.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Reads the per-line bets back from the room itself, to see what parsing did to the caller's
// record.
std::vector<qint32> cityBets(const GameRoomVO& room) {
    std::vector<qint32> bets;
    for (const Json& bet : room.bets.items) bets.push_back(bet.get<qint32>());
    return bets;
}

TEST(SlotsGameModel, ABetListBecomesTotalBetsOverEveryLine) {
    struct Case {
        Json perLine;
        qint32 defaultPerLine;
        int lines;
        std::vector<qint32> bets;
        quint32 selected;
        qint32 defaultBet;
    };
    // With 5 lines, 10, 25 and 50 become 50, 125 and 250, and a default of 20 becomes 100. That is
    // no row, so the lowest bet, 50, is selected. In the last case 2147483647, 1000000000 and
    // -1000000000 leave the 32-bit range once multiplied by 5, so only 10 × 5 = 50 remains, and
    // the default becomes 0.
    const Case cases[] = {
        {{50, 10, 25}, 20, 5, {50, 125, 250}, 50, 100},
        {{10, 30, 50}, 20, 3, {30, 90, 150}, 30, 60},
        {Json::array(), 20, 5, {}, 0, 100},
        // Totals beyond a 32-bit bet, either way, are no bets; nor is such a default.
        {{2147483647, 10, -1000000000, 1000000000}, 1000000000, 5, {50}, 50, 0},
    };
    // One application serves all cases, so each parse must also overwrite what the case before it
    // left, down to an empty bet list.
    SlotsApp app;
    for (const Case& c : cases) {
        Json machine = machineRecord();
        // Keeps the first c.lines pay lines; with 5 nothing is erased.
        machine["payLines"].erase(machine["payLines"].begin() + c.lines, machine["payLines"].end());
        Json city = cityRecord({{"bets", c.perLine}, {"defaultBet", c.defaultPerLine}, {"slotMachine", machine}});
        // Without bets the city carries no machine; the lines come from the last one with them.
        const auto room = makeVO<GameRoomVO>(city);
        if (c.perLine.empty()) room->slotMachineDTO = makeDTO<SlotMachineDTO>(machine);
        app.model()->parseGameRoomVO(room);
        EXPECT_EQ(app.model()->lines(), c.lines);
        EXPECT_EQ(app.model()->bets(), c.bets);
        EXPECT_EQ(app.model()->currentBetAmount(), c.selected);
        EXPECT_EQ(app.model()->defaultBet(), c.defaultBet);
        // Read after the parse, which has sorted the room's own list: 50, 10, 25 comes back as 10,
        // 25, 50.
        std::vector<qint32> sorted = cityBets(*room);
        EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    }
}

TEST(SlotsGameModel, TakesTheCityAndNamesEveryBlankAlike) {
    SlotsApp app;
    // The machine calls its blank "Empty"; the model must turn it into "Blank" both on the reels
    // and in the symbol list.
    Json machine = machineRecord("Empty");
    app.openMachine({{"slotMachine", machine}, {"tournament", {{"id", "t-12"}, {"channel", "tournament:12"}}}});
    const auto model = app.model();
    EXPECT_EQ(model->id(), 40);
    // Comes from "realId", while id() above is the record's "id"; 40 and 12 differ, so a mix-up
    // shows.
    EXPECT_EQ(model->gameTitleId(), 12);
    // The name arrives as "LuckySevens" and is split into words before the second capital.
    EXPECT_EQ(model->name(), QStringLiteral("Lucky Sevens"));
    EXPECT_EQ(model->chatRoom(), QStringLiteral("chat:12"));
    EXPECT_EQ(model->slotBigWinRate(), 10);
    ASSERT_TRUE(model->tournament());
    EXPECT_EQ(model->tournament()->channel, QStringLiteral("tournament:12"));
    ASSERT_EQ(model->reels().size(), 3u);
    EXPECT_EQ((*model->reels()[0]->symbols)[1]->name, QStringLiteral("Blank"));
    EXPECT_EQ(model->symbols().back()->name, QStringLiteral("Blank"));
    EXPECT_EQ(app.shown(1, 2), QStringLiteral("Cherry"));
}

TEST(SlotsGameModel, ResetClearsOnlyThePlayState) {
    SlotsApp app;
    app.openMachine({{"tournament", {{"id", "t-12"}, {"channel", "tournament:12"}}}});
    const auto model = app.model();
    // A negative count is stored as 0.
    model->setFreeSpinAmount(-1);
    EXPECT_EQ(model->freeSpinAmount(), 0);
    model->setFreeSpinAmount(4);
    // Each value is moved away from its empty state first, or the checks after the reset would
    // pass without it doing anything.
    model->setHeldReels({1});
    model->setIsAutoSpinRunning(true);
    model->setSpinResult(makeDTO<SpinResultDTO>(Json{{"slotMachineState", grid("Bar")}}));
    model->reset();
    EXPECT_EQ(model->currentBetAmount(), 0u);
    EXPECT_EQ(model->freeSpinAmount(), 0);
    EXPECT_TRUE(model->heldReels().empty());
    EXPECT_FALSE(model->isAutoSpinRunning());
    EXPECT_FALSE(model->spinResult());
    EXPECT_FALSE(model->tournament());
    // What describes the machine stays: the bets 10, 30 and 50 over five lines, the line count and
    // the machine itself.
    EXPECT_EQ(model->bets(), (std::vector<qint32>{50, 150, 250}));
    EXPECT_EQ(model->lines(), 5);
    EXPECT_TRUE(model->machine());
}

TEST(SlotsService, SendsTheCityAsTextAndTheSpinAsNumbers) {
    SlotsApp app;
    auto service = app.get<ISlotsService>();
    // The leading numbers 7, 8 and 9 do not appear among the parameters checked below.
    service->joinCity(
        7, QStringLiteral("user"), QStringLiteral("12"), [](const Json&) {},
        [](const ServiceFault&) { return QString(); });
    service->spin(
        8, 12, 30, 5, QStringLiteral("user"), [](const Json&) {}, [](const ServiceFault&) { return QString(); });
    service->chat(
        9, QStringLiteral("12"), QStringLiteral("hi all"), QStringLiteral("user"), [](const Json&) {},
        [](const ServiceFault&) { return QString(); });
    // The requests reach the handler only as the clock moves. No script is set, so all three fail,
    // but they have been recorded by then.
    app.driver.advance(100);
    ASSERT_EQ(app.posts.size(), 3u);
    EXPECT_EQ(app.posts[0].method, QStringLiteral("joinCity"));
    // A list of two strings is a JSON array here, not a key with its value, so the order of the
    // parameters is checked too.
    EXPECT_EQ(app.posts[0].parameters, (Json{"12", "user"}));
    EXPECT_EQ(app.posts[1].method, QStringLiteral("spin"));
    // City, bet and lines must be numbers: "12" as text would not compare equal to 12.
    EXPECT_EQ(app.posts[1].parameters, (Json{12, 30, 5, "user"}));
    EXPECT_EQ(app.posts[2].parameters, (Json{"12", "hi all", "user"}));
}

}  // namespace
