#pragma once
// One classic three-reel slot machine. Reels are numbered 0 to 2 from the left, rows 0 (top) to
// 2; a grid holds one list per reel, each from the top row down.

#include "core/records/SlotReelDTO.h"

namespace caldmere {

class SlotMachineDTO : public AbstractDTO, public Bindable {
public:
    QString name;  // a symbol's picture is named by the machine's name, "::" and the symbol's name
    RecordList<SlotSymbolDTO> symbols;
    JsonList payLines;  // as sent; their number is the number of lines every bet covers
    RecordList<SlotReelDTO> reels;
    RecordGrid<SlotSymbolDTO> currentState;
    QString key;                 // the room's key, set by the room
    QString backgroundImageUrl;  // from the room

    CALDMERE_FIELDS(SlotMachineDTO, AbstractDTO, CALDMERE_FIELD(SlotMachineDTO, name),
                    ::caldmere::recordList("symbols", &SlotMachineDTO::symbols),
                    CALDMERE_FIELD(SlotMachineDTO, payLines), ::caldmere::recordList("reels", &SlotMachineDTO::reels),
                    ::caldmere::recordGrid("currentState", &SlotMachineDTO::currentState),
                    CALDMERE_FIELD(SlotMachineDTO, key), CALDMERE_FIELD(SlotMachineDTO, backgroundImageUrl))

protected:
    void setData(const Json& source) override {
        AbstractDTO::setData(source);
        if (const Json* strips = jsonread::present(source, "reels")) reels = recordsFromEntries<SlotReelDTO>(*strips);
    }
};

}  // namespace caldmere
