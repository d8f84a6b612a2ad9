/*
 * Turns HTTP requests into calls on the DevServer and writes the answers back to the socket.
 * handleRequest picks one branch by path and method; the helper it names passes the request on and
 * builds a responder for the result. The Facebook paths and the advert callback share one helper,
 * since both yield a facebook::Answer. The class keeps nothing but a reference to the server,
 * which must outlive it.
 */
#include "devserver/HttpFront.h"

#include "devserver/lib/AdvertReward.h"
#include "devserver/lib/Reply.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTextStream>

namespace caldmere::devserver {

namespace {

using Method = QHttpServerRequest::Method;
using Status = QHttpServerResponder::StatusCode;

// Compared whole, while the two below are prefixes: their trailing slash leaves the bare token or
// relative path after the cut.
const QString CallPath = QStringLiteral("/call");
const QString LogPrefix = QStringLiteral("/log/inputs/");
const QString PicturePrefix = QStringLiteral("/pictures/");

void note(const QString& line) {
    static QTextStream err(stderr);
    err << line << Qt::endl;
}

}  // namespace

bool HttpFront::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    // path() leaves out the query, so "/adverts/reward?user_id=7" still equals RewardPath; the
    // branches that need the query read it from url() again.
    const QString path = request.url().path();
    const Method method = request.method();
    if (path == CallPath && method == Method::Post) {
        answerCall(request, socket);
    } else if (path == CallPath && method == Method::Get) {
        makeResponder(request, socket).write("ok", "text/plain", Status::Ok);
    } else if (path == CallPath && method == Method::Head) {
        makeResponder(request, socket).write(Status::Ok);
    } else if (path.startsWith(LogPrefix) && method == Method::Post) {
        takeLog(request, socket, path.mid(LogPrefix.size()));
    } else if (path.startsWith(PicturePrefix) && method == Method::Get) {
        servePicture(request, socket, path.mid(PicturePrefix.size()));
    } else if (path == facebook::LoginPath && method == Method::Post) {
        answerFacebook(request, socket, facebook::login(server_, request.body()));
    } else if (path.startsWith(facebook::GraphPrefix) && (method == Method::Get || method == Method::Post)) {
        answerFacebook(request, socket,
                       facebook::graph(server_, path.mid(facebook::GraphPrefix.size()),
                                       method == Method::Post ? QStringLiteral("POST") : QStringLiteral("GET"),
                                       request.url(), request.body()));
    } else if (path == adverts::RewardPath && method == Method::Get) {
        answerFacebook(request, socket, adverts::reward(server_, QUrlQuery(request.url())));
    } else {
        // A known path with another method ends here too: PUT /call gets 404.
        makeResponder(request, socket).write(Status::NotFound);
    }
    // True tells the base class that the request was taken, even where the 404 above was the
    // answer.
    return true;
}

// The address may carry an access token: it is never written out.
void HttpFront::answerFacebook(const QHttpServerRequest& request, QTcpSocket* socket, const facebook::Answer& answer) {
    makeResponder(request, socket)
        .write(QByteArray::fromStdString(answer.body.dump()), "application/json",
               static_cast<QHttpServerResponder::StatusCode>(answer.status));
}

void HttpFront::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket).write(Status::NotFound);
}

void HttpFront::answerCall(const QHttpServerRequest& request, QTcpSocket* socket) {
    Headers headers;
    // A repeated header overwrites the earlier one whatever its case, so the last value counts.
    for (const auto& [name, value] : request.headers())
        headers.set(QString::fromLatin1(name), QString::fromUtf8(value));
    const Json reply = server_.call(headers, request.body());
    // A call set to hang gets no responder: the connection stays open and silent.
    if (reply::isNone(reply)) return;
    // The HTTP status is 200 for a failed call as well; the failure stands in the JSON body.
    makeResponder(request, socket).write(QByteArray::fromStdString(reply.dump()), "application/json", Status::Ok);
}

void HttpFront::takeLog(const QHttpServerRequest& request, QTcpSocket* socket, const QString& token) {
    if (!server_.logs().receive(token, request.body())) {
        makeResponder(request, socket).write(Status::BadRequest);
        return;
    }
    // The developer sees the client's remote errors here; the record holds no secrets, the token
    // stays out of the line.
    const LogRecord& record = server_.logs().records().back();
    // The three-argument arg() fills all places in one pass, so a "%2" inside the client's message
    // stays plain text.
    note(QStringLiteral("log: %1 [%2] errorID=%3")
             .arg(record.value(QStringLiteral("message")).left(300), record.value(QStringLiteral("caller")),
                  record.value(QStringLiteral("errorID"))));
    makeResponder(request, socket).write("ok", "text/plain", Status::Ok);
}

void HttpFront::servePicture(const QHttpServerRequest& request, QTcpSocket* socket, const QString& path) {
    // An unresolved path gives QFile an empty name, but !file is tested first, so open() is not
    // tried on it and *file is read only when set.
    const auto file = server_.pictures().resolve(path);
    QFile picture(file.value_or(QString()));
    if (!file || !picture.open(QIODevice::ReadOnly)) {
        makeResponder(request, socket).write(Status::NotFound);
        return;
    }
    makeResponder(request, socket).write(picture.readAll(), Pictures::contentType(*file).toLatin1(), Status::Ok);
}

}  // namespace caldmere::devserver
