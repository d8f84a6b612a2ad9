/*
 * Keeps a balance's number and its formatted text in step, with setCurrency as the one path for
 * new amounts and language changes.
 */
#include "features/profile/views/AccountCurrencyButton.h"

#include "assets/ResourceManager.h"
#include "assets/util/NumberFormatter.h"
#include "framework/Event.h"
#include "platform/ErrorBarrier.h"

namespace caldmere {

AccountCurrencyButton::AccountCurrencyButton(QQuickItem* parent) : QQuickItem(parent) {
    // The amount is written again in the grouping of a new language.
    connectGuarded(&ResourceManager::getInstance().notifier(), &LocaleNotifier::changed, this,
                   [this] { setCurrency(currency_); });
}

QString AccountCurrencyButton::format(qint32 amount) { return NumberFormatter::format(double(amount)); }

// There is no early return for an equal amount: the language handler passes the current one, and
// its text must still be rebuilt.
void AccountCurrencyButton::setCurrency(qint32 amount) {
    currency_ = amount;
    text_ = format(amount);
    Q_EMIT currencyChanged();
}

void AccountCurrencyButton::buyClick() { events_.dispatch(std::make_shared<Event>(BUY_CLICK)); }

}  // namespace caldmere
