/*
 * Hands out the shared batching helper and checks lists of sub-calls; none of its operations
 * reaches _call().
 */
#include "net/BatchedCallService.h"

#include "core/contracts/BatchServiceAPI.h"
#include "net/BatchedCallHelper.h"

#include <stdexcept>

namespace caldmere {

BatchedCallService::BatchedCallService() : AbstractRPCService(BatchServiceAPI::SERVICE_NAME) {}

std::shared_ptr<IBatchedCallHelper> BatchedCallService::batchedCallHelper() const {
    return BatchedCallHelper::instance();
}

// Neither callback is run or kept, so a caller must not wait for one before it goes on.
void BatchedCallService::claimDailyRewards(const QString& text, ResultHandler onResult, FaultHandler onFault) {
    Q_UNUSED(text);
    Q_UNUSED(onResult);
    Q_UNUSED(onFault);
}

void BatchedCallService::queryDailyRewards(const QString& text, ResultHandler onResult, FaultHandler onFault) {
    Q_UNUSED(text);
    Q_UNUSED(onResult);
    Q_UNUSED(onFault);
}

void BatchedCallService::request(const QList<BatchedRPCElement>& elements, ResultHandler onResult,
                                 FaultHandler onFault) {
    Q_UNUSED(onResult);
    Q_UNUSED(onFault);
    // An empty list is reported by an exception to the direct caller, not through onFault. With
    // one element or more the method simply returns.
    if (elements.isEmpty()) throw std::logic_error(NO_ELEMENTS.toStdString());
}

}  // namespace caldmere
