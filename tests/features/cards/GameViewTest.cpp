// The game view's rules: the card slots laid out per number of cards, the purchase from a chosen
// button to the round's entry, the round's end and leaving the room, the room entry once per
// visit, the fix-cards button, the skin states, and the phone's card zones.

#include "GameViewFixture.h"

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IGameCardsModel.h"
#include "core/events/AdvertisingEvent.h"
#include "core/events/FacebookAppEvent.h"
#include "core/events/TrialPayEvent.h"
#include "features/cards/views/CardNumberItemRenderer.h"
#include "features/cards/views/GameComponentMediator.h"
#include "features/cards/views/GameSkinScript.h"
#include "ui/SymbolVisualElement.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopupQueue.h"

#include <gtest/gtest.h>
#include <QTest>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Drives the room screen through bus events, as the client would, and reads back what the view,
// its skin and the models make of them. The GameView fixture records the events the view raises,
// so a test answers a purchase by taking the recorded request and calling its onResult or onFault
// itself. A state, post or deal also lets 100 ms pass, so checks after them see the settled
// screen. Rules in the GameViewRules suite run for phone and tablet; the plain tests pick one
// form. Many tests end by checking that the client reported no problems on the way.
const char* name(FormFactor form) { return form == FormFactor::Phone ? "phone" : "tablet"; }

// The form factor is the test parameter, and phone() chooses between expectations where the two
// skins differ.
class GameViewRules : public ::testing::TestWithParam<FormFactor> {
protected:
    bool phone() const { return GetParam() == FormFactor::Phone; }
};

TEST_P(GameViewRules, SlotsFollowTheCardsInPlay) {
    GameView game(GetParam());
    ASSERT_EQ(GameComponent::instance(), game.view);
    for (qint32 count = 0; count <= 4; ++count) {
        // The count is set first, because prepareCards works from it to fill the list that
        // activeCards returns.
        game.view->setCardsPlaying(count);
        game.view->prepareCards();
        const auto active = game.view->activeCards();
        // The size is asserted, not just expected, since the next line indexes the list up to
        // count.
        ASSERT_EQ(active.size(), static_cast<size_t>(count)) << count;
        for (qint32 i = 0; i < count; ++i) EXPECT_EQ(active[static_cast<size_t>(i)], game.slot(i + 1));
        if (phone()) {
            // On the phone the first slot never turns big. A lone card stands at x 151, while with
            // two to four cards the first slot starts at 0; with no cards its place is left
            // unchecked.
            EXPECT_FALSE(game.slot(1)->big());
            if (count > 0) {
                EXPECT_DOUBLE_EQ(game.slot(1)->x(), count == 1 ? 151 : 0) << count;
            }
        } else {
            // On the tablet just a lone card is big at full scale. The other counts, zero
            // included, leave the first slot at half scale.
            EXPECT_EQ(game.slot(1)->big(), count == 1) << count;
            EXPECT_DOUBLE_EQ(game.slot(1)->scale(), count == 1 ? 1.0 : 0.5) << count;
        }
    }
    EXPECT_TRUE(game.driver.problems().isEmpty()) << game.driver.problems().join('\n').toStdString();
}

TEST_P(GameViewRules, ADealLaysTheSlotsOutAndShowsTheCards) {
    GameView game(GetParam());
    // Gives a starting point with the cards hidden and the fix button off, so the checks after the
    // deal show a real change.
    game.state(BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS);
    EXPECT_FALSE(game.part(QStringLiteral("cardComponentGroup"))->isVisible());
    EXPECT_FALSE(game.view->part<UIButton>(QStringLiteral("fixCardButton"))->active());

    // The deal is the sole source of the count here: no button was chosen, yet the view takes 3
    // from the cards received.
    game.deal(3);
    EXPECT_EQ(game.view->cardsPlaying(), 3);
    EXPECT_EQ(game.view->activeCards().size(), 3u);
    EXPECT_TRUE(game.part(QStringLiteral("cardComponentGroup"))->isVisible());
    EXPECT_TRUE(game.view->part<UIButton>(QStringLiteral("fixCardButton"))->active());
    EXPECT_EQ(game.view->currentSkinState(), BingoStateEvent::ROUND_RUNNING_WITH_CARDS);
    const auto loaded = game.tracked(QStringLiteral("Cards Loaded"));
    // Exactly one analytics event per deal; the assert also protects the indexing below.
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]["cardsDisplayed"], 3);
    EXPECT_EQ(loaded[0]["city"], "Paris");
    EXPECT_TRUE(game.view->consumeCards());
    EXPECT_TRUE(game.driver.problems().isEmpty()) << game.driver.problems().join('\n').toStdString();
}

