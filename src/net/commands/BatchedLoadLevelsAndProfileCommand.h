#pragma once
// The first load after login: levels and settings in one batch; the login result itself then
// goes to the profile processor as if a profile call had brought it.

#include "net/commands/AbstractBatchedServiceCommand.h"

namespace caldmere {

class BatchedLoadLevelsAndProfileCommand : public AbstractBatchedServiceCommand {
protected:
    void sendRequest() override;
    void onBatchResult(const Json& reply, const Json& results) override;
};

}  // namespace caldmere
