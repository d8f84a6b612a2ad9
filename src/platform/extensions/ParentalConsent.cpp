/*
 * Answers a consent check with one fixed JSON refusal, whatever key, application or PIN was given.
 */
#include "platform/extensions/ParentalConsent.h"

#include "platform/Clock.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace caldmere {

void DesktopParentalConsent::check(const QString&, const QString&, const QString&, Answer answer) {
    const QString text = QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("rtn"), QStringLiteral("fail")},
                                                                     {QStringLiteral("rtnmsg"), NOT_SUPPORTED}})
                                               .toJson(QJsonDocument::Compact));
    // Callback and text are captured by value, so the deferred call needs nothing from this call's
    // stack.
    clock_->defer(0, [answer = std::move(answer), text] { answer(text); });
}

}  // namespace caldmere
