/*
 * Sends the two survey operations through the inherited _call as positional JSON arrays, leaving
 * the outcome to the caller's handlers.
 */
#include "net/services/SurveyService.h"

#include "core/contracts/SurveyServiceAPI.h"

namespace caldmere {

SurveyService::SurveyService() : AbstractRPCService(SurveyServiceAPI::SERVICE_NAME) {}

void SurveyService::start(RequestId requestId, qint32 surveyId, ResultHandler onResult, FaultHandler onFault) {
    // The survey id is sent as a number here but as a string in answer(): survey 7 gives [7] here
    // and ["7", "a", "u"] there.
    _call(requestId, SurveyServiceAPI::START, Json::array({surveyId}), std::move(onResult), std::move(onFault));
}

void SurveyService::answer(RequestId requestId, const QString& surveyId, const QString& answerId, const QString& userId,
                           ResultHandler onResult, FaultHandler onFault) {
    _call(requestId, SurveyServiceAPI::ANSWER, Json::array({toStd(surveyId), toStd(answerId), toStd(userId)}),
          std::move(onResult), std::move(onFault));
}

}  // namespace caldmere