TEST_P(GameViewRules, BuyingCardsEntersTheRoundWithTheChosenCount) {
    GameView game(GetParam());
    game.state(BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS);
    // Five power-ups is the highest count tested at which the offer still shows, which the offer
    // check further down relies on.
    game.drive.get<IPowerupModel>()->setPowerupCount(5);
    game.post(CardEvent::CARD_SELECTED, qint32(3));
    auto requests = game.sentOf(CardEvent::PURCHASE_CARDS);
    ASSERT_EQ(requests.size(), 1u);
    // The reference points into the event's data, so the event has to stay alive; the requests
    // vector holds it until the test ends.
    const auto& request = *std::static_pointer_cast<AbstractEvent>(requests[0])->dataAs<CardEvent::PurchaseRequest>();
    EXPECT_EQ(request.count, 3);
    // Before the server answers, the chosen count is known but no cards are in play yet;
    // cardsPlaying follows once onResult is called.
    EXPECT_EQ(game.view->purchaseCount(), 3);

    request.onResult();
    game.driver.advance(100);
    EXPECT_EQ(game.view->cardsPlaying(), 3);
    // Looks are listed in button order, and button n buys n cards. Choosing 3 therefore marks the
    // third entry as purchased and disables the other three.
    EXPECT_EQ(game.looks(), (std::vector<QString>{"disabled", "disabled", "purchased", "disabled"}));
    // The phone skin has no wait offers, so the fixture's offers list is empty there and must not
    // be indexed.
    if (!phone()) {
        EXPECT_TRUE(game.offers[2]->isVisible());
        EXPECT_FALSE(game.offers[0]->isVisible());
    }
    // The view announces the purchase as a state event, and the state model answers by moving to
    // waiting with cards, which the skin then follows.
    EXPECT_EQ(game.sentOf(BingoStateEvent::PURCHASED_CARDS).size(), 1u);
    EXPECT_EQ(game.states->currentState(), BingoStateEvent::WAITING_FOR_PLAYERS_WITH_CARDS);
    EXPECT_EQ(game.view->currentSkinState(), BingoStateEvent::WAITING_FOR_PLAYERS_WITH_CARDS);
    const auto bought = game.tracked(QStringLiteral("Bought Cards"));
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]["cardsBought"], 3);
    EXPECT_EQ(bought[0]["city"], "Paris");
    EXPECT_TRUE(game.driver.problems().isEmpty()) << game.driver.problems().join('\n').toStdString();
}

TEST(GameView, AWaitOfferShowsOnlyToPlayersWithFewPowerUps) {
    // The two rows sit on either side of the limit: 5 power-ups still bring the offer, 6 do not. A
    // new view is built for each row, so nothing carries over from the first.
    for (const auto& [held, shown] : {std::pair{5, true}, std::pair{6, false}}) {
        GameView game(FormFactor::Tablet);
        game.state(BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS);
        game.drive.get<IPowerupModel>()->setPowerupCount(held);
        game.post(CardEvent::CARD_SELECTED, qint32(2));
        std::static_pointer_cast<AbstractEvent>(game.sentOf(CardEvent::PURCHASE_CARDS)[0])
            ->dataAs<CardEvent::PurchaseRequest>()
            ->onResult();
        // Two cards were bought, so the offer in question is the second one, at index 1.
        EXPECT_EQ(game.offers[1]->isVisible(), shown) << held;
    }
}

