#pragma once
// The install-attribution extension: configured once with the product's id, it learns where the
// installation came from some time later, raises its attribution notice and then holds the data
// as a text it does not interpret. The desktop stand-in answers on the clock after a delay that
// tests can script, with data they choose, or never.

#include "platform/Clock.h"

#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace caldmere {

class AttributionExtension {
public:
    // The names of the settings the extension takes.
    static inline const QString ANDROID_APP_GUID = QStringLiteral("androidAppGuid");
    static inline const QString RETRIEVE_ATTRIBUTION = QStringLiteral("retrieveAttribution");

    using Listener = std::function<void()>;
    virtual ~AttributionExtension() = default;

    virtual void configure(const QVariantMap& settings) = 0;
    // The attribution notice; an empty listener stops listening.
    virtual void setAttributionListener(Listener listener) = 0;
    // The attribution data once the notice came; empty before.
    virtual QString attributionData() const = 0;
};

class DesktopAttributionExtension : public AttributionExtension {
public:
    static inline const qint64 DEFAULT_DELAY_MS = 3000;
    static inline const QString DEFAULT_DATA = QStringLiteral(R"({"tracker":"organic","network":"desktop stand-in"})");

    explicit DesktopAttributionExtension(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}

    // Scripting: the data and the delay after configure() that the next answer takes.
    void scriptAnswer(QString data, qint64 delayMs) {
        data_ = std::move(data);
        delayMs_ = delayMs;
        answers_ = true;
    }
    // Scripting: the attribution never arrives.
    void scriptNoAnswer() { answers_ = false; }

    const QVariantMap& configuredWith() const { return settings_; }
    int configureCount() const { return configureCount_; }
    bool listening() const { return static_cast<bool>(listener_); }

    void configure(const QVariantMap& settings) override;
    void setAttributionListener(Listener listener) override { listener_ = std::move(listener); }
    QString attributionData() const override { return delivered_; }

private:
    void deliver();

    std::shared_ptr<Clock> clock_;
    QString data_ = DEFAULT_DATA;
    qint64 delayMs_ = DEFAULT_DELAY_MS;
    bool answers_ = true;
    QVariantMap settings_;
    int configureCount_ = 0;
    Listener listener_;
    QString delivered_;
    Timer pending_;
};

}  // namespace caldmere
