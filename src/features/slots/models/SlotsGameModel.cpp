/*
 * Holds the state of the open slot machine and tells listeners when it changes. A city record
 * fills machine, reels, symbols and bets in one pass that ends in a single model update, while the
 * setters report one property each during play. Most setters stay silent when the value is the one
 * already held. The symbol and reel records are shared with the city record, so renaming blanks
 * shows there too.
 */
#include "features/slots/models/SlotsGameModel.h"

#include "core/records/GameRoomVO.h"
#include "core/records/JsonRead.h"
#include "core/records/SlotMachineDTO.h"
#include "core/records/SpinResultDTO.h"
#include "core/records/TournamentDTO.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace caldmere {

namespace {
template <class T>
std::vector<std::shared_ptr<T>> listOf(const RecordList<T>& list) {
    // A missing list becomes an empty one, so callers can loop without a null check. Only the
    // pointers are copied.
    return list ? *list : std::vector<std::shared_ptr<T>>();
}

void nameBlanks(const RecordList<SlotSymbolDTO>& symbols) {
    if (!symbols) return;
    for (const auto& symbol : *symbols)
        if (symbol && symbol->isBlank()) symbol->setName(SlotSymbolDTO::BLANK_NAME);
}
}  // namespace

void SlotsGameModel::normaliseBlanks(SlotMachineDTO& machine) {
    nameBlanks(machine.symbols);
    if (machine.reels)
        for (const auto& reel : *machine.reels)
            if (reel) nameBlanks(reel->symbols);
}

void SlotsGameModel::setCurrentState(SymbolGrid symbols) {
    // No comparison with the old grid: setting an equal one still notifies.
    currentState_ = std::move(symbols);
    dispatchPropertyChange(QStringLiteral("currentState"), {}, {}, false);
}

void SlotsGameModel::setCurrentBetAmount(quint32 bet) {
    if (bet == currentBetAmount_) return;
    const quint32 old = currentBetAmount_;
    currentBetAmount_ = bet;
    dispatchPropertyChange(QStringLiteral("currentBetAmount"), old, bet, false);
}

void SlotsGameModel::setSpinResult(const std::shared_ptr<SpinResultDTO>& result) {
    // Compares pointers, not contents: a new record with the same outcome still notifies.
    if (result == spinResult_) return;
    spinResult_ = result;
    dispatchPropertyChange(QStringLiteral("spinResult"), {}, {}, false);
}

void SlotsGameModel::setIsAutoSpinRunning(bool running) {
    if (running == isAutoSpinRunning_) return;
    isAutoSpinRunning_ = running;
    dispatchPropertyChange(QStringLiteral("isAutoSpinRunning"), !running, running, false);
}

void SlotsGameModel::setFreeSpinAmount(qint32 spins) {
    // Clamped before the comparison, so -1 while the amount is 0 changes nothing and sends no
    // event.
    spins = std::max(spins, 0);
    if (spins == freeSpinAmount_) return;
    const qint32 old = freeSpinAmount_;
    freeSpinAmount_ = spins;
    dispatchPropertyChange(QStringLiteral("freeSpinAmount"), old, spins, false);
}

void SlotsGameModel::setHeldReels(std::vector<qint32> reels) {
    if (reels == heldReels_) return;
    heldReels_ = std::move(reels);
    dispatchPropertyChange(QStringLiteral("heldReels"), {}, {}, false);
}

void SlotsGameModel::setPreventBetUpdate(bool prevent) {
    if (prevent == preventBetUpdate_) return;
    preventBetUpdate_ = prevent;
    dispatchPropertyChange(QStringLiteral("preventBetUpdate"), !prevent, prevent, false);
}

// Writes the fields directly, so no listener hears of it. The machine, its bets and the last
// symbol grid stay.
void SlotsGameModel::reset() {
    currentBetAmount_ = 0;
    freeSpinAmount_ = 0;
    isAutoSpinRunning_ = false;
    heldReels_.clear();
    spinResult_.reset();
    preventBetUpdate_ = false;
    tournament_.reset();
}

void SlotsGameModel::parseGameRoomVO(const std::shared_ptr<GameRoomVO>& room) {
    if (!room) return;
    id_ = room->id;
    gameTitleId_ = room->realId;
    name_ = room->displayName;
    slotBigWinRate_ = room->slotBigWinRate;
    chatRoom_ = room->chatRoom;
    tournament_ = room->tournamentDTO;

    machine_ = room->slotMachineDTO;
    // Must come before the lists are copied out of the machine only in the sense of reading order:
    // the symbols are shared, so both see the blank name.
    if (machine_) normaliseBlanks(*machine_);
    reels_ = machine_ ? listOf(machine_->reels) : std::vector<std::shared_ptr<SlotReelDTO>>();
    currentState_ = machine_ && machine_->currentState ? *machine_->currentState : SymbolGrid();
    symbols_ = machine_ ? listOf(machine_->symbols) : std::vector<std::shared_ptr<SlotSymbolDTO>>();
    // The lines first: every bet covers all of them.
    lines_ = machine_ && machine_->payLines.items.is_array() ? qint32(machine_->payLines.items.size()) : 0;

    // The city's own list is left sorted as well.
    Json& perLine = room->bets.items;
    if (perLine.is_array())
        std::stable_sort(perLine.begin(), perLine.end(),
                         [](const Json& a, const Json& b) { return loose::toNumber(a) < loose::toNumber(b); });
    // A total that a 32-bit bet cannot hold is no bet the player can make: it is left out, and such a
    // default counts as none.
    const auto total = [this](qint32 perLineBet) -> std::optional<qint32> {
        // Multiplied in 64 bits so the range check sees the true product: 100,000,000 per line on
        // 25 lines is 2,500,000,000, above 2,147,483,647, and is left out.
        const qint64 product = qint64(perLineBet) * lines_;
        if (product < std::numeric_limits<qint32>::min() || product > std::numeric_limits<qint32>::max())
            return std::nullopt;
        return qint32(product);
    };
    bets_.clear();
    if (perLine.is_array())
        for (const Json& bet : perLine)
            if (const auto amount = total(loose::toInt32(loose::toNumber(bet)))) bets_.push_back(*amount);
    // Per-line bets 5, 1, 2 on 20 lines give totals 20, 40, 100, and the bet starts at 20. Each
    // parse sets it again, replacing a bet chosen since the last one; a negative first total
    // counts as 0.
    currentBetAmount_ = bets_.empty() ? 0 : quint32(std::max(bets_.front(), 0));
    defaultBet_ = total(room->defaultBet).value_or(0);
    dispatchModelUpdated();
}

}  // namespace caldmere
