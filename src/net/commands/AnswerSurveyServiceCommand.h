#pragma once
// Saves one answer of a survey; the reply brings the next question or the reward.

#include "core/contracts/ISurveyService.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

class AnswerSurveyServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;

    Inject<ISurveyService> surveyService;
};

}  // namespace caldmere
