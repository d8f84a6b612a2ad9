#include "net/commands/StartSurveyServiceCommand.h"

#include "net/commands/EventData.h"

namespace caldmere {

void StartSurveyServiceCommand::sendRequest() {
    // A text of digits gives its number; anything else asks for survey 0.
    const QString text = eventdata::toText(data()).trimmed();
    bool digits = !text.isEmpty();
    for (const QChar c : text) digits = digits && c.isDigit() && c.unicode() < 128;
    const qint32 surveyId = digits ? loose::toInt32(loose::textToNumber(text)) : 0;
    surveyService->start(requestId(), surveyId, resultHandler(), faultHandler());
}

}  // namespace caldmere
