/*
 * Looks launch parameters up by name, with the number reading built on the text reading, so a
 * missing parameter set, an unknown name and an empty value take the same path.
 */
#include "core/models/FlashVarsModel.h"

#include "core/records/Json.h"

namespace caldmere {

QString FlashVarsModel::getVarString(const QString& name) const {
    if (!flashVars_) return QStringLiteral("");
    const QString value = flashVars_->value(name);
    // A null text counts as empty too and leaves here as an empty one that is not null.
    return value.isEmpty() ? QStringLiteral("") : value;
}

qint32 FlashVarsModel::getVarInt(const QString& name) const {
    const QString text = getVarString(name);
    if (text.isEmpty()) return 0;
    return loose::toInt32(loose::textToNumber(text));
}

}  // namespace caldmere
