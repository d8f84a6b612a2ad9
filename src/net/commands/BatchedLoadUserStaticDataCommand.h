#pragma once
// The second load after login: achievements, gifts, messages, billboards, the daily prize game,
// power-ups, collections and, for players with a social network, the short friends list.

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IDPGModel.h"
#include "net/commands/AbstractBatchedServiceCommand.h"

namespace caldmere {

class BatchedLoadUserStaticDataCommand : public AbstractBatchedServiceCommand {
public:
    // The friends model's short list.
    static constexpr qint32 FRIENDS_LIST_SHORT_LIMIT = 10;

protected:
    void sendRequest() override;
    void onBatchResult(const Json& reply, const Json& results) override;

    Inject<IConfigurationModel> configurationModel;
    InjectOptional<IDPGModel> dpgModel;  // absent until the daily prize game is mapped
};

}  // namespace caldmere
