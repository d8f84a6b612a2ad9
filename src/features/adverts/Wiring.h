#pragma once
// The advert layer and the device's come-back services: rewarded video and interstitials, local
// notifications and push.

namespace caldmere {
class CommandMap;
class Injector;
class MediatorMap;
}  // namespace caldmere

namespace caldmere::adverts {

// The boot configuration's advertising step: the rewarded-video mediation gets the bus, then the
// networks used on this platform join the interstitial mediation with their priorities.
void configureAdvertising(Injector& injector);
void mapModels(Injector& injector);
// The local notifications: cancelled when the application starts, set when it exits.
void mapLocalNotifications(CommandMap& commandMap);
void mapPushStartup(CommandMap& commandMap);
void mapRewardedActivityEvents(CommandMap& commandMap);
// The desktop stand-in's advert screen.
void mapTestAdvert(MediatorMap& mediatorMap);

}  // namespace caldmere::adverts
