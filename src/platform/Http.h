#pragma once
// HTTP as the client needs it: a request with headers and a body, answered once, later, with the
// reply text or a transport error. The real transport is Qt Network; tests put the dev server's
// logic behind an in-memory one.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace caldmere {

struct HttpRequest {
    QUrl url;
    QByteArray method = "POST";
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray contentType;  // empty for none
    QByteArray body;
};

struct HttpReply {
    enum class Error { None, Io, Security, Status };
    Error error = Error::None;
    int status = 0;  // the HTTP status, 0 when none arrived
    QByteArray body;
    QString errorText;  // never holds the address, which may carry a token
    bool ok() const { return error == Error::None; }
};

class Http {
public:
    using Callback = std::function<void(const HttpReply&)>;
    virtual ~Http() = default;
    // The callback runs exactly once, never inside send().
    virtual void send(const HttpRequest& request, Callback callback) = 0;
};

// The real transport. Certificates are verified; redirects are followed only to http(s). A request
// with a body that is not a GET or HEAD goes out once, on a fresh connection, whatever the
// connection then does: a connection lost before the reply is a transport error, never a repeat.
class NetworkHttp : public Http {
public:
    NetworkHttp();
    ~NetworkHttp() override;
    void send(const HttpRequest& request, Callback callback) override;

private:
    std::unique_ptr<QNetworkAccessManager> manager_;
};

// Form bodies: QUrlQuery leaves "+" and other reserved characters as they are, so escape here.
QByteArray formEncode(const QList<QPair<QString, QString>>& fields);

}  // namespace caldmere
