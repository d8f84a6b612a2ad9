#pragma once
// One player's account as the server keeps it.

#include "devserver/lib/Json.h"

namespace caldmere::devserver {

struct Account {
    enum class Kind { Guest, Facebook };

    qint64 id = 0;
    Kind kind = Kind::Guest;
    QString name;
    int avatarId = 1;    // 1 to 18, the built-in avatars
    QString facebookId;  // empty for guests
    int coins = 0;
    int tokens = 0;
    int keys = 0;
    int xp = 0;
    int bingos = 0;
    QString email;  // empty until the player gives one
    bool completedTutorial = false;
    bool completedSlotsTutorial = false;
    bool effectsMuted = false;
    bool musicMuted = false;
    bool voiceMuted = false;
    qint64 bonusDueAt = 0;  // when the next daily bonus may be paid, ms since 1970
    int logins = 0;
    Json powerUps = Json::object();  // count by power-up kind, written as text
    qint64 createdAt = 0;

    QString idText() const { return QString::number(id); }
};

}  // namespace caldmere::devserver
