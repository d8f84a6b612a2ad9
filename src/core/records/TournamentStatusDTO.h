#pragma once
// A status report of a running tournament (the broadcast message "tournament-status").

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class TournamentStatusDTO : public AbstractDTO, public Bindable {
public:
    static inline const QString RUNNING_STATE = QStringLiteral("running");
    static inline const QString COUNTDOWN_STATE = QStringLiteral("countdown");
    static inline const QString SUMMATION_STATE = QStringLiteral("summation");
    static inline const QString STARTING_STATE = QStringLiteral("starting");

    QString state;         // from `round`
    qint32 timeLeft = 0;   // seconds, from `round`
    double coinsPot = 0;   // plus the coins of every prize
    Json rewards;          // the prizes, each with `coins` and `tokens`
    Json leaderboardDiff;  // `newUsers` and `pointChanges`
    JsonList newPlayers;   // in the form of the leaderboard's players
    Json pointChanges;     // new point totals by player id
    double tokensPot = 0;  // plus the tokens of every prize

    CALDMERE_FIELDS(TournamentStatusDTO, AbstractDTO, CALDMERE_FIELD(TournamentStatusDTO, state),
                    CALDMERE_FIELD(TournamentStatusDTO, timeLeft), CALDMERE_FIELD(TournamentStatusDTO, coinsPot),
                    CALDMERE_FIELD(TournamentStatusDTO, rewards), CALDMERE_FIELD(TournamentStatusDTO, leaderboardDiff),
                    CALDMERE_FIELD(TournamentStatusDTO, newPlayers), CALDMERE_FIELD(TournamentStatusDTO, pointChanges),
                    CALDMERE_FIELD(TournamentStatusDTO, tokensPot))

protected:
    void setData(const Json& source) override;
};

}  // namespace caldmere
