/*
 * Fills the context's tables for the cards feature: models go into the injector, events are tied
 * to commands, and views are paired with mediators. The work is cut into small functions so that a
 * configuration can place them one by one among other features' rows. Those that take a
 * MediatorMap first register the QML types, which also installs the maker that builds the game
 * view.
 */
#include "features/cards/Wiring.h"

#include "core/commands/ErrorUtil.h"
#include "core/contracts/IAMQPConnectionVerifier.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/CardEvent.h"
#include "features/cards/commands/CardCommands.h"
#include "features/cards/commands/CardPurchaseCommands.h"
#include "features/cards/commands/GameCalledBingoCommand.h"
#include "features/cards/commands/PowerUpCommands.h"
#include "features/cards/models/CalledNumbersModel.h"
#include "features/cards/models/GameCardsModel.h"
#include "features/cards/views/CardComponentMediator.h"
#include "features/cards/views/CardNumberItemRenderer.h"
#include "features/cards/views/CardOverlayGroup.h"
#include "features/cards/views/CardSquares.h"
#include "features/cards/views/GameComponentMediator.h"
#include "features/cards/views/GameSkinScript.h"
#include "features/cards/views/HistoryComponentMediator.h"
#include "features/cards/views/MockCardItemGroup.h"
#include "features/cards/views/MockCardWindowSkinMediator.h"
#include "features/cards/views/NumberScrollComponentMediator.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "platform/ErrorBarrier.h"
#include "ui/QmlTypes.h"
#include "ui/Stage.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere::cards {

namespace {
// Called from each function below that takes a MediatorMap, so it may run several times and
// whatever is added here must bear repetition. Assigning the maker again merely replaces it with
// an equal one.
void registerQmlTypes() {
    registerViewTypes<CardComponent, CardOverlayGroup, CardSquares, CardNumberItemRenderer, PhoneCardNumberItemRenderer,
                      GameComponent, GameSkinScript, PhoneGameSkinScript, NumberScrollComponent, NumberBall,
                      BitmapViewer, BallFace, HistoryComponent, MockCardWindowComponent, MockCardItemGroup>();
    // The room switcher makes the one game view of the run through this, filling its place.
    IGameComponent::maker() = [](QQuickItem* parent) -> QQuickItem* {
        auto* view = makeComponent<GameComponent>(parent, QStringLiteral("GameSkin"));
        // The signals connected below report later changes only, so the size that the parent
        // already has is copied first.
        view->setSize(parent->size());
        // Width and height have separate signals: a parent going from 800x600 to 1024x600 reaches
        // just the width handler. Both lambdas hold bare pointers to the two items, so neither may
        // run after one of them is gone.
        connectGuarded(parent, &QQuickItem::widthChanged, view, [view, parent] { view->setWidth(parent->width()); });
        connectGuarded(parent, &QQuickItem::heightChanged, view, [view, parent] { view->setHeight(parent->height()); });
        return view;
    };
}
}  // namespace

// The two models are registered under their interfaces, while LetterBall is registered under its
// own type.
void mapModels(Injector& injector) {
    injector.mapSingleton<IGameCardsModel, GameCardsModel>();
    injector.mapSingleton<ICalledNumbersModel, CalledNumbersModel>();
    // The ball strip's shared pictures of the five balls.
    injector.mapSingleton<LetterBall>();
}

void mapCalledNumbers(CommandMap& commandMap) {
    commandMap.map<GameCalledBingoCommand>(AMQPEvent::BINGO_CALLED);
    commandMap.map<NumberCalledCommand>(AMQPEvent::GAME_NUMBER_CALLED);
}

void mapReceivedCards(CommandMap& commandMap) {
    commandMap.map<UserReceivedCardsCommand>(AMQPEvent::USER_RECEIVED_CARDS);
}

void mapUsedPowerUp(CommandMap& commandMap) {
    commandMap.map<UserUsedNormalPowerUpCommand>(AMQPEvent::USER_USED_NORMAL_POWER_UP);
}

void mapBulkCallAndPlayAgain(CommandMap& commandMap) {
    commandMap.map<BulkCallNumbersCommand>(BGameEvent::BULK_CALL_BINGO);
    commandMap.map<CardPlayAgainCommand>(BGameEvent::CARD_PLAY_AGAIN);
}

void mapFixAndPurchaseCards(CommandMap& commandMap) {
    commandMap.map<FixCardsCommand>(BGameEvent::FIX_CARDS);
    commandMap.map<CardPurchaseCommand>(CardEvent::PURCHASE_CARDS);
}

void mapNextBallsPowerUp(CommandMap& commandMap) {
    commandMap.map<ActivateNextBallsPowerUpCommand>(BGameEvent::ACTIVATE_NEXT_THREE_BALL_POWER_UP);
}

// Registering the types here keeps this function independent of the other view functions: it works
// whichever of them is called first, or alone.
void mapCard(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<CardComponent, CardComponentMediator>();
}

void mapGameView(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<GameComponent, GameComponentMediator>();
}

void mapHistory(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<HistoryComponent, HistoryComponentMediator>();
}

void mapNumberScroll(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<NumberScrollComponent, NumberScrollComponentMediator>();
}

// The mock card window is the one view mapped here.
void mapDebugAndAlert(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<MockCardWindowComponent, MockCardWindowSkinMediator>();
}

}  // namespace caldmere::cards
