#pragma once
// A friend's profile, achievements and collections in one batch, for the friend's profile view.

#include "net/commands/AbstractBatchedServiceCommand.h"

namespace caldmere {

class BatchedLoadFriendDataCommand : public AbstractBatchedServiceCommand {
protected:
    void sendRequest() override;
    void onBatchResult(const Json& reply, const Json& results) override;
};

}  // namespace caldmere
