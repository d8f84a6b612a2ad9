#pragma once
// The slot machine being played. Writable properties send a binding notice when a write changes
// them. Announced as SLOTS_GAME_ROOM_MODEL.

#include "core/models/AbstractModel.h"

#include <memory>
#include <vector>

namespace caldmere {

class GameRoomVO;
class SlotMachineDTO;
class SlotReelDTO;
class SlotSymbolDTO;
class SpinResultDTO;
class TournamentDTO;

class ISlotsGameModel : public virtual IBingoModel {
public:
    // One list per reel, left to right, each from the top row down.
    using SymbolGrid = std::vector<std::vector<std::shared_ptr<SlotSymbolDTO>>>;

    // The symbols on show, as the machine record or the last spin gives them.
    virtual SymbolGrid currentState() const = 0;
    virtual void setCurrentState(SymbolGrid symbols) = 0;
    // The bet chosen; the smallest bet after loading.
    virtual quint32 currentBetAmount() const = 0;
    virtual void setCurrentBetAmount(quint32 bet) = 0;
    // The machine room's id.
    virtual qint32 id() const = 0;
    // The machine's real id.
    virtual qint32 gameTitleId() const = 0;
    virtual QString name() const = 0;
    virtual std::vector<std::shared_ptr<SlotSymbolDTO>> symbols() const = 0;
    // Each of the room's bets in ascending order, times the number of pay lines.
    virtual std::vector<qint32> bets() const = 0;
    // The number of pay lines.
    virtual qint32 lines() const = 0;
    virtual std::shared_ptr<SlotMachineDTO> machine() const = 0;
    virtual std::vector<std::shared_ptr<SlotReelDTO>> reels() const = 0;
    // The last spin's result.
    virtual std::shared_ptr<SpinResultDTO> spinResult() const = 0;
    virtual void setSpinResult(const std::shared_ptr<SpinResultDTO>& result) = 0;
    virtual bool isAutoSpinRunning() const = 0;
    virtual void setIsAutoSpinRunning(bool running) = 0;
    // The room's default bet times the number of pay lines.
    virtual qint32 defaultBet() const = 0;
    // The room's big-win threshold.
    virtual qint32 slotBigWinRate() const = 0;
    // The room's chat channel.
    virtual QString chatRoom() const = 0;
    // Free spins left; a negative write stores 0.
    virtual qint32 freeSpinAmount() const = 0;
    virtual void setFreeSpinAmount(qint32 spins) = 0;
    // The reels (0 to 2) held for the next spin; an empty list stands for none.
    virtual std::vector<qint32> heldReels() const = 0;
    virtual void setHeldReels(std::vector<qint32> reels) = 0;
    // The bet may not change now.
    virtual bool preventBetUpdate() const = 0;
    virtual void setPreventBetUpdate(bool prevent) = 0;
    // The machine's tournament, if any.
    virtual std::shared_ptr<TournamentDTO> tournament() const = 0;

    // Bet 0, no free spins, auto-spin off, no held reels, no spin result, bet changes allowed, no
    // tournament.
    virtual void reset() = 0;
    // Loads the machine from the room record, then announces.
    virtual void parseGameRoomVO(const std::shared_ptr<GameRoomVO>& room) = 0;
};

}  // namespace caldmere
