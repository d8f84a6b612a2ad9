// The room's tournament: the model as the leaderboard load and the status broadcasts fill it, and
// the panel that shows it.

#include "PanelsFixture.h"

#include "core/contracts/ITournamentService.h"
#include "core/events/ModelUpdateEvent.h"
#include "core/records/TournamentPlayerDTO.h"
#include "core/util/Model.h"
#include "core/util/PlayerName.h"
#include "features/room/models/TournamentModel.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Takes the place of the leaderboard service so that a test decides when the reply arrives. Each
// request only notes its id and keeps its success handler; nothing is answered until load() calls
// that handler. The fault handler is dropped, so only the success path can be driven from here.
class RecordingTournamentService : public ITournamentService {
public:
    void getLeaderboard(RequestId, const QString& id, ResultHandler onResult, FaultHandler) override {
        ids.push_back(id);
        answer = std::move(onResult);
    }
    std::vector<QString> ids;
    ResultHandler answer;
};

// The place is 0 for every player, so any rank a test sees was worked out by the model from the
// points. The name is "P" plus the id, which is where a key such as "Pb" comes from.
Json player(const char* id, double points) {
    return {{"id", id}, {"name", std::string("P") + id}, {"avatarUrl", ""}, {"place", 0}, {"points", points}};
}

class Tournament : public ::testing::Test {
protected:
    void SetUp() override {
        driver.start();
        auto& injector = driver.app().context().injector();
        service = std::make_shared<RecordingTournamentService>();
        // Mapped before the model is fetched and before load() sends anything, so the requests end
        // in the recorder, where their ids and handlers can be inspected.
        injector.mapValue<ITournamentService>(service);
        model = injector.get<ITournamentModel>();
        hooks.push_back(driver.app().context().bus().on(ModelUpdateEvent::TOURNAMENT_LEADERBOARD_MODEL,
                                                        [this](const EventPtr&) { ++updates; }));
        // The user id is static state on Model and outlives the fixture, hence the reset in
        // TearDown; otherwise the next test would start with "me" as its player.
        Model::setUserId(QStringLiteral("me"));
    }
    void TearDown() override { Model::setUserId(QString()); }

    // Goes the whole way round: the request event travels over the bus to the recorder, then the
    // kept handler is called with a successful result envelope around the board. The handler must
    // have arrived by the time dispatch returns. A failed ASSERT here leaves load() only, not the
    // test that called it.
    void load(const Json& board) {
        driver.app().context().bus().dispatch(std::make_shared<ServiceEvent>(
            ServiceEvent::GET_TOURNAMENT_LEADERBOARD, Json{{"id", "t-7"}}, [](const Json&) {},
            [](const ServiceFault&) { return QString(); }));
        ASSERT_TRUE(service->answer);
        service->answer(Json{{"_returnCode", 0}, {"result", {{"leaderboard", board}}}});
    }
    // Sends the data as a status broadcast over the bus, so the tests cover the event handling as
    // well as the model's own methods.
    void status(const Json& data) {
        driver.app().context().bus().dispatchNew<AMQPEvent>(AMQPEvent::TOURNAMENT_STATUS,
                                                            makeDTO<TournamentStatusDTO>(data));
    }
    // Pairs each visible row's id with its place, in display order, so one comparison checks the
    // selection, the order and the ranking.
    std::vector<std::pair<QString, int>> rows() const {
        std::vector<std::pair<QString, int>> shown;
        for (const auto& entry : model->leaderboard()) shown.emplace_back(entry->id, entry->place);
        return shown;
    }

    // Declared first and therefore destroyed last, after the subscriptions, the model and the
    // service taken from or given to its app.
    Driver driver;
    std::shared_ptr<RecordingTournamentService> service;
    std::shared_ptr<ITournamentModel> model;
    std::vector<Subscription> hooks;
    int updates = 0;
};

