#pragma once
// What bounds a player's name: the longest name the game lets a player choose. A name from outside
// (the room's exchange, a leaderboard) is held to it before it is kept or drawn.

#include <QString>

namespace caldmere::PlayerName {

inline constexpr qsizetype MaxLength = 50;

// The name itself when it is no longer than a name may be; else its start, cut between characters,
// and an ellipsis.
QString held(const QString& name);

}  // namespace caldmere::PlayerName
