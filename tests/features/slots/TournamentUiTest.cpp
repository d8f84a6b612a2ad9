// The slot machine's tournament views: the screen's panel as the status messages move it, the
// results popup that pays on close (and the second result that must not lose its balances), the pay
// table popup, the jackpot ticker's text and the phone chat of a slot room; and their pictures.

#include "features/room/PanelsFixture.h"
#include "support/Driver.h"
#include "support/Finger.h"
#include "support/Languages.h"
#include "support/Symbols.h"

#include "assets/util/NumberFormatter.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ITournamentModel.h"
#include "core/events/AMQPEvent.h"
#include "core/events/ModelUpdateEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/SlotsEvent.h"
#include "core/events/TutorialStateEvent.h"
#include "core/records/GameRoomVO.h"
#include "core/records/JackpotStatusDTO.h"
#include "core/records/TournamentPlayerDTO.h"
#include "core/records/TournamentStatusDTO.h"
#include "core/records/UserFinishedTournamentDTO.h"
#include "core/util/Model.h"
#include "core/util/SymbolRegistry.h"
#include "features/room/views/ChatComponent.h"
#include "features/slots/views/JackpotTickerComponent.h"
#include "features/slots/views/TournamentResultsPopup.h"
#include "features/slots/views/TournamentStatusDisplay.h"
#include "ui/BitmapLoaderVisualElement.h"
#include "ui/Stage.h"
#include "ui/labels/Labels.h"
#include "ui/popups/PopupQueue.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Walks the visual tree depth first: each child that is a T comes before the matches below it, and
// siblings come in childItems order, which is why row tests can compare by position. The root
// itself is not tested. The pointers are plain ones and hold only while the items live.
template <class T>
std::vector<T*> itemsOf(QQuickItem* root) {
    std::vector<T*> found;
    for (QQuickItem* child : root->childItems()) {
        if (auto* item = qobject_cast<T*>(child)) found.push_back(item);
        for (T* below : itemsOf<T>(child)) found.push_back(below);
    }
    return found;
}

Json player(const char* id, const char* name, double points) {
    return {{"id", id}, {"name", name}, {"avatarUrl", ""}, {"place", 0}, {"points", points}};
}

// The application offline with the current player "me", its bus and models at hand.
struct Slots {
    explicit Slots(FormFactor formFactor = FormFactor::Tablet) : driver(formFactor) {
        // The driver has to be started first: the symbol registry and the engine used below are
        // both reached through its running application.
        driver.start();
        // The panel knows the player's own row by this id, so the records for the current player
        // all carry "me".
        Model::setUserId(QStringLiteral("me"));
        defineCompiledSymbols(*std::static_pointer_cast<SymbolRegistryImpl>(get<SymbolRegistry>()),
                              driver.app().engine());
    }
    // The user id is static state of Model and outlives this object, so it is cleared here to keep
    // "me" from leaking into the next test of the process.
    ~Slots() { Model::setUserId(QString()); }

    template <class T>
    std::shared_ptr<T> get() {
        return driver.app().context().injector().get<T>();
    }
    Bus& bus() { return driver.app().context().bus(); }
    // Stands in for the server's message: the JSON goes through the same DTO reading as a real one
    // and is dispatched on the application's bus. Several tests read the panel straight after this
    // call, with no time advanced, so its texts must change within the dispatch itself.
    void status(const Json& data) {
        bus().dispatchNew<AMQPEvent>(AMQPEvent::TOURNAMENT_STATUS, makeDTO<TournamentStatusDTO>(data));
    }
    void finished(const Json& data) {
        bus().dispatchNew<AMQPEvent>(AMQPEvent::USER_FINISHED_TOURNAMENT, makeDTO<UserFinishedTournamentDTO>(data));
    }
    // Gives null both when no popup is current and when the current one is of another type, so a
    // test can use it to check that a popup shows and that it has gone.
    template <class P>
    P* shownPopup() {
        return dynamic_cast<P*>(get<PopupQueue>()->currentPopup());
    }

    Driver driver;
};

// The panel on the screens, fed on every model update as the slot host's mediator feeds it.
struct Panel {
    // Parents the display to the stage's screens but keeps ownership here. The high z puts it over
    // its siblings, and scaling about the top left corner leaves that corner at (40, 80) for both
    // the phone's 1.2 and the tablet's 1.6.
    explicit Panel(Slots& slots) : slots(slots) {
        QQuickItem* screens = slots.driver.app().stage()->screens();
        display = new TournamentStatusDisplay(screens);
        display->setZ(1000);
        display->setPosition({40, 80});
        display->setScale(AbstractSkinnableComponent::isPhone() ? 1.2 : 1.6);
        display->setTransformOrigin(QQuickItem::TopLeft);
        model = slots.get<ITournamentModel>();
        // The handler captures this, so a Panel must stay where it was built: a copied or moved
        // one would leave the subscription pointing at the old object.
        hook = slots.bus().on(ModelUpdateEvent::TOURNAMENT_LEADERBOARD_MODEL,
                              [this](const EventPtr&) { display->setData(*model); });
    }
    // Each test declares its Panel after its Slots, so this runs first, while the application that
    // holds the parent item is still up.
    ~Panel() { delete display; }
    // A tournament running with four players, the player last, its status carrying `more`.
    void runWithFourPlayers(Json more = Json::object()) {
        model->setIsInitialized(true);
        model->addPlayers(
            {player("a", "Mina", 1250), player("b", "Otto", 980), player("c", "Lucie", 640), player("me", "Me", 120)});
        // Replaces any round the caller put in `more`, so a caller can add rewards or the like but
        // not another state. 754 seconds read as 12 : 34 on the timer.
        more["round"] = {{"state", "running"}, {"timeLeft", 754}};
        slots.status(more);
        slots.driver.advance(300);
    }
    // Reads the rows from the items on display and not from the model, so it reports what the
    // panel shows: the text first, then whether the row is lit as the player's own.
    std::vector<std::pair<QString, bool>> rows() const {
        std::vector<std::pair<QString, bool>> shown;
        for (auto* row : itemsOf<TournamentLeaderboardIR>(display))
            shown.emplace_back(row->labelTxt(), row->highlighted());
        return shown;
    }

    Slots& slots;
    TournamentStatusDisplay* display = nullptr;
    std::shared_ptr<ITournamentModel> model;
    Subscription hook;
};

using Rows = std::vector<std::pair<QString, bool>>;
// The spaces around the line break belong to the text, and the tests compare it whole. It is also
// what a countdown with 0 seconds left falls back to.
const QString kSoon = QStringLiteral("NEW TOURNAMENT \n STARTS SOON!");

