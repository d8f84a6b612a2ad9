#pragma once
// The parental-consent extension: one check of a parent's PIN with the outside consent service,
// answered later with the service's JSON text. The desktop has no such service: its stand-in
// answers every check, on the next turn of the clock, as the service does for a platform it does
// not serve.

#include <QString>
#include <functional>
#include <memory>

namespace caldmere {

class Clock;

class ParentalConsent {
public:
    using Answer = std::function<void(const QString& answerText)>;
    virtual ~ParentalConsent() = default;
    virtual void check(const QString& developerKey, const QString& applicationId, const QString& pin,
                       Answer answer) = 0;
};

class DesktopParentalConsent : public ParentalConsent {
public:
    static inline const QString NOT_SUPPORTED = QStringLiteral("This plaform is not yet supported for AgeCheq");

    explicit DesktopParentalConsent(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}
    void check(const QString& developerKey, const QString& applicationId, const QString& pin, Answer answer) override;

private:
    std::shared_ptr<Clock> clock_;
};

}  // namespace caldmere
