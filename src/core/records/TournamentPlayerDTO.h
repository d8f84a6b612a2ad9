#pragma once
// One player of a tournament's leaderboard.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

#include <limits>

namespace caldmere {

class TournamentPlayerDTO : public AbstractDTO, public Bindable {
public:
    // The tournament model sorts its players on this field, highest first.
    static inline const QString SORT_FIELD = QStringLiteral("points");

    QString id;
    QString name;
    QString avatarUrl;
    qint32 place = 0;
    double points = std::numeric_limits<double>::quiet_NaN();

    CALDMERE_FIELDS(TournamentPlayerDTO, AbstractDTO, CALDMERE_FIELD(TournamentPlayerDTO, id),
                    CALDMERE_FIELD(TournamentPlayerDTO, name), CALDMERE_FIELD(TournamentPlayerDTO, avatarUrl),
                    CALDMERE_FIELD(TournamentPlayerDTO, place), CALDMERE_FIELD(TournamentPlayerDTO, points))

    // The same player: equal ids, two absent ids included.
    bool equals(const TournamentPlayerDTO& other) const { return id.isNull() == other.id.isNull() && id == other.id; }

    // 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, 101st, 111th.
    static QString ordinal(qint32 place);

    QString toString() const;

    // A leaderboard row: `label` (the place as an ordinal, a blank, the points and " pts"),
    // `fakeLabel`, `icon` (the picture) and `isMe` (the signed-in player's own row).
    Json toListItem() const;

    void setPlace(qint32 value) { writeBindable(place, value, QStringLiteral("place")); }
    void setPoints(double value) { writeBindable(points, value, QStringLiteral("points")); }
};

}  // namespace caldmere