// One panel is led through a whole tournament: the look before any message, a running round, the
// states between rounds, and a reset. The expectations build on what earlier messages left behind,
// so the blocks cannot be reordered freely.
TEST(SlotTournamentPanel, FollowsTheStatusMessages) {
    Slots slots;
    Panel panel(slots);
    slots.driver.advance(100);
    EXPECT_EQ(panel.display->titleTxt(), QStringLiteral("TOURNAMENT"));
    EXPECT_EQ(panel.display->timerTxt(), QStringLiteral("-- : --"));
    EXPECT_EQ(panel.display->statusTxt(), kSoon);
    EXPECT_TRUE(panel.rows().empty());
    // Between tournaments a cup stands where the rows' well would be empty.
    const auto shown = [&panel](const char* name) {
        // An item that is not found counts as not shown, so a negative check alone would also pass
        // for a misspelt name. Each of the two names is therefore expected visible once and hidden
        // once in this test.
        QQuickItem* item = panel.display->findChild<QQuickItem*>(QString::fromLatin1(name));
        return item && item->isVisible();
    };
    EXPECT_TRUE(shown("trophy"));
    EXPECT_FALSE(shown("leaderboardWell"));

    panel.model->setIsInitialized(true);
    // Five players for three rows, with the current player last, so that the third row has to skip
    // the third and fourth places.
    panel.model->addPlayers({player("a", "Mina", 50), player("b", "Otto", 40), player("c", "Lucie", 30),
                             player("d", "Pedro", 20), player("me", "Me", 10)});
    // The pot adds up the coins of all rewards and drops the fraction: 1,000,000 + 250,000.7 gives
    // 1,250,000.7, shown as 1,250,000. The second reward has no tokens and the first one's 900 do
    // not count.
    slots.status({{"round", {{"state", "running"}, {"timeLeft", 754}}},
                  {"rewards", {{{"coins", 1000000}, {"tokens", 900}}, {{"coins", 250000.7}}}}});
    slots.driver.advance(50);
    EXPECT_EQ(panel.display->timerTxt(), QStringLiteral("12 : 34"));
    EXPECT_EQ(panel.display->statusTxt(), QStringLiteral("POT: 1,250,000")) << "the coin pot, not the tokens";
    // The player's own row is the third, lit, with its real place.
    EXPECT_EQ(panel.rows(), (Rows{{QStringLiteral("1st 50 pts"), false},
                                  {QStringLiteral("2nd 40 pts"), false},
                                  {QStringLiteral("5th 10 pts"), true}}));
    EXPECT_TRUE(shown("leaderboardWell"));
    EXPECT_FALSE(shown("trophy"));
    // Highlight and text colour go together: white words on the lit row, near black on the others.
    for (auto* row : itemsOf<TournamentLeaderboardIR>(panel.display))
        EXPECT_EQ(row->labelColor(), row->highlighted() ? QColor(Qt::white) : QColor(0x19, 0x19, 0x19));

    // Each step: the state and time of a message, and what the panel shows then.
    struct Step {
        const char* state;
        int timeLeft;
        const char* timer;
        QString statusLine;
    };
    // The order matters, since some states keep what the last message showed. Summation leaves the
    // timer at 01 : 05, and with 0 seconds it also keeps the line that says 30. A countdown with 0
    // goes back to the dashes and the "soon" line. 6000 seconds are 100 minutes, shown as 100 :
    // 00, so the minutes may take three digits and never turn into hours.
    const std::vector<Step> steps{
        {"running", 0, "-- : --", QStringLiteral("POT: 1,250,000")},
        {"running", 65, "01 : 05", QStringLiteral("POT: 1,250,000")},
        {"summation", 30, "01 : 05", QStringLiteral("NEW TOURNAMENT \n STARTS IN 30 SECONDS!")},
        {"summation", 0, "01 : 05", QStringLiteral("NEW TOURNAMENT \n STARTS IN 30 SECONDS!")},
        {"countdown", 0, "-- : --", kSoon},
        {"countdown", 20, "-- : --", QStringLiteral("NEW TOURNAMENT \n STARTS IN 20 SECONDS!")},
        {"starting", 3, "-- : --", QStringLiteral("NEW TOURNAMENT \n STARTS IN 3 SECONDS!")},
        {"running", 6000, "100 : 00", QStringLiteral("POT: 1,250,000")},
    };
    // No time is advanced between the steps, so the timer and the status line must be right as
    // soon as each message has been handled.
    for (const Step& step : steps) {
        slots.status({{"round", {{"state", step.state}, {"timeLeft", step.timeLeft}}},
                      {"rewards", {{{"coins", 1000000}}, {{"coins", 250000}}}}});
        EXPECT_EQ(panel.display->timerTxt(), QString::fromLatin1(step.timer)) << step.state << step.timeLeft;
        EXPECT_EQ(panel.display->statusTxt(), step.statusLine) << step.state << step.timeLeft;
    }
    EXPECT_TRUE(panel.rows().empty()) << "starting emptied the board; the next running status has no players";

    // The screen resets the panel mid-tournament: the waiting look until the next message.
    panel.model->addPlayers(Json::array({player("me", "Me", 3)}));
    slots.status({{"round", {{"state", "running"}, {"timeLeft", 90}}}});
    // An assertion, because the check after the reset that the rows are gone proves something only
    // if a row stood here before.
    ASSERT_EQ(panel.rows(), (Rows{{QStringLiteral("1st 3 pts"), true}}));
    // Only the panel is reset and the model is left alone, so the next status alone must bring the
    // timer back: 89 seconds read as 01 : 29.
    panel.display->reset();
    EXPECT_EQ(panel.display->timerTxt(), QStringLiteral("-- : --"));
    EXPECT_EQ(panel.display->statusTxt(), kSoon);
    EXPECT_TRUE(panel.rows().empty());
    slots.status({{"round", {{"state", "running"}, {"timeLeft", 89}}}});
    EXPECT_EQ(panel.display->timerTxt(), QStringLiteral("01 : 29"));
    EXPECT_FALSE(panel.display->acceptedMouseButtons()) << "touches pass through the panel";
    // Comes last so that problems the driver gathered at any earlier step are counted; the joined
    // list goes into the failure message.
    EXPECT_TRUE(slots.driver.problems().isEmpty()) << slots.driver.problems().join('\n').toStdString();
}

// The seconds before the next tournament are counted as each language counts them.
TEST(SlotTournamentPanel, TheSecondsToTheNextTournamentTakeThePluralFormOfTheLanguage) {
    Slots slots;
    Panel panel(slots);
    struct Case {
        const char* locale;
        int seconds;
        const char* line;  // the second line of the status
    };
    // Russian needs the most cases, having three forms: 1 and 21 take the first, 3 and 24 the
    // second, 5 and 11 the third. 11 is there because it ends in 1 and still does not take the
    // form of 1. French sets a no-break space before the exclamation mark.
    const Case cases[] = {
        {"en_US", 1, "STARTS IN 1 SECOND!"},   {"en_US", 2, "STARTS IN 2 SECONDS!"},
        {"fr_FR", 1, "DANS 1 SECONDE\u00a0!"}, {"fr_FR", 30, "DANS 30 SECONDES\u00a0!"},
        {"pt_BR", 1, "COMEÇA EM 1 SEGUNDO!"},  {"pt_BR", 3, "COMEÇA EM 3 SEGUNDOS!"},
        {"es_ES", 1, "EMPIEZA EN 1 SEGUNDO!"}, {"es_ES", 20, "EMPIEZA EN 20 SEGUNDOS!"},
        {"ru_RU", 1, "ЧЕРЕЗ 1 СЕКУНДУ!"},      {"ru_RU", 3, "ЧЕРЕЗ 3 СЕКУНДЫ!"},
        {"ru_RU", 5, "ЧЕРЕЗ 5 СЕКУНД!"},       {"ru_RU", 11, "ЧЕРЕЗ 11 СЕКУНД!"},
        {"ru_RU", 21, "ЧЕРЕЗ 21 СЕКУНДУ!"},    {"ru_RU", 24, "ЧЕРЕЗ 24 СЕКУНДЫ!"},
    };
    for (const Case& each : cases) {
        // The language is switched before the status is sent, so the line is made in the new
        // language; this test does not ask that a line already showing be translated.
        slots.driver.useLocale(QString::fromLatin1(each.locale));
        slots.status({{"round", {{"state", "countdown"}, {"timeLeft", each.seconds}}}});
        // Section 1 is what follows the line break. Trimming takes off the space that stands after
        // the break, while the French no-break space inside the line stays and is compared.
        EXPECT_EQ(panel.display->statusTxt().section(u'\n', 1).trimmed(), QString::fromUtf8(each.line))
            << each.locale << " " << each.seconds;
    }
    EXPECT_TRUE(slots.driver.problems().isEmpty()) << slots.driver.problems().join('\n').toStdString();
}

