/*
 * Reacts to a bingo won in the room, first with a sound and then, outside race rooms, according to
 * the player's round state. A player without cards may cause a state change, and one with cards
 * may get an urgency event. The counts behind that warning come from the room model, not from the
 * event.
 */
#include "features/cards/commands/GameCalledBingoCommand.h"

#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/ISoundPlayer.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/records/BingoCalledDTO.h"
#include "core/records/UserDTO.h"
#include "core/util/Model.h"

#include <cmath>

namespace caldmere {

QString GameCalledBingoCommand::soundForRank(qint32 rank) {
    switch (rank) {
        case 1:
            return SoundConst::FIRST_PLACE_BINGO;
        case 2:
            return SoundConst::SECOND_PLACE_BINGO;
        case 3:
            return SoundConst::THIRD_PLACE_BINGO;
        default:
            // Any rank outside 1 to 3 lands here, 0 and negative values included.
            return SoundConst::RUNNER_UP_BINGOS;
    }
}

std::optional<qint32> GameCalledBingoCommand::urgency(qint32 called, qint32 left) {
    // The sum is widened so two large counts cannot overflow. With 7 called and 5 left the total
    // is 12, the threshold is ceil(3.6) + 1 = 5, and the remaining 4 is returned. With 6 called
    // and 6 left the remaining 5 is not below 5, so there is no warning.
    const qint64 total = qint64(called) + left;
    if (total < 2) return std::nullopt;
    const qint64 remaining = qint64(left) - 1;
    const double threshold = std::ceil(double(total) * 0.3) + 1;
    if (double(remaining) < threshold) return static_cast<qint32>(remaining);
    return std::nullopt;
}

void GameCalledBingoCommand::execute() {
    AbstractCommand::execute();
    const auto held = event ? recordIn<BingoCalledDTO>(event->data()) : nullptr;
    if (!held) return;
    const BingoCalledDTO& bingo = *held;
    const QString winner = bingo.userDTO ? bingo.userDTO->id : QString();
    // The player's own bingo has its sound on the card.
    if (winner != Model::userId()) SoundSingleton::instance().effectPlayer->play(soundForRank(bingo.rank));
    if (gameRoomModel->isRace()) return;
    // The state is read once, so the check for a player with cards still sees the state from
    // before the change dispatched below.
    const QString state = currentState();
    if (state == BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_NO_BINGOS)
        dispatchStateChange(BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS);
    if (state != BingoStateEvent::ROUND_RUNNING_WITH_CARDS) return;
    if (const auto left = urgency(gameRoomModel->bingosCalled(), gameRoomModel->bingosLeft()))
        dispatch(std::make_shared<BGameEvent>(BGameEvent::BINGOS_LEFT_URGENCY, *left));
}

}  // namespace caldmere
