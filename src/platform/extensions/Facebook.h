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
#include <optional>
#include <vector>

namespace caldmere {

class Clock;
class Http;

// What a game-request dialog is opened with.
struct FacebookRequestDialog {
    QString message;
    QString title;
    QString recipients;
    QString actionType;
    QString objectId;
    // The dialog's final option ("frictionless" requests), on in every call of this build.
    bool frictionless = true;
};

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
    // permissionsUpdated or permissionsRefused follows (the stand-in asks on its dialog first).
    virtual void requestReadPermission(const QString& name) = 0;
    // One Graph request; requestAnswered or requestFailed follows, in the order asked.
    virtual void graphRequest(const QString& graphPath, const QString& method, const QVariantMap& params,
                              const QString& permissions) = 0;
    // Asks for the session's permissions again; permissionsRefreshed or permissionsRefreshFailed
    // follows.
    virtual void refreshPermissions() = 0;
    // The game-request dialog (recipients comma-separated; empty texts leave an option unset);
    // one of requestDialogFinished, requestDialogCancelled and requestDialogFailed follows.
    virtual void showRequestDialog(const FacebookRequestDialog& dialog) = 0;
    // The link-share dialog; one of shareDialogFinished, shareDialogCancelled and
    // shareDialogFailed follows.
    virtual void showShareDialog(const QString& title, const QString& description, const QString& link) = 0;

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
    void permissionsRefreshed(const QStringList& permissions);
    void permissionsRefreshFailed(const QString& message);
    // The answer's data: `request` (the request id) and `to` (the recipients' ids).
    void requestDialogFinished(const QVariantMap& data);
    void requestDialogCancelled(int errorCode, const QString& message);
    void requestDialogFailed(int errorCode, const QString& message);
    void shareDialogFinished(const QVariantMap& data);
    void shareDialogCancelled(int errorCode, const QString& message);
    void shareDialogFailed(int errorCode, const QString& message);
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
    void refreshPermissions() override;
    void showRequestDialog(const FacebookRequestDialog& dialog) override;
    void showShareDialog(const QString& title, const QString& description, const QString& link) override;

    // The stand-in's dialogs wait for an answer, which its sheet (or a test) gives. What each
    // dialog was opened with is kept, in order, for whoever wants to read it back.
    struct Dialog {
        QString kind;  // "request", "share" or "permission"
        FacebookRequestDialog request;
        QString link;
        QString permission;
    };
    // The dialog waiting for an answer, if any.
    const Dialog* openDialog() const { return open_ ? &*open_ : nullptr; }
    const std::vector<Dialog>& dialogsShown() const { return shown_; }
    // Sends the open dialog: a request answers with a new request id and its recipients, a
    // permission dialog grants the permission.
    void acceptDialog();
    // The player closes the open dialog (4201, as Facebook answers); a permission is refused.
    void cancelDialog();
    void failDialog(int errorCode, const QString& message);
    // Takes a granted permission back, as a player may in Facebook's settings.
    void revokePermission(const QString& name) { granted_.removeAll(name); }

    static constexpr int USER_CLOSED_DIALOG = 4201;

Q_SIGNALS:
    // A dialog opened or was answered; the stand-in's sheet follows them.
    void dialogChanged();

private:
    std::shared_ptr<Http> http_;
    std::shared_ptr<Clock> clock_;
    QUrl loginUrl_, graphUrl_;
    QString userId_, userName_;
    QString token_;
    qint64 expiry_ = 0;
    QStringList granted_;
    bool authenticating_ = false;
    std::optional<Dialog> open_;
    std::vector<Dialog> shown_;
    qint64 nextRequestId_ = 1000000000001LL;
};

}  // namespace caldmere
