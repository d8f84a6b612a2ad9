#include "devserver/lib/Facebook.h"

#include "devserver/lib/DevServer.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace caldmere::devserver::facebook {

namespace {

Answer error(int status, int code, const QString& message) {
    return Answer{status,
                  Json{{"error", {{"message", jsonText(message)}, {"type", "OAuthException"}, {"code", code}}}}};
}

QString formValue(const QByteArray& form, const QString& name) {
    return QUrlQuery(QString::fromUtf8(form)).queryItemValue(name, QUrl::FullyDecoded);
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
    const QString token = method == QLatin1String("POST")
                              ? formValue(body, QStringLiteral("access_token"))
                              : QUrlQuery(url).queryItemValue(QStringLiteral("access_token"));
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
    return error(404, 803, QStringLiteral("Unknown path components: /") + path);
}

}  // namespace caldmere::devserver::facebook
