#pragma once
// One answer offered by a survey question. The survey popup sends its `id` back as `answerId`.
// Given the type of its question, an answer to a rate question shows its value before its text.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class SurveyAnswerDTO : public AbstractDTO, public Bindable {
public:
    QString id;
    QString text;
    qint32 value = 0;
    qint32 number = 0;

    // Write-only: the kind of the answer's question.
    void setType(const QString& type);

    CALDMERE_FIELDS(SurveyAnswerDTO, AbstractDTO, CALDMERE_FIELD(SurveyAnswerDTO, id),
                    CALDMERE_FIELD(SurveyAnswerDTO, text), CALDMERE_FIELD(SurveyAnswerDTO, value),
                    CALDMERE_FIELD(SurveyAnswerDTO, number))

protected:
    void setData(const Json& source) override;
};

}  // namespace caldmere