TEST(GameView, ARefusedSecondTapLeavesTheCountInFlight) {
    GameView game(FormFactor::Tablet);
    game.state(BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS);
    game.post(CardEvent::CARD_SELECTED, qint32(2));
    // The card purchase marks its purchase in flight at the click.
    game.room->setBoughtCards(true);
    // With the purchase marked as in flight, this tap must change nothing. If it overwrote the
    // count, the answer to the first request would enter the round with 4 cards though 2 were
    // asked for.
    game.post(CardEvent::CARD_SELECTED, qint32(4));
    EXPECT_EQ(game.view->purchaseCount(), 2);
    // The first recorded request is the one for 2 cards, so the answer belongs to that choice.
    std::static_pointer_cast<AbstractEvent>(game.sentOf(CardEvent::PURCHASE_CARDS)[0])
        ->dataAs<CardEvent::PurchaseRequest>()
        ->onResult();
    EXPECT_EQ(game.view->cardsPlaying(), 2);
    // The answer also clears the in-flight mark, which leaves room for a later purchase.
    EXPECT_FALSE(game.room->boughtCards());
    EXPECT_EQ(game.tracked(QStringLiteral("Bought Cards")).at(0)["cardsBought"], 2);
    EXPECT_EQ(game.looks(), (std::vector<QString>{"disabled", "purchased", "disabled", "disabled"}));
}

TEST(GameView, AFailedPurchaseReenablesTheButtonsAndKeepsTheChoice) {
    GameView game(FormFactor::Tablet);
    game.post(CardEvent::CARD_SELECTED, qint32(3));
    std::static_pointer_cast<AbstractEvent>(game.sentOf(CardEvent::PURCHASE_CARDS)[0])
        ->dataAs<CardEvent::PurchaseRequest>()
        ->onFault();
    // The fault is passed on as one ENABLE_PURCHASE event, and the four buttons end up ready to
    // buy again.
    EXPECT_EQ(game.sentOf(CardEvent::ENABLE_PURCHASE).size(), 1u);
    // The chosen count survives the fault, while no cards come into play because the purchase
    // never succeeded.
    EXPECT_EQ(game.view->purchaseCount(), 3);
    EXPECT_EQ(game.view->cardsPlaying(), 0);
    EXPECT_EQ(game.looks(), (std::vector<QString>(4, "purchase")));
}

TEST(GameView, APurchaseDuringTheRunningRoundAsksForNoState) {
    GameView game(FormFactor::Tablet);
    // The deal puts the state model into the running round with cards, the condition under which
    // the purchase has to leave the state alone.
    game.deal(2);
    ASSERT_EQ(game.states->currentState(), BingoStateEvent::ROUND_RUNNING_WITH_CARDS);
    game.post(CardEvent::CARD_SELECTED, qint32(4));
    std::static_pointer_cast<AbstractEvent>(game.sentOf(CardEvent::PURCHASE_CARDS)[0])
        ->dataAs<CardEvent::PurchaseRequest>()
        ->onResult();
    // A PURCHASED_CARDS state here would pull a running round back to waiting. The count still
    // goes from the 2 dealt to the 4 bought.
    EXPECT_TRUE(game.sentOf(BingoStateEvent::PURCHASED_CARDS).empty());
    EXPECT_EQ(game.view->cardsPlaying(), 4);
}

TEST(GameView, CardsBoughtForTheNextRoundKeepTheirButtonsUntilThatRoundEnds) {
    GameView game(FormFactor::Tablet);
    game.post(CardEvent::CARD_SELECTED, qint32(2));
    std::static_pointer_cast<AbstractEvent>(game.sentOf(CardEvent::PURCHASE_CARDS)[0])
        ->dataAs<CardEvent::PurchaseRequest>()
        ->onResult();
    // This round ends with the next round's cards bought (as the round-end command settles it).
    game.room->setHasBoughtCards(true);
    // At the round's end the view looks at the bought flag, so the flag has to be settled before
    // this call. While it is set, the button looks and the count of 2 stay as they were.
    game.view->onGameEnd();
    EXPECT_EQ(game.looks(), (std::vector<QString>{"disabled", "purchased", "disabled", "disabled"}));
    EXPECT_EQ(game.view->cardsPlaying(), 2);
    // The next round deals them and ends without a purchase for the one after.
    game.deal(2, QStringLiteral("r2"));
    // With the flag cleared, the same call takes the other path: the buttons go back to purchase,
    // the count to 0, and the card group and fix button are put away.
    game.room->setHasBoughtCards(false);
    game.view->onGameEnd();
    EXPECT_EQ(game.looks(), (std::vector<QString>(4, "purchase")));
    EXPECT_EQ(game.view->cardsPlaying(), 0);
    EXPECT_FALSE(game.part(QStringLiteral("cardComponentGroup"))->isVisible());
    EXPECT_FALSE(game.view->part<UIButton>(QStringLiteral("fixCardButton"))->active());
    EXPECT_TRUE(game.driver.problems().isEmpty()) << game.driver.problems().join('\n').toStdString();
}

