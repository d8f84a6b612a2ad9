#include "features/profile/views/AccountCurrencyButton.h"

#include "framework/Event.h"

#include <QLocale>

namespace caldmere {

QString AccountCurrencyButton::format(qint32 amount) {
    const QString text = QLocale(QLocale::English, QLocale::UnitedStates).toString(amount);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

void AccountCurrencyButton::setCurrency(qint32 amount) {
    currency_ = amount;
    text_ = format(amount);
    Q_EMIT currencyChanged();
}

void AccountCurrencyButton::buyClick() { events_.dispatch(std::make_shared<Event>(BUY_CLICK)); }

}  // namespace caldmere
