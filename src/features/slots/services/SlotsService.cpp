/*
 * Turns each slot machine request into one _call under the service name given at construction,
 * with its arguments packed by position into a JSON array. The handlers are moved on, so nothing
 * of a request is kept here.
 */
#include "features/slots/services/SlotsService.h"

namespace caldmere {

SlotsService::SlotsService() : AbstractRPCService(SlotsServiceAPI::SERVICE_NAME) {}

void SlotsService::spin(RequestId requestId, qint32 gameTitleId, qint32 betPerLine, qint32 lineCount,
                        const QString& userId, ResultHandler onResult, FaultHandler onFault) {
    _call(requestId, SlotsServiceAPI::SPIN, Json::array({gameTitleId, betPerLine, lineCount, toStd(userId)}),
          std::move(onResult), std::move(onFault));
}

void SlotsService::joinCity(RequestId requestId, const QString& userId, const QString& cityId, ResultHandler onResult,
                            FaultHandler onFault) {
    // The city goes first here although the user comes first in the parameters; both are strings,
    // so the compiler would not notice a swap.
    _call(requestId, SlotsServiceAPI::JOIN_CITY, Json::array({toStd(cityId), toStd(userId)}), std::move(onResult),
          std::move(onFault));
}

void SlotsService::chat(RequestId requestId, const QString& casinoGameId, const QString& message, const QString& userId,
                        ResultHandler onResult, FaultHandler onFault) {
    _call(requestId, SlotsServiceAPI::CHAT, Json::array({toStd(casinoGameId), toStd(message), toStd(userId)}),
          std::move(onResult), std::move(onFault));
}

}  // namespace caldmere
