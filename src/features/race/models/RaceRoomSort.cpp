/*
 * Orders the race room list and builds it from the server's JSON. A column name and a direction
 * become a list of comparison keys, which a stable sort tries one after another until one tells
 * two rooms apart. Parsing walks cities and then their rooms, and makes one shared model for each
 * room.
 */
#include "features/race/models/RaceRoomSort.h"

#include <algorithm>
#include <functional>

namespace caldmere {

namespace {
using Room = RaceRoomModel;
// Negative, zero or positive, as a comes before, with or after b.
using Compare = std::function<int(const Room& a, const Room& b)>;

int sign(qint64 v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }
// Works in 64 bits so that the difference of two 32-bit keys cannot overflow before its sign is
// taken.
int byNumber(qint64 a, qint64 b) { return sign(a - b); }
int byTextNoCase(const QString& a, const QString& b) { return sign(QString::compare(a, b, Qt::CaseInsensitive)); }
int byCodes(const QString& a, const QString& b) { return sign(QString::compare(a, b, Qt::CaseSensitive)); }

// Descending order comes from swapping the operands: 12 users against 5 gives sign(5 - 12) = -1,
// so the fuller room goes first.
Compare usersDown() {
    return [](const Room& a, const Room& b) { return byNumber(b.usersNumber(), a.usersNumber()); };
}
Compare costDown() {
    return [](const Room& a, const Room& b) { return byNumber(b.costPerGame(), a.costPerGame()); };
}
Compare nameUp() {
    return [](const Room& a, const Room& b) { return byTextNoCase(a.name(), b.name()); };
}
Compare number(qint32 (Room::*key)() const, bool up) {
    return [key, up](const Room& a, const Room& b) {
        return up ? byNumber((a.*key)(), (b.*key)()) : byNumber((b.*key)(), (a.*key)());
    };
}
// Descending is not ascending reversed: "a" comes before "B" both ways, since case is ignored
// going up and the code of "a" is the higher one going down.
Compare text(QString (Room::*key)() const, bool up) {
    return [key, up](const Room& a, const Room& b) {
        return up ? byTextNoCase((a.*key)(), (b.*key)()) : byCodes((b.*key)(), (a.*key)());
    };
}

std::vector<Compare> keysFor(const QString& field, bool up) {
    using C = RaceListColumns;
    if (field == C::NAME_COLUMN) return {text(&Room::name, up)};
    if (field == C::COST_COLUMN) return {number(&Room::costPerGame, up), usersDown(), nameUp()};
    if (field == C::CARDS_COLUMN) return {number(&Room::cardsAmount, up), usersDown(), costDown(), nameUp()};
    if (field == C::LENGTH_COLUMN) return {text(&Room::gameLength, up), usersDown(), costDown(), nameUp()};
    if (field == C::PLAYERS_COLUMN) return {number(&Room::usersNumber, up), costDown(), nameUp()};
    // Also reached for an unknown column, and here the direction is ignored.
    return {usersDown(), costDown(), nameUp()};
}
}  // namespace

RaceRooms sortRaceRooms(const RaceRooms& rooms, const QString& field, bool fromLowerToUpper) {
    RaceRooms sorted = rooms;
    const auto keys = keysFor(field, fromLowerToUpper);
    // Zero from a key passes the pair to the next one; rooms equal in all keys keep their incoming
    // order.
    std::stable_sort(sorted.begin(), sorted.end(), [&keys](const auto& a, const auto& b) {
        for (const auto& key : keys)
            if (const int order = key(*a, *b); order != 0) return order < 0;
        return false;
    });
    return sorted;
}

RaceRooms parseRaceCities(const Json& result) {
    RaceRooms rooms;
    if (!result.is_array()) return rooms;
    for (const Json& city : result) {
        if (!city.is_object()) continue;
        const auto found = city.find("rooms");
        if (found == city.end() || !found->is_array()) continue;
        for (const Json& room : *found) {
            auto row = std::make_shared<RaceRoomModel>();
            row->parse(city, room);
            rooms.push_back(row);
        }
    }
    return rooms;
}

}  // namespace caldmere