// A status comes every second while a tournament runs, over whatever the machine is showing (a big
// win among it): the rows stand and take their new texts; only a change in their number makes or
// takes rows.
TEST(SlotTournamentPanel, TheRowsStandFromOneStatusToTheNextAndTakeTheirNewTexts) {
    Slots slots;
    Panel panel(slots);
    panel.model->setIsInitialized(true);
    panel.model->addPlayers({player("a", "Mina", 50), player("b", "Otto", 40), player("me", "Me", 30)});
    // Sends a running status with the time held at 90, so that only the points differ between
    // calls. The changes map a player's id to the new total and not to a difference: {"b", 60}
    // takes Otto from 40 to 60, not to 100.
    const auto running = [&](Json changes) {
        slots.status({{"round", {{"state", "running"}, {"timeLeft", 90}}},
                      {"leaderboardDiff", {{"pointChanges", std::move(changes)}}}});
        slots.driver.advance(50);
    };
    running(Json::object());
    const std::vector<TournamentLeaderboardIR*> made = itemsOf<TournamentLeaderboardIR>(panel.display);
    ASSERT_EQ(made.size(), 3u);
    // A QPointer turns null when its item is destroyed. Comparing plain addresses would not do, as
    // a new row could be given the memory of an old one and pass for it.
    std::vector<QPointer<QQuickItem>> rows(made.begin(), made.end());

    // First a status that changes nothing, then one that lifts Otto's 60 over Mina's 50. The two
    // rows trade texts while the items stay where they are.
    running(Json::object());
    running({{"b", 60}});
    EXPECT_EQ(panel.rows(), (Rows{{QStringLiteral("1st 60 pts"), false},
                                  {QStringLiteral("2nd 50 pts"), false},
                                  {QStringLiteral("3rd 30 pts"), true}}));
    // Fails both for a row that was destroyed, whose guarded pointer is now null, and for nothing
    // else: the texts were compared above.
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].data(), made[i]) << "row " << i << " made again";

    // Only the new player is passed, and the others keep their points, so addPlayers adds to the
    // board. Lucie's 70 pushes Mina's 50 to third place, which the panel leaves out in favour of
    // the player's own fourth.
    panel.model->addPlayers(Json::array({player("c", "Lucie", 70)}));
    running(Json::object());
    EXPECT_EQ(panel.rows(), (Rows{{QStringLiteral("1st 70 pts"), false},
                                  {QStringLiteral("2nd 60 pts"), false},
                                  {QStringLiteral("4th 30 pts"), true}}));
    EXPECT_TRUE(slots.driver.problems().isEmpty()) << slots.driver.problems().join('\n').toStdString();
}

// A status comes every second, and the leaders' places change often: each row's face is the
// picture of the player it now shows, drawn from the one decoded before while that player stays on
// the row, and a face with a picture lays out no stand-in animal (the emoji font draws its glyphs
// from pictures of its own, decoded at every layout).
TEST(SlotTournamentPanel, EachRowsFaceIsItsPlayersPictureWithNoAnimalLaidOutUnderIt) {
    Slots slots;
    // Answers every request with a freshly encoded PNG, red for player a and blue for the others,
    // so that a pixel is enough to tell whose picture a row holds.
    slots.driver.http().setHandler([](const HttpRequest& request) {
        QImage face(64, 64, QImage::Format_ARGB32);
        face.fill(request.url.path().contains(QStringLiteral("a.png")) ? Qt::red : Qt::blue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        // The buffer writes into `bytes` and must be open for writing before the image is saved to
        // it.
        buffer.open(QIODevice::WriteOnly);
        face.save(&buffer, "PNG");
        return HttpReply{HttpReply::Error::None, 200, bytes, {}};
    });
    Panel panel(slots);
    panel.model->setIsInitialized(true);
    // A player whose picture address is built from the id, so the tests can tell from the address
    // which player a face belongs to.
    auto pictured = [](const char* id, const char* name, double points) {
        Json one = player(id, name, points);
        one["avatarUrl"] = "https://pictures.test/" + std::string(id) + ".png";
        return one;
    };
    // The current player "me" is not among them, so the rows are simply the first three by points.
    panel.model->addPlayers({pictured("a", "Mina", 50), pictured("b", "Otto", 40), pictured("c", "Lucie", 30)});
    const auto running = [&](Json changes) {
        slots.status({{"round", {{"state", "running"}, {"timeLeft", 90}}},
                      {"leaderboardDiff", {{"pointChanges", std::move(changes)}}}});
        // Time for the pictures to be asked for, answered and decoded before the faces are looked
        // at.
        slots.driver.advance(100);
    };
    // Collected row by row, so with one face to a row the index is the row's number; the count of
    // three asserted below guards that.
    const auto faces = [&] {
        std::vector<BitmapLoaderVisualElement*> found;
        for (auto* row : itemsOf<TournamentLeaderboardIR>(panel.display))
            for (auto* face : itemsOf<BitmapLoaderVisualElement>(row)) found.push_back(face);
        return found;
    };
    // Counts the animals that have a text, not the items: an item with an empty text lays out no
    // glyph and may stay in the row.
    const auto animalsLaidOut = [&] {
        int count = 0;
        for (auto* row : itemsOf<TournamentLeaderboardIR>(panel.display))
            for (QQuickItem* item : itemsOf<QQuickItem>(row))
                count += item->objectName() == QLatin1String("animal") && !item->property("text").toString().isEmpty();
        return count;
    };
    running(Json::object());
    std::vector<qint64> decoded;
    // A QImage's cache key stays the same for shared copies of one image and differs for an image
    // decoded anew, even from equal bytes. Comparing keys therefore shows whether a face was
    // decoded again.
    for (auto* face : faces()) decoded.push_back(face->currentBitmap().cacheKey());
    ASSERT_EQ(decoded.size(), 3u);
    EXPECT_EQ(animalsLaidOut(), 0);

    // Points move but places do not: 55, 40 and 35 keep the order a, b, c, so each row keeps its
    // player and must keep its decoded picture.
    running({{"a", 55}, {"c", 35}});
    for (std::size_t i = 0; i < decoded.size(); ++i)
        EXPECT_EQ(faces()[i]->currentBitmap().cacheKey(), decoded[i]) << "row " << i << " decoded its face again";

    // Lucie's 90 puts her first and moves Mina and Otto down one row each, so each row now shows
    // another player and must change its face.
    running({{"c", 90}});
    std::vector<QString> shown;
    for (auto* face : faces()) shown.push_back(face->currentUrl());
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("https://pictures.test/c.png"),
                                           QStringLiteral("https://pictures.test/a.png"),
                                           QStringLiteral("https://pictures.test/b.png")}));
    // The address alone could be right over an old picture, so a pixel is checked as well: the
    // second row is now Mina's, and only her picture is red.
    EXPECT_EQ(faces()[1]->currentBitmap().pixelColor(2, 2), QColor(Qt::red))
        << "the first player's face moved with them";
    EXPECT_EQ(animalsLaidOut(), 0);
    EXPECT_TRUE(slots.driver.problems().isEmpty()) << slots.driver.problems().join('\n').toStdString();
}

// Uses the leaderboard on its own, with no application and no panel: four players give three rows,
// and an empty list takes them all away again.
TEST(SlotTournamentPanel, ShowsAtMostThreeRows) {
    TournamentLeaderboard board;
    std::vector<std::shared_ptr<TournamentPlayerDTO>> players;
    for (const char* id : {"a", "b", "c", "d"}) players.push_back(makeDTO<TournamentPlayerDTO>(player(id, id, 1)));
    board.setData(players);
    EXPECT_EQ(board.items().size(), 3u);
    board.setData({});
    EXPECT_TRUE(board.items().empty());
}

// The usual record: second place, all three kinds of prize, and a user whose balances of 90,000
// and 321 are not the sums of old balance and prize.
Json results(Json extra = Json::object()) {
    Json record = {{"place", 2},
                   {"rewards", {{"coins", 12345678}, {"tokens", 1500}, {"products", {{{"effect", 1016}}}}}},
                   {"user", {{"id", "me"}, {"coins", 90000}, {"tokens", 321}}}};
    // Replaces whole top-level entries and does not merge inside them: passing "rewards" as an
    // empty object leaves no prizes at all, while the user stays as above.
    record.update(extra);
    return record;
}

