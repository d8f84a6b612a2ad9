#pragma once
// One reel of the slot machine: the strip of symbols that can appear on it.

#include "core/records/SlotSymbolDTO.h"

namespace caldmere {

class SlotReelDTO : public AbstractDTO, public Bindable {
public:
    QString name;
    qint32 visibleRows = 0;  // as sent; the machine always shows three
    RecordList<SlotSymbolDTO> symbols;

    CALDMERE_FIELDS(SlotReelDTO, AbstractDTO, CALDMERE_FIELD(SlotReelDTO, name),
                    CALDMERE_FIELD(SlotReelDTO, visibleRows), ::caldmere::recordList("symbols", &SlotReelDTO::symbols))

protected:
    void setData(const Json& source) override {
        AbstractDTO::setData(source);
        if (const Json* strip = jsonread::present(source, "symbols"))
            symbols = recordsFromEntries<SlotSymbolDTO>(*strip);
    }
};

}  // namespace caldmere
