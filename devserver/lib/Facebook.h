#pragma once
// The dev server's stand-in for Facebook: the log-in that the client's desktop Facebook extension
// uses (it hands out an access token for the user it names) and the Graph paths the client reads.
// Both fronts route to it:
//   POST /facebook/login   form id, name   -> {"access_token", "expires_in"}
//   GET  /graph/PATH?access_token=TOKEN    -> the Graph answer, or {"error": {...}}
//   POST /graph/me/feed                    -> a wall post: {"id"}
//   POST /graph/me/NAMESPACE:ACTION        -> an open-graph story (win, reach, earn): {"id"}

#include "devserver/lib/Json.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace caldmere::devserver {

class DevServer;

namespace facebook {

inline const QString LoginPath = QStringLiteral("/facebook/login");
inline const QString GraphPrefix = QStringLiteral("/graph/");
// Sixty days, as Facebook's long-lived tokens.
constexpr qint64 TokenLifetimeSeconds = 60LL * 24 * 3600;

// The HTTP status and the JSON body.
struct Answer {
    int status = 200;
    Json body;
};

Answer login(DevServer& server, const QByteArray& form);
// The path below /graph/ and the request's query (GET) or form body (POST).
Answer graph(DevServer& server, const QString& path, const QString& method, const QUrl& url, const QByteArray& body);

}  // namespace facebook
}  // namespace caldmere::devserver
