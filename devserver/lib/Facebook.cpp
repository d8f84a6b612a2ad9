#include "devserver/lib/Facebook.h"

#include "devserver/lib/DevServer.h"

#include <QRegularExpression>
#include <QUrlQuery>
#include <optional>

namespace caldmere::devserver::facebook {

namespace {

Answer error(int status, int code, const QString& message) {
    return Answer{status,
                  Json{{"error", {{"message", jsonText(message)}, {"type", "OAuthException"}, {"code", code}}}}};
}

QString formValue(const QByteArray& form, const QString& name) {
    return QUrlQuery(QString::fromUtf8(form)).queryItemValue(name, QUrl::FullyDecoded);
}

// The file part of a multipart/form-data upload; the boundary is read from the first line. No file
// when the body is not such a form.
struct UploadedFile {
    QString fileName;
    QByteArray bytes;
};
std::optional<UploadedFile> uploadedFile(const QByteArray& body) {
    const qsizetype firstEnd = body.indexOf("\r\n");
    if (!body.startsWith("--") || firstEnd < 3 || firstEnd > 72) return std::nullopt;
    const QByteArray delimiter = body.left(firstEnd);
    for (qsizetype at = 0; body.mid(at, firstEnd + 2) == delimiter + "\r\n";) {
        const qsizetype head = at + firstEnd + 2;
        const qsizetype headEnd = body.indexOf("\r\n\r\n", head);
        if (headEnd < 0) return std::nullopt;
        const qsizetype end = body.indexOf("\r\n" + delimiter, headEnd + 4);
        if (end < 0) return std::nullopt;
        const QByteArray headers = body.mid(head, headEnd - head);
        const qsizetype name = headers.indexOf("filename=\"");
        if (name >= 0) {
            const qsizetype start = name + 10;
            const qsizetype close = headers.indexOf('"', start);
            if (close < 0) return std::nullopt;
            return UploadedFile{QString::fromUtf8(headers.mid(start, close - start)),
                                body.mid(headEnd + 4, end - headEnd - 4)};
        }
        at = end + 2;
    }
    return std::nullopt;
}

}  // namespace

Answer login(DevServer& server, const QByteArray& form) {
    const QString id = formValue(form, QStringLiteral("id"));
    const QString name = formValue(form, QStringLiteral("name"));
    if (id.isEmpty() || id.size() > 64 || name.size() > 100)
        return error(400, 100, QStringLiteral("The log-in needs a user id."));
    const QString token = server.issueFacebookToken(id, name.isEmpty() ? id : name);
    return Answer{200, Json{{"access_token", jsonText(token)}, {"expires_in", TokenLifetimeSeconds}}};
}

Answer graph(DevServer& server, const QString& path, const QString& method, const QUrl& url, const QByteArray& body) {
    // A form carries the token; an upload, whose body is the file, has it in the address.
    const bool upload = method == QLatin1String("POST") && path == QLatin1String("me/photos");
    const QString token = method == QLatin1String("POST") && !upload
                              ? formValue(body, QStringLiteral("access_token"))
                              : QUrlQuery(url).queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded);
    const auto identity = server.store().facebookToken(token);
    if (!identity) return error(400, 190, QStringLiteral("Invalid OAuth access token."));
    if (path == QLatin1String("me") && method == QLatin1String("GET")) {
        const QString first = identity->name.section(u' ', 0, 0);
        const QString last = identity->name.section(u' ', 1);
        return Answer{200, Json{{"id", jsonText(identity->facebookId)},
                                {"name", jsonText(identity->name)},
                                {"first_name", jsonText(first)},
                                {"last_name", jsonText(last)},
                                {"locale", "en_US"},
                                {"link", jsonText(QStringLiteral("https://www.facebook.com/") + identity->facebookId)},
                                {"third_party_id", jsonText(QStringLiteral("tp-") + identity->facebookId)}}};
    }
    // Shares: a wall post, or a story of the game's own namespace. Kept for the dev server's log and
    // its tests; nothing is published anywhere.
    static const QRegularExpression story(QStringLiteral("^me/([a-z_]+):(win|reach|earn)$"));
    const bool feed = path == QLatin1String("me/feed");
    if (method == QLatin1String("POST") && (feed || story.match(path).hasMatch())) {
        Json fields = Json::object();
        for (const auto& [name, value] : QUrlQuery(QString::fromUtf8(body)).queryItems(QUrl::FullyDecoded))
            if (name != QLatin1String("access_token")) fields[name.toStdString()] = jsonText(value);
        if (!feed && fields.empty()) return error(400, 100, QStringLiteral("A story needs its object."));
        auto& shares = server.facebookShares();
        shares.push_back({identity->facebookId, feed ? QStringLiteral("feed") : path.mid(3), std::move(fields)});
        return Answer{200, Json{{"id", jsonText(identity->facebookId + u'_' + QString::number(shares.size()))}}};
    }
    if (upload) {
        const auto file = uploadedFile(body);
        if (!file || file->bytes.isEmpty()) return error(400, 324, QStringLiteral("Requires upload file."));
        auto& photos = server.photos();
        photos.push_back({identity->facebookId, file->fileName, file->bytes});
        return Answer{
            200,
            Json{{"id", jsonText(QStringLiteral("photo-") + QString::number(photos.size()))},
                 {"post_id", jsonText(identity->facebookId + QStringLiteral("_p") + QString::number(photos.size()))}}};
    }
    return error(404, 803, QStringLiteral("Unknown path components: /") + path);
}

}  // namespace caldmere::devserver::facebook
