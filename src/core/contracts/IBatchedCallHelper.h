#pragma once
// The recording style of batching: between startBatching() and finishBatching() a facade call is
// recorded instead of sent, and prepareBatchedCall() moves it to the list that retrieveCalls()
// hands over. Nothing in this build switches it on.

#include "core/records/BatchedRPCElement.h"

#include <QList>
#include <any>

namespace caldmere {

class IBatchedCallHelper {
public:
    virtual ~IBatchedCallHelper() = default;
    virtual void startBatching() = 0;
    // The value is not used; a non-empty request id becomes the sub-call's id.
    virtual void prepareBatchedCall(const std::any& value, const QString& requestId = QString()) = 0;
    virtual void finishBatching() = 0;
    virtual QList<BatchedRPCElement> retrieveCalls() = 0;
};

}  // namespace caldmere
