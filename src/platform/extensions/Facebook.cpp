#include "platform/extensions/Facebook.h"

#include "platform/BoundedJson.h"
#include "platform/Clock.h"
#include "platform/Http.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace caldmere {

DesktopFacebook::DesktopFacebook(std::shared_ptr<Http> http, std::shared_ptr<Clock> clock, QUrl loginUrl, QUrl graphUrl,
                                 QString userId, QString userName)
    : http_(std::move(http)),
      clock_(std::move(clock)),
      loginUrl_(std::move(loginUrl)),
      graphUrl_(std::move(graphUrl)),
      userId_(std::move(userId)),
      userName_(std::move(userName)) {}

bool DesktopFacebook::isAuthenticated() const { return !token_.isEmpty() && clock_->now() < expiry_; }

// The dialog is the dev server's log-in path: it hands out a token for the configured user.
void DesktopFacebook::authenticate(const QString& readPermissions) {
    if (authenticating_) return;
    if (!isSupported()) {
        clock_->defer(0, [this] { Q_EMIT loginFailed(); });
        return;
    }
    authenticating_ = true;
    HttpRequest request;
    request.url = loginUrl_;
    request.contentType = "application/x-www-form-urlencoded";
    request.body = formEncode({{QStringLiteral("id"), userId_}, {QStringLiteral("name"), userName_}});
    const QStringList permissions = readPermissions.split(u',', Qt::SkipEmptyParts);
    QPointer<DesktopFacebook> self(this);
    http_->send(request, [self, permissions](const HttpReply& reply) {
        if (!self) return;
        self->authenticating_ = false;
        const QJsonObject answer = BoundedJson::parseDocument(reply.body).object();
        const QString token = answer.value(QStringLiteral("access_token")).toString();
        if (!reply.ok() || token.isEmpty()) {
            Q_EMIT self->loginFailed();
            return;
        }
        self->token_ = token;
        // A lifetime past any clock's reach counts as that reach, either way.
        const double lifetime = std::clamp(answer.value(QStringLiteral("expires_in")).toDouble(), -1e12, 1e12);
        self->expiry_ = self->clock_->now() + qint64(lifetime) * 1000;
        self->granted_ = permissions;
        Q_EMIT self->loggedIn();
    });
}

void DesktopFacebook::logout() {
    token_.clear();
    expiry_ = 0;
    granted_.clear();
    clock_->defer(0, [self = QPointer<DesktopFacebook>(this)] {
        if (self) Q_EMIT self->loggedOut();
    });
}

// The stand-in asks its user on its permission dialog; without a session it refuses at once.
void DesktopFacebook::requestReadPermission(const QString& name) {
    if (!isAuthenticated()) {
        clock_->defer(0, [self = QPointer<DesktopFacebook>(this), name] {
            if (self) Q_EMIT self->permissionsRefused({name});
        });
        return;
    }
    open_ = Dialog{QStringLiteral("permission"), {}, QString()};
    open_->permission = name;
    shown_.push_back(*open_);
    Q_EMIT dialogChanged();
}

