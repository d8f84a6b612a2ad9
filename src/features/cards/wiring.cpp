#include "features/cards/Wiring.h"

#include "core/commands/ErrorUtil.h"
#include "core/contracts/IAMQPConnectionVerifier.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "features/cards/commands/CardCommands.h"
#include "features/cards/models/CalledNumbersModel.h"
#include "features/cards/models/GameCardsModel.h"
#include "features/cards/views/CardComponentMediator.h"
#include "features/cards/views/CardNumberItemRenderer.h"
#include "features/cards/views/CardOverlayGroup.h"
#include "features/cards/views/HistoryComponentMediator.h"
#include "features/cards/views/NumberScrollComponentMediator.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "ui/popups/PopupQueue.h"

#include <QQmlEngine>

namespace caldmere::cards {

namespace {
void registerQmlTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    const char* const uri = "Caldmere";
    qmlRegisterType<CardComponent>(uri, 1, 0, "CardComponent");
    qmlRegisterType<CardOverlayGroup>(uri, 1, 0, "CardOverlayGroup");
    qmlRegisterType<CardNumberItemRenderer>(uri, 1, 0, "CardNumberItemRenderer");
    qmlRegisterType<PhoneCardNumberItemRenderer>(uri, 1, 0, "PhoneCardNumberItemRenderer");
    qmlRegisterType<NumberScrollComponent>(uri, 1, 0, "NumberScrollComponent");
    qmlRegisterType<NumberBall>(uri, 1, 0, "NumberBall");
    qmlRegisterType<BitmapViewer>(uri, 1, 0, "BitmapViewer");
    qmlRegisterType<HistoryComponent>(uri, 1, 0, "HistoryComponent");
}
}  // namespace

void mapModels(Injector& injector) {
    injector.mapSingleton<IGameCardsModel, GameCardsModel>();
    injector.mapSingleton<ICalledNumbersModel, CalledNumbersModel>();
    // The ball strip's shared pictures of the five balls.
    injector.mapSingleton<LetterBall>();
}

void mapAMQPNotifications(CommandMap& commandMap) {
    commandMap.map<UserReceivedCardsCommand>(AMQPEvent::USER_RECEIVED_CARDS);
    commandMap.map<NumberCalledCommand>(AMQPEvent::GAME_NUMBER_CALLED);
}

void mapGameEvent(CommandMap& commandMap) { commandMap.map<BulkCallNumbersCommand>(BGameEvent::BULK_CALL_BINGO); }

void mapGame(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<CardComponent, CardComponentMediator>();
    mediatorMap.map<NumberScrollComponent, NumberScrollComponentMediator>();
    mediatorMap.map<HistoryComponent, HistoryComponentMediator>();
}

}  // namespace caldmere::cards
