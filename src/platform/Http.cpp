#include "platform/Http.h"

#include "platform/ErrorBarrier.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <cstring>

namespace caldmere {

NetworkHttp::NetworkHttp() : manager_(std::make_unique<QNetworkAccessManager>()) {
    manager_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

NetworkHttp::~NetworkHttp() = default;

namespace {

// A request body that can be read once only. Qt Network sends a request again by itself when the
// connection it went out on closes before the reply (a kept-alive connection that the server had
// closed, or one it closes after reading): with a body it cannot read a second time, that repeat
// ends the reply with an error instead, so each send() is one request on the wire and repeating
// stays the callers' choice.
class OnceReadBody : public QIODevice {
public:
    OnceReadBody(QByteArray bytes, QObject* parent) : QIODevice(parent), bytes_(std::move(bytes)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return bytes_.size() - read_ + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (read_ >= bytes_.size()) return -1;
        const qint64 count = std::min(maxSize, qint64(bytes_.size()) - read_);
        std::memcpy(data, bytes_.constData() + read_, std::size_t(count));
        read_ += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 read_ = 0;
};

bool repeatable(const QByteArray& method) { return method == "GET" || method == "HEAD"; }

HttpReply::Error classify(QNetworkReply::NetworkError error) {
    if (error == QNetworkReply::SslHandshakeFailedError) return HttpReply::Error::Security;
    if (error == QNetworkReply::ContentReSendError) return HttpReply::Error::Io;  // the connection failed under it
    if (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownServerError)
        return HttpReply::Error::Status;
    return HttpReply::Error::Io;
}
}  // namespace

void NetworkHttp::send(const HttpRequest& request, Callback callback) {
    const QString scheme = request.url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        QTimer::singleShot(
            0, manager_.get(), guarded([callback] {
                callback(
                    HttpReply{HttpReply::Error::Security, 0, {}, QStringLiteral("only http and https addresses open")});
            }));
        return;
    }
    QNetworkRequest netRequest(request.url);
    for (const auto& [name, value] : request.headers) netRequest.setRawHeader(name, value);
    if (!request.contentType.isEmpty()) netRequest.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    QNetworkReply* reply = nullptr;
    if (repeatable(request.method) || request.body.isEmpty()) {
        reply = manager_->sendCustomRequest(netRequest, request.method, request.body);
    } else {
        // A request that acts goes out once: on a connection of its own, never one kept alive from
        // an earlier request that the server may close under it, and with a body read as it goes
        // out (unbuffered), which Qt cannot send a second time.
        auto* manager = new QNetworkAccessManager(manager_.get());  // and goes with the transport
        manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        netRequest.setRawHeader("Connection", "close");
        netRequest.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
        netRequest.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto* body = new OnceReadBody(request.body, nullptr);
        reply = manager->sendCustomRequest(netRequest, request.method, body);
        body->setParent(reply);
        // The connection goes with its manager, once the reply has been handled.
        QObject::connect(reply, &QNetworkReply::finished, manager, &QObject::deleteLater, Qt::QueuedConnection);
    }
    connectGuarded(reply, &QNetworkReply::finished, reply, [reply, callback] {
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
