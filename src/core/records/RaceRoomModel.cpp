/*
 * Flattens a city record and a room record into one row, reading each value loosely so that a
 * number sent as text still counts.
 */
#include "core/records/RaceRoomModel.h"

namespace caldmere {

namespace {
// Guards value(), which throws on anything but an object; a record of another type reads as null
// for each key.
Json member(const Json& record, const char* key) { return record.is_object() ? record.value(key, Json()) : Json(); }
qint32 integer(const Json& record, const char* key) { return loose::toInt32(loose::toNumber(member(record, key))); }
QString text(const Json& record, const char* key) { return loose::toText(member(record, key)); }
}  // namespace

// Assigns every field it reads even when its key is missing, so a reused row keeps none of those
// values from an earlier parse.
RaceRoomModel& RaceRoomModel::parse(const Json& city, const Json& room) {
    roomId_ = text(room, "id");
    usersNumber_ = integer(room, "usersNumber");
    name_ = text(room, "name");
    cardsAmount_ = integer(city, "cardsNumber");
    maxUsers_ = integer(city, "maxUsers");
    gameLength_ = text(city, "length");
    costPerGame_ = integer(city, "costPerGame");
    cityId_ = text(city, "id");
    cityName_ = text(city, "name");
    return *this;
}

}  // namespace caldmere
