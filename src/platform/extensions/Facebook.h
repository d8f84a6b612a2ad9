#pragma once
// The Facebook extension: the device's Facebook session, Facebook's own log-in dialog and Graph
// requests, answered later through its signals. The desktop stand-in logs in as the dev server's
// Facebook user named in the settings and sends Graph requests to the dev server's Graph paths;
// like the device's session, its session lasts while the application runs.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <memory>

namespace caldmere {

class Clock;
class Http;

class Facebook : public QObject {
    Q_OBJECT
public:
    // Whether the extension works on this device at all.
    virtual bool isSupported() const = 0;
    virtual bool isAuthenticated() const = 0;
    // Shows the log-in dialog for these read permissions (comma-separated); one of loggedIn,
    // loginCancelled and loginFailed follows.
    virtual void authenticate(const QString& readPermissions) = 0;
    // loggedOut follows.
    virtual void logout() = 0;
    virtual QString accessToken() const = 0;
    // Milliseconds since 1970; 0 without a session.
    virtual qint64 expiry() const = 0;
    virtual bool isPermissionGranted(const QString& name) const = 0;
    // permissionsUpdated or permissionsRefused follows.
    virtual void requestReadPermission(const QString& name) = 0;
    // One Graph request; requestAnswered or requestFailed follows, in the order asked.
    virtual void graphRequest(const QString& graphPath, const QString& method, const QVariantMap& params,
                              const QString& permissions) = 0;

Q_SIGNALS:
    void loggedIn();
    void loginCancelled();
    void loginFailed();
    void loggedOut();
    void sessionInvalidated();
    void permissionsUpdated(const QStringList& permissions);
    void permissionsRefused(const QStringList& permissions);
    // The error code is 0 for a success; data is the answer's JSON text.
    void requestAnswered(int errorCode, const QString& message, const QByteArray& data);
    void requestFailed(int errorCode, const QString& message, const QByteArray& data);
};

class DesktopFacebook : public Facebook {
    Q_OBJECT
public:
    // An empty user id leaves Facebook unsupported, as on a device without it.
    DesktopFacebook(std::shared_ptr<Http> http, std::shared_ptr<Clock> clock, QUrl loginUrl, QUrl graphUrl,
                    QString userId, QString userName);

    bool isSupported() const override { return !userId_.isEmpty(); }
    bool isAuthenticated() const override;
    void authenticate(const QString& readPermissions) override;
    void logout() override;
    QString accessToken() const override { return token_; }
    qint64 expiry() const override { return expiry_; }
    bool isPermissionGranted(const QString& name) const override { return granted_.contains(name); }
    void requestReadPermission(const QString& name) override;
    void graphRequest(const QString& graphPath, const QString& method, const QVariantMap& params,
                      const QString& permissions) override;

private:
    std::shared_ptr<Http> http_;
    std::shared_ptr<Clock> clock_;
    QUrl loginUrl_, graphUrl_;
    QString userId_, userName_;
    QString token_;
    qint64 expiry_ = 0;
    QStringList granted_;
    bool authenticating_ = false;
};

}  // namespace caldmere
