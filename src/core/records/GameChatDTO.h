#pragma once
// One chat line of a room, or of the classic slot machine's chat, where a line can also announce
// another player's big win.

#include "core/records/UserDTO.h"

namespace caldmere {

class GameChatDTO : public AbstractDTO {
public:
    static inline const QString TYPE_CLASSIC_SLOTS_BIG_WIN = QStringLiteral("classicSlotsBigWin");

    std::shared_ptr<UserDTO> userDTO;
    QString message;
    qint32 publisherId = 0;  // 0: a line for every publisher
    QString type;
    QString winnerId;

    bool isClassicSlotsBigWinMessage() const { return type == TYPE_CLASSIC_SLOTS_BIG_WIN; }

    CALDMERE_FIELDS(GameChatDTO, AbstractDTO, nested("user", &GameChatDTO::userDTO),
                    CALDMERE_FIELD(GameChatDTO, message), CALDMERE_FIELD(GameChatDTO, publisherId),
                    CALDMERE_FIELD(GameChatDTO, type), CALDMERE_FIELD(GameChatDTO, winnerId))
};

}  // namespace caldmere
