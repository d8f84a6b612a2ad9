#include "features/purchasing/views/PaymentSheet.h"

#include "assets/util/NumberFormatter.h"
#include "core/records/CurrencyPackageDTO.h"

namespace caldmere {

namespace {
QString grouped(qint32 amount) { return amount > 0 ? NumberFormatter::format(double(amount)) : QString(); }
}  // namespace

// Modal and centred, and never a queue entry: it answers the store, not the game.
PaymentSheet::PaymentSheet(QQuickItem* parent) : AbstractSkinnablePopupComponent(true, true, false, parent) {
    hasPhoneSkin = true;
    // Its size is its skin's.
    setSkinName(QStringLiteral("PaymentSheetSkin"));
}

void PaymentSheet::setProduct(const QString& productId, const std::shared_ptr<CurrencyPackageDTO>& package) {
    productId_ = productId;
    // The server's own name of the package, else its product id: never a blank line.
    productName_ = package && !package->name.isEmpty() ? package->name : productId;
    // Written as the store's tiles and offers write it, in the player's language.
    priceText_ = package && !package->usdPrice.isEmpty() ? NumberFormatter::dollarPrice(package->usdPrice) : QString();
    coinsText_ = package ? grouped(package->coins()) : QString();
    tokensText_ = package ? grouped(package->tokens()) : QString();
    keysText_ = package ? grouped(package->keys()) : QString();
    powerUpsText_ = package ? grouped(package->powerUps()) : QString();
    answered_ = false;
    Q_EMIT productChanged();
    Q_EMIT answeredChanged();
}

void PaymentSheet::buyClick() { answer(true); }

void PaymentSheet::cancelClick() { answer(false); }

void PaymentSheet::answer(bool buy) {
    if (answered_ || productId_.isEmpty()) return;
    answered_ = true;
    Q_EMIT answeredChanged();
    if (buy)
        Q_EMIT bought();
    else
        Q_EMIT cancelled();
}

}  // namespace caldmere