// Places and points read as a native player says them, in the panel's rows and in the results; the
// rows follow a change of language while they show.
TEST(SlotTournamentPanel, PlacesAndPointsReadAsEachLanguageSaysThem) {
    Slots slots;
    Panel panel(slots);
    panel.model->setIsInitialized(true);
    // All start at 1 point or 0, and the status that follows sets the real totals. Its 12,500, 3
    // and 1 cover grouping, a small plural and the singular, and the player's 1 is the lowest,
    // hence sixth place.
    panel.model->addPlayers({player("a", "Mina", 1), player("b", "Otto", 1), player("c", "Lucie", 1),
                             player("d", "Pedro", 1), player("e", "Ana", 1), player("me", "Me", 0)});
    // Sent once, before any change of language. The loop below sends no further status, so the
    // rows and the pot have to take each new language by themselves.
    slots.status(
        {{"round", {{"state", "running"}, {"timeLeft", 90}}},
         {"rewards", {{{"coins", 7500}}}},
         {"leaderboardDiff", {{"pointChanges", {{"a", 12500}, {"b", 3}, {"c", 2}, {"d", 2}, {"e", 2}, {"me", 1}}}}}});
    struct Case {
        const char* locale;
        const char* rows[3];     // 12500, 3 and 1 points, the player's own in sixth place
        const char* places[4];   // the results of places 1, 2, 6 and 22
        const char* plates[2];   // the cup's plate of places 1 and 6
        const char* coins;       // 12,345,678 coins won
        const char* pot;         // the status's pot of 7,500 coins
        const char* footers[2];  // the results' footer in the slots lobby, and elsewhere
    };
    // The same place may read differently in the three spots. In French a row says "1er" of the
    // player while the results say "1re" of the place; in Russian and Portuguese the results add
    // the word for place and the cup's plate leaves it out. Spanish and Portuguese group thousands
    // with a dot, French and Russian with a no-break space.
    const Case cases[] = {
        {"en_US",
         {"1st 12,500 pts", "2nd 3 pts", "6th 1 pt"},
         {"1st", "2nd", "6th", "22nd"},
         {"1st", "6th"},
         "12,345,678",
         "7,500",
         {"Play more Slots tournaments for bigger prizes!", "Play more Caldmere Bingo tournaments for bigger prizes!"}},
        {"fr_FR",
         {"1er 12\u00a0500 pts", "2e 3 pts", "6e 1 pt"},
         {"1re", "2e", "6e", "22e"},
         {"1re", "6e"},
         "12\u00a0345\u00a0678",
         "7\u00a0500",
         {"Participez à d'autres tournois de machines à sous et remportez de plus gros lots\u00a0!",
          "Participez à d'autres tournois Caldmere Bingo et remportez de plus gros lots\u00a0!"}},
        {"ru_RU",
         {"1-е 12\u00a0500 очков", "2-е 3 очка", "6-е 1 очко"},
         {"1-е место", "2-е место", "6-е место", "22-е место"},
         {"1-е", "6-е"},
         "12\u00a0345\u00a0678",
         "7\u00a0500",
         {"Участвуйте в турнирах по слотам и выигрывайте больше!",
          "Участвуйте в турнирах Caldmere Bingo и выигрывайте больше!"}},
        {"es_ES",
         {"1.º 12.500 ptos", "2.º 3 ptos", "6.º 1 pto"},
         {"1.º", "2.º", "6.º", "22.º"},
         {"1.º", "6.º"},
         "12.345.678",
         "7.500",
         {"¡Juega más torneos de tragamonedas y gana premios mayores!",
          "¡Juega más torneos de Caldmere Bingo y gana premios mayores!"}},
        {"pt_BR",
         {"1º 12.500 pts", "2º 3 pts", "6º 1 pt"},
         {"1º lugar", "2º lugar", "6º lugar", "22º lugar"},
         {"1º", "6º"},
         "12.345.678",
         "7.500",
         {"Jogue mais torneios de caça-níqueis e ganhe prêmios maiores!",
          "Jogue mais torneios de Caldmere Bingo e ganhe prêmios maiores!"}},
    };
    // In step with the `places` texts of each case: entry i here is what texts[i] describes. 22 is
    // there for English, where it ends in "nd" and not "th".
    const qint32 places[] = {1, 2, 6, 22};
    for (const Case& c : cases) {
        slots.driver.useLocale(QString::fromLatin1(c.locale));
        const auto rows = panel.rows();
        // The rows are indexed just below, so a wrong count has to end the test here.
        ASSERT_EQ(rows.size(), 3u) << c.locale;
        // Only the end is compared, as the word before the amount differs from language to
        // language.
        EXPECT_TRUE(panel.display->statusTxt().endsWith(QString::fromUtf8(c.pot)))
            << c.locale << " " << panel.display->statusTxt().toStdString();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(rows[std::size_t(i)].first, QString::fromUtf8(c.rows[i])) << c.locale << " row " << i;
        for (int i = 0; i < 4; ++i) {
            // Built on the stack and never queued or shown: setData alone must work out the texts.
            // A new one for each place keeps the values of the last from showing through.
            TournamentResultsPopup popup;
            popup.setData(makeDTO<UserFinishedTournamentDTO>(results({{"place", places[i]}})));
            EXPECT_EQ(popup.placeStr(), QString::fromUtf8(c.places[i])) << c.locale << " place " << places[i];
            // There are plate texts for places 1 and 6 only, which are entries 0 and 2 of
            // `places`; halving the index gives entries 0 and 1 of `plates`.
            if (i == 0 || i == 2) {
                EXPECT_EQ(popup.plateStr(), QString::fromUtf8(c.plates[i / 2])) << c.locale << " plate " << places[i];
            }
            // The coins are the same in all four records, so one look per language is enough.
            if (i == 0) {
                EXPECT_EQ(popup.coinsPayoutAmount(), QString::fromUtf8(c.coins)) << c.locale;
            }
        }
        TournamentResultsPopup popup;
        // The same popup takes both footers in turn, so setFooter must replace the text it set
        // before.
        for (const bool inSlots : {true, false}) {
            popup.setFooter(inSlots);
            EXPECT_EQ(popup.footerTxt(), QString::fromUtf8(c.footers[inSlots ? 0 : 1])) << c.locale << " " << inSlots;
        }
    }
    slots.driver.useLocale(QStringLiteral("en_US"));
    EXPECT_TRUE(slots.driver.problems().isEmpty()) << slots.driver.problems().join('\n').toStdString();
}

TEST(SlotTournamentResults, ShowsThePlaceAndPrizesAndPaysOnClose) {
    Slots slots;
    auto profile = slots.get<IProfileModel>();
    // Balances far from the record's 90,000 and 321, so the three outcomes can be told apart: 100
    // if nothing is paid, 12,345,778 if the prize were added to the old balance, 90,000 if the
    // record's balance is taken.
    profile->setCoin(100);
    profile->setToken(5);
    // Picks the footer that speaks of Slots tournaments; the second half of the test turns it off
    // for the other one.
    slots.get<ILobbyModel>()->setInClassicSlotsLobby(true);
    slots.finished(results());
    slots.driver.advance(500);
    auto* popup = slots.shownPopup<TournamentResultsPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isActive());
    EXPECT_EQ(popup->placeStr(), QStringLiteral("2nd"));
    EXPECT_TRUE(popup->showCoins());
    EXPECT_EQ(popup->coinsPayoutAmount(), QStringLiteral("12,345,678"));
    EXPECT_EQ(popup->tokensPayoutAmount(), QStringLiteral("1,500"));
    EXPECT_TRUE(popup->showPowerUps());
    EXPECT_EQ(popup->powerUpLinkage(), QStringLiteral("BPowerupPayout"));
    EXPECT_EQ(popup->footerTxt(), QStringLiteral("Play more Slots tournaments for bigger prizes!"));
    EXPECT_EQ(profile->coin(), 100) << "nothing is paid while the popup shows";

    // Counts the profile's update events, so the new balances are known to be announced as well as
    // stored. At least one is asked for, as the number is not part of the rule.
    int updates = 0;
    auto hook = slots.bus().on(QStringLiteral("ModelUpdateEvent::profileModel"), [&](const EventPtr&) { ++updates; });
    slots.driver.tap(QStringLiteral("tournamentCollectButton"));
    slots.driver.advance(500);
    EXPECT_EQ(profile->coin(), 90000) << "the user record's balance, not the old one plus the prize";
    EXPECT_EQ(profile->token(), 321);
    EXPECT_GE(updates, 1);
    // The popup is gone, so the `popup` pointer must not be used again until it is set anew in the
    // loop below.
    EXPECT_EQ(slots.shownPopup<TournamentResultsPopup>(), nullptr);

    // Outside the slots lobby the footer names the game; a record without a user, or with a null or
    // empty one, pays nothing and keeps both balances.
    slots.get<ILobbyModel>()->setInClassicSlotsLobby(false);
    // The discarded value is only a marker for "no such entry" and never enters a record: the
    // branch below erases the key for it. The other two are put in as the user's value.
    for (const Json& user : {Json(Json::value_t::discarded), Json(nullptr), Json("")}) {
        Json noUser = results({{"place", 11}});
        if (user.is_discarded())
            noUser.erase("user");
        else
            noUser["user"] = user;
        slots.finished(noUser);
        slots.driver.advance(500);
        popup = slots.shownPopup<TournamentResultsPopup>();
        ASSERT_NE(popup, nullptr) << user.dump();
        EXPECT_EQ(popup->footerTxt(), QStringLiteral("Play more Caldmere Bingo tournaments for bigger prizes!"));
        // Closed directly, not by its button: the paying hangs on the close, so this way must
        // leave the balances alone as well.
        popup->close();
        slots.driver.advance(500);
        // 90,000 is what the first result paid, so any writing of a missing user's balance, such
        // as a 0, would show.
        EXPECT_EQ(profile->coin(), 90000) << user.dump();
        EXPECT_EQ(profile->token(), 321) << user.dump();
    }
    EXPECT_TRUE(slots.driver.problems().isEmpty()) << slots.driver.problems().join('\n').toStdString();
}

