/*
 * Turns a leaderboard player into a list row for display and a line of text, with the place
 * written as an English ordinal.
 */
#include "core/records/TournamentPlayerDTO.h"

#include "core/util/Model.h"

namespace caldmere {

QString TournamentPlayerDTO::ordinal(qint32 place) {
    const qint32 lastDigit = place % 10;
    const char* suffix = "th";
    // A tens digit of 1 keeps "th": 112 / 10 % 10 is 1, while 22 gives 2 and so "nd".
    if (place / 10 % 10 != 1) {
        if (lastDigit == 1) suffix = "st";
        if (lastDigit == 2) suffix = "nd";
        if (lastDigit == 3) suffix = "rd";
    }
    return QString::number(place) + QLatin1String(suffix);
}

Json TournamentPlayerDTO::toListItem() const {
    // QString's == takes null and empty as equal, so isMe also compares isNull().
    const QString me = Model::userId();
    return Json{
        {"label", toStd(ordinal(place) + u' ' + loose::numberToText(points) + QStringLiteral(" pts"))},
        {"fakeLabel", ""},
        {"icon", avatarUrl.isNull() ? Json() : Json(toStd(avatarUrl))},
        {"isMe", me.isNull() == id.isNull() && me == id},
    };
}

QString TournamentPlayerDTO::toString() const {
    const auto orNull = [](const QString& text) { return text.isNull() ? QStringLiteral("null") : text; };
    return QStringLiteral("name: ") + orNull(name) + QStringLiteral(", points: ") + loose::numberToText(points) +
           QStringLiteral(", id: ") + orNull(id) + QStringLiteral(", place: ") + QString::number(place);
}

}  // namespace caldmere
