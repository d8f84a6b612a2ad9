/*
 * Sends the survey answer taken from the event's record.
 */
#include "net/commands/AnswerSurveyServiceCommand.h"

namespace caldmere {

void AnswerSurveyServiceCommand::sendRequest() {
    const Json& answer = record();
    const auto text = [&answer](const char* key) {
        // A const Json must not be indexed with a missing key; such a field goes out as empty
        // text.
        return answer.contains(key) ? loose::toText(answer[key]) : QString();
    };
    surveyService->answer(requestId(), text("surveyId"), text("answerId"), profileModel->userId(), resultHandler(),
                          faultHandler());
}

}  // namespace caldmere
