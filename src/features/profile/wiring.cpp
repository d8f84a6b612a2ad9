#include "features/profile/Wiring.h"

#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/PostcardEvent.h"
#include "core/events/ServiceResultEvent.h"
#include "features/profile/commands/AchievementPopupCommand.h"
#include "features/profile/commands/AchievementReceivedCommand.h"
#include "features/profile/commands/CityCollectionsCommands.h"
#include "features/profile/commands/CollectionItemPopupCommand.h"
#include "features/profile/commands/FriendProfileResultCommands.h"
#include "features/profile/commands/ProcessGetAchievementsResultCommand.h"
#include "features/profile/commands/ProfilePopupCommand.h"
#include "features/profile/models/AchievementModel.h"
#include "features/profile/models/AchievementSequence.h"
#include "features/profile/models/AchievementsQueueModel.h"
#include "features/profile/models/CollectionModel.h"
#include "features/profile/models/FriendProfileModel.h"
#include "features/profile/models/PostcardModel.h"
#include "features/profile/views/AccountCurrencyButton.h"
#include "features/profile/views/CollectionMediators.h"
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
    qmlRegisterType<FriendsAccountTabComponent>(uri, 1, 0, "FriendsAccountTabComponent");
    qmlRegisterType<FriendsAccountCurrencyButton>(uri, 1, 0, "FriendsAccountCurrencyButton");
    qmlRegisterType<FriendsAchievementTabComponent>(uri, 1, 0, "FriendsAchievementTabComponent");
    qmlRegisterType<FriendsAchievementItemRenderer>(uri, 1, 0, "FriendsAchievementItemRenderer");
    qmlRegisterType<AchievementTabComponent>(uri, 1, 0, "AchievementTabComponent");
    qmlRegisterType<AchievementItemRenderer>(uri, 1, 0, "AchievementItemRenderer");
    qmlRegisterType<SubscriptionTabComponent>(uri, 1, 0, "SubscriptionTabComponent");
    qmlRegisterType<CollectionsTabComponent>(uri, 1, 0, "CollectionsTabComponent");
    qmlRegisterType<FriendsCollectionsTabComponent>(uri, 1, 0, "FriendsCollectionsTabComponent");
    qmlRegisterType<CitiesListComponent>(uri, 1, 0, "CitiesListComponent");
    qmlRegisterType<FriendsCitiesListComponent>(uri, 1, 0, "FriendsCitiesListComponent");
    qmlRegisterType<CityItemRendererComponent>(uri, 1, 0, "CityItemRendererComponent");
    qmlRegisterType<FriendsCityItemRendererComponent>(uri, 1, 0, "FriendsCityItemRendererComponent");
    qmlRegisterType<PostcardComponent>(uri, 1, 0, "PostcardComponent");
    qmlRegisterType<CollectionItemListComponent>(uri, 1, 0, "CollectionItemListComponent");
    qmlRegisterType<CollectionItemRenderer>(uri, 1, 0, "CollectionItemRenderer");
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
    injector.mapSingleton<IFriendProfileModel, FriendProfileModel>();
    injector.mapSingleton<IFriendAchievementModel, FriendAchievementModel>();
}

void mapAMQPNotifications(CommandMap& commandMap) {
    commandMap.map<AchievementReceivedCommand>(AMQPEvent::ACHIEVEMENT_RECEIVED);
}

void mapGameEvent(CommandMap& commandMap) {
    commandMap.map<AchievementPopupCommand>(BGameEvent::POP_UP_ACHIEVEMENT);
    commandMap.map<ProfilePopupCommand>(BGameEvent::DISPLAY_PROFILE_POPUP);
    commandMap.map<CollectionItemPopupCommand>(PostcardEvent::SELECTED);
}

void mapServiceResultEvent(CommandMap& commandMap) {
    commandMap.map<ProcessGetCityCollectionsResultCommand>(ServiceResultEvent::CITY_COLLECTIONS_LOADED);
    commandMap.map<ProcessFriendCollectionsResultCommand>(ServiceResultEvent::FRIEND_COLLECTIONS_LOADED);
    commandMap.map<ProcessGetAchievementsResultCommand>(ServiceResultEvent::ACHIEVEMENTS_LOADED);
    commandMap.map<ProcessFriendProfileResultCommand>(ServiceResultEvent::FRIEND_PROFILE_LOADED);
    commandMap.map<ProcessFriendAchievementsResultCommand>(ServiceResultEvent::FRIEND_ACHIEVEMENTS_LOADED);
}

void mapAccount(MediatorMap& mediatorMap) {
    registerQmlTypes();
    // The profile stays for the run.
    mediatorMap.map<ProfileComponent, ProfileComponentMediator>(false);
    mediatorMap.map<AccountTabComponent, AccountTabComponentMediator>();
    mediatorMap.map<AchievementTabComponent, AchievementTabComponentMediator>();
    mediatorMap.map<AchievementItemRenderer, AchievementItemRendererMediator>();
    mediatorMap.map<FriendsProfileComponent, FriendsProfileComponentMediator>(false);
    mediatorMap.map<FriendsAccountTabComponent, FriendsAccountTabComponentMediator>();
    mediatorMap.map<FriendsAchievementTabComponent, FriendsAchievementTabComponentMediator>();
    mediatorMap.map<CollectionsTabComponent, CollectionsTabComponentMediator>();
    mediatorMap.map<FriendsCollectionsTabComponent, FriendsCollectionsTabComponentMediator>();
    mediatorMap.map<CitiesListComponent, CitiesListComponentMediator>();
    mediatorMap.map<FriendsCitiesListComponent, FriendsCitiesListComponentMediator>();
    mediatorMap.map<CityItemRendererComponent, CityItemRendererComponentMediator>();
    mediatorMap.map<FriendsCityItemRendererComponent, FriendsCityItemRendererComponentMediator>();
    mediatorMap.map<PostcardComponent, PostcardComponentMediator>();
    mediatorMap.map<CollectionItemListComponent, CollectionItemListMediator>();
    mediatorMap.map<CollectionItemRenderer, PostcardItemRendererComponentMediator>();
}

}  // namespace caldmere::profile
