#pragma once
// What turns a message body into an object and back. PushSerializer reads what the broker delivers
// and hands it on; JSONSerializer writes what the publisher sends.

#include "core/records/Json.h"

#include <QByteArray>
#include <functional>

namespace caldmere {

class Serializer {
public:
    // The most values a message body may hold. The largest message a room sends is a round's status:
    // at most 75 called numbers, a handful of winners and the prizes of a few places, some hundreds of
    // values; a tournament's status names the players that changed within a second. What a body costs
    // goes by its values (a few microseconds each to read and again to make its records), not by its
    // bytes: a body past this is refused before it is parsed, like one nested too deep.
    static constexpr qsizetype MaxValues = 10000;

    virtual ~Serializer() = default;
    // Throws when the body is not one JSON object.
    virtual Json read(const QByteArray& body) = 0;
    virtual QByteArray write(const Json& object) = 0;
};

class PushSerializer : public Serializer {
public:
    // The most of a body its log line writes: every usual message whole, of a longer one its start
    // and its length.
    static constexpr qsizetype LoggedBytes = 4096;

    explicit PushSerializer(std::function<void(const Json&)> handler) : handler_(std::move(handler)) {}
    Json read(const QByteArray& body) override;
    // Never used to send.
    QByteArray write(const Json&) override { return {}; }

private:
    std::function<void(const Json&)> handler_;
};

class JSONSerializer : public Serializer {
public:
    Json read(const QByteArray& body) override;
    QByteArray write(const Json& object) override;
};

}  // namespace caldmere
