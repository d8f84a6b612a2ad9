#pragma once
// A ranked list of a round's winners: five places shown with their rewards, each replaced by the
// player who wins it. Announced as WINNER_MODEL.

#include "core/models/AbstractModel.h"
#include "core/models/Collection.h"

namespace caldmere {

// One row: a place's reward or the player who won it.
struct WinnerListVO {
    static inline const QString PLAYER = QStringLiteral("player");
    static inline const QString REWARD = QStringLiteral("reward");
    QString type;
    qint32 rank = 0;
    QString name;
    QString fbId;
    QString avatarId;
    bool useAvatar = false;
    qint32 coins = 0;
    qint32 tokens = 0;
};

using WinnerListCollection = Collection<std::shared_ptr<WinnerListVO>>;

class IWinnerModel : public virtual IBingoModel {
public:
    virtual WinnerListCollection& dataProvider() = 0;
};

}  // namespace caldmere
