#pragma once
// The one tournament of the room or slot machine the player is in: the state, time and pots of the
// last status, and the leaderboard, in full and as the three rows the panels show.

#include "core/contracts/ITournamentModel.h"

namespace caldmere {

class TournamentModel : public AbstractModel, public ITournamentModel {
public:
    static constexpr int LEADERBOARD_VISIBLE_PLACES = 3;

    QString updateEventConstant() const override { return ModelUpdateEvent::TOURNAMENT_LEADERBOARD_MODEL; }

    QString state() const override { return state_; }
    void setState(const QString& state) override;
    bool isInitialized() const override { return isInitialized_; }
    void setIsInitialized(bool initialized) override;
    qint32 timeLeft() const override { return timeLeft_; }
    void setTimeLeft(qint32 seconds) override { timeLeft_ = seconds; }
    qint32 coinsPot() const override { return coinsPot_; }
    void setCoinsPot(qint32 coins) override { coinsPot_ = coins; }
    qint32 tokensPot() const override { return tokensPot_; }
    void setTokensPot(qint32 tokens) override { tokensPot_ = tokens; }
    std::vector<std::shared_ptr<TournamentPlayerDTO>> leaderboard() const override { return shortLeaderboard_; }

    void addPlayers(const Json& players) override;
    // A player already on the board (same id) is updated in place, so each id has one row.
    void addPlayer(const std::shared_ptr<TournamentPlayerDTO>& player) override;
    void updatePointsFor(const QString& playerId, double points) override;
    void refreshLeaderboard() override;
    void reset() override;

    const std::vector<std::shared_ptr<TournamentPlayerDTO>>& fullLeaderboard() const { return fullLeaderboard_; }

private:
    void clearLeaderboards();

    QString state_;
    bool isInitialized_ = false;
    qint32 timeLeft_ = 0;
    qint32 coinsPot_ = 0;
    qint32 tokensPot_ = 0;
    std::vector<std::shared_ptr<TournamentPlayerDTO>> fullLeaderboard_;
    std::vector<std::shared_ptr<TournamentPlayerDTO>> shortLeaderboard_;
};

}  // namespace caldmere
