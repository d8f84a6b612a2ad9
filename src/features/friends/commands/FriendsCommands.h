#pragma once
// The friends lists: fetching them (short or full), taking an answer into the model, fetching the
// ids of the friends online, and switching the friends features on or off.

#include "core/commands/AbstractServiceResultCommand.h"
#include "core/contracts/IFriendsModel.h"
#include "core/contracts/IProfileService.h"
#include "core/events/AbstractEvent.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

// "getFriends": 10 in-app friends when the data has `isShortened`, else the full list. The answer
// first rebuilds the model, then reaches the requester; an answer without a result keeps the model.
class GetFriendsServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;

    Inject<IProfileService> profileService;
};

class ProcessGetFriendsResultCommand : public AbstractServiceResultCommand {
public:
    void execute() override;

private:
    Inject<IFriendsModel> friendsModel;
};

// Hands the ids to the requester; the dock applies them.
class GetOnlineFriendIdsServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;

    Inject<IProfileService> profileService;
};

// On with true; off with false or nothing. Off is the logout: the player's lists and registered
// gifts go with the player.
class ActivateFriendsFunctionCommand : public AbstractCommand {
public:
    void execute() override;

private:
    InjectEvent<AbstractEvent> event;
    Inject<IFriendsModel> friendsModel;
};

}  // namespace caldmere
