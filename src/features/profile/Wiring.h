#pragma once
// The profile feature's rows of the context's tables: the achievements and their queue, the city
// collections, the player's profile with its tabs. The configurations in app/ call these in their
// place among the other owners' rows.

namespace caldmere {

class CommandMap;
class Injector;
class MediatorMap;

namespace profile {

// The achievement catalogue, the queue of achievements held during play, the player's and the
// friend's city collections and the postcard.
void mapModels(Injector& injector);
// Achievements from the room's channel.
void mapAMQPNotifications(CommandMap& commandMap);
// The achievement popup.
void mapAchievementPopup(CommandMap& commandMap);
// The achievements.
void mapAchievementsResult(CommandMap& commandMap);
// The cities' collections.
void mapCityCollectionsResult(CommandMap& commandMap);
// A friend's profile, achievements and collections.
void mapFriendProfileResults(CommandMap& commandMap);
// A collection item's popup.
void mapCollectionItemPopup(CommandMap& commandMap);
// The profile popup.
void mapProfilePopup(CommandMap& commandMap);
// The profile and its tabs; their QML types too.
void mapAccount(MediatorMap& mediatorMap);
// A friend's profile and its tabs; their QML types too.
void mapFriendsProfile(MediatorMap& mediatorMap);
// The city collections: the postcard, its list and its items; their QML types too.
void mapPostcard(MediatorMap& mediatorMap);

}  // namespace profile
}  // namespace caldmere
