#include "features/lobby/Wiring.h"

#include "core/events/BGameEvent.h"
#include "core/events/CityEvent.h"
#include "core/events/DailyBonusEvent.h"
#include "core/events/NavigationEvent.h"
#include "features/lobby/commands/CityChangeCommands.h"
#include "features/lobby/commands/DailyBonusPopupCommand.h"
#include "features/lobby/commands/DailyTimerFinishedCommand.h"
#include "features/lobby/models/DailyBonusModel.h"
#include "features/lobby/views/BoostsCurrencyButton.h"
#include "features/lobby/views/CurrencyButton.h"
#include "features/lobby/views/DailyTimerComponent.h"
#include "features/lobby/views/Mediators.h"
#include "features/lobby/views/NavigationComponent.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "ui/popups/PopupQueue.h"

#include <QQmlEngine>

namespace caldmere::lobby {

namespace {
void registerQmlTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    const char* const uri = "Caldmere";
    qmlRegisterType<NavigationComponent>(uri, 1, 0, "NavigationComponent");
    qmlRegisterType<CurrencyButton>(uri, 1, 0, "CurrencyButton");
    qmlRegisterType<BoostsCurrencyButton>(uri, 1, 0, "BoostsCurrencyButton");
    qmlRegisterType<DailyTimerComponent>(uri, 1, 0, "DailyTimerComponent");
    qmlRegisterType<DailyBonusButton>(uri, 1, 0, "DailyBonusButton");
    qmlRegisterType<DailyBonusBlock>(uri, 1, 0, "DailyBonusBlock");
}
}  // namespace

void mapModels(Injector& injector) { injector.mapSingleton<IDailyBonusModel, DailyBonusModel>(); }

void mapGameEvent(CommandMap& commandMap) {
    commandMap.map<DailyTimerFinishedCommand>(BGameEvent::DAILY_TIMER_FINISHED);
}

void mapPopupEvent(CommandMap& commandMap) { commandMap.map<DailyBonusPopupCommand>(DailyBonusEvent::DISPLAY_POPUP); }

void mapNavigationAndPreloads(CommandMap& commandMap) {
    commandMap.map<CityChangeCommand>(CityEvent::CHANGE_COMPLETE);
    commandMap.map<CityChangeCommand>(CityEvent::CHANGE_NEXT);
    commandMap.map<CityChangeCommand>(CityEvent::CHANGE_PREV);
    commandMap.map<CityChangeCommand>(CityEvent::CHANGE_FOR_LEVEL);
    commandMap.map<CityChangeCommand>(CityEvent::CHANGE_HIGHEST);
    commandMap.map<NavigateToCityForLevelCommand>(NavigationEvent::CITY_FOR_LEVEL);
}

void mapNavigation(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<NavigationComponent, NavigationMediator>();
    mediatorMap.map<BoostsCurrencyButton, BoostsCurrencyButtonMediator>();
    mediatorMap.map<DailyTimerComponent, DailyTimerComponentMediator>();
    mediatorMap.map<DailyBonusButton, DailyBonusButtonMediator>();
    mediatorMap.map<DailyBonusBlock, DailyBonusBlockMediator>();
}

}  // namespace caldmere::lobby
