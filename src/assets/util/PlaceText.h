#pragma once
// A place in a ranking and a player's points, as the language in use says them: 2nd, 2e, 2-е,
// 2.º, 2º; 1 pt and 150 pts, 1 очко, 3 очка and 150 очков.

#include <QString>
#include <QVariantList>

namespace caldmere {

class PlaceText {
public:
    PlaceText() = delete;

    // The short ordinal of a place, as a leaderboard row or the cup's plate shows it. French,
    // Spanish and Portuguese give the feminine form when asked (1re place, 1.ª, 1ª).
    static QString ordinal(qint32 place, bool feminine = false);
    // A leaderboard row: the place, a blank and the points with their word.
    static QString row(qint32 place, double points);
    // Writes each row's "label" again from its "place" and "points", in the language in use.
    static void relabel(QVariantList& rows);
    // The place of a finished tournament, as its results say it: 2nd, 2e, 2-е место, 2.º, 2º lugar.
    static QString finished(qint32 place);
    // Whether the results say the place with a feminine word (French: la place).
    static bool finishedIsFeminine();
    // The points with their word in its plural form.
    static QString points(double points);
};

}  // namespace caldmere
