#pragma once
// What the services share about players: the user record as the client reads it, the daily bonus
// rule, and the account a new player starts with.

#include "devserver/lib/Account.h"

#include <vector>

namespace caldmere::devserver {

class CallContext;
class DevServer;
struct GameData;
struct Level;

// How long after its last heartbeat a player still counts as online.
inline constexpr qint64 OnlineWindowMs = 10 * 60 * 1000;

// The whole user record. The client zeroes what a record leaves out, so every key it reads is here,
// with the twin spellings of balances. Keys whose mere presence means something to the client (the
// partner networks' ids) are left out.
Json userRecord(CallContext& context, const Account& account);
// The same outside a call, for messages the server sends by itself.
Json userRecord(DevServer& server, const Account& account);

// The address of one of the 18 built-in avatars: 1 to 9 "avatar_m1" to "avatar_m9", 10 to 18
// "avatar_w1" to "avatar_w9".
QString avatarPicture(int avatarId);

// A fresh account with the starting balances; its first daily bonus is due at once.
Account newAccount(const GameData& data, qint64 now);

// The daily prize game's paid spin: the first package of the payment group "dpg", or null.
Json prizeSpinPackage(const GameData& data);
bool isPrizeSpin(const GameData& data, const Json& package);

// Pays into the account the award of every level that its experience has reached since xpBefore (the
// caller saves it) and gives those levels, lowest first.
std::vector<const Level*> payLevelsReached(const GameData& data, Account& account, qint64 xpBefore);
// The data of the "user-leveled-up" message for a level the account has reached.
Json levelUpData(CallContext& context, const Level& level, const Account& account);

// Power-ups given as a count go one to each kind in turn, from the first kind.
void givePowerUps(Account& account, int count);

// Once a day a player is paid the bonus. A record says how far off it is (`in`, whole seconds, 0 when
// paid or due), what it pays (`amounts`), and always the bonus after it (`next`, whose `in` is above 0).
namespace dailyBonus {
bool isDue(const GameData& data, const Account& account, qint64 now);
// The parts the account is paid: the base, and the e-mail part once it has given an address.
Json amounts(const GameData& data, const Account& account);
int tokensPerDay(const GameData& data, const Account& account);
int coinsPerDay(const GameData& data, const Account& account);
// Pays a due bonus into the account (the caller saves it) and gives the paid record.
Json pay(const GameData& data, Account& account, qint64 now);
// The record without paying: `in` 0 when due.
Json status(const GameData& data, const Account& account, qint64 now);
// Pays when due; otherwise the record of the bonus still to come.
Json claim(const GameData& data, Account& account, qint64 now, bool* paid);
}  // namespace dailyBonus

}  // namespace caldmere::devserver
