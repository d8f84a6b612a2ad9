#pragma once
// The city collections result: the player's at login, a friend's each time the friend's profile
// opens. Each item becomes a record in the target model, stored only when its city is a lobby room.
//
// The player's result also refills the flat catalogue the navigation bar counts, with the very
// records of the player's model, so items bought or won later count there too; it records the
// completion bonuses and starts the preloading of city icons and item pictures. A friend's result
// touches the friend's model alone. A result that comes before the lobbies is held until they come.

#include "core/commands/AbstractServiceResultCommand.h"
#include "core/contracts/ICollectionModel.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IFriendCollectionModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/IProfileModel.h"

namespace caldmere {

// A friend's result as the friend's command hands it on.
struct FriendCollectionsResult {
    Json cities;
};

// Results that came before the lobbies, handed on again after the next lobby load.
class CollectionsAwaitingLobbies : public Actor {
public:
    void postConstruct();
    void hold(std::any result);
    bool holds() const { return !held_.empty(); }

private:
    void release();

    Inject<ILobbyModel> lobbyModel;
    std::vector<std::any> held_;
    Subscription lobbies_;
};

class ProcessGetCityCollectionsResultCommand : public AbstractServiceResultCommand {
public:
    void execute() override;

private:
    void process(const Json& cities, bool friendResult);
    void preload();

    Inject<ICollectionModel> collectionModel;
    Inject<IFriendCollectionModel> friendCollectionModel;
    Inject<IConfigurationModel> configurationModel;
    Inject<IProfileModel> profile;
    Inject<CollectionsAwaitingLobbies> awaiting;
};

class ProcessFriendCollectionsResultCommand : public AbstractServiceResultCommand {
public:
    void execute() override;
};

}  // namespace caldmere