TEST_F(Tournament, AStatusBeforeTheBoardSetsPotsTimeAndStateButDropsPlayers) {
    status({{"round", {{"state", "running"}, {"timeLeft", 90}}},
            {"rewards", {{{"coins", 500}, {"tokens", 20}}, {{"coins", 250.9}, {"tokens", 10}}}},
            {"leaderboardDiff", {{"newUsers", {player("a", 5)}}, {"pointChanges", {{"a", 9}}}}}});
    EXPECT_EQ(model->state(), QStringLiteral("running"));
    EXPECT_EQ(model->timeLeft(), 90);
    // The pots are sums over all rewards, and the coins lose their fraction: 500 + 250.9 gives
    // 750.
    EXPECT_EQ(model->coinsPot(), 750);
    EXPECT_EQ(model->tokensPot(), 30);
    EXPECT_TRUE(model->leaderboard().empty());
    // One status raises one update, however many fields it changes.
    EXPECT_EQ(updates, 1);
}

TEST_F(Tournament, ARewardWithoutCoinsOrTokensCountsNothingRatherThanZeroingThePot) {
    status({{"round", {{"state", "running"}, {"timeLeft", 10}}},
            {"rewards", {{{"coins", 100}, {"tokens", 5}}, {{"tokens", 7}}, {{"coins", "lots"}}, "junk"}}});
    // Only the first reward has numeric coins. The missing field, the string and the entry that is
    // no object each add nothing, while the second reward's tokens still count: 5 + 7 = 12.
    EXPECT_EQ(model->coinsPot(), 100);
    EXPECT_EQ(model->tokensPot(), 12);
}

TEST_F(Tournament, TheBoardLoadsEmptyAndTheFirstRunningStatusRanksItWithThePlayerKeptInSight) {
    load({player("a", 50), player("b", 40), player("c", 30), player("d", 20), player("me", 10)});
    EXPECT_EQ(service->ids, std::vector<QString>{QStringLiteral("t-7")});
    EXPECT_TRUE(model->isInitialized());
    // Loading fills the model, but no row is visible until a running status ranks the board.
    EXPECT_TRUE(model->leaderboard().empty());
    status({{"round", {{"state", "running"}, {"timeLeft", 60}}}});
    using Rows = std::vector<std::pair<QString, int>>;
    // Three rows are visible at most. The player is fifth, so the first two places stay and the
    // third row goes to "me" with its true place, leaving out "c" and "d".
    EXPECT_EQ(rows(), (Rows{{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}, {QStringLiteral("me"), 5}}));

    // New totals reorder the board; a change of 0 is no change.
    status({{"round", {{"state", "running"}, {"timeLeft", 59}}},
            {"leaderboardDiff", {{"pointChanges", {{"me", 45}, {"a", 0}, {"ghost", 99}}}}}});
    // With 45 points "me" falls between "a" at 50 and "b" at 40. "ghost" is not on the board, so
    // its 99 points add no row, though they would have led.
    EXPECT_EQ(rows(), (Rows{{QStringLiteral("a"), 1}, {QStringLiteral("me"), 2}, {QStringLiteral("b"), 3}}));

    // Fewer than three players show as they are.
    load({player("x", 3), player("me", 4)});
    status({{"round", {{"state", "running"}, {"timeLeft", 58}}}});
    EXPECT_EQ(rows(), (Rows{{QStringLiteral("me"), 1}, {QStringLiteral("x"), 2}}));
}

TEST_F(Tournament, APlayerNamedTwiceKeepsOneRow) {
    load({player("a", 50), player("b", 40)});
    status({{"round", {{"state", "running"}, {"timeLeft", 60}}},
            {"leaderboardDiff", {{"newUsers", {player("a", 55), player("c", 1), player("c", 2)}}}}});
    // leaderboard() shows a selection only, so duplicates are looked for in the full list, which
    // the concrete class offers and the interface pointer does not.
    auto& full = std::static_pointer_cast<TournamentModel>(model)->fullLeaderboard();
    ASSERT_EQ(full.size(), 3u);
    EXPECT_EQ(full[0]->id, QStringLiteral("a"));
    EXPECT_EQ(full[0]->points, 55);
    // The later entry wins, both over the loaded board ("a" goes from 50 to 55) and within one
    // status ("c" goes from 1 to 2).
    EXPECT_EQ(full[2]->points, 2);
}

