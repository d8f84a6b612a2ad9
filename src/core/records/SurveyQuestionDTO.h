#pragma once
// One survey question with its answers in the server's order, from `firstQuestion` and
// `nextQuestion` of the survey replies.

#include "core/records/SurveyAnswerDTO.h"

#include <vector>

namespace caldmere {

class SurveyQuestionDTO : public AbstractDTO, public Bindable {
public:
    static inline const QString TYPE_RATE = QStringLiteral("rate");
    static inline const QString TYPE_YES_NO = QStringLiteral("yesno");
    static inline const QString TYPE_LIST = QStringLiteral("list");
    static inline const QString TYPE_CUSTOM = QStringLiteral("text");

    qint32 id = 0;
    QString text;
    std::vector<std::shared_ptr<SurveyAnswerDTO>> answers;
    QString type;

    CALDMERE_FIELDS(SurveyQuestionDTO, AbstractDTO, CALDMERE_FIELD(SurveyQuestionDTO, id),
                    CALDMERE_FIELD(SurveyQuestionDTO, text), CALDMERE_FIELD(SurveyQuestionDTO, type))

protected:
    void setData(const Json& source) override;
};

}  // namespace caldmere