// Checks what the popup offers its skin for records with parts left out or zero, without showing
// it.
TEST(SlotTournamentResults, ValuesForTheSkin) {
    struct Case {
        // The fields after the record are what the popup must answer: the place's text, which of
        // the three prizes show, the power-up picture's name, and the card.
        Json record;
        const char* place;
        bool coins, tokens, powerUps;
        const char* linkage;
        bool card;  // the prizes' card shows
    };
    // An amount of 0 hides its prize as a missing one does, and with nothing to show the card goes
    // too. No place at all reads as 0th. A product without an effect is no power-up, and two
    // power-ups still give a single picture name. The English endings are tried where the last
    // digit misleads: 12th, 13th and 112th, against 21st and 102nd.
    const std::vector<Case> cases{
        {{{"place", 1}, {"rewards", {{"coins", 0}, {"tokens", 3}}}}, "1st", false, true, false, "", true},
        {{{"place", 3}, {"rewards", {{"coins", 0}, {"tokens", 0}}}}, "3rd", false, false, false, "", false},
        {{{"place", 4}}, "4th", false, false, false, "", false},
        {Json::object(), "0th", false, false, false, "", false},
        {{{"place", 12}, {"rewards", {{"coins", 1000}, {"products", {{{"name", "x"}}}}}}},
         "12th",
         true,
         false,
         false,
         "",
         true},
        {{{"place", 13}, {"rewards", {{"products", {{{"effect", 1010}}, {{"effect", 1018}}}}}}},
         "13th",
         false,
         false,
         true,
         "BPowerupDaub",
         true},
        // A power-up of a kind without a picture has nothing to show on the card.
        {{{"place", 21}, {"rewards", {{"products", {{{"effect", 4242}}}}}}}, "21st", false, false, true, "", false},
        {{{"place", 112}}, "112th", false, false, false, "", false},
        {{{"place", 102}}, "102nd", false, false, false, "", false},
    };
    Slots slots;
    for (const Case& c : cases) {
        // A new popup for each record, so that nothing shown for one case can carry over into the
        // next.
        TournamentResultsPopup popup;
        popup.setData(makeDTO<UserFinishedTournamentDTO>(c.record));
        EXPECT_EQ(popup.placeStr(), QString::fromLatin1(c.place)) << c.record.dump();
        EXPECT_EQ(popup.showCoins(), c.coins) << c.record.dump();
        EXPECT_EQ(popup.showTokens(), c.tokens) << c.record.dump();
        EXPECT_EQ(popup.showPowerUps(), c.powerUps) << c.record.dump();
        EXPECT_EQ(popup.powerUpLinkage(), QString::fromLatin1(c.linkage)) << c.record.dump();
        EXPECT_EQ(popup.hasPrizes(), c.card) << c.record.dump();
    }
}

// Each record carries the balances as they stood when it was sent, so once a second one arrives
// the first is out of date. The test follows both moments at which the profile is asked for: the
// arrival of the second result and the closing of the first popup.
TEST(SlotTournamentResults, ASecondResultWhileOneWaitsReloadsTheProfileRatherThanLosingItsBalances) {
    Slots slots;
    auto profile = slots.get<IProfileModel>();
    int reloads = 0;
    // Only the requests are counted and none is answered here, so the balances can change only if
    // a record is written.
    auto hook = slots.bus().on(ServiceEvent::GET_PROFILE, [&](const EventPtr&) { ++reloads; });
    slots.finished(results());
    slots.driver.advance(500);
    auto* first = slots.shownPopup<TournamentResultsPopup>();
    ASSERT_NE(first, nullptr);
    // Balances other than the first record's 90,000 and 321, so writing either record would show.
    slots.finished(results({{"place", 1}, {"user", {{"id", "me"}, {"coins", 99999}, {"tokens", 999}}}}));
    slots.driver.advance(500);
    EXPECT_EQ(reloads, 1) << "the second result's balances come from the server";
    // The same popup, by address: the second result neither replaces the one on show nor reopens
    // it.
    EXPECT_EQ(slots.shownPopup<TournamentResultsPopup>(), first);
    // Read after both results have arrived and before the close, so the comparison below covers
    // the close alone.
    const qint32 coins = profile->coin();
    first->close();
    slots.driver.advance(500);
    EXPECT_EQ(reloads, 2) << "the stale first record is not written; the profile is asked for again";
    EXPECT_EQ(profile->coin(), coins);
    EXPECT_EQ(slots.shownPopup<TournamentResultsPopup>(), nullptr) << "one popup per result shown, not two";
}

// Every machine has the same name and type; only the id and the picture's address tell them apart.
GameRoomPtr machine(const char* id, const char* paytable) {
    return makeVO<GameRoomVO>(
        Json{{"id", id}, {"realId", id}, {"type", "slot"}, {"name", "LuckySevens"}, {"paytableImageUrl", paytable}});
}

// The popup takes its picture from the lobby's current machine at each opening, by way of three
// machines: two with pictures and one without. The tutorial's steps are counted alongside.
TEST(SlotPayTable, ShowsTheMachinesPictureAndEndsATutorialStep) {
    Slots slots;
    auto lobby = slots.get<ILobbyModel>();
    auto configuration = slots.get<IConfigurationModel>();
    int steps = 0;
    auto hook = slots.bus().on(TutorialStateEvent::STEP_COMPLETED, [&](const EventPtr&) { ++steps; });
    // The event carries "301" for all three machines, yet each shows its own picture, so the
    // picture follows the lobby's current game and not the id in the event.
    const auto press = [&] {
        slots.bus().dispatchNew<SlotsEvent>(SlotsEvent::OPEN_PAYOUTS_POPUP, QStringLiteral("301"));
        slots.driver.advance(300);
    };
    // "(none)" means that no pay table popup, or no image in it, was found. That keeps it apart
    // from an empty address, which the machine without a picture is expected to give.
    const auto picture = [&]() -> QString {
        auto* popup = slots.shownPopup<SlotsPayTablePopup>();
        auto* image = popup ? popup->part<BitmapLoaderVisualElement>(QStringLiteral("payoutImage")) : nullptr;
        return image ? image->currentUrl() : QStringLiteral("(none)");
    };
    configuration->setSlotsTutorialEnabled(false);
    lobby->setCurrentCasinoGame(machine("301", "http://pictures/paytables/lucky-sevens.svg"));
    press();
    EXPECT_EQ(picture(), QStringLiteral("http://pictures/paytables/lucky-sevens.svg"));
    press();
    // The popup on show is not in this count: it is still open, as its OK button is tapped next,
    // and 0 is expected. A second popup would wait here.
    EXPECT_EQ(slots.get<PopupQueue>()->activePopups().items()->size(), 0u) << "a second press adds nothing";
    // Two presses with the tutorial off, and no step completed.
    EXPECT_EQ(steps, 0);
    slots.driver.tap(QStringLiteral("okButton"));
    slots.driver.advance(300);
    EXPECT_EQ(slots.shownPopup<SlotsPayTablePopup>(), nullptr);

    // Another machine shows its own picture; with the tutorial on, each press ends one step.
    configuration->setSlotsTutorialEnabled(true);
    lobby->setCurrentCasinoGame(machine("303", "http://pictures/paytables/gold-rush.svg"));
    press();
    EXPECT_EQ(picture(), QStringLiteral("http://pictures/paytables/gold-rush.svg"));
    EXPECT_EQ(steps, 1);
    // The popup has two ways out: the first machine's was left by the OK button, this one by the
    // close button.
    slots.driver.tap(QStringLiteral("closeButton"));
    slots.driver.advance(300);
    lobby->setCurrentCasinoGame(machine("302", ""));
    press();
    // The popup is up all the same, or this would read "(none)".
    EXPECT_EQ(picture(), QString()) << "no address, no picture";
    EXPECT_EQ(steps, 2);
}