TEST_F(Tournament, StartingEmptiesTheBoardOnceAndLeavingARoomUnloadsIt) {
    // Json::array spells out a list of one; bare braces around a single Json value could be read
    // as that value itself.
    load(Json::array({player("a", 50)}));
    status({{"round", {{"state", "running"}, {"timeLeft", 5}}}});
    ASSERT_EQ(model->leaderboard().size(), 1u);
    status(
        {{"round", {{"state", "starting"}, {"timeLeft", 30}}}, {"leaderboardDiff", {{"newUsers", {player("b", 0)}}}}});
    EXPECT_TRUE(model->leaderboard().empty());
    status({{"round", {{"state", "starting"}, {"timeLeft", 29}}}});
    // The first "starting" status cleared "a" before adding "b". The second must not clear again,
    // or players who joined in between would be lost. They stay in the full list while the visible
    // one is empty.
    EXPECT_EQ(std::static_pointer_cast<TournamentModel>(model)->fullLeaderboard().size(), 1u);
    model->reset();
    EXPECT_FALSE(model->isInitialized());
    EXPECT_TRUE(std::static_pointer_cast<TournamentModel>(model)->fullLeaderboard().empty());
    // reset() drops the board and its loaded flag but leaves the round's state alone.
    EXPECT_EQ(model->state(), QStringLiteral("starting"));
}

// The panel as updates reach it.
class TournamentPanel : public ::testing::Test {
protected:
    void SetUp() override {
        driver.start();
        panels = std::make_unique<Panels>(driver);
        panel = panels->tournament;
    }
    // Writes the model directly, without a broadcast, and announces the change last, so the panel
    // reads all three values together. A call without a pot sets it back to 0.
    void update(const char* state, int timeLeft, int pot = 0) {
        panels->model->setState(QString::fromLatin1(state));
        panels->model->setTimeLeft(timeLeft);
        panels->model->setTokensPot(pot);
        panels->model->dispatchModelUpdated();
    }
    QQuickItem* potRow() const { return panel->part(QStringLiteral("potRow")); }

    Driver driver{FormFactor::Tablet};
    std::unique_ptr<Panels> panels;
    BingoTournamentComponent* panel = nullptr;
};

TEST_F(TournamentPanel, StartsWaitingAndShowsARunningTournament) {
    EXPECT_EQ(panel->currentSkinState(), QStringLiteral("waitingForNewRound"));
    EXPECT_EQ(panel->timerTxt(), QStringLiteral("-- : --"));
    EXPECT_EQ(panel->statusTxt(), QStringLiteral("Starting soon"));
    update("running", 125, 1234567);
    EXPECT_EQ(panel->currentSkinState(), QStringLiteral("running"));
    // 125 s is 2 minutes and 5 seconds. Minutes are not carried into hours, so 6000 s reads "100 :
    // 00", and 0 brings the dashes back.
    EXPECT_EQ(panel->timerTxt(), QStringLiteral("02 : 05"));
    EXPECT_EQ(panel->statusTxt(), QStringLiteral("Token pot"));
    EXPECT_EQ(panel->potValueTxt(), QStringLiteral("1,234,567"));
    EXPECT_TRUE(potRow()->isVisible());
    update("running", 6000);
    EXPECT_EQ(panel->timerTxt(), QStringLiteral("100 : 00"));
    update("running", 0);
    EXPECT_EQ(panel->timerTxt(), QStringLiteral("-- : --"));
}

