#pragma once
// The tournaments of the slot machines: a machine whose row in slots.json has a "tournament" runs
// one from the first visit on, round after round (running, summation, countdown, starting), and
// reports it every second on the tournament's own channel. Its bots spin beside the players; a
// player's spins score the coins they win. The summation pays the leaders their prizes and tells
// each player who took part how it ended ("user-finished-tournament", with the place, the prizes
// and the player's record after them).

#include "devserver/lib/Json.h"
#include "devserver/lib/rooms/Rooms.h"

#include <map>
#include <memory>

namespace caldmere::devserver {

class DevServer;

class SlotTournaments {
public:
    explicit SlotTournaments(DevServer& server) : server_(server) {}

    // The tournament record of a slot city ({id, channel}); null for a machine without one.
    Json record(qint64 cityId) const;
    // The player opened the machine: its tournament starts if it was idle, and the player joins.
    void join(qint64 cityId, const QString& playerId, const QString& name, const QString& avatarUrl);
    // A spin of the player on the machine won coins; it scores while the tournament runs.
    void score(qint64 cityId, const QString& playerId, qint64 coins);
    // The tournament of that id, if one runs.
    const Tournament* find(const QString& tournamentId) const;

private:
    struct Bot {
        QString id;
        QString name;
        QString avatarUrl;
    };
    struct Machine {
        qint64 cityId = 0;
        Json rules;
        Tournament tournament;
        std::vector<Bot> bots;
    };

    const Json* rulesOf(qint64 cityId) const;
    Machine& start(qint64 cityId);
    void enter(Machine& machine, const QString& state);
    void tick(Machine& machine);
    void botsSpin(Machine& machine);
    void pay(Machine& machine);
    void add(Machine& machine, const QString& id, const QString& name, const QString& avatarUrl);
    qint64 phaseMs(const Machine& machine, const QString& state) const;

    DevServer& server_;
    std::map<qint64, std::unique_ptr<Machine>> machines_;  // by city id
};

}  // namespace caldmere::devserver
