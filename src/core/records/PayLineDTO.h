#pragma once
// The line on which a slot win was made, with its shape derived from the rows it passes.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class PayLineDTO : public AbstractDTO, public Bindable {
public:
    static inline const QString TOP = QStringLiteral("top");
    static inline const QString CENTER = QStringLiteral("center");
    static inline const QString BOTTOM = QStringLiteral("bottom");
    static inline const QString DIAGONAL = QStringLiteral("diagonal");
    static inline const QString ANTIDIAGONAL = QStringLiteral("antidiagonal");

    JsonList positions;  // the row of the line on each reel, reel 0 first
    QString type;

    CALDMERE_FIELDS(PayLineDTO, AbstractDTO, CALDMERE_FIELD(PayLineDTO, positions), CALDMERE_FIELD(PayLineDTO, type))

protected:
    void setData(const Json& source) override;
};

}  // namespace caldmere
