#pragma once
// The slot machine's tournament. Announced as TOURNAMENT_LEADERBOARD_MODEL.

#include "core/models/AbstractModel.h"
#include "core/records/Json.h"

#include <memory>
#include <vector>

namespace caldmere {

class TournamentPlayerDTO;

class ITournamentModel : public virtual IBingoModel {
public:
    // A change to "starting" empties the leaderboard.
    virtual QString state() const = 0;
    virtual void setState(const QString& state) = 0;
    // The tournament data is loaded; writing true empties the leaderboard.
    virtual bool isInitialized() const = 0;
    virtual void setIsInitialized(bool initialized) = 0;
    // Seconds left.
    virtual qint32 timeLeft() const = 0;
    virtual void setTimeLeft(qint32 seconds) = 0;
    virtual qint32 coinsPot() const = 0;
    virtual void setCoinsPot(qint32 coins) = 0;
    virtual qint32 tokensPot() const = 0;
    virtual void setTokensPot(qint32 tokens) = 0;
    // The first 3 places; the player in third place, with the real place, when outside them.
    virtual std::vector<std::shared_ptr<TournamentPlayerDTO>> leaderboard() const = 0;

    // An entry for each player record.
    virtual void addPlayers(const Json& players) = 0;
    // One entry of the full leaderboard.
    virtual void addPlayer(const std::shared_ptr<TournamentPlayerDTO>& player) = 0;
    // Sets the points of that player, when present.
    virtual void updatePointsFor(const QString& playerId, double points) = 0;
    // Sorts the full leaderboard by points, highest first, numbers the first 3 places and
    // rebuilds the short leaderboard.
    virtual void refreshLeaderboard() = 0;
    // Empties both leaderboards and clears isInitialized.
    virtual void reset() = 0;
};

}  // namespace caldmere
