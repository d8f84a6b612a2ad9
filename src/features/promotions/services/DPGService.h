#pragma once
// The game server's daily prize game. A rebuy is no call of its own: it is the store's purchase of
// the paid entry package.

#include "core/contracts/IDPGPurchaseService.h"
#include "core/contracts/IDPGService.h"
#include "framework/Injector.h"
#include "net/AbstractRPCService.h"

namespace caldmere {

class DPGService : public AbstractRPCService, public IDPGService {
public:
    DPGService();
    void getGame(RequestId requestId, const QString& userId, ResultHandler onResult, FaultHandler onFault) override;
    void play(RequestId requestId, const QString& userId, quint32 day, ResultHandler onResult,
              FaultHandler onFault) override;
    void rebuy(const std::shared_ptr<DailyPrizeDTO>& prize, ResultHandler onResult, FaultHandler onFault) override;

private:
    // Absent in partner-currency builds, whose rebuy is paid in the partner currency instead.
    InjectOptional<IDPGPurchaseService> purchaseService;
};

}  // namespace caldmere
