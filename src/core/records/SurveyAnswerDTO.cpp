#include "core/records/SurveyAnswerDTO.h"

#include "core/records/FillSteps.h"

namespace caldmere {

void SurveyAnswerDTO::setType(const QString& type) {
    if (type == QLatin1String("rate")) text = QString::number(value) + u' ' + text;
}

void SurveyAnswerDTO::setData(const Json& source) {
    AbstractDTO::setData(source);
    // An answer's own type, when the server sends one, applies once the value and text are in.
    if (const Json* type = jsonread::present(source, "type")) setType(loose::toText(*type));
}

}  // namespace caldmere
