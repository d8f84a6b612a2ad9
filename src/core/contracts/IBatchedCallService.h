#pragma once
// The batch service of the recording style. No class of this build asks for it.

#include "core/contracts/IBatchedCallHelper.h"
#include "core/contracts/ServiceHandlers.h"

#include <memory>

namespace caldmere {

class IBatchedCallService {
public:
    virtual ~IBatchedCallService() = default;
    virtual std::shared_ptr<IBatchedCallHelper> batchedCallHelper() const = 0;
    virtual void claimDailyRewards(const QString& text, ResultHandler onResult, FaultHandler onFault) = 0;
    virtual void queryDailyRewards(const QString& text, ResultHandler onResult, FaultHandler onFault) = 0;
};

}  // namespace caldmere
