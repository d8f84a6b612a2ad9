/*
 * Fills a question, then builds its answers in the order sent and gives each the question's type.
 */
#include "core/records/SurveyQuestionDTO.h"

#include "core/records/FillSteps.h"

namespace caldmere {

void SurveyQuestionDTO::setData(const Json& source) {
    AbstractDTO::setData(source);
    answers.clear();
    const Json* offered = jsonread::present(source, "answers");
    if (!offered || !offered->is_structured()) return;
    for (const Json& each : *offered) {
        auto answer = nestedRecordOrEmpty<SurveyAnswerDTO>(each);
        // The type was filled by AbstractDTO::setData; setType needs the answer's value and text.
        answer->setType(type);
        answers.push_back(std::move(answer));
    }
}

}  // namespace caldmere