// The largest quint32, 4,294,967,295, shows that the ticker's figure is not passed through a
// signed 32-bit number, where it would turn negative.
TEST(SlotJackpot, TheTickerGroupsThousandsAndTheStatusReadsItsFigures) {
    for (const auto& [value, text] : std::vector<std::pair<quint32, const char*>>{
             {65480000, "65,480,000"}, {1000, "1,000"}, {999, "999"}, {0, "0"}, {4294967295u, "4,294,967,295"}})
        EXPECT_EQ(JackpotTickerComponent::jackpotText(value), QString::fromLatin1(text));
    // Two decimals are filled up with a zero, the minus sign takes no part in the grouping, and a
    // number as large as 1e15 is written out in full and not with an exponent.
    EXPECT_EQ(NumberFormatter::format(1234.5, 2), QStringLiteral("1,234.50"));
    EXPECT_EQ(NumberFormatter::format(-1234567), QStringLiteral("-1,234,567"));
    EXPECT_EQ(NumberFormatter::format(1e15), QStringLiteral("1,000,000,000,000,000"));

    // The award's coins lie one level down in the message and come out as the flat coinsAward. In
    // the second record below expiresIn is missing and reads as 0.
    auto status = makeDTO<JackpotStatusDTO>(Json{{"speed", 25}, {"expiresIn", 3590}, {"award", {{"coins", 65480250}}}});
    EXPECT_EQ(status->speed, 25);
    EXPECT_EQ(status->expiresIn, 3590u);
    EXPECT_EQ(status->coinsAward, 65480250u);
    status = makeDTO<JackpotStatusDTO>(Json{{"speed", 3}, {"award", {{"coins", 0}}}});
    EXPECT_EQ(status->coinsAward, 0u);
    EXPECT_EQ(status->expiresIn, 0u);
}

// The phone chat of a slot room: the preview while the panel is closed, the panel while open.
TEST(SlotChat, ThePhoneHistoryShowsInThePreviewOrInThePanel) {
    Slots slots(FormFactor::Phone);
    QQuickItem* screens = slots.driver.app().stage()->screens();
    auto* chat = makeComponent<ChatComponent>(screens, QStringLiteral("ChatSkin"));
    // The type decides the skin: made as ChatSkin, a chat of type "slot" is expected to carry
    // SlotsChatSkin.
    chat->setType(QStringLiteral("slot"));
    chat->setObjectName(QStringLiteral("chatComponent"));
    chat->setZ(1000);
    chat->setPosition({300, 400});
    slots.driver.advance(100);
    // The parts looked up below belong to the skin, so without one the test has to stop here.
    ASSERT_NE(chat->skin(), nullptr);
    EXPECT_EQ(chat->skinName(), QStringLiteral("SlotsChatSkin"));
    auto* preview = chat->part<HtmlLabel>(QStringLiteral("altDisplayTextArea"));
    auto* area = chat->part<HtmlLabel>(QStringLiteral("chatTextArea"));
    ASSERT_TRUE(preview && area);
    EXPECT_EQ(chat->messageColor(), QStringLiteral(" style=\"color:#666666\" "));

    chat->showChatMessage(QStringLiteral("hello"), QStringLiteral("Mina"), QStringLiteral("11"));
    slots.driver.advance(100);
    // One history, two places to show it: while the panel is closed the message goes to the
    // preview, and the panel's own text stays empty.
    EXPECT_TRUE(preview->plainText().contains(QStringLiteral("hello")));
    EXPECT_TRUE(area->plainText().isEmpty());

    slots.driver.tap(QStringLiteral("chatLaunchButton"));
    slots.driver.advance(100);
    EXPECT_TRUE(chat->panelOpen());
    // Opening moves the history over, so the preview is emptied and does not repeat what the panel
    // shows.
    EXPECT_TRUE(preview->plainText().isEmpty());
    chat->showChatMessage(QStringLiteral("again"), QStringLiteral("Otto"), QStringLiteral("12"));
    slots.driver.advance(100);
    // "hello" came while the panel was closed, so the panel has to be filled with the earlier
    // messages and not just with those that arrive while it is open.
    EXPECT_TRUE(area->plainText().contains(QStringLiteral("hello")));
    EXPECT_TRUE(area->plainText().contains(QStringLiteral("again")));

    slots.driver.tap(QStringLiteral("closeButton"));
    slots.driver.advance(100);
    EXPECT_FALSE(chat->panelOpen());
    EXPECT_TRUE(preview->plainText().contains(QStringLiteral("again")));
    EXPECT_TRUE(area->plainText().isEmpty());
    // Deleted before the last check, so problems raised while it is taken down are counted too.
    delete chat;
    EXPECT_TRUE(slots.driver.problems().isEmpty()) << slots.driver.problems().join('\n').toStdString();
}

// The tablet chat of a slot room makes way for the soft keyboard and goes back exactly.
TEST(SlotChat, TheTabletWindowMovesOutOfTheKeyboardsWayAndBack) {
    Slots slots(FormFactor::Tablet);
    QQuickItem* screens = slots.driver.app().stage()->screens();
    auto* chat = makeComponent<ChatComponent>(screens, QStringLiteral("ChatSkin"));
    chat->setType(QStringLiteral("slot"));
    chat->setZ(1000);
    chat->setPosition({600, 300});
    chat->setSize({220, 300});
    slots.driver.advance(100);
    ASSERT_NE(chat->skin(), nullptr);
    ASSERT_EQ(chat->skinName(), QStringLiteral("SlotsChatSkin"));
    // The skin moves inside the chat, which itself stays put, so this position is in the chat's
    // own coordinates.
    const QPointF resting = chat->skin()->position();
    const double windowWidth = chat->part(QStringLiteral("BChatWindow"))->width();

    // A keyboard far below: nothing moves.
    const QRectF window = chat->skin()->mapRectToScene(chat->skin()->boundingRect());
    // The keyboard's rectangle is given in scene coordinates, hence the mapping of the window
    // above. Its top is 40 below the window's bottom, so the two do not meet.
    chat->keyboardShown(QRectF(0, window.bottom() + 40, 1000, 200));
    EXPECT_EQ(chat->skin()->position(), resting);
    chat->keyboardHidden();

    // Covering it: up to the vertical place, and beside itself, as there is room on the left.
    chat->setVerticalReposition(100);
    // The keyboard's top is now 50 above the window's bottom and hides that much of it.
    chat->keyboardShown(QRectF(0, window.bottom() - 50, 1000, 200));
    // Sideways the skin moves by the window's width and a gap of 5. The vertical place of 100 is
    // measured where the chat itself stands, so the chat's y is taken off: with the chat at 300
    // the skin goes to -200.
    EXPECT_EQ(chat->skin()->position(), QPointF(resting.x() - windowWidth - 5, 100 - chat->y()));
    chat->keyboardHidden();
    EXPECT_EQ(chat->skin()->position(), resting);
    delete chat;
    EXPECT_TRUE(slots.driver.problems().isEmpty()) << slots.driver.problems().join('\n').toStdString();
}

