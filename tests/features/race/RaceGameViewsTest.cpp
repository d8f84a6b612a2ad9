// The race room's views, driven by the race round's events on the bus: the progress view's steps,
// place, ready power-up and the effect in force; the target picker's seats, ranks, pick and phone
// blinking; the race message window's texts and final countdown; the avatar selector's choice.

#include "../round/RoundFixture.h"

#include "core/contracts/IProfileModel.h"
#include "core/contracts/IRaceGameRoomService.h"
#include "core/records/UserReceivedPowerUpDTO.h"
#include "core/util/Model.h"
#include "core/util/SymbolRegistry.h"
#include "features/race/views/RaceGameViews.h"
#include "support/Languages.h"
#include "support/Symbols.h"
#include "ui/Stage.h"
#include "ui/SymbolVisualElement.h"
#include "ui/buttons/UIButton.h"

#include <gtest/gtest.h>

namespace caldmere::testing {
namespace {

// Takes the place of the race service and notes each use of a power-up. No method calls its
// handlers, so whatever the views do after a use, they do without a server's reply.
class PowerUpRecorder : public IRaceGameRoomService {
public:
    struct Use {
        qint32 id;
        // Empty when the power-up is for the player and has no opponent to aim at.
        QString target;
    };
    std::vector<Use> uses;
    void callBingo(RequestId, const QString&, const QString&, const Json&, const QString&, ResultHandler,
                   FaultHandler) override {}
    void evaluateResult(RequestId, const QString&, const QString&, const Json&, ResultHandler, FaultHandler) override {}
    void purchaseCards(RequestId, const QString&, const QString&, const QString&, qint32, ResultHandler,
                       FaultHandler) override {}
    void usePowerUp(RequestId, const QString&, qint32 id, const QString& target, const QString&, ResultHandler,
                    FaultHandler) override {
        uses.push_back({id, target});
    }
};

// Sets up a race room with the progress view and the target picker on one stage. Tests drive them
// through bus events or taps and read the result from the views and from the recorder's uses.
struct RaceViews {
    explicit RaceViews(FormFactor formFactor = FormFactor::Tablet) : f(formFactor) {
        auto& injector = f.driver.app().context().injector();
        defineCompiledSymbols(*std::static_pointer_cast<SymbolRegistryImpl>(injector.get<SymbolRegistry>()),
                              f.driver.app().engine());
        // Mapped before the views are made, so that their uses of power-ups end in this recorder.
        injector.mapValue<IRaceGameRoomService>(race);
        room = f.get<IGameRoomModel>();
        room->setType(QStringLiteral("race"));
        // This is the id under which the player's own points appear in pointsPerUser, apart from
        // the opponents'.
        Model::setUserId(QStringLiteral("me"));
        QQuickItem* screens = f.driver.app().stage()->screens();
        progress = place(
            makeComponent<RaceGameProgressComponent>(screens, QStringLiteral("RaceGameProgressComponentSkin")), 10);
        picker = place(makeComponent<RacePowerupTargetSelectorComponent>(
                           screens, QStringLiteral("PowerupTargetSelectorComponentSkin")),
                       160);
        f.driver.advance(100);
    }
    // The body runs before the members are destroyed, so both views are deleted while the
    // application and its stage in f still exist.
    ~RaceViews() {
        delete progress;
        delete picker;
    }
    // The high z draws the view above its siblings on the stage, where a tap can reach it. It
    // returns the view so that making and placing fit in one expression.
    template <class V>
    V* place(V* view, qreal y) {
        view->setZ(1000);
        view->setPosition({130, y});
        return view;
    }
    // Delivers a ready power-up to the player as the game would, by an event. The kind decides
    // whether it is aimed at an opponent or used from the use control, and the id is what a
    // recorded use must carry.
    void receive(qint32 kind, qint32 id = 77) {
        auto record = std::make_shared<UserReceivedPowerUpDTO>();
        record->powerUpDTO = std::make_shared<RacePowerUpDTO>();
        record->powerUpDTO->id = id;
        record->powerUpDTO->type = kind;
        // The kind's number goes into the name, so the text shown can be traced back to the
        // power-up received.
        record->powerUpDTO->name = QStringLiteral("Power %1").arg(kind);
        record->powerUpDTO->typeStr = QStringLiteral("BRacePowerUpDefault");
        f.post(BGameEvent::ME_RECEIVED_POWER_UP, record);
        f.driver.advance(50);
    }
    // The round starts with these opponents, each {id, characterId}.
    void startRound(const Json& others) {
        // The opponents must be in the room before the event is posted, because the event itself
        // carries none.
        room->setOtherPlayers(others);
        f.post(BGameEvent::ROUND_START);
        f.driver.advance(50);
    }
    // Reads which picture a seat shows: a character's id, or 10 for an empty seat. The name is
    // built with a single leading zero, so it fits seats 1 to 9. A missing button gives -1, which
    // no test expects.
    int seatFrame(int seat) const {
        auto* button = picker->part<UIButton>(QStringLiteral("targetCharacter0%1").arg(seat));
        return button ? button->frame().toInt() : -1;
    }
    // A missing label gives "?" and not an empty string, because an empty string is the expected
    // rank of a seat without one.
    QString rank(int seat) const {
        QQuickItem* label = picker->part(QStringLiteral("racePosition0%1").arg(seat));
        return label ? label->property("text").toString() : QStringLiteral("?");
    }
    int readyFrame() const {
        return progress->part<SymbolVisualElement>(QStringLiteral("readyPowerupType"))->frame().toInt();
    }
    // In Qt Quick an item counts as visible only while its ancestors are too, so this is also
    // false when the whole progress view is hidden.
    bool overlayShown() const { return progress->part(QStringLiteral("overlayGroup"))->isVisible(); }

