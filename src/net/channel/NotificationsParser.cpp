/*
 * Builds the typed record of a server message by looking its type up in a fixed map of maker
 * functions. The map is also the list of types that get through: NotificationReceivedCommand drops
 * a message for which parse() returns null, so a new message type needs a row here before that
 * command sends it on.
 */
#include "net/channel/NotificationsParser.h"

#include "core/events/AMQPEvent.h"
#include "core/records/AchievementReceivedDTO.h"
#include "core/records/BillboardDisplayDTO.h"
#include "core/records/BingoCalledDTO.h"
#include "core/records/GameChatDTO.h"
#include "core/records/GameNumberCalledDTO.h"
#include "core/records/LevelUpDTO.h"
#include "core/records/NewInboxMessageDTO.h"
#include "core/records/StatusDTO.h"
#include "core/records/TournamentStatusDTO.h"
#include "core/records/UserBoughtCardsDTO.h"
#include "core/records/UserFinishedTournamentDTO.h"
#include "core/records/UserReceivedCardsDTO.h"
#include "core/records/UserUsedNormalPowerUpDTO.h"

#include <map>

namespace caldmere {

namespace {

using Maker = std::shared_ptr<DTO> (*)(const Json&);

// Gives every record class the same signature, so that one plain function pointer type can hold
// them all in the table.
template <class R>
std::shared_ptr<DTO> make(const Json& data) {
    return makeDTO<R>(data);
}

// The achievement is the message's "achievement" member, beside its award and user.
std::shared_ptr<DTO> makeAchievement(const Json& data) { return AchievementReceivedDTO::fromMessage(data); }
// The message's data wraps the billboard under "billboard".
std::shared_ptr<DTO> makeBillboard(const Json& data) { return BillboardDisplayDTO::fromWrapper(data); }

// Built on the first call and then shared; returning a reference to the one map is what lets
// parse() compare iterators from two separate calls.
const std::map<QString, Maker>& table() {
    static const std::map<QString, Maker> makers{
        {AMQPEvent::ACHIEVEMENT_RECEIVED, &makeAchievement},
        {AMQPEvent::BINGO_CALLED, &make<BingoCalledDTO>},
        {AMQPEvent::GAME_CHAT, &make<GameChatDTO>},
        {AMQPEvent::GAME_NUMBER_CALLED, &make<GameNumberCalledDTO>},
        {AMQPEvent::USER_LEVELED_UP, &make<LevelUpDTO>},
        {AMQPEvent::USER_RECEIVED_CARDS, &make<UserReceivedCardsDTO>},
        {AMQPEvent::NEW_INBOX_MESSAGE, &make<NewInboxMessageDTO>},
        {AMQPEvent::USER_BOUGHT_CARDS, &make<UserBoughtCardsDTO>},
        {AMQPEvent::USER_USED_NORMAL_POWER_UP, &make<UserUsedNormalPowerUpDTO>},
        {AMQPEvent::GAME_STATUS, &make<StatusDTO>},
        {AMQPEvent::DISPLAY_BILLBOARD, &makeBillboard},
        {AMQPEvent::TOURNAMENT_STATUS, &make<TournamentStatusDTO>},
        {AMQPEvent::USER_FINISHED_TOURNAMENT, &make<UserFinishedTournamentDTO>},
        {AMQPEvent::PING_RECEIVED, &make<AbstractDTO>},
    };
    return makers;
}

}  // namespace

std::shared_ptr<DTO> NotificationsParser::parse(const QString& type, const Json& data) {
    const auto found = table().find(type);
    if (found == table().end()) return nullptr;
    // A message without data arrives here as a null Json, so every maker in the table has to cope
    // with one.
    return found->second(data);
}

}  // namespace caldmere
