/*
 * Holds one effect of a slot symbol and tells by its type number whether it is a free spin.
 */
#pragma once
// One effect of a slot symbol: what it does besides paying.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class SymbolEffectDTO : public AbstractDTO, public Bindable {
public:
    static constexpr qint32 WILD_TYPE = 1;
    static constexpr qint32 X_2_TYPE = 2;
    static constexpr qint32 FREE_SPIN_TYPE = 3;
    static constexpr qint32 HOLD_TYPE = 4;

    qint32 id = 0;
    QString name;
    // Compared with the constants above; the default 0 equals none of them, so an unfilled effect
    // is no free spin.
    qint32 type = 0;
    qint32 value = 0;

    CALDMERE_FIELDS(SymbolEffectDTO, AbstractDTO, CALDMERE_FIELD(SymbolEffectDTO, id),
                    CALDMERE_FIELD(SymbolEffectDTO, name), CALDMERE_FIELD(SymbolEffectDTO, type),
                    CALDMERE_FIELD(SymbolEffectDTO, value))

    bool isFreeSpin() const { return type == FREE_SPIN_TYPE; }
};

}  // namespace caldmere
