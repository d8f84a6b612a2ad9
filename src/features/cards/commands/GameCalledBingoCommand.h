#pragma once
// "bingo-called": a player of the room won a bingo. Others' bingos play the winner sound of their
// rank; a player without cards sees the round move to its with-bingos form; a player with cards
// is warned when few bingos are left.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/events/AMQPEvent.h"

#include <optional>

namespace caldmere {

class GameCalledBingoCommand : public AbstractCommand {
public:
    // The winner sound of a rank.
    static QString soundForRank(qint32 rank);
    // The bingos left worth a warning after this one, or none: for `called` bingos called and
    // `left` left as the latest status counted them.
    static std::optional<qint32> urgency(qint32 called, qint32 left);
    void execute() override;

private:
    InjectEvent<AMQPEvent> event;
    Inject<IGameRoomModel> gameRoomModel;
};

}  // namespace caldmere