// The smallest type a picture draws, in its own units: each text's size times the scales of the
// groups around it.
double smallestType(const QString& path) {
    QFile file(path);
    // A file that cannot be read gives 0, which falls below any floor a caller sets and so shows
    // up as a failure.
    if (!file.open(QIODevice::ReadOnly)) return 0;
    // Reads a scale with a single number, wherever it stands in the transform. Any other transform
    // leaves the scale as it was.
    static const QRegularExpression scaled(QStringLiteral("scale\\(([0-9.]+)\\)"));
    QXmlStreamReader xml(&file);
    // A stack with one entry for each open element above the base of 1, so the last entry is the
    // full scale at the point reached.
    std::vector<double> scales{1.0};
    // Larger than any real type size; a picture without any text returns it and passes a floor.
    double smallest = 1e9;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            double scale = scales.back();
            const QRegularExpressionMatch match =
                scaled.match(xml.attributes().value(QLatin1String("transform")).toString());
            if (match.hasMatch()) scale *= match.captured(1).toDouble();
            // Pushed for every element, with or without a transform, so that the pop at each end
            // tag takes off its own entry.
            scales.push_back(scale);
            // The element's own transform is already in the scale. A size of 20 in a group scaled
            // by 0.5, itself in one scaled by 1.5, counts as 20 × 1.5 × 0.5 = 15. A text without a
            // plain number for its font-size counts as 0.
            if (xml.name() == QLatin1String("text"))
                smallest = std::min(smallest, xml.attributes().value(QLatin1String("font-size")).toDouble() * scale);
        } else if (xml.isEndElement()) {
            scales.pop_back();
        }
    }
    return smallest;
}

// Pictures of the results popup and the pay table, with the dev server's pay table picture.
class ShotsSlotPopups : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsSlotPopups, TournamentResultsAndPayTable) {
    Slots slots(GetParam());
    // Serves the pay tables from the source tree by the last part of the address alone, so the
    // host and the folders before it do not matter as long as the path holds /paytables/.
    slots.driver.http().setHandler([](const HttpRequest& request) {
        QFile file(QStringLiteral(CALDMERE_SOURCE_DIR "/devserver/data/pictures/slots/paytables/") +
                   request.url.fileName());
        HttpReply reply;
        // Anything else finds no network, as offline.
        if (!request.url.path().contains(QStringLiteral("/paytables/")) || !file.open(QIODevice::ReadOnly)) {
            reply.error = HttpReply::Error::Io;
            return reply;
        }
        reply.status = 200;
        reply.body = file.readAll();
        return reply;
    });
    slots.driver.leaveLoading();
    slots.get<ILobbyModel>()->setInClassicSlotsLobby(true);
    slots.finished(results());
    slots.driver.advance(4000);
    EXPECT_FALSE(slots.driver.shotInLanguages(QStringLiteral("tournament-results")).isNull());
    slots.driver.tap(QStringLiteral("tournamentCollectButton"));
    slots.driver.advance(1500);

    // The file name must be one that exists in the data folder, as the handler above looks it up
    // there.
    slots.get<ILobbyModel>()->setCurrentCasinoGame(machine("301", "http://pictures/slots/paytables/lucky-sevens.svg"));
    slots.bus().dispatchNew<SlotsEvent>(SlotsEvent::OPEN_PAYOUTS_POPUP, QStringLiteral("301"));
    slots.driver.advance(1500);
    auto* popup = slots.shownPopup<SlotsPayTablePopup>();
    ASSERT_NE(popup, nullptr);
    auto* image = popup->part<BitmapLoaderVisualElement>(QStringLiteral("payoutImage"));
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->currentBitmap().isNull()) << "the pay table picture arrived";
    // Every word of every machine's pay table, the BAR on its symbols among them, reads at 12 px or
    // more at the size the popup shows the picture.
    const QRectF shown = onScreen(image);
    const QDir tables(QStringLiteral(CALDMERE_SOURCE_DIR "/devserver/data/pictures/slots/paytables"));
    const QStringList names = tables.entryList({QStringLiteral("*.svg")});
    // Without this an empty or misplaced folder would let the loop below pass with nothing
    // checked.
    ASSERT_FALSE(names.isEmpty());
    // The popup has loaded one picture only; the others are measured against the same frame, so
    // every machine's table is covered without opening each.
    for (const QString& name : names) {
        QFile file(tables.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        // Only the root element is read, for the picture's own width and height. The attributes
        // are returned by value and outlast the reader.
        const QXmlStreamAttributes svg = [&] {
            QXmlStreamReader xml(&file);
            xml.readNextStartElement();
            return xml.attributes();
        }();
        // The picture is taken to fit the frame with its proportions kept, so the tighter side
        // decides. A 600 by 400 picture in a 300 by 300 frame gets min(0.5, 0.75) = 0.5, and its
        // smallest type must then be at least 24 units to show at 12.
        const double scale = std::min(shown.width() / svg.value(QLatin1String("width")).toDouble(),
                                      shown.height() / svg.value(QLatin1String("height")).toDouble());
        EXPECT_GE(smallestType(file.fileName()) * scale, 12) << name.toStdString();
    }
    EXPECT_FALSE(slots.driver.shotInLanguages(QStringLiteral("pay-table")).isNull());
    EXPECT_TRUE(slots.driver.problems().isEmpty()) << slots.driver.problems().join('\n').toStdString();
}

// A place with nothing won: no empty card, the rest closed up in a shorter panel that stands in the
// middle of the screen, each part inside it and clear of the next, in every language.
TEST_P(ShotsSlotPopups, TournamentResultsWithNothingWon) {
    Slots slots(GetParam());
    slots.driver.leaveLoading();
    slots.get<ILobbyModel>()->setInClassicSlotsLobby(true);
    // The empty object takes the place of all the usual prizes, while the user and the balances
    // stay in the record.
    slots.finished(results({{"place", 14}, {"rewards", Json::object()}}));
    slots.driver.advance(4000);
    auto* popup = slots.shownPopup<TournamentResultsPopup>();
    ASSERT_NE(popup, nullptr);
    // An assertion inside the lambda leaves only the lambda, so a missing card is reported and the
    // test goes on to the next language.
    const auto expectWhole = [&](const char* locale) {
        QQuickItem* card = popup->part(QStringLiteral("prizeCard"));
        ASSERT_NE(card, nullptr);
        EXPECT_FALSE(card->isVisible()) << locale;
        const QRectF panel = onScreen(popup->part(QStringLiteral("background")));
        const QRectF screen(QPointF(), slots.driver.window()->size());
        EXPECT_NEAR(panel.center().y(), screen.center().y(), 1) << locale;
        EXPECT_NEAR(panel.center().x(), screen.center().x(), 1) << locale;
        // The lower edge of the part before, starting from the panel's top. Each part must begin
        // at or below it, with half a pixel allowed for rounding, so the list of names has to keep
        // the order from top to bottom.
        double above = panel.top();
        for (const char* name :
             {"trophyElement", "placeIntroLabel", "placeLabel", "footerLabel", "tournamentCollectButton"}) {
            const QRectF part = onScreen(popup->part(QString::fromLatin1(name)));
            EXPECT_GE(part.top(), above - 0.5) << locale << " " << name;
            EXPECT_TRUE(panel.contains(part)) << locale << " " << name;
            above = part.bottom();
        }
        // The sizes for reading and pressing are asked of the phone only.
        if (GetParam() == FormFactor::Phone) expectReadableAndPressable(popup, locale);
    };
    expectWhole("en_US");
    EXPECT_FALSE(slots.driver.shotInLanguages(QStringLiteral("tournament-results-nothing-won")).isNull());
    for (const char* locale : {"ru_RU", "fr_FR"}) {
        // The popup stays open through the switch, and the same pointer is measured again, so the
        // layout has to close up anew around the longer words.
        slots.driver.switchLanguage(QString::fromLatin1(locale), QStringLiteral("tournament results"));
        expectWhole(locale);
    }
    EXPECT_TRUE(slots.driver.problems().isEmpty()) << slots.driver.problems().join('\n').toStdString();
}

// The screen's panel standalone, as the slot screen will carry it, while a tournament runs.
TEST_P(ShotsSlotPopups, TournamentPanel) {
    Slots slots(GetParam());
    Panel panel(slots);
    // The pot here is 5,000 + 2,500, the tokens left out.
    panel.runWithFourPlayers({{"rewards", {{{"coins", 5000}, {"tokens", 20}}, {{"coins", 2500}}}}});
    // Each leader shown has a face: without a picture, one of the game's animals.
    QStringList animals;
    // A std::function, because the lambda has to call itself by name. A hidden item ends the walk
    // at once, so an animal inside a hidden parent is not counted.
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (!item->isVisible()) return;
        if (item->objectName() == QLatin1String("animal")) animals << item->property("text").toString();
        for (QQuickItem* child : item->childItems()) collect(child);
    };
    collect(slots.driver.window()->contentItem());
    // Four players but three rows, and all four have an empty picture address, so each row must
    // show an animal, and one with a glyph to draw.
    EXPECT_EQ(animals.size(), 3);
    EXPECT_FALSE(animals.contains(QString()));
    EXPECT_FALSE(slots.driver.shotInLanguages(QStringLiteral("slots-tournament-panel")).isNull());
    EXPECT_TRUE(slots.driver.problems().isEmpty()) << slots.driver.problems().join('\n').toStdString();
}

