/*
 * Forwards the daily prize calls with the user's id first among the arguments, and hands a paid
 * spin to the purchase service where one is mapped.
 */
#include "features/promotions/services/DPGService.h"

#include "core/contracts/DPGServiceAPI.h"
#include "core/records/DailyPrizeDTO.h"

namespace caldmere {

DPGService::DPGService() : AbstractRPCService(DPGServiceAPI::SERVICE_NAME) {}

void DPGService::getGame(RequestId requestId, const QString& userId, ResultHandler onResult, FaultHandler onFault) {
    _call(requestId, DPGServiceAPI::GET_GAME, Json::array({toStd(userId)}), std::move(onResult), std::move(onFault));
}

void DPGService::play(RequestId requestId, const QString& userId, quint32 day, ResultHandler onResult,
                      FaultHandler onFault) {
    _call(requestId, DPGServiceAPI::PLAY, Json::array({toStd(userId), day}), std::move(onResult), std::move(onFault));
}

void DPGService::rebuy(const std::shared_ptr<DailyPrizeDTO>& prize, ResultHandler onResult, FaultHandler onFault) {
    // With no purchase service the fault handler runs before this returns and the result handler
    // never does, so a caller must be ready for a fault during the call itself.
    if (!purchaseService) {
        ServiceFault fault;
        fault.text = QStringLiteral("no purchase service for the paid spin");
        onFault(fault);
        return;
    }
    purchaseService->purchaseDPG(prize ? prize->id : QString(), std::move(onResult), std::move(onFault));
}

}  // namespace caldmere