void DesktopFacebook::graphRequest(const QString& graphPath, const QString& method, const QVariantMap& params,
                                   const QString& permissions) {
    Q_UNUSED(permissions);
    QUrl url = graphUrl_.resolved(QUrl(graphPath));
    QUrlQuery query;
    for (auto it = params.begin(); it != params.end(); ++it) {
        // A list or record field (a post's actions) goes as its JSON text, as Graph reads it.
        const int type = it.value().typeId();
        const bool nested = type == QMetaType::QVariantList || type == QMetaType::QVariantMap;
        query.addQueryItem(
            it.key(), nested ? QString::fromUtf8(QJsonDocument::fromVariant(it.value()).toJson(QJsonDocument::Compact))
                             : it.value().toString());
    }
    query.addQueryItem(QStringLiteral("access_token"), token_);
    HttpRequest request;
    request.method = method.toUpper() == QLatin1String("POST") ? "POST" : "GET";
    if (request.method == "POST") {
        request.url = url;
        request.contentType = "application/x-www-form-urlencoded";
        request.body = query.toString(QUrl::FullyEncoded).toUtf8();
    } else {
        url.setQuery(query);
        request.url = url;
    }
    http_->send(request, [self = QPointer<DesktopFacebook>(this)](const HttpReply& reply) {
        if (!self) return;
        const QJsonObject answer = BoundedJson::parseDocument(reply.body).object();
        const QJsonObject error = answer.value(QStringLiteral("error")).toObject();
        if (!reply.ok() || !error.isEmpty()) {
            const int code =
                error.isEmpty() ? (reply.status ? reply.status : -1) : error.value(QStringLiteral("code")).toInt(-1);
            Q_EMIT self->requestFailed(code == 0 ? -1 : code, error.value(QStringLiteral("message")).toString(),
                                       reply.body);
            return;
        }
        Q_EMIT self->requestAnswered(0, QString(), reply.body);
    });
}

void DesktopFacebook::refreshPermissions() {
    clock_->defer(0, [self = QPointer<DesktopFacebook>(this)] {
        if (!self) return;
        if (!self->isAuthenticated()) {
            Q_EMIT self->permissionsRefreshFailed(QStringLiteral("No session."));
            return;
        }
        Q_EMIT self->permissionsRefreshed(self->granted_);
    });
}

// A dialog opened while another waits replaces it, as Facebook's own would cover it; the first
// one then never answers.
void DesktopFacebook::showRequestDialog(const FacebookRequestDialog& dialog) {
    open_ = Dialog{QStringLiteral("request"), dialog, QString()};
    shown_.push_back(*open_);
    Q_EMIT dialogChanged();
}

void DesktopFacebook::showShareDialog(const QString& title, const QString& description, const QString& link) {
    Q_UNUSED(title);
    Q_UNUSED(description);
    open_ = Dialog{QStringLiteral("share"), {}, link};
    shown_.push_back(*open_);
    Q_EMIT dialogChanged();
}

void DesktopFacebook::acceptDialog() {
    if (!open_) return;
    const Dialog dialog = *open_;
    open_.reset();
    Q_EMIT dialogChanged();
    if (dialog.kind == QLatin1String("permission")) {
        if (!granted_.contains(dialog.permission)) granted_.append(dialog.permission);
        Q_EMIT permissionsUpdated({dialog.permission});
        return;
    }
    if (dialog.kind == QLatin1String("share")) {
        Q_EMIT shareDialogFinished({{QStringLiteral("postId"), QString::number(nextRequestId_++)}});
        return;
    }
    QVariantList to;
    for (const QString& id : dialog.request.recipients.split(u',', Qt::SkipEmptyParts)) to.append(id.trimmed());
    Q_EMIT requestDialogFinished(
        {{QStringLiteral("request"), QString::number(nextRequestId_++)}, {QStringLiteral("to"), to}});
}

void DesktopFacebook::cancelDialog() {
    failDialog(USER_CLOSED_DIALOG, QStringLiteral("User canceled the Dialog flow"));
}

void DesktopFacebook::failDialog(int errorCode, const QString& message) {
    if (!open_) return;
    const Dialog dialog = *open_;
    const bool share = dialog.kind == QLatin1String("share");
    const bool closed = errorCode == USER_CLOSED_DIALOG;
    open_.reset();
    Q_EMIT dialogChanged();
    if (dialog.kind == QLatin1String("permission")) {
        Q_EMIT permissionsRefused({dialog.permission});
        return;
    }
    if (share)
        closed ? Q_EMIT shareDialogCancelled(errorCode, message) : Q_EMIT shareDialogFailed(errorCode, message);
    else
        closed ? Q_EMIT requestDialogCancelled(errorCode, message) : Q_EMIT requestDialogFailed(errorCode, message);
}

}  // namespace caldmere
