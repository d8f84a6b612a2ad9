#pragma once
// One symbol of the slot machine.

#include "core/records/RecordList.h"
#include "core/records/SymbolEffectDTO.h"

namespace caldmere {

class SlotSymbolDTO : public AbstractDTO, public Bindable {
public:
    static inline const QString BLANK_NAME = QStringLiteral("Blank");

    QString name;
    RecordList<SymbolEffectDTO> effects;
    QString assetKey;
    QString imageUrl;

    CALDMERE_FIELDS(SlotSymbolDTO, AbstractDTO, CALDMERE_FIELD(SlotSymbolDTO, name),
                    ::caldmere::recordList("effects", &SlotSymbolDTO::effects), CALDMERE_FIELD(SlotSymbolDTO, assetKey),
                    CALDMERE_FIELD(SlotSymbolDTO, imageUrl))

    // Named "Blank", "Empty" or nothing, or without a picture.
    bool isBlank() const;
    bool isFreeSpin() const;

    // Blank symbols take the blank name before the machine is used.
    void setName(const QString& value) { writeBindable(name, value, QStringLiteral("name")); }
};

}  // namespace caldmere
