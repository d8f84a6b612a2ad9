#pragma once
// One call as the client sends it: the body {id, serviceName, methodName, parameters} and the
// headers that travel with it (version, store code, session id).

#include "devserver/lib/Json.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

namespace caldmere::devserver {

// Request headers; names compare without case, as in HTTP.
class Headers {
public:
    Headers() = default;
    Headers(std::initializer_list<std::pair<QString, QString>> values);
    void set(const QString& name, const QString& value) { values_[name.toLower()] = value; }
    QString value(const QString& name) const;

private:
    std::map<QString, QString> values_;
};

inline const QString SessionHeader = QStringLiteral("sessionId");

struct Call {
    Json id = 0;  // the caller's request id, kept as sent
    QString service;
    QString method;
    Json parameters = Json::array();
    QString sessionId;  // empty before login

    // A positional parameter, or null when the call has fewer.
    const Json& parameter(std::size_t index) const;
    QString name() const { return service + QLatin1Char('.') + method; }
};

// Reads a call body; on a malformed one gives nothing and says why.
std::optional<Call> parseCall(const Json& body, const Headers& headers, QString* error);

}  // namespace caldmere::devserver
