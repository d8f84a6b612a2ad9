#pragma once
// A survey as the start reply's "survey" describes it. The popup sends `id` back with every answer
// and counts its pages from `totalQuestions`; the reward shown at the end is the final answer
// reply's, not this one.

#include "core/records/GiftDTO.h"

namespace caldmere {

class SurveyDTO : public AbstractDTO, public Bindable {
public:
    QString title;
    QString description;
    QString id;
    std::shared_ptr<GiftDTO> reward;
    qint32 totalQuestions = 0;

    CALDMERE_FIELDS(SurveyDTO, AbstractDTO, CALDMERE_FIELD(SurveyDTO, title), CALDMERE_FIELD(SurveyDTO, description),
                    CALDMERE_FIELD(SurveyDTO, id), CALDMERE_FIELD(SurveyDTO, reward),
                    CALDMERE_FIELD(SurveyDTO, totalQuestions))
};

}  // namespace caldmere