// The player's own row in the panel: its white words on the pale highlight keep their letters
// apart at the row's small size, their ink edge a rim around them rather than most of what is
// painted, in every language.
TEST_P(ShotsSlotPopups, TheOwnRowsWordsReadOnTheirHighlight) {
    Slots slots(GetParam());
    Panel panel(slots);
    panel.runWithFourPlayers();
    for (const char* locale : {"en_US", "ru_RU", "fr_FR"}) {
        slots.driver.switchLanguage(QString::fromLatin1(locale), QStringLiteral("the tournament panel"));
        // Collected anew for each language, so no label pointer from before the switch is kept.
        std::vector<PaintedLabel*> own;
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            if (item->objectName() == QLatin1String("rowText") && item->parentItem() &&
                item->parentItem()->property("highlighted").toBool())
                if (auto* label = qobject_cast<PaintedLabel*>(item)) own.push_back(label);
            for (QQuickItem* child : item->childItems()) collect(child);
        };
        collect(slots.driver.window()->contentItem());
        // Only the lit row's text passes the test on its parent, so exactly one label is expected:
        // none means the row is missing, more than one that other rows are lit.
        ASSERT_EQ(own.size(), 1u) << locale;
        const QImage picture = own[0]->render(4.0);
        int painted = 0, letters = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = QColor::fromRgba(picture.pixel(x, y));
                // Leaves out the pixels less than half opaque, such as the soft fringe of the
                // strokes, so that they count neither as edge nor as letter.
                if (pixel.alpha() < 128) continue;
                ++painted;
                // Light pixels are the white of the letters, and the rest of what is painted is
                // the dark edge. The white has to make up at least 0.4: of 1000 painted pixels,
                // 400 or more.
                if (pixel.lightness() > 200) ++letters;
            }
        // Also keeps the division below from a zero when nothing was painted.
        ASSERT_GT(painted, 0) << locale;
        EXPECT_GE(double(letters) / painted, 0.4) << locale << ": \"" << own[0]->text().toStdString() << "\" paints "
                                                  << painted << " pixels, of them " << letters << " its letters' white";
    }
    EXPECT_TRUE(slots.driver.problems().isEmpty()) << slots.driver.problems().join('\n').toStdString();
}

// A slot room's chat standing on its own over the screens, at PLACE.
ChatComponent* slotChat(Slots& slots, const QRectF& place) {
    // The caller has the chat to delete, and both tests that use this do so before they look at
    // the driver's problems.
    auto* chat = makeComponent<ChatComponent>(slots.driver.app().stage()->screens(), QStringLiteral("ChatSkin"));
    chat->setType(QStringLiteral("slot"));
    chat->setZ(1000);
    chat->setPosition(place.topLeft());
    chat->setSize(place.size());
    slots.driver.advance(100);
    return chat;
}

// The slot room's chat skins standalone, on the cabinet's red, until the machine's host shows them.
TEST_P(ShotsSlotPopups, SlotsChat) {
    Slots slots(GetParam());
    const bool phone = GetParam() == FormFactor::Phone;
    // The phone's place is a low strip for the closed preview, the tablet's a tall window for the
    // full chat.
    ChatComponent* chat = slotChat(slots, phone ? QRectF(20, 400, 190, 64) : QRectF(620, 80, 220, 300));
    chat->showChatMessage(QStringLiteral("good luck all!"), QStringLiteral("Mina"), QStringLiteral("11"));
    chat->showChatMessage(QStringLiteral("three sevens!!"), QStringLiteral("Otto"), QStringLiteral("12"));
    chat->showChatMessage(QStringLiteral("nice one"), QStringLiteral("Lucie"), QStringLiteral("13"));
    slots.driver.advance(200);
    EXPECT_FALSE(slots.driver.shot(QStringLiteral("slots-chat")).isNull());
    // Only the phone has a panel to open, so it gets a second picture; it is closed again before
    // the chat is deleted.
    if (phone) {
        slots.driver.tap(QStringLiteral("chatLaunchButton"));
        slots.driver.advance(300);
        EXPECT_FALSE(slots.driver.shot(QStringLiteral("slots-chat-panel")).isNull());
        slots.driver.tap(QStringLiteral("closeButton"));
        slots.driver.advance(100);
    }
    delete chat;
    EXPECT_TRUE(slots.driver.problems().isEmpty()) << slots.driver.problems().join('\n').toStdString();
}

// The slot room's chat where the machine places it (the tablet's side column, the phone's panel
// opened from its column): its send word and the hint in its field read at the size of its lines,
// and the phone's invitation at the phone's floor, in every language.
TEST_P(ShotsSlotPopups, TheSlotChatsSendButtonAndHintReadAtTheChatsSize) {
    Slots slots(GetParam());
    const bool phone = GetParam() == FormFactor::Phone;
    ChatComponent* chat = slotChat(slots, phone ? QRectF(0, 250, 104, 226) : QRectF(4, 268, 150, 274));
    // One chat goes through all the languages, so each round has to leave it as it found it, with
    // the phone's panel closed.
    for (const QString& locale : gameLocales()) {
        SCOPED_TRACE(locale.toStdString());
        slots.driver.useLocale(locale);
        slots.driver.advance(300);
        if (phone) {
            // Measured before the panel is opened, and with no message sent, since the invitation
            // belongs to the empty preview. The floor is 12, less a hundredth for rounding.
            auto* invitation = chat->part<PaintedLabel>(QStringLiteral("previewPlaceholder"));
            ASSERT_NE(invitation, nullptr);
            EXPECT_GE(shownPixelSize(invitation), 11.99) << invitation->shownText().toStdString();
            slots.driver.tap(QStringLiteral("chatLaunchButton"));
            slots.driver.advance(300);
        }
        // The helper is given a lookup by name in place of the chat itself, so it needs to know
        // nothing of the component.
        expectTheSendButtonReads([chat](const QString& name) { return chat->part(name); });
        // All languages are measured but only three are pictured. English takes the plain name and
        // the others a suffix, such as slots-chat-placed-ru_RU.
        if (locale == QStringLiteral("en_US") || locale == QStringLiteral("ru_RU") || locale == QStringLiteral("fr_FR"))
            slots.driver.shot(QStringLiteral("slots-chat-placed") +
                              (locale == QStringLiteral("en_US") ? QString() : u'-' + locale));
        auto* lines = chat->part<HtmlLabel>(QStringLiteral("chatTextArea"));
        QQuickItem* input = chat->part(QStringLiteral("chatTextInput"));
        ASSERT_TRUE(lines && input);
        // A unit square mapped to the scene has the item's total vertical scale as its height, all
        // parents included.
        const double scale = input->mapRectToScene(QRectF(0, 0, 1, 1)).height();
        // Both sizes are compared as shown, each font size times its own item's scale, since the
        // field and the lines may be scaled differently. The hundredth allows for rounding.
        EXPECT_GE(input->property("font").value<QFont>().pixelSize() * scale,
                  lines->fontSize() * lines->mapRectToScene(QRectF(0, 0, 1, 1)).height() - 0.01)
            << '"' << input->property("text").toString().toStdString() << "\" is smaller than the lines";
        // The launch button is tapped again for the next language, so the panel must be closed
        // first.
        if (phone) {
            slots.driver.tap(QStringLiteral("closeButton"));
            slots.driver.advance(100);
        }
    }
    slots.driver.useLocale(QStringLiteral("en_US"));
    delete chat;
    EXPECT_TRUE(slots.driver.problems().isEmpty()) << slots.driver.problems().join('\n').toStdString();
}

// Runs every test of the suite once per form factor, and the names end in the word returned here,
// as in Shots/ShotsSlotPopups.TournamentPanel/phone.
INSTANTIATE_TEST_SUITE_P(Shots, ShotsSlotPopups, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
