#pragma once
// One row of the race mode's room list: a room of a race city. A plain row, not a context model:
// it keeps the empty update type and announces nothing.

#include "core/models/AbstractModel.h"
#include "core/records/Json.h"

namespace caldmere {

class RaceRoomModel : public AbstractModel {
public:
    // Fills the row from its city record and its room record.
    RaceRoomModel& parse(const Json& city, const Json& room);

    QString roomId() const { return roomId_; }
    qint32 usersNumber() const { return usersNumber_; }
    QString name() const { return name_; }
    qint32 cardsAmount() const { return cardsAmount_; }
    qint32 maxUsers() const { return maxUsers_; }
    // "long" or another length; unset when the city names none.
    QString gameLength() const { return gameLength_; }
    qint32 costPerGame() const { return costPerGame_; }
    QString cityId() const { return cityId_; }
    QString cityName() const { return cityName_; }
    // Never filled.
    const Json& targetableUsers() const { return targetableUsers_; }
    bool isLongLength() const { return gameLength_ == QLatin1String("long"); }
    bool isFull() const { return usersNumber_ == maxUsers_; }

private:
    QString roomId_;
    qint32 usersNumber_ = 0;
    QString name_;
    qint32 cardsAmount_ = 0;
    qint32 maxUsers_ = 0;
    QString gameLength_;
    qint32 costPerGame_ = 0;
    QString cityId_;
    QString cityName_;
    Json targetableUsers_;
};

}  // namespace caldmere
