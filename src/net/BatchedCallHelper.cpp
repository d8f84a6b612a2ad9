/*
 * Collects the sub-calls that facades record between startBatching() and finishBatching(). After
 * each facade call, prepareBatchedCall() moves the pending element from the shared slot into the
 * list, and retrieveCalls() hands the list over once the switch is off. A step taken in the wrong
 * mode throws std::logic_error.
 */
#include "net/BatchedCallHelper.h"

#include "net/AbstractRPCService.h"

#include <stdexcept>

namespace caldmere {

const std::shared_ptr<BatchedCallHelper>& BatchedCallHelper::instance() {
    static const auto helper = std::make_shared<BatchedCallHelper>();
    return helper;
}

void BatchedCallHelper::startBatching() {
    if (AbstractRPCService::batchMode()) throw std::logic_error(ALREADY_BATCHING.toStdString());
    AbstractRPCService::setBatchMode(true);
    // Elements of an earlier round that nobody retrieved are dropped here.
    calls_.clear();
}

void BatchedCallHelper::prepareBatchedCall(const std::any& value, const QString& requestId) {
    Q_UNUSED(value);
    if (!AbstractRPCService::batchMode()) throw std::logic_error(PREPARE_OUTSIDE.toStdString());
    BatchedRPCElement element = AbstractRPCService::retrieveLastBatchedElement();
    // An empty id leaves the resultField that the element was recorded with.
    if (!requestId.isEmpty()) element.resultField = requestId;
    calls_.append(std::move(element));
}

void BatchedCallHelper::finishBatching() {
    if (!AbstractRPCService::batchMode()) throw std::logic_error(NOT_BATCHING.toStdString());
    AbstractRPCService::setBatchMode(false);
}

QList<BatchedRPCElement> BatchedCallHelper::retrieveCalls() {
    if (AbstractRPCService::batchMode()) throw std::logic_error(RETRIEVE_WHILE_BATCHING.toStdString());
    // The exchange empties the list, so a second retrieval gives no calls rather than the same
    // ones again.
    return std::exchange(calls_, {});
}

}  // namespace caldmere
