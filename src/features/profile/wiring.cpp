#include "features/profile/Wiring.h"

#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/ServiceResultEvent.h"
#include "features/profile/commands/AchievementPopupCommand.h"
#include "features/profile/commands/AchievementReceivedCommand.h"
#include "features/profile/commands/CityCollectionsCommands.h"
#include "features/profile/commands/ProcessGetAchievementsResultCommand.h"
#include "features/profile/commands/ProfilePopupCommand.h"
#include "features/profile/models/AchievementModel.h"
#include "features/profile/models/AchievementSequence.h"
#include "features/profile/models/AchievementsQueueModel.h"
#include "features/profile/models/CollectionModel.h"
#include "features/profile/models/PostcardModel.h"
#include "features/profile/views/AccountCurrencyButton.h"
#include "features/profile/views/Mediators.h"
#include "features/profile/views/SubscriptionTabComponent.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "ui/popups/PopupQueue.h"

#include <QQmlEngine>

namespace caldmere::profile {

namespace {
void registerQmlTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    const char* const uri = "Caldmere";
    qmlRegisterType<AccountTabComponent>(uri, 1, 0, "AccountTabComponent");
    qmlRegisterType<AccountCurrencyButton>(uri, 1, 0, "AccountCurrencyButton");
    qmlRegisterType<AchievementTabComponent>(uri, 1, 0, "AchievementTabComponent");
    qmlRegisterType<AchievementItemRenderer>(uri, 1, 0, "AchievementItemRenderer");
    qmlRegisterType<SubscriptionTabComponent>(uri, 1, 0, "SubscriptionTabComponent");
}
}  // namespace

void mapModels(Injector& injector) {
    injector.mapSingleton<IAchievementModel, AchievementModel>();
    injector.mapSingleton<IAchievementsQueueModel, AchievementsQueueModel>();
    injector.mapSingleton<AchievementSequence>();
    injector.mapSingleton<ICollectionModel, CollectionModel>();
    injector.mapSingleton<IFriendCollectionModel, FriendCollectionModel>();
    injector.mapSingleton<IPostcardModel, PostcardModel>();
    injector.mapSingleton<CollectionsAwaitingLobbies>();
}

void mapAMQPNotifications(CommandMap& commandMap) {
    commandMap.map<AchievementReceivedCommand>(AMQPEvent::ACHIEVEMENT_RECEIVED);
}

void mapGameEvent(CommandMap& commandMap) {
    commandMap.map<AchievementPopupCommand>(BGameEvent::POP_UP_ACHIEVEMENT);
    commandMap.map<ProfilePopupCommand>(BGameEvent::DISPLAY_PROFILE_POPUP);
}

void mapServiceResultEvent(CommandMap& commandMap) {
    commandMap.map<ProcessGetCityCollectionsResultCommand>(ServiceResultEvent::CITY_COLLECTIONS_LOADED);
    commandMap.map<ProcessFriendCollectionsResultCommand>(ServiceResultEvent::FRIEND_COLLECTIONS_LOADED);
    commandMap.map<ProcessGetAchievementsResultCommand>(ServiceResultEvent::ACHIEVEMENTS_LOADED);
}

void mapAccount(MediatorMap& mediatorMap) {
    registerQmlTypes();
    // The profile stays for the run.
    mediatorMap.map<ProfileComponent, ProfileComponentMediator>(false);
    mediatorMap.map<AccountTabComponent, AccountTabComponentMediator>();
    mediatorMap.map<AchievementTabComponent, AchievementTabComponentMediator>();
    mediatorMap.map<AchievementItemRenderer, AchievementItemRendererMediator>();
}

}  // namespace caldmere::profile