TEST(GameView, TheGameOverClipShowsOnlyOverShownCards) {
    GameView game(FormFactor::Tablet);
    auto* clip = game.part(QStringLiteral("gameOverElement"));
    // No cards have been dealt yet, so the notice must pass without showing the clip.
    game.post(BGameEvent::GAME_OVER);
    EXPECT_FALSE(clip->isVisible());
    game.deal(1);
    game.post(BGameEvent::GAME_OVER);
    EXPECT_TRUE(clip->isVisible());
    // The round's end takes the clip away again and clears the view's own game-over flag with it.
    game.post(BGameEvent::END);
    EXPECT_FALSE(clip->isVisible());
    EXPECT_FALSE(game.view->showGameOver());
}

// The buy hint bobs only where it shows: in every room but the first game's it stays hidden while
// the caption over the buy buttons shows, and then it stands still, drawing nothing at each frame;
// shown for the first game's buy step, it bobs; hidden again, it stops.
TEST_P(GameViewRules, TheBuyHintBobsOnlyWhileItShows) {
    GameView game(GetParam());
    auto* pointer = game.view->part<SymbolVisualElement>(QStringLiteral("buyCardsTutorialElement"));
    ASSERT_TRUE(pointer);
    game.post(BGameEvent::CONNECTED_TO_ROOM);
    game.state(BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS);
    game.driver.advance(1000);
    ASSERT_TRUE(game.part(QStringLiteral("chooseLabel"))->isVisible()) << name(GetParam());
    // The frame is read through the asset below, so the test stops here if the symbol has not been
    // loaded.
    ASSERT_TRUE(pointer->asset());
    EXPECT_FALSE(pointer->isVisible());
    EXPECT_FALSE(pointer->isPlaying()) << name(GetParam()) << ": the hidden hint bobs";
    // The frame is remembered so that standing still can be shown over 500 ms, and not just
    // claimed by isPlaying.
    const int frame = pointer->asset()->currentFrame();
    game.driver.advance(500);
    EXPECT_EQ(pointer->asset()->currentFrame(), frame);

    // Visibility is switched directly, standing in for the first game's buy step, since the
    // playing state has to follow visibility alone.
    pointer->setVisible(true);
    EXPECT_TRUE(pointer->isPlaying()) << name(GetParam());
    game.driver.advance(500);
    // Two single frames are compared, so the wait must not bring the animation round to the frame
    // it started from.
    EXPECT_NE(pointer->asset()->currentFrame(), frame);
    pointer->setVisible(false);
    EXPECT_FALSE(pointer->isPlaying()) << name(GetParam());
}

TEST(GameView, LeavingTheRoomPutsEverythingBack) {
    GameView game(FormFactor::Tablet);
    game.post(BGameEvent::CONNECTED_TO_ROOM);
    // Cards in play, a purchase on top of them and the room entry give leaving something to undo
    // in each place checked below.
    game.deal(2);
    game.post(CardEvent::CARD_SELECTED, qint32(1));
    std::static_pointer_cast<AbstractEvent>(game.sentOf(CardEvent::PURCHASE_CARDS)[0])
        ->dataAs<CardEvent::PurchaseRequest>()
        ->onResult();
    auto queue = game.drive.get<PopupQueue>();
    // These two are asserted before leaving, because the checks for an unlocked queue and an
    // unentered room would otherwise pass without anything having been undone.
    ASSERT_TRUE(queue->locked());
    ASSERT_TRUE(game.view->enteredGameRoom());

    game.state(BingoStateEvent::EXITING_ROOM);
    EXPECT_EQ(game.looks(), (std::vector<QString>(4, "purchase")));
    EXPECT_EQ(game.view->cardsPlaying(), 0);
    EXPECT_FALSE(game.view->enteredGameRoom());
    EXPECT_FALSE(queue->locked());
    EXPECT_FALSE(game.drive.get<IGameCardsModel>()->cardsShown());
    EXPECT_TRUE(game.view->activeCards().empty());
    // The skin does not take on the exiting state itself but returns to connecting, ready for the
    // next visit.
    EXPECT_EQ(game.view->currentSkinState(), BingoStateEvent::GAME_CONNECTING);
}

