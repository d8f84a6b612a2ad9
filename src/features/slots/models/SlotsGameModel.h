#pragma once
// The slot machine the player has open, shared by the spin cycle, the host view, the screen and the
// bet selector. A join fills it from the city record twice (the lobby's, then the server's); leaving
// the room clears only the play state.

#include "core/contracts/ISlotsGameModel.h"
#include "core/models/AbstractModel.h"

namespace caldmere {

class SlotsGameModel : public AbstractModel, public ISlotsGameModel {
public:
    QString updateEventConstant() const override { return ModelUpdateEvent::SLOTS_GAME_ROOM_MODEL; }

    SymbolGrid currentState() const override { return currentState_; }
    void setCurrentState(SymbolGrid symbols) override;
    quint32 currentBetAmount() const override { return currentBetAmount_; }
    void setCurrentBetAmount(quint32 bet) override;
    qint32 id() const override { return id_; }
    qint32 gameTitleId() const override { return gameTitleId_; }
    QString name() const override { return name_; }
    std::vector<std::shared_ptr<SlotSymbolDTO>> symbols() const override { return symbols_; }
    std::vector<qint32> bets() const override { return bets_; }
    qint32 lines() const override { return lines_; }
    std::shared_ptr<SlotMachineDTO> machine() const override { return machine_; }
    std::vector<std::shared_ptr<SlotReelDTO>> reels() const override { return reels_; }
    std::shared_ptr<SpinResultDTO> spinResult() const override { return spinResult_; }
    void setSpinResult(const std::shared_ptr<SpinResultDTO>& result) override;
    bool isAutoSpinRunning() const override { return isAutoSpinRunning_; }
    void setIsAutoSpinRunning(bool running) override;
    qint32 defaultBet() const override { return defaultBet_; }
    qint32 slotBigWinRate() const override { return slotBigWinRate_; }
    QString chatRoom() const override { return chatRoom_; }
    qint32 freeSpinAmount() const override { return freeSpinAmount_; }
    void setFreeSpinAmount(qint32 spins) override;
    std::vector<qint32> heldReels() const override { return heldReels_; }
    void setHeldReels(std::vector<qint32> reels) override;
    bool preventBetUpdate() const override { return preventBetUpdate_; }
    void setPreventBetUpdate(bool prevent) override;
    std::shared_ptr<TournamentDTO> tournament() const override { return tournament_; }

    void reset() override;
    void parseGameRoomVO(const std::shared_ptr<GameRoomVO>& room) override;

    // Gives every blank symbol of the machine, in its symbol list and on each reel's strip, the one
    // blank name, so that all blanks draw alike.
    static void normaliseBlanks(SlotMachineDTO& machine);

private:
    SymbolGrid currentState_;
    quint32 currentBetAmount_ = 0;
    qint32 id_ = 0;
    qint32 gameTitleId_ = 0;
    QString name_;
    std::vector<std::shared_ptr<SlotSymbolDTO>> symbols_;
    std::vector<qint32> bets_;
    qint32 lines_ = 0;
    std::shared_ptr<SlotMachineDTO> machine_;
    std::vector<std::shared_ptr<SlotReelDTO>> reels_;
    std::shared_ptr<SpinResultDTO> spinResult_;
    bool isAutoSpinRunning_ = false;
    qint32 defaultBet_ = 0;
    qint32 slotBigWinRate_ = 0;
    QString chatRoom_;
    qint32 freeSpinAmount_ = 0;
    std::vector<qint32> heldReels_;
    bool preventBetUpdate_ = false;
    std::shared_ptr<TournamentDTO> tournament_;
};

}  // namespace caldmere
