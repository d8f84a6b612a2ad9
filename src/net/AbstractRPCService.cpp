/*
 * Sends a facade's operation to the game server or, while the shared switch is on, keeps it as the
 * one pending sub-call. That slot holds a single element for all facades together, so a recorded
 * call has to be taken out before the next one is made, whichever facade makes it.
 */
#include "net/AbstractRPCService.h"

#include <stdexcept>

namespace caldmere {

AbstractRPCService::AbstractRPCService(QString rpcServiceName) : _rpcServiceName(std::move(rpcServiceName)) {
    if (_rpcServiceName.isEmpty()) throw std::logic_error(NO_SERVICE_NAME.toStdString());
}

void AbstractRPCService::_call(RequestId id, const QString& methodName, const Json& parameters, ResultHandler onResult,
                               FaultHandler onFault) {
    if (batchMode_) {
        // Throwing here keeps a sub-call that nobody took from being overwritten and lost
        // unnoticed.
        if (batchedElement_) throw std::logic_error(NOT_RETRIEVED.toStdString());
        batchedElement_ = BatchedRPCElement(_rpcServiceName, methodName, parameters);
        return;
    }
    bingoService->sendRequest(_rpcServiceName, methodName, parameters, std::move(onResult), std::move(onFault), id);
}

BatchedRPCElement AbstractRPCService::retrieveLastBatchedElement() {
    if (!batchedElement_) throw std::logic_error(NOTHING_BATCHED.toStdString());
    // Copied out before the reset empties the slot; a second retrieval with no new call in between
    // throws.
    BatchedRPCElement element = *batchedElement_;
    batchedElement_.reset();
    return element;
}

BatchedRPCElement AbstractRPCService::processBatchedCall(const std::any& value) {
    Q_UNUSED(value);
    if (!batchMode_) throw std::logic_error(NOT_IN_BATCH_MODE.toStdString());
    return retrieveLastBatchedElement();
}

}  // namespace caldmere
