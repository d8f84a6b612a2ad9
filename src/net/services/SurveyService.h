/*
 * Declares the survey client: callers use ISurveyService, and the sending comes from
 * AbstractRPCService.
 */
#pragma once
// The game server's survey service.

#include "core/contracts/ISurveyService.h"
#include "net/AbstractRPCService.h"

namespace caldmere {

class SurveyService : public AbstractRPCService, public ISurveyService {
public:
    SurveyService();
    void start(RequestId requestId, qint32 surveyId, ResultHandler onResult, FaultHandler onFault) override;
    // The survey id is text here and an integer in start(), so a caller using both has to convert
    // it.
    void answer(RequestId requestId, const QString& surveyId, const QString& answerId, const QString& userId,
                ResultHandler onResult, FaultHandler onFault) override;
};

}  // namespace caldmere
