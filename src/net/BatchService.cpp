/*
 * Packs a list of sub-calls into one JSON array, in list order, and passes it on as the parameters
 * of a single call.
 */
#include "net/BatchService.h"

#include "core/contracts/BatchServiceAPI.h"

namespace caldmere {

BatchService::BatchService() : AbstractRPCService(BatchServiceAPI::SERVICE_NAME) {}

void BatchService::request(RequestId requestId, const QList<BatchedRPCElement>& elements, ResultHandler onResult,
                           FaultHandler onFault) {
    // Starting from an array makes an empty list go out as [] instead of null.
    Json calls = Json::array();
    for (const BatchedRPCElement& element : elements) calls.push_back(element.toJSON());
    _call(requestId, BatchServiceAPI::REQUEST, calls, std::move(onResult), std::move(onFault));
}

}  // namespace caldmere
