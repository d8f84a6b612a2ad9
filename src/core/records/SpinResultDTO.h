#pragma once
// The outcome of one slot spin, with the free spins it won queued in the order they are played.

#include "core/records/SlotSymbolDTO.h"
#include "core/records/WinningLineDTO.h"

namespace caldmere {

class UserVO;

class SpinResultDTO : public AbstractDTO, public Bindable {
public:
    RecordGrid<SlotSymbolDTO> slotMachineState;
    JsonList heldReels;  // numbers of the reels that stayed still
    RecordList<WinningLineDTO> winningLines;
    qint32 totalCoinReward = 0;
    // The player after the spin: never read from the spin object, set by the spin command.
    std::shared_ptr<UserVO> updatedUser;
    RecordList<SpinResultDTO> freeSpinsQueue;  // absent when the spin won none
    qint32 currentSpinCoinReward = 0;

    CALDMERE_FIELDS(SpinResultDTO, AbstractDTO,
                    ::caldmere::recordGrid("slotMachineState", &SpinResultDTO::slotMachineState),
                    CALDMERE_FIELD(SpinResultDTO, heldReels),
                    ::caldmere::recordList("winningLines", &SpinResultDTO::winningLines),
                    CALDMERE_FIELD(SpinResultDTO, totalCoinReward),
                    ::caldmere::recordList("freeSpinsQueue", &SpinResultDTO::freeSpinsQueue),
                    CALDMERE_FIELD(SpinResultDTO, currentSpinCoinReward))

    // The spin command counts the coins of the free spins as they are played, and empties the
    // queue as it takes them.
    void setTotalCoinReward(qint32 value) { writeBindable(totalCoinReward, value, QStringLiteral("totalCoinReward")); }
    void setFreeSpinsQueue(RecordList<SpinResultDTO> queue) {
        writeBindable(freeSpinsQueue, queue, QStringLiteral("freeSpinsQueue"));
    }
    void setUpdatedUser(std::shared_ptr<UserVO> user) {
        writeBindable(updatedUser, user, QStringLiteral("updatedUser"));
    }

protected:
    void setData(const Json& source) override;
};

}  // namespace caldmere