    // Declared first, so it is built before the members that depend on the running application and
    // destroyed after them.
    RoundFixture f;
    std::shared_ptr<PowerUpRecorder> race = std::make_shared<PowerUpRecorder>();
    std::shared_ptr<IGameRoomModel> room;
    // Plain pointers, made in the constructor and deleted by this fixture's destructor; the tests
    // must not delete them.
    RaceGameProgressComponent* progress = nullptr;
    RacePowerupTargetSelectorComponent* picker = nullptr;
};

Json opponents(int count) {
    Json list = Json::array();
    // The character is the seat number plus 2, so opponent p2 shows frame 4. A view that showed
    // the seat's number instead would be caught.
    for (int n = 1; n <= count; ++n) list.push_back({{"id", "p" + std::to_string(n)}, {"characterId", n + 2}});
    return list;
}

TEST(RaceGameProgress, StepsGoRoundTheNinePostsAndThePlaceShowsOnceThereIsOne) {
    RaceViews v;
    EXPECT_EQ(v.progress->raceGameProgress(), 0u);
    EXPECT_EQ(v.progress->racePowerupType(), QStringLiteral("BRacePowerUpDefault"));
    // The step is the points modulo nine, plus one: 8 points give 9, 9 points go round to 1, and
    // 17 give 9 again. The 0 seen before the first event means no step yet.
    const std::vector<std::pair<qint32, uint>> steps{{0, 1}, {8, 9}, {9, 1}, {17, 9}};
    for (const auto& [points, step] : steps) {
        v.room->setCurrentPoints(points);
        // The event's own point list is empty, so the step must come from the room's current
        // points, which therefore have to be set before posting.
        v.f.post(BGameEvent::RACE_PROGRESS_CHANGED, Json{{"pointsPerUser", Json::object()}});
        EXPECT_EQ(v.progress->raceGameProgress(), step) << points;
    }
    EXPECT_EQ(v.progress->currentPlace(), QString());
    v.room->setCurrentPlace(3);
    // The place, too, is read from the room, as the event has nothing in it.
    v.f.post(BGameEvent::RACE_PROGRESS_CHANGED, Json::object());
    EXPECT_EQ(v.progress->currentPlace(), QStringLiteral("3"));
    // The end of the round clears both the step and the place, so neither is carried into the next
    // one.
    v.f.post(BGameEvent::END);
    EXPECT_EQ(v.progress->raceGameProgress(), 0u);
    EXPECT_EQ(v.progress->currentPlace(), QString());
}

TEST(RaceGameProgress, AnAimedPowerUpOpensThePickerAndIsUsedOnThePickedOpponentOnly) {
    RaceViews v;
    v.startRound(opponents(3));
    EXPECT_FALSE(v.picker->isVisible());
    v.receive(PowerupVO::OSTREL);
    EXPECT_TRUE(v.progress->ready());
    EXPECT_EQ(v.progress->currentSkinState(), RaceGameProgressComponent::READY_STATE);
    EXPECT_EQ(v.readyFrame(), 6);
    EXPECT_EQ(v.progress->powerupText(), QStringLiteral("Power 1055"));
    EXPECT_TRUE(v.picker->isVisible());

    // The use control leaves an aimed power-up to the picker; so does an empty seat.
    v.progress->onPowerupReadyClick();
    // Seat 5 is empty with three opponents, so the pick is dropped and the power-up stays ready
    // for the real pick that follows.
    v.picker->onTargetPlayerClick(5);
    EXPECT_TRUE(v.race->uses.empty());
    // Seats follow the order of the room's list, so the second button stands for p2.
    v.f.driver.tap(QStringLiteral("targetCharacter02"));
    ASSERT_EQ(v.race->uses.size(), 1u);
    EXPECT_EQ(v.race->uses[0].id, 77);
    EXPECT_EQ(v.race->uses[0].target, QStringLiteral("p2"));
    // The picker closes and the ready state ends at the pick itself, since the recorder never
    // replies.
    EXPECT_FALSE(v.picker->isVisible());
    EXPECT_FALSE(v.progress->ready());
    EXPECT_EQ(v.progress->powerupText(), QString());
}

TEST(RaceGameProgress, APowerUpForThePlayerIsUsedFromTheUseControlWithNoTarget) {
    RaceViews v;
    v.startRound(opponents(2));
    // With no power-up received yet, the use control does nothing.
    v.progress->onPowerupReadyClick();
    EXPECT_TRUE(v.race->uses.empty());
    // An id other than the default 77 shows that the use carries the received power-up's own id.
    v.receive(PowerupVO::VORNIB, 12);
    EXPECT_EQ(v.readyFrame(), 1);
    EXPECT_FALSE(v.picker->isVisible());
    v.f.driver.tap(QStringLiteral("powerupReadyButton"));
    ASSERT_EQ(v.race->uses.size(), 1u);
    EXPECT_EQ(v.race->uses[0].id, 12);
    // Qt treats null and empty strings as equal, so either one passes as "no target".
    EXPECT_EQ(v.race->uses[0].target, QString());
    EXPECT_EQ(v.progress->currentSkinState(), RaceGameProgressComponent::PROGRESS_STATE);
}

TEST(RaceGameProgress, APowerUpUsedOnThePlayerShowsItsEffectUntilItExpires) {
    RaceViews v;
    // The order matters for the last row: 1049 has no effect of its own, and its expected text is
    // the one left by OSTREL just before it.
    const std::vector<std::pair<qint32, const char*>> effects{
        {PowerupVO::DRIMMET, "Half speed!"}, {PowerupVO::KWENDLE, "-3 Points!"}, {PowerupVO::TIZZLE, "2x Points!"},
        {PowerupVO::PLESSA, "-1 Point!"},    {PowerupVO::OSTREL, "Frozen!"},     {1049, "Frozen!"}};
    for (const auto& [kind, text] : effects) {
        auto used = std::make_shared<RacePowerUpDTO>();
        used->type = kind;
        // This event carries the power-up directly, without the record for the receiving user that
        // receive() wraps around it.
        v.f.post(BGameEvent::POWER_UP_USED_ON_ME, used);
        // A kind with no effect leaves the text as it was.
        EXPECT_EQ(v.progress->powerupUsedText(), QString::fromUtf8(text)) << kind;
        EXPECT_TRUE(v.overlayShown());
        if (kind == PowerupVO::KWENDLE) {
            EXPECT_EQ(v.progress->part<SymbolVisualElement>(QStringLiteral("usedPowerupType"))->frame().toInt(), 5);
        }
    }
    // A change of language while the effect shows reads it in the new language.
    v.f.driver.useLocale(QStringLiteral("fr_FR"));
    EXPECT_EQ(v.progress->powerupUsedText(), QString::fromUtf8("Gelé !"));
    // Expiry hides the overlay; until then the effect stays up, however many events came before.
    v.f.post(BGameEvent::POWER_UP_EXPIRED);
    EXPECT_FALSE(v.overlayShown());
}

TEST(RacePowerupTargetSelector, SeatsShowTheOpponentsAndTheirRanksAndEmptySeatsStayEmpty) {
    RaceViews v;
    ASSERT_EQ(v.picker->dataProvider().size(), 7u);
    EXPECT_EQ(v.picker->dataProvider().front()->type(), PowerupVO::VORNIB);
    EXPECT_EQ(v.picker->dataProvider().back()->type(), PowerupVO::BRANNOCK);
    // The list read through the property system must have the same seven entries as the C++
    // accessor.
    EXPECT_EQ(v.picker->property("dataProvider").toList().size(), 7);
    // Before a power-up, a pick does nothing.
    v.startRound(opponents(4));
    v.picker->onTargetPlayerClick(1);
    EXPECT_TRUE(v.race->uses.empty());
    EXPECT_EQ(v.picker->totalPlayers(), 4);
    // Four opponents have characters 3 to 6, and a seat's frame is the character's id. The five
    // seats after them show frame 10, the empty one.
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(v.seatFrame(seat), seat + 2);
    for (int seat = 5; seat <= 9; ++seat) EXPECT_EQ(v.seatFrame(seat), 10);

    // The seats follow this order, not the points: a is seat 1 and b seat 2. The fourth opponent
    // is absent from the points sent below and so gets no rank.
    v.room->setOtherPlayers(Json::array({{{"id", "a"}, {"characterId", 1}},
                                         {{"id", "b"}, {"characterId", 2}},
                                         {{"id", "c"}, {"characterId", 3}},
                                         {{"id", "gone"}, {"characterId", 4}}}));
    // The highest points rank first: b with 9, c with 7, a with 5. The player's own 1 point is in
    // the list but has no seat, and being lowest it doesn't shift the others.
    v.f.post(BGameEvent::RACE_PROGRESS_CHANGED, Json{{"pointsPerUser", {{"a", 5}, {"b", 9}, {"c", 7}, {"me", 1}}}});
    EXPECT_EQ(v.rank(1), QStringLiteral("3"));
    EXPECT_EQ(v.rank(2), QStringLiteral("1"));
    EXPECT_EQ(v.rank(3), QStringLiteral("2"));
    EXPECT_EQ(v.rank(4), QString());
    for (int seat = 5; seat <= 9; ++seat) EXPECT_EQ(v.rank(seat), QString());

    // Fewer opponents: the labels after them are emptied.
    v.room->setOtherPlayers(Json::array({{{"id", "c"}}}));
    v.f.post(BGameEvent::RACE_PROGRESS_CHANGED, Json{{"pointsPerUser", {{"a", 5}, {"c", 7}}}});
    EXPECT_EQ(v.rank(1), QStringLiteral("1"));
    EXPECT_EQ(v.rank(2), QString());

    // The targeting event shows the picker by itself, with no power-up received beforehand.
    v.f.post(BGameEvent::DISPLAY_POWERUP_TARGETING);
    EXPECT_TRUE(v.picker->isVisible());
    v.f.post(BGameEvent::END);
    EXPECT_FALSE(v.picker->isVisible());

    // Ten opponents: the tenth has no seat, so no pick reaches it.
    v.startRound(opponents(10));
    // The total counts all ten opponents, although the seats stop at nine.
    EXPECT_EQ(v.picker->totalPlayers(), 10);
    v.receive(PowerupVO::PLESSA);
    // The pick outside the seats comes first, so the pick of seat 9 after it shows that the
    // power-up was not used up.
    v.picker->onTargetPlayerClick(10);
    EXPECT_TRUE(v.race->uses.empty());
    v.picker->onTargetPlayerClick(9);
    ASSERT_EQ(v.race->uses.size(), 1u);
    EXPECT_EQ(v.race->uses[0].target, QStringLiteral("p9"));
}

TEST(RacePowerupTargetSelector, OnAPhoneThePickerIsDrawnThroughARaceRoundAndBlinksWhenAsked) {
    RaceViews v(FormFactor::Phone);
    // With phoneVisibility off it is never drawn, even when asked to show.
    v.picker->show();
    v.f.driver.advance(1000);
    EXPECT_FALSE(v.picker->isVisible());
    // Takes back the request above, so that what is seen after the round starts is due to the
    // round alone.
    v.picker->hide();

    v.startRound(opponents(2));
    EXPECT_TRUE(v.picker->phoneVisibility());
    // Turning it on blinks the picker once into view.
    EXPECT_TRUE(v.picker->flashing());
    // At most 100 steps of 50, so a blink that never ended would fail the next check instead of
    // hanging the test.
    for (int step = 0; step < 100 && v.picker->flashing(); ++step) v.f.driver.advance(50);
    EXPECT_FALSE(v.picker->flashing());
    EXPECT_TRUE(v.picker->isVisible());
    // Drawn but disabled: on a phone the picker can be seen all through the round and takes picks
    // once targeting is asked for.
    EXPECT_FALSE(v.picker->isEnabled());

    int toggles = 0;
    // Connected after the first blink has ended, so the count covers just the second one.
    QObject::connect(v.picker, &QQuickItem::visibleChanged, [&] { ++toggles; });
    v.f.post(BGameEvent::DISPLAY_POWERUP_TARGETING);
    EXPECT_TRUE(v.picker->isEnabled());
    EXPECT_TRUE(v.picker->flashing());
    for (int step = 0; step < 100 && v.picker->flashing(); ++step) v.f.driver.advance(50);
    // Seven toggles at 28, 24 ... 4 frames left, and drawn again at the end.
    EXPECT_EQ(toggles, 8);
    // Further time must not set the blink off again or hide the picker.
    v.f.driver.advance(500);
    EXPECT_FALSE(v.picker->flashing());
    EXPECT_TRUE(v.picker->isVisible());

    // The end of the round turns phoneVisibility off again, which is what takes the picker off the
    // screen.
    v.f.post(BGameEvent::END);
    EXPECT_FALSE(v.picker->phoneVisibility());
    EXPECT_FALSE(v.picker->isVisible());
}

// Adds the message window to the same race room. Its destructor runs before that of RaceViews, so
// the window is also deleted while the application exists.
struct MessageWindow : RaceViews {
    MessageWindow() {
        window = place(makeComponent<RaceMessageWindowComponent>(f.driver.app().stage()->screens(),
                                                                 QStringLiteral("MessageWindowSkin")),
                       300);
        f.driver.advance(100);
    }
    ~MessageWindow() { delete window; }
    // The seconds must be in the room before the state is posted, since the countdown starts from
    // them. The advance of 10 is far below a second, so the text still shows the full number
    // afterwards.
    void enter(const QString& state, qint32 seconds = 0) {
        room->setCountDownSeconds(seconds);
        f.postState(state);
        f.driver.advance(10);
    }
    RaceMessageWindowComponent* window = nullptr;
};

TEST(RaceMessageWindow, TextsFollowTheRoomStateAndTheFinalCountdownComesAtFourSecondsWithCards) {
    MessageWindow m;
    int raised = 0;
    auto hook = m.window->viewEvents().on(RaceMessageWindowComponent::COUNT_DOWN_RACE_MESSAGE,
                                          [&](const EventPtr&) { ++raised; });
    m.enter(BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS);
    EXPECT_EQ(m.window->messageText(), QStringLiteral("Waiting for more players to join..."));

    m.enter(BingoStateEvent::COUNTDOWN_WITH_CARDS, 5);
    EXPECT_EQ(m.window->messageText(), QStringLiteral("A new race begins in 5 seconds."));
    // Five seconds left is one too early; the second that passes next brings the count to 4 and
    // the final countdown with it.
    EXPECT_FALSE(m.window->finalCountdown());
    m.f.driver.advance(1000);
    EXPECT_TRUE(m.window->finalCountdown());
    EXPECT_EQ(raised, 1);
    // Three more seconds bring the count to 1: the text takes the singular, and the final
    // countdown is still on.
    m.f.driver.advance(3000);
    EXPECT_EQ(m.window->messageText(), QStringLiteral("A new race begins in 1 second."));
    EXPECT_TRUE(m.window->finalCountdown());
    // The race window keeps the count to itself.
    EXPECT_EQ(m.room->currentCountDownSeconds(), 0);

    m.enter(BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_NO_BINGOS);
    EXPECT_EQ(m.window->messageText(),
              QStringLiteral("Please wait. A race is currently in progress. A new race will begin shortly."));
    // Leaving the countdown state ends the final countdown, whatever was left of it.
    EXPECT_FALSE(m.window->finalCountdown());

    // From 6, five seconds pass the four-second mark and leave 1. Without cards neither the final
    // countdown nor its event may come, so raised stays at the 1 from before.
    m.enter(BingoStateEvent::COUNTDOWN_WITHOUT_CARDS, 6);
    m.f.driver.advance(5000);
    EXPECT_FALSE(m.window->finalCountdown());
    EXPECT_EQ(raised, 1);
    m.enter(BingoStateEvent::ROUND_RUNNING_WITH_CARDS);
    // A player with cards in a running round gets no message, so the text is empty.
    EXPECT_EQ(m.window->messageText(), QString());
}

// The window speaks the player's language, and speaks it again when the language changes under it.
TEST(RaceMessageWindow, TextsAreInThePlayersLanguageAndFollowAChange) {
    MessageWindow m;
    // The language is set before the first state, so these texts are written in French from the
    // start.
    m.f.driver.useLocale(QStringLiteral("fr_FR"));
    m.enter(BingoStateEvent::WAITING_FOR_PLAYERS_WITH_CARDS);
    EXPECT_EQ(m.window->messageText(), QStringLiteral("En attente d'autres joueurs..."));
    m.enter(BingoStateEvent::COUNTDOWN_WITH_CARDS, 5);
    EXPECT_EQ(m.window->messageText(), QStringLiteral("Une nouvelle course commence dans 5 secondes."));
    // No state is entered again here, so the window must rewrite its text by itself. The 10 that
    // pass leave the count at 5, which the Russian text must still show.
    m.f.driver.useLocale(QStringLiteral("ru_RU"));
    m.f.driver.advance(10);
    EXPECT_EQ(m.window->messageText(), QStringLiteral("Новая гонка начнётся через 5 секунд."));
    m.enter(BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_NO_BINGOS);
    EXPECT_EQ(m.window->messageText(), QStringLiteral("Подождите: сейчас идёт гонка. Новая скоро начнётся."));
    // The same change under a message without a count: the text must follow the language there as
    // well.
    m.f.driver.useLocale(QStringLiteral("es_ES"));
    m.f.driver.advance(10);
    EXPECT_EQ(m.window->messageText(),
              QStringLiteral("Espera, por favor: hay una carrera en curso. Pronto empezará otra."));
}

// The seconds left take the form each language gives their number: French and Brazilian Portuguese
// say the singular for 0 and 1, Russian has three forms and says them after "через".
TEST(RaceMessageWindow, TheSecondsLeftTakeTheFormOfTheirNumberInEachLanguage) {
    // The count of 21 tells the rules apart: Russian uses the same form as for 1, while English
    // and French use the plural. A rule that merely compared the number with 1 would fail the
    // Russian row.
    const caldmere::testing::CountedText cases[] = {
        {"en_US", 0, "A new race begins in 0 seconds."},
        {"en_US", 1, "A new race begins in 1 second."},
        {"en_US", 2, "A new race begins in 2 seconds."},
        {"en_US", 21, "A new race begins in 21 seconds."},
        {"es_ES", 0, "Una nueva carrera empieza en 0 segundos."},
        {"es_ES", 1, "Una nueva carrera empieza en 1 segundo."},
        {"es_ES", 5, "Una nueva carrera empieza en 5 segundos."},
        {"fr_FR", 0, "Une nouvelle course commence dans 0 seconde."},
        {"fr_FR", 1, "Une nouvelle course commence dans 1 seconde."},
        {"fr_FR", 2, "Une nouvelle course commence dans 2 secondes."},
        {"fr_FR", 21, "Une nouvelle course commence dans 21 secondes."},
        {"pt_BR", 0, "Uma nova corrida começa em 0 segundo."},
        {"pt_BR", 1, "Uma nova corrida começa em 1 segundo."},
        {"pt_BR", 5, "Uma nova corrida começa em 5 segundos."},
        {"ru_RU", 0, "Новая гонка начнётся через 0 секунд."},
        {"ru_RU", 1, "Новая гонка начнётся через 1 секунду."},
        {"ru_RU", 2, "Новая гонка начнётся через 2 секунды."},
        {"ru_RU", 5, "Новая гонка начнётся через 5 секунд."},
        {"ru_RU", 21, "Новая гонка начнётся через 21 секунду."},
    };
    // One window serves all the rows, so each text must replace the one left by the row before,
    // across changes of language and of number.
    MessageWindow m;
    for (const auto& each : cases) {
        m.f.driver.useLocale(QString::fromLatin1(each.locale));
        // No clock runs for a count of 0: it is reached from 1.
        m.enter(BingoStateEvent::COUNTDOWN_WITHOUT_CARDS, std::max(each.count, 1));
        // The count was started from 1, so one second brings it to 0, and the text for 0 must
        // still be there to read.
        if (each.count == 0) m.f.driver.advance(1000);
        EXPECT_EQ(m.window->messageText(), QString::fromUtf8(each.text)) << each.locale << " " << each.count;
    }
}

TEST(QuibAvatarSelector, ShowsTheProfilesCharacterAndATapChoosesAnother) {
    RaceViews v;
    auto profile = v.f.get<IProfileModel>();
    // Set before the selector is made, so the first check shows that it takes its choice from the
    // profile and not from a default.
    profile->setCharacterId(4);
    auto* selector = makeComponent<QuibAvatarSelector>(v.f.driver.app().stage()->screens(),
                                                       QStringLiteral("QuibAvatarSelectorSkin"));
    v.place(selector, 400);
    v.f.driver.advance(100);
    EXPECT_EQ(selector->currentSkinState(), QuibAvatarSelector::NORMAL_STATE);
    EXPECT_EQ(selector->selectedCharacter(), 4);
    // A tap changes the selector and the profile together; no event is needed in that direction.
    v.f.driver.tap(QStringLiteral("character7"));
    EXPECT_EQ(selector->selectedCharacter(), 7);
    EXPECT_EQ(profile->characterId(), 7);
    // The join's reply names the character; the room's connection shows it.
    profile->setCharacterId(2);
    // Here the profile changes first, and the connection event makes the selector read it again: 2
    // replaces the 7 chosen by the tap.
    v.f.post(BGameEvent::CONNECTED_TO_ROOM);
    EXPECT_EQ(selector->selectedCharacter(), 2);
    EXPECT_TRUE(v.f.driver.problems().isEmpty()) << v.f.driver.problems().join('\n').toStdString();
    // The base fixture deletes its own two views and knows nothing of this one, so it is deleted
    // here, before v and its application go.
    delete selector;
}

}  // namespace
}  // namespace caldmere::testing
