/*
 * The handlers of the list and the availability check are moved on into the call they belong to; a
 * report has none and takes its billboard from the shared model.
 */
#include "features/promotions/services/BillboardService.h"

#include "core/contracts/BillboardServiceAPI.h"
#include "core/contracts/JavascriptAPI.h"
#include "core/records/BillboardDTO.h"

namespace caldmere {

BillboardService::BillboardService() : AbstractRPCService(BillboardServiceAPI::SERVICE_NAME) {}

void BillboardService::getClientsideBillboards(RequestId requestId, const QString& userId, ResultHandler onResult,
                                               FaultHandler onFault) {
    _call(requestId, BillboardServiceAPI::GET_CLIENTSIDE_BILLBOARDS, Json::array({toStd(userId)}), std::move(onResult),
          std::move(onFault));
}

void BillboardService::instrument(int action) {
    // Without a bridge the report is dropped silently, so callers need no test of their own.
    if (!scriptBridge) return;
    const auto billboard = billboardModel->currentBillboard();
    // The id is read at the moment of the report. With no current billboard the array keeps two
    // entries: action 2 goes out as [2, null].
    const Json arguments = Json::array({action, billboard ? Json(toStd(billboard->billboard_id)) : Json(nullptr)});
    scriptBridge->call(JavascriptAPI::VELKA_APP_FLASH_CALL, Json::array({toStd(INSTRUMENTATION), arguments}), {});
}

void BillboardService::checkForAvailableBillboard(ResultHandler onResult, FaultHandler onFault) {
    velkaPlatformService->sendRequest(AVAILABLE_PATH, AVAILABLE_METHOD, Json::array(), std::move(onResult),
                                      std::move(onFault));
}

}  // namespace caldmere
