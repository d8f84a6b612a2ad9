#include "features/profile/views/AccountCurrencyButton.h"

#include "assets/util/NumberFormatter.h"
#include "framework/Event.h"

namespace caldmere {

QString AccountCurrencyButton::format(qint32 amount) { return NumberFormatter::format(double(amount)); }

void AccountCurrencyButton::setCurrency(qint32 amount) {
    currency_ = amount;
    text_ = format(amount);
    Q_EMIT currencyChanged();
}

void AccountCurrencyButton::buyClick() { events_.dispatch(std::make_shared<Event>(BUY_CLICK)); }

}  // namespace caldmere
