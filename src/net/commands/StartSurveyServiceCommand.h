#pragma once
// Starts a survey; the survey popup reads the survey and its first question from the reply.

#include "core/contracts/ISurveyService.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

class StartSurveyServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;

    Inject<ISurveyService> surveyService;
};

}  // namespace caldmere