TEST_F(TournamentPanel, BetweenTournamentsThePotHidesAndTheTimerKeepsItsLastValue) {
    update("running", 125, 10);
    update("countdown", 40);
    EXPECT_EQ(panel->currentSkinState(), QStringLiteral("waitingForNewRound"));
    EXPECT_EQ(panel->statusTxt(), QStringLiteral("Next tournament in 40 s"));
    // The 40 s of the countdown appear in the status text only; the timer still shows the 125 s of
    // the last running update.
    EXPECT_EQ(panel->timerTxt(), QStringLiteral("02 : 05"));
    EXPECT_FALSE(potRow()->isVisible());
    // A hidden row also gives up its height, so it leaves no gap in the panel.
    EXPECT_EQ(potRow()->height(), 0);
    update("summation", 0);
    EXPECT_EQ(panel->statusTxt(), QStringLiteral("Starting soon"));
    EXPECT_EQ(panel->timerTxt(), QStringLiteral("-- : --"));
}

TEST_F(TournamentPanel, ShowsThreeRowsWithThePlayersOwnInWhite) {
    Model::setUserId(QStringLiteral("me"));
    // No status does this work here, so the test marks the board as loaded, adds the players and
    // ranks them itself before the panel is told.
    panels->model->setIsInitialized(true);
    panels->model->addPlayers({player("a", 9), player("b", 8), player("c", 7), player("d", 6), player("me", 5)});
    panels->model->refreshLeaderboard();
    update("running", 30);
    ASSERT_EQ(panel->leaderboard().size(), 3);
    EXPECT_EQ(panel->leaderboard()[0].toMap()[QStringLiteral("label")].toString(), QStringLiteral("1st 9 pts"));
    // The label carries the real rank, so the third row reads "5th".
    EXPECT_EQ(panel->leaderboard()[2].toMap()[QStringLiteral("label")].toString(), QStringLiteral("5th 5 pts"));
    // The row items are looked up only after the driver has moved on, once the view has had time
    // to build them.
    driver.advance(50);
    const auto rows = itemsOf<BingoTournamentIR>(panel);
    ASSERT_EQ(rows.size(), 3);
    int own = 0;
    for (BingoTournamentIR* row : rows) {
        EXPECT_EQ(row->labelColor(), row->isMe() ? BingoTournamentIR::OWN_COLOR : BingoTournamentIR::OTHER_COLOR);
        own += row->isMe();
    }
    // Exactly one own row means the colour check in the loop has met both colours.
    EXPECT_EQ(own, 1);
    // The same state again leaves the panel as it is.
    const QString before = panel->currentSkinState();
    update("running", 29);
    EXPECT_EQ(panel->currentSkinState(), before);
    EXPECT_EQ(panel->leaderboard().size(), 3);
    Model::setUserId(QString());
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

// A leaderboard name comes from outside: a row picks its picture from the name held to the longest a
// name may be, not from a megabyte of it each time the board moves.
TEST_F(TournamentPanel, AMegabyteNameOnTheBoardIsHeldToANamesLength) {
    panels->model->setIsInitialized(true);
    Json flood = player("f", 9);
    flood["name"] = std::string(1024 * 1024, 'f');
    panels->model->addPlayers({flood, player("b", 8)});
    panels->model->refreshLeaderboard();
    update("running", 30);
    ASSERT_EQ(panel->leaderboard().size(), 2);
    // The key is the first MaxLength characters plus an ellipsis, one character more than the
    // limit. The short name below passes unchanged.
    EXPECT_EQ(panel->leaderboard()[0].toMap()[QStringLiteral("avatarKey")].toString(),
              QString(PlayerName::MaxLength, u'f') + QChar(0x2026));
    EXPECT_EQ(panel->leaderboard()[1].toMap()[QStringLiteral("avatarKey")].toString(), QStringLiteral("Pb"));
    driver.advance(50);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

}  // namespace