TEST(GameView, TheRoomIsEnteredOncePerVisit) {
    GameView game(FormFactor::Tablet);
    auto room = game.drive.get<ILobbyModel>()->currentGameRoom();
    ASSERT_TRUE(room);
    // A room with a zero price would make the cost checks below pass even if the entry never set
    // them.
    ASSERT_GT(room->costPerCard, 0);
    // Still in the lobby: nothing.
    game.states->changeState(BingoStateEvent::ENTERED_LOBBY);
    game.view->onEnteredGameRoom();
    EXPECT_FALSE(game.view->enteredGameRoom());
    EXPECT_EQ(game.buttons[0]->cost(), 0);

    // A visit on which the connection notice did not come: the waiting state does the entry.
    game.state(BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS);
    EXPECT_TRUE(game.view->enteredGameRoom());
    // Each button shows the price of its whole purchase: the third costs three times the room's
    // price per card.
    for (qint32 n = 1; n <= 4; ++n) EXPECT_EQ(game.buttons[static_cast<size_t>(n - 1)]->cost(), room->costPerCard * n);
    EXPECT_EQ(game.view->fixCardPrice(), room->cardDaubsCheckPrice);
    EXPECT_EQ(game.view->cardsPlaying(), 0);

    // Done once: a later price change is not picked up by another waiting state.
    game.buttons[0]->setCost(-1);
    // Another state comes in between so that the waiting state is truly entered a second time.
    game.state(BingoStateEvent::ROUND_ENDING_WITHOUT_CARDS);
    game.state(BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS);
    EXPECT_EQ(game.buttons[0]->cost(), -1);
}

TEST(GameView, TheBalanceCheckIsSilentInRoomsWithoutACardCost) {
    GameView game(FormFactor::Tablet);
    int notices = 0;
    auto a = game.bus().on(FacebookAppEvent::NOT_ENOUGH_TOKENS, [&](const EventPtr&) { ++notices; });
    auto b = game.bus().on(AdvertisingEvent::SHOW_APPNEXT_INTERSTITIAL, [&](const EventPtr&) { ++notices; });
    // Even with no tokens at all there is no notice, because the room model holds no card cost at
    // this point.
    game.drive.get<IProfileModel>()->setToken(0);
    game.state(BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS);
    EXPECT_EQ(notices, 0);
    // A race room's card cost that the tokens do not cover four times.
    game.room->setCardCost(5);
    game.drive.get<IProfileModel>()->setToken(12);
    // Starts as a null value, so the comparison with 2 fails if no notice arrives.
    Json canAfford;
    auto c = game.bus().on(FacebookAppEvent::NOT_ENOUGH_TOKENS, [&](const EventPtr& event) {
        canAfford = (*std::static_pointer_cast<AbstractEvent>(event)->dataAs<Json>())["canAfford"];
    });
    // The same state is sent a second time, and the balance check still runs on it.
    game.state(BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS);
    EXPECT_EQ(canAfford, 2);
}

TEST(GameView, FixCardsAsksOnlyWhileTheButtonIsActive) {
    GameView game(FormFactor::Tablet);
    // Without cards the button is inactive, and the tap must not reach the bus. After the deal the
    // same tap sends one request.
    game.driver.tap(QStringLiteral("fixCardButton"));
    EXPECT_TRUE(game.sentOf(BGameEvent::FIX_CARDS).empty());
    game.deal(2);
    game.driver.tap(QStringLiteral("fixCardButton"));
    EXPECT_EQ(game.sentOf(BGameEvent::FIX_CARDS).size(), 1u);
}

