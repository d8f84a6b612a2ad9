#pragma once
// A survey answer row was picked; the data is the row's answer (a SurveyAnswerDTO). The survey
// popup's mediator hears it on the bus and hands it to the popup.

#include "core/events/AbstractEvent.h"
#include "core/records/SurveyAnswerDTO.h"

namespace caldmere {

class SurveyEvent : public Cloneable<SurveyEvent, AbstractEvent> {
public:
    static inline const QString ANSWER_SELECTED = QStringLiteral("SurveyEvent::answerSelected");

    using Cloneable::Cloneable;

    std::shared_ptr<SurveyAnswerDTO> answer() const {
        const auto* answer = dataAs<std::shared_ptr<SurveyAnswerDTO>>();
        return answer ? *answer : nullptr;
    }
};

}  // namespace caldmere
