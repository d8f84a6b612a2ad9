#include "platform/Http.h"

#include "platform/ErrorBarrier.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace caldmere {

NetworkHttp::NetworkHttp() : manager_(std::make_unique<QNetworkAccessManager>()) {
    manager_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

NetworkHttp::~NetworkHttp() = default;

namespace {
HttpReply::Error classify(QNetworkReply::NetworkError error) {
    if (error == QNetworkReply::SslHandshakeFailedError) return HttpReply::Error::Security;
    if (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownServerError)
        return HttpReply::Error::Status;
    return HttpReply::Error::Io;
}
}  // namespace

void NetworkHttp::send(const HttpRequest& request, Callback callback) {
    const QString scheme = request.url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        QTimer::singleShot(0, manager_.get(), [callback] {
            guard(QStringLiteral("http"), [&] {
                callback(
                    HttpReply{HttpReply::Error::Security, 0, {}, QStringLiteral("only http and https addresses open")});
            });
        });
        return;
    }
    QNetworkRequest netRequest(request.url);
    for (const auto& [name, value] : request.headers) netRequest.setRawHeader(name, value);
    if (!request.contentType.isEmpty()) netRequest.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    QNetworkReply* reply = manager_->sendCustomRequest(netRequest, request.method, request.body);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, callback] {
        reply->deleteLater();
        HttpReply result;
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.body = reply->readAll();
        if (reply->error() != QNetworkReply::NoError) {
            result.error = classify(reply->error());
            // errorString() quotes the address; name the failure by its kind alone.
            result.errorText = result.status > 0 ? QStringLiteral("HTTP status %1").arg(result.status)
                                                 : QStringLiteral("network error %1").arg(int(reply->error()));
        }
        guard(QStringLiteral("http"), [&] { callback(result); });
    });
}

QByteArray formEncode(const QList<QPair<QString, QString>>& fields) {
    QByteArray out;
    for (const auto& [name, value] : fields) {
        if (!out.isEmpty()) out += '&';
        out += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

}  // namespace caldmere
