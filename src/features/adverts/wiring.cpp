/*
 * Sets up the advert networks for a run and maps the feature's models, commands and test screen.
 * configureAdvertising goes from shared state to settings to networks, and stops early on a
 * platform without the extensions. The other functions only add rows to the maps they are given.
 */
#include "features/adverts/Wiring.h"

#include "assets/PlatformInfo.h"
#include "core/events/ApplicationEvent.h"
#include "core/events/RewardedActivityEvent.h"
#include "core/events/StartupEvent.h"
#include "features/adverts/commands/NotificationCommands.h"
#include "features/adverts/commands/RewardedActivityCommands.h"
#include "features/adverts/interstitials/AdvertConstants.h"
#include "features/adverts/interstitials/MediationService.h"
#include "features/adverts/models/RewardedActivityModel.h"
#include "features/adverts/reward/ApplovinRewardVideoManager.h"
#include "features/adverts/reward/RewardedVideoMediationService.h"
#include "features/adverts/reward/VungleRewardVideoManager.h"
#include "features/adverts/views/TestAdvertMediator.h"
#include "features/adverts/views/TestAdvertScreen.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "platform/Settings.h"

namespace caldmere::adverts {

void configureAdvertising(Injector& injector) {
    // A new run starts with no intents and reads its keys again.
    IntentLock::resetRegistry();
    if (injector.hasMapping<Settings>()) {
        useAdvertSettings(*injector.get<Settings>());
        GameThriveSettings::useSettings(*injector.get<Settings>());
    }
    // A platform without the networks' extensions has no advert layer.
    if (!injector.hasMapping<AdvertExtensions>()) return;
    // Without the bus the service drops its events, so it is set before the networks are prepared.
    RewardedVideoMediationService::instance()->setFrameworkDispatcher(injector.get<Bus>());
    const auto mediation = MediationService::getInstance();
    if (ApplovinConstants::IS_VALID_PLATFORM) {
        // These priorities rank the rewarded videos: with both managers held, AppLovin comes first
        // in the sorted modes and has 10 of the 11 entries in random mode.
        ApplovinRewardVideoManager::instance()->setPriority(10);
        // The interstitial managers have priorities of their own, which vary by platform: on iOS
        // AppLovin gets 10 and Chartboost 8, on Android AppLovin gets 8 and Chartboost 10.
        mediation->addNetwork(std::make_shared<ApplovinManager>(PlatformInfo::isIOS() ? 10 : 8));
    }
    if (VungleConstants::IS_VALID_PLATFORM) {
        VungleRewardVideoManager::instance()->setPriority(1);
        mediation->addNetwork(std::make_shared<VungleManager>(6));
    }
    if (ChartboostConstants::IS_VALID_PLATFORM)
        mediation->addNetwork(std::make_shared<ChartboostManager>(PlatformInfo::isAndroid() ? 10 : 8));
    if (SuperSonicConstants::isValidPlatform()) mediation->addNetwork(std::make_shared<SupersonicAdsManager>(1));
}

void mapModels(Injector& injector) { injector.mapSingleton<IRewardedActivityModel, RewardedActivityModel>(); }

void mapLocalNotifications(CommandMap& commandMap) {
    commandMap.map<CancelLocalNotificationsCommand>(ApplicationEvent::INITIALIZE);
    commandMap.map<SetupLocalNotificationsCommand>(ApplicationEvent::EXIT);
}

void mapPushStartup(CommandMap& commandMap) {
    commandMap.map<InitializeGameThriveCommand>(StartupEvent::INIT_GAMETHRIVE);
}

// The availability update and the received reward are posted by RewardedVideoMediationService; the
// watch request and the availability check are requests that come from elsewhere.
void mapRewardedActivityEvents(CommandMap& commandMap) {
    commandMap.map<RewardedVideoAvailabilityCommand>(RewardedActivityEvent::VIDEO_AVAILABILITY_UPDATE);
    commandMap.map<WatchRewardedVideoCommand>(RewardedActivityEvent::WATCH_VIDEO_REQUEST);
    commandMap.map<RewardedVideoAvailabilityCheckCommand>(RewardedActivityEvent::CHECK_VIDEO_AVAILABILITY);
    commandMap.map<RewardedVideoReceivedCommand>(RewardedActivityEvent::VIDEO_REWARD_RECEIVED);
}

void mapTestAdvert(MediatorMap& mediatorMap) {
    // The mediator owns the screen, which joins the window only while an advert shows.
    mediatorMap.mediate<TestAdvertMediator>(new TestAdvertScreen());
}

}  // namespace caldmere::adverts
