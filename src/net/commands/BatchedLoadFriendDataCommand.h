#pragma once
// A friend's profile, achievements and collections in one batch, for the friend's profile view.
// An answer for a friend other than the one now asked for belongs to an earlier opening and is
// dropped whole: the friend's models and the view hear nothing of it.

#include "core/contracts/IFriendProfileModel.h"
#include "net/commands/AbstractBatchedServiceCommand.h"

namespace caldmere {

class BatchedLoadFriendDataCommand : public AbstractBatchedServiceCommand {
protected:
    void sendRequest() override;
    void onBatchResult(const Json& reply, const Json& results) override;

private:
    InjectOptional<IFriendProfileModel> friendProfileModel;
    QString friendId_;
};

}  // namespace caldmere
