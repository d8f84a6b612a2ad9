#pragma once
// The batch service of the recording style. It always sends its own calls, recording or not, and
// in this build sends nothing at all: its two daily-reward operations are empty and its request
// only checks its list. No class asks for it, so the recording switch stays off.

#include "core/contracts/IBatchedCallService.h"
#include "net/AbstractRPCService.h"

namespace caldmere {

class BatchedCallService : public AbstractRPCService, public IBatchedCallService {
public:
    static inline const QString NO_ELEMENTS =
        QStringLiteral("Ensure you have BatchedRPCElement(s) in batched service calls");

    BatchedCallService();

    std::shared_ptr<IBatchedCallHelper> batchedCallHelper() const override;
    void claimDailyRewards(const QString& text, ResultHandler onResult, FaultHandler onFault) override;
    void queryDailyRewards(const QString& text, ResultHandler onResult, FaultHandler onFault) override;
    // Throws for a missing or empty list; sends nothing otherwise.
    void request(const QList<BatchedRPCElement>& elements, ResultHandler onResult, FaultHandler onFault);
};

}  // namespace caldmere