TEST_P(GameViewRules, TheSkinStateFollowsTheRoomState) {
    GameView game(GetParam());
    EXPECT_EQ(game.view->currentSkinState(), BingoStateEvent::GAME_CONNECTING);
    EXPECT_TRUE(game.part(QStringLiteral("connectingLabel"))->isVisible());
    auto* buying = game.part(QStringLiteral("buyingArea"));
    // Each row gives a room state and whether the buying area shows in it. Of these states, just
    // the running round with cards hides it, giving the space to play.
    const std::pair<QString, bool> rows[] = {
        {BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS, true},
        {BingoStateEvent::COUNTDOWN_WITHOUT_CARDS, true},
        {BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_NO_BINGOS, true},
        {BingoStateEvent::ROUND_RUNNING_WITH_CARDS, false},
        {BingoStateEvent::ROUND_ENDING_WITH_CARDS, true},
        {BingoStateEvent::ROUND_ENDING_WITHOUT_CARDS, true},
    };
    // The rows run on one view in this order, so each state is also reached from the one before
    // it, and the last row leaves the view in a round ended without cards.
    for (const auto& [state, shown] : rows) {
        game.state(state);
        EXPECT_EQ(game.view->currentSkinState(), state);
        EXPECT_EQ(buying->isVisible(), shown) << state.toStdString();
        EXPECT_FALSE(game.part(QStringLiteral("connectingLabel"))->isVisible());
        // The strip of called balls is the counterpart of the buying area here: it shows in the
        // running round with cards and in none of the other rows.
        EXPECT_EQ(game.part(QStringLiteral("ballStripPlace"))->isVisible(),
                  state == BingoStateEvent::ROUND_RUNNING_WITH_CARDS);
    }
    // The clip the view shows stays hidden once the round ended without cards.
    auto* clip = qobject_cast<SymbolVisualElement*>(game.part(QStringLiteral("gameOverElement")));
    // In Qt Quick isVisible gives the effective value, so asking for visibility is not enough
    // while the state keeps the clip from showing.
    clip->setVisible(true);
    EXPECT_FALSE(clip->isVisible());
    // On phones the next-balls tint has no part to act on.
    EXPECT_EQ(game.part(QStringLiteral("bingoBallSelection")) != nullptr, !phone());
    EXPECT_EQ(game.part(QStringLiteral("gameWaitPurchaseComponent1")) != nullptr, !phone());
    EXPECT_TRUE(game.driver.problems().isEmpty()) << game.driver.problems().join('\n').toStdString();
}

// Wherever a finger lands on a square that takes taps, on any card shown in a full round, it daubs
// that square and no other; a press on a card beside its squares daubs none.
TEST_P(GameViewRules, EveryPointOfASquareDaubsThatSquareAndNoOther) {
    GameView game(GetParam());
    game.deal(4);
    // Walks up through the parents, so a card inside a hidden phone zone counts as not shown.
    const auto shown = [](const QQuickItem* item) {
        for (; item; item = item->parentItem())
            if (!item->isVisible()) return false;
        return true;
    };
    // The squares daubed, as "card:number".
    const auto daubed = [&] {
        QStringList all;
        for (int n = 1; n <= 4; ++n)
            for (auto* square : game.slot(n)->itemRenderers())
                if (square->cardNumberVO()->daubed() && !square->cardNumberVO()->blank())
                    all << QStringLiteral("%1:%2").arg(n).arg(square->cardNumberVO()->number());
        return all;
    };
    // A press there; what it daubed, taken back (an early daub takes the tap that removes it).
    const auto press = [&](QPointF scene) {
        const auto click = [&] {
            // The press goes through the window, so the scene's own hit testing decides which
            // square gets it. The point is rounded to whole pixels on the way.
            QTest::mousePress(game.driver.window(), Qt::LeftButton, {}, scene.toPoint());
            QTest::mouseRelease(game.driver.window(), Qt::LeftButton, {}, scene.toPoint());
            game.driver.advance(0);
        };
        click();
        const QStringList now = daubed();
        // An entry such as "2:17" means number 17 on card 2. Clicking that number again removes
        // its daub, so the next press starts from clean cards; without this, old daubs would show
        // up in later results.
        for (const QString& each : now) {
            CardComponent* card = game.slot(each.section(':', 0, 0).toInt());
            card->onCardNumberClick(card->cardVO()->getCardNumberByNumber(each.section(':', 1).toInt()));
        }
        return now;
    };
    int cards = 0;
    // Misses are collected instead of failing one by one, so a single run lists them all with
    // their places.
    QStringList wrong;
    for (int n = 1; n <= 4; ++n) {
        CardComponent* card = game.slot(n);
        if (!shown(card)) continue;
        ++cards;
        for (auto* square : card->itemRenderers()) {
            if (!square->tapEnabled()) continue;
            const QString name = QStringLiteral("%1:%2").arg(n).arg(square->cardNumberVO()->number());
            // Points near each edge and corner, and a third of the way in from them.
            for (const double fx : {0.05, 0.3, 0.7, 0.95})
                for (const double fy : {0.05, 0.3, 0.7, 0.95}) {
                    const QPointF at(square->width() * fx, square->height() * fy);
                    const QStringList now = press(square->mapToScene(at));
                    // The whole list must match, so a press that daubs nothing fails just as one
                    // that daubs two squares does.
                    if (now != QStringList{name})
                        wrong
                            << QStringLiteral("%1 at %2,%3: [%4]").arg(name).arg(at.x()).arg(at.y()).arg(now.join(' '));
                }
        }
        // Above the squares (the letters), left and right of them.
        for (const QPointF beside : {QPointF(224, 50), QPointF(16, 258), QPointF(432, 258)}) {
            const QStringList now = press(card->mapToScene(beside));
            if (!now.isEmpty())
                wrong << QStringLiteral("card %1 at %2,%3: [%4]")
                             .arg(n)
                             .arg(beside.x())
                             .arg(beside.y())
                             .arg(now.join(' '));
        }
    }
    // Guards against passing with nothing tested: the phone shows one zone of two cards at a time,
    // the tablet all four.
    EXPECT_EQ(cards, phone() ? 2 : 4);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " presses:\n" << wrong.join('\n').toStdString();
    EXPECT_TRUE(daubed().isEmpty());
    EXPECT_TRUE(game.driver.problems().isEmpty()) << game.driver.problems().join('\n').toStdString();
}

