/*
 * Maps a request to the dev server's functions by path and method, and turns their results into
 * transport replies. The routes are tried from top to bottom and the first that answers wins; a
 * request that none answers ends as a 404. Small helpers build the replies, so an error status
 * carries the same error kind and text on every route.
 */
#include "support/ServerHttp.h"

#include "devserver/lib/AdvertReward.h"
#include "devserver/lib/DevServer.h"
#include "devserver/lib/Facebook.h"
#include "devserver/lib/Reply.h"
#include "support/FakeHttp.h"

#include <QFile>

namespace caldmere::testing {
namespace {

const QString CallPath = QStringLiteral("/call");
const QString LogPrefix = QStringLiteral("/log/inputs/");
const QString PicturePrefix = QStringLiteral("/pictures/");

// Codes from 400 up also set the error: 404 gives Error::Status with the text "HTTP status 404".
// Lower codes leave the reply's error fields at their defaults.
HttpReply status(int code) {
    HttpReply reply;
    reply.status = code;
    if (code >= 400) {
        reply.error = HttpReply::Error::Status;
        reply.errorText = QStringLiteral("HTTP status %1").arg(code);
    }
    return reply;
}

HttpReply ok(QByteArray body) {
    HttpReply reply = status(200);
    reply.body = std::move(body);
    return reply;
}

// Keeps the JSON body whatever the status, so a refusal reaches the client with both its error and
// its explanation. The advert reward route uses it too.
HttpReply facebook(const devserver::facebook::Answer& answer) {
    HttpReply reply = status(answer.status);
    reply.body = QByteArray::fromStdString(answer.body.dump());
    return reply;
}

}  // namespace

HttpReply answerFromServer(devserver::DevServer& server, const HttpRequest& request) {
    const QString path = request.url.path();
    const bool post = request.method == "POST";
    if (path == CallPath && post) {
        devserver::Headers headers;
        for (const auto& [name, value] : request.headers)
            headers.set(QString::fromLatin1(name), QString::fromUtf8(value));
        const devserver::Json reply = server.call(headers, request.body);
        // An empty answer from the server means the call is to hang, which the fake transport is
        // told through this special status instead of a body.
        if (devserver::reply::isNone(reply)) return status(FakeHttp::Hang);
        return ok(QByteArray::fromStdString(reply.dump()));
    }
    // Reached only by methods other than POST, so a probe of the call address never runs a call.
    if (path == CallPath) return ok("ok");
    // What follows the prefix is passed on whole: "/log/inputs/abc" hands over "abc". A record the
    // collector refuses gives a 400.
    if (path.startsWith(LogPrefix) && post)
        return server.logs().receive(path.mid(LogPrefix.size()), request.body) ? ok("ok") : status(400);
    if (path.startsWith(PicturePrefix) && !post) {
        const auto file = server.pictures().resolve(path.mid(PicturePrefix.size()));
        QFile picture(file.value_or(QString()));
        // A picture that does not resolve or cannot be opened falls through, to end at the 404
        // below.
        if (file && picture.open(QIODevice::ReadOnly)) return ok(picture.readAll());
    }
    if (path == devserver::facebook::LoginPath && post)
        return facebook(devserver::facebook::login(server, request.body));
    if (path.startsWith(devserver::facebook::GraphPrefix))
        return facebook(devserver::facebook::graph(server, path.mid(devserver::facebook::GraphPrefix.size()),
                                                   post ? QStringLiteral("POST") : QStringLiteral("GET"), request.url,
                                                   request.body));
    if (path == devserver::adverts::RewardPath && !post)
        return facebook(devserver::adverts::reward(server, QUrlQuery(request.url)));
    return status(404);
}

}  // namespace caldmere::testing
