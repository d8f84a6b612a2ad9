#pragma once
// The race room list's orders: by the column a header names, the column's own key first in the
// direction asked for, then fixed keys that break its ties. Text keys compare without case when
// ascending; the name and length columns' descending order compares character codes.

#include "core/records/RaceRoomModel.h"

#include <memory>
#include <vector>

namespace caldmere {

struct RaceListColumns {
    static inline const QString NAME_COLUMN = QStringLiteral("nameColumn");
    static inline const QString COST_COLUMN = QStringLiteral("costColumn");
    static inline const QString CARDS_COLUMN = QStringLiteral("cardsColumn");
    static inline const QString LENGTH_COLUMN = QStringLiteral("lengthColumn");
    static inline const QString PLAYERS_COLUMN = QStringLiteral("playersColumn");
    static inline const QString DEFAULT = QStringLiteral("default");
};

using RaceRooms = std::vector<std::shared_ptr<RaceRoomModel>>;

// A sorted copy; the rooms themselves are shared.
RaceRooms sortRaceRooms(const RaceRooms& rooms, const QString& field, bool fromLowerToUpper = true);

// The rooms of a getCities result, city by city and room by room; a city without rooms gives none.
RaceRooms parseRaceCities(const Json& result);

}  // namespace caldmere