TEST(PhoneGameView, TheZonesSwapAndTheHiddenOneTracksMissedCalls) {
    GameView game(FormFactor::Phone);
    auto* script = game.view->skin()->findChild<PhoneGameSkinScript*>();
    ASSERT_TRUE(script);
    auto* zone1 = game.part(QStringLiteral("cardZone"));
    auto* zone2 = game.part(QStringLiteral("cardZone2"));
    game.deal(4);
    EXPECT_TRUE(zone1->isVisible());
    EXPECT_FALSE(zone2->isVisible());
    EXPECT_EQ(script->selectorDirection(), 1);
    EXPECT_TRUE(game.part(QStringLiteral("cardzoneSelector"))->isVisible());
    // Cards 1 and 2 are on screen and track nothing. Cards 3 and 4 sit in the hidden zone, each
    // following 2 recent calls, so the player can be told of a miss there.
    const std::vector<int> firstShown{0, 0, 2, 2};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(game.slot(i + 1)->trackUndaubedRecents(), firstShown[size_t(i)]);

    // Two alerts in a row: two sounds, one pulse of 20 ticks that ends on the arrow's own colour.
    script->onUndaubed();
    game.driver.advance(500);
    EXPECT_TRUE(script->pulseRunning());
    script->onUndaubed();
    // Counted from the first alert, the pulse still runs at 500 ms and is over by 2100 ms,
    // although a second alert came in between.
    game.driver.advance(1600);
    EXPECT_FALSE(script->pulseRunning());
    EXPECT_FALSE(script->pulseColorOn());

    // Starts a fresh pulse so that the tap comes in the middle of it; changing zones has to stop
    // the pulse, not wait for it to run out.
    script->onUndaubed();
    game.driver.advance(300);
    game.driver.tap(QStringLiteral("cardzoneSelector"));
    EXPECT_EQ(script->selectorDirection(), -1);
    EXPECT_FALSE(zone1->isVisible());
    EXPECT_TRUE(zone2->isVisible());
    EXPECT_FALSE(script->pulseRunning());
    // The tracking swaps with the zones: now the first two cards are hidden and followed.
    const std::vector<int> secondShown{2, 2, 0, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(game.slot(i + 1)->trackUndaubedRecents(), secondShown[size_t(i)]);

    // Cards shown again: back to the first zone.
    game.post(BGameEvent::END);
    game.deal(4, QStringLiteral("r2"));
    EXPECT_TRUE(zone1->isVisible());
    EXPECT_EQ(script->selectorDirection(), 1);
    EXPECT_TRUE(game.driver.problems().isEmpty()) << game.driver.problems().join('\n').toStdString();
}

TEST(PhoneGameView, TheZoneArrowIsThereOnlyForThreeOrFourCards) {
    GameView game(FormFactor::Phone);
    game.deal(2);
    EXPECT_FALSE(game.part(QStringLiteral("cardzoneSelector"))->isVisible());
    // A count the room model takes from elsewhere reaches the layout too.
    game.room->setCardsPlaying(3);
    game.room->dispatchModelUpdated();
    EXPECT_TRUE(game.part(QStringLiteral("cardzoneSelector"))->isVisible());
}

TEST(GameView, TheOfferWallsTransactionEntersTheRoundAtOnce) {
    GameView game(FormFactor::Tablet);
    game.state(BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS);
    std::vector<std::shared_ptr<ServiceEvent>> requests;
    // The requests are kept, so the test can look into the record and later call the fault handler
    // on the one that was sent.
    auto hook = game.bus().on(ServiceEvent::FREE_ENTRY, [&](const EventPtr& event) {
        requests.push_back(std::static_pointer_cast<ServiceEvent>(event));
    });
    game.bus().dispatch(std::make_shared<TrialPayEvent>(TrialPayEvent::TRIALPAY_TRANSACT));
    game.driver.advance(100);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ((*requests[0]->record())["userId"], toStd(game.drive.get<IProfileModel>()->userId()));
    // Entered with the last chosen count, then ready for a full purchase.
    EXPECT_EQ(game.view->cardsPlaying(), 4);
    EXPECT_EQ(game.states->currentState(), BingoStateEvent::WAITING_FOR_PLAYERS_WITH_CARDS);
    EXPECT_TRUE(game.room->boughtCards());
    // Calling the handler plays the part of a failed request. It returns its message and clears
    // the bought flag that was set while the request was open.
    EXPECT_EQ(requests[0]->onFault()(ServiceFault{}), "Allows users to buy cards.");
    EXPECT_FALSE(game.room->boughtCards());
    EXPECT_EQ(game.view->purchaseCount(), 4);
}

TEST(GameViewBlink, SlowsDownAsTheEndNears) {
    // The first delay grows as less time is left: 50 with 2000 ms remaining, 200 with 500.
    EXPECT_EQ(GameComponentMediator::firstBlinkDelay(2000), 50u);
    EXPECT_EQ(GameComponentMediator::firstBlinkDelay(500), 200u);
    // Pairs of time left and expected wait. The wait is 200 at 5000 and 8000 alike, 312 at 2000,
    // and stays at 500 from 1000 down to 300, so it levels off at both ends.
    const std::pair<qint64, quint32> rows[] = {{8000, 200}, {5000, 200}, {2000, 312}, {1000, 500}, {300, 500}};
    for (const auto& [left, wait] : rows) EXPECT_EQ(GameComponentMediator::nextBlinkDelay(left), wait) << left;
}

TEST(GameViewBlink, TheTintGoesWhenTheCountdownEnds) {
    GameView game(FormFactor::Tablet);
    auto* selection = qobject_cast<SymbolVisualElement*>(game.part(QStringLiteral("bingoBallSelection")));
    game.deal(1);
    // The tint is read from the asset's item, which has to exist before its property can be asked
    // for.
    ASSERT_TRUE(selection->assetItem());
    game.post(BGameEvent::NEXT_THREE_BALL_POWER_UP_PROGRESS, Json{{"remaining", 2000}});
    EXPECT_TRUE(game.view->nextBallsTintActive());
    EXPECT_DOUBLE_EQ(selection->assetItem()->property("redMultiplier").toDouble(), 0.5);
    // Together with the 100 ms that post lets pass, this outlasts the 2000 ms countdown, so the
    // tint must be off and the red back at full strength.
    game.driver.advance(2500);
    EXPECT_FALSE(game.view->nextBallsTintActive());
    EXPECT_DOUBLE_EQ(selection->assetItem()->property("redMultiplier").toDouble(), 1.0);
}

// The last argument turns the parameter into the test's suffix, so results read phone or tablet
// instead of 0 or 1.
INSTANTIATE_TEST_SUITE_P(Both, GameViewRules, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return name(info.param); });

}  // namespace
