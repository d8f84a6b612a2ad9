#pragma once
// The in-game surveys on the game server.

#include "core/contracts/ServiceHandlers.h"

namespace caldmere {

class ISurveyService {
public:
    virtual ~ISurveyService() = default;

    // The reply holds the survey and its first question.
    virtual void start(RequestId requestId, qint32 surveyId, ResultHandler onResult, FaultHandler onFault) = 0;
    // The reply holds the next question or the reward.
    virtual void answer(RequestId requestId, const QString& surveyId, const QString& answerId, const QString& userId,
                        ResultHandler onResult, FaultHandler onFault) = 0;
};

}  // namespace caldmere
