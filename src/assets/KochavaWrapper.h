#pragma once
// Install attribution: keeps the data the attribution extension delivers some time after start
// and the id of the player who logged in, and calls back the parts waiting for them, each once,
// after fixed delays: the attribution callback 500 ms after the data (or after it is set, when
// the data are there), the login callback 200 ms after both the id and the data are known (750 ms
// after the data when it was waiting for them).
//
// One per run, made by getInstance() in the application's context; making a second one fails.

#include "platform/Clock.h"
#include "platform/extensions/AttributionExtension.h"

#include "framework/Injector.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace caldmere {

class Settings;

class KochavaWrapper {
public:
    // The name under which the extension takes the Android application id.
    static inline const QString PLATFORM_GUID_KEY = AttributionExtension::ANDROID_APP_GUID;
    // The setting that holds the attribution service's id of this product.
    static inline const QString APP_GUID_SETTING = QStringLiteral("attributionAppGuid");
    static inline const QString SINGLETON_ONLY = QStringLiteral("Singleton only");
    static constexpr qint64 ATTRIBUTION_CALLBACK_DELAY_MS = 500;
    static constexpr qint64 LOGIN_CALLBACK_DELAY_MS = 550;
    static constexpr qint64 LOGIN_CALL_DELAY_MS = 200;

    using AttributionCallback = std::function<void(const QString& attribution)>;
    // Compared by identity: setting the same callback again is ignored.
    using LoginCallback = std::shared_ptr<const std::function<void(const QString& userId, const QString& attribution)>>;

    // Configures the extension; throws std::logic_error when a wrapper exists already.
    KochavaWrapper();
    ~KochavaWrapper();
    KochavaWrapper(const KochavaWrapper&) = delete;
    KochavaWrapper& operator=(const KochavaWrapper&) = delete;

    // The run's wrapper, made in the current injector's context on first call and kept there.
    static std::shared_ptr<KochavaWrapper> getInstance();

    QString getAttribution() const { return attribution_; }
    bool awaitingAttributionData() const { return awaiting_; }
    QString attributionUser() const { return userId_; }
    void setAttributionUser(const QString& userId);
    void setUserLoginCallback(LoginCallback callback);
    void setAttributionDataCallback(AttributionCallback callback);

private:
    void onAttribution();
    void runLoginCallback();
    void later(qint64 delayMs, std::function<void()> work);

    Inject<AttributionExtension> extension;
    Inject<Clock> clock;
    Inject<Settings> settings;

    QString attribution_;
    QString userId_;
    bool awaiting_ = true;
    AttributionCallback attributionCallback_;
    LoginCallback loginCallback_;
    std::weak_ptr<const LoginCallback::element_type> scheduled_;
    std::vector<Timer> pending_;
};

}  // namespace caldmere
