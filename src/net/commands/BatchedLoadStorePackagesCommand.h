#pragma once
// The third load after login: the store's package groups in one batch.

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IPackageModel.h"
#include "net/commands/AbstractBatchedServiceCommand.h"

namespace caldmere {

class BatchedLoadStorePackagesCommand : public AbstractBatchedServiceCommand {
protected:
    void sendRequest() override;
    void onBatchResult(const Json& reply, const Json& results) override;

    Inject<IPackageModel> packageModel;
    Inject<IConfigurationModel> configurationModel;
};

}  // namespace caldmere
