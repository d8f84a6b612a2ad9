/*
 * Ties the profile feature to the framework: models go into the injector, commands are bound to
 * event types, and mediators are bound to view types. The functions share no state and each covers
 * one group, so a caller passes in the map it is filling. At run time the groups meet through
 * events: a view dispatches one, the command map picks the command, and views and commands can
 * share the models held by the injector.
 */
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
#include "ui/QmlTypes.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere::profile {

namespace {
// Each of the three view mappings below calls this, so the types are registered whichever runs
// first, and the call is repeated when several run. The list is wider than the mediator mappings:
// SubscriptionTabComponent and the currency buttons, for example, are registered here but get no
// mediator in these functions. ProfileComponent and FriendsProfileComponent are the reverse case,
// mapped to mediators but not listed.
void registerQmlTypes() {
    registerViewTypes<AccountTabComponent, AccountCurrencyButton, FriendsAccountTabComponent,
                      FriendsAccountCurrencyButton, FriendsAchievementTabComponent, FriendsAchievementItemRenderer,
                      AchievementTabComponent, AchievementItemRenderer, SubscriptionTabComponent,
                      CollectionsTabComponent, FriendsCollectionsTabComponent, CitiesListComponent,
                      FriendsCitiesListComponent, CityItemRendererComponent, FriendsCityItemRendererComponent,
                      PostcardComponent, CollectionItemListComponent, CollectionItemRenderer>();
}
}  // namespace

void mapModels(Injector& injector) {
    injector.mapSingleton<IAchievementModel, AchievementModel>();
    injector.mapSingleton<IAchievementsQueueModel, AchievementsQueueModel>();
    // Mapped under its own class, with no interface in front, as is CollectionsAwaitingLobbies
    // below; code that needs either one must ask for the class itself.
    injector.mapSingleton<AchievementSequence>();
    // The player's and the friend's collections sit behind separate interfaces, so both can be
    // held at once. CollectionItemListComponent injects the two and picks one each time it is
    // filled.
    injector.mapSingleton<ICollectionModel, CollectionModel>();
    injector.mapSingleton<IFriendCollectionModel, FriendCollectionModel>();
    // Has to be a singleton: a tile writes the selected item and the postcard clears it when the
    // city changes, and both must reach the same instance.
    injector.mapSingleton<IPostcardModel, PostcardModel>();
    injector.mapSingleton<CollectionsAwaitingLobbies>();
    injector.mapSingleton<IFriendProfileModel, FriendProfileModel>();
    injector.mapSingleton<IFriendAchievementModel, FriendAchievementModel>();
}

void mapAMQPNotifications(CommandMap& commandMap) {
    // Achievements announced over AMQP enter here one event at a time, apart from the loaded list,
    // which has its own result event and command below.
    commandMap.map<AchievementReceivedCommand>(AMQPEvent::ACHIEVEMENT_RECEIVED);
}

void mapAchievementPopup(CommandMap& commandMap) {
    commandMap.map<AchievementPopupCommand>(BGameEvent::POP_UP_ACHIEVEMENT);
}

void mapAchievementsResult(CommandMap& commandMap) {
    commandMap.map<ProcessGetAchievementsResultCommand>(ServiceResultEvent::ACHIEVEMENTS_LOADED);
}

void mapCityCollectionsResult(CommandMap& commandMap) {
    commandMap.map<ProcessGetCityCollectionsResultCommand>(ServiceResultEvent::CITY_COLLECTIONS_LOADED);
}

void mapFriendProfileResults(CommandMap& commandMap) {
    // The friend's profile, achievements and collections each have their own result event and
    // command, so one is processed without waiting for the others.
    commandMap.map<ProcessFriendProfileResultCommand>(ServiceResultEvent::FRIEND_PROFILE_LOADED);
    commandMap.map<ProcessFriendAchievementsResultCommand>(ServiceResultEvent::FRIEND_ACHIEVEMENTS_LOADED);
    commandMap.map<ProcessFriendCollectionsResultCommand>(ServiceResultEvent::FRIEND_COLLECTIONS_LOADED);
}

void mapCollectionItemPopup(CommandMap& commandMap) {
    // CollectionItemRenderer::touch() dispatches this event with the touched item, after storing
    // that item in the postcard model. This binding is what turns the touch into a popup command.
    commandMap.map<CollectionItemPopupCommand>(PostcardEvent::SELECTED);
}

void mapProfilePopup(CommandMap& commandMap) { commandMap.map<ProfilePopupCommand>(BGameEvent::DISPLAY_PROFILE_POPUP); }

void mapAccount(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<AchievementTabComponent, AchievementTabComponentMediator>();
    mediatorMap.map<AchievementItemRenderer, AchievementItemRendererMediator>();
    mediatorMap.map<AccountTabComponent, AccountTabComponentMediator>();
    mediatorMap.map<CollectionsTabComponent, CollectionsTabComponentMediator>();
    // The profile stays for the run.
    mediatorMap.map<ProfileComponent, ProfileComponentMediator>(false);
    mediatorMap.map<CityItemRendererComponent, CityItemRendererComponentMediator>();
    mediatorMap.map<CitiesListComponent, CitiesListComponentMediator>();
}

// The friend's views are separate types with mediators of their own, so behaviour can differ from
// the player's side: FriendsAccountTabComponentMediator, for one, listens for gift clicks.
void mapFriendsProfile(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<FriendsAchievementTabComponent, FriendsAchievementTabComponentMediator>();
    mediatorMap.map<FriendsAccountTabComponent, FriendsAccountTabComponentMediator>();
    mediatorMap.map<FriendsCollectionsTabComponent, FriendsCollectionsTabComponentMediator>();
    mediatorMap.map<FriendsCityItemRendererComponent, FriendsCityItemRendererComponentMediator>();
    mediatorMap.map<FriendsCitiesListComponent, FriendsCitiesListComponentMediator>();
    // The friend's profile stays for the run too.
    mediatorMap.map<FriendsProfileComponent, FriendsProfileComponentMediator>(false);
}

// Kept apart from the two profile mappings because both collections tabs use the same postcard
// types. Mapping them in only one of those functions would tie the other tab's postcard to it.
void mapPostcard(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<PostcardComponent, PostcardComponentMediator>();
    mediatorMap.map<CollectionItemListComponent, CollectionItemListMediator>();
    // Tiles need their mediator as much as the postcard does, since touch() dispatches from the
    // tile itself and not through the list.
    mediatorMap.map<CollectionItemRenderer, PostcardItemRendererComponentMediator>();
}

}  // namespace caldmere::profile
