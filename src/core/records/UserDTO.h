#pragma once
// A player as the server describes one: the login result's user, a purchase reply's user, the
// winner of a bingo, the author of a chat line, an entry of a room's winner list.

#include "core/records/Record.h"

namespace caldmere {

class UserDTO : public AbstractDTO {
public:
    QString id;
    QString name;
    Json facebookId;
    Json qebId;
    Json zurvoId;
    // Twin keys: some server objects use the singular, some the plural.
    qint32 token = 0;
    qint32 tokens = 0;
    qint32 coin = 0;
    qint32 coins = 0;
    qint32 xp = 0;
    qint32 keys = 0;
    qint32 bingos = 0;
    qint32 avatarId = 0;
    QString avatarUrl;
    qint32 avatarTemplateId = 0;
    qint32 dailyTokenBonusRate = 0;
    QString splitKey;
    qint32 level = 0;
    bool online = false;
    bool canRequestGifts = false;
    QString displayName;
    bool isPlatinumSubscriber = false;

    // This user is the signed-in player: the ids compared as text, two absent ids as equal.
    bool isMe() const;

    CALDMERE_FIELDS(UserDTO, AbstractDTO, CALDMERE_FIELD(UserDTO, id), CALDMERE_FIELD(UserDTO, name),
                    CALDMERE_FIELD(UserDTO, facebookId), CALDMERE_FIELD(UserDTO, qebId),
                    CALDMERE_FIELD(UserDTO, zurvoId), CALDMERE_FIELD(UserDTO, token), CALDMERE_FIELD(UserDTO, tokens),
                    CALDMERE_FIELD(UserDTO, coin), CALDMERE_FIELD(UserDTO, coins), CALDMERE_FIELD(UserDTO, xp),
                    CALDMERE_FIELD(UserDTO, keys), CALDMERE_FIELD(UserDTO, bingos), CALDMERE_FIELD(UserDTO, avatarId),
                    CALDMERE_FIELD(UserDTO, avatarUrl), CALDMERE_FIELD(UserDTO, avatarTemplateId),
                    CALDMERE_FIELD(UserDTO, dailyTokenBonusRate), CALDMERE_FIELD(UserDTO, splitKey),
                    CALDMERE_FIELD(UserDTO, level), CALDMERE_FIELD(UserDTO, online),
                    CALDMERE_FIELD(UserDTO, canRequestGifts), CALDMERE_FIELD(UserDTO, displayName),
                    CALDMERE_FIELD(UserDTO, isPlatinumSubscriber))
};

}  // namespace caldmere
