#pragma once
// A package sold for real money (through the store's billing) or for the partner currency.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

#include <limits>

namespace caldmere {

class CurrencyPackageDTO : public AbstractDTO, public Bindable {
public:
    QString id;
    bool isDefault = false;
    Json items;  // coins, tokens, powerUps (or "power-ups"), keys, externalCurrency
    Json tags;
    QString usdPrice;
    QString serviceKey;
    QString name;
    QString description;
    QString image_url;
    double discountedUsdPrice = std::numeric_limits<double>::quiet_NaN();
    bool isSubscription = false;
    double exchangeRate = std::numeric_limits<double>::quiet_NaN();
    bool active = false;
    bool disabled = false;
    qint32 effect = 0;
    qint32 effectRate = 0;
    double charge = std::numeric_limits<double>::quiet_NaN();
    double priceInExternalCurrency = std::numeric_limits<double>::quiet_NaN();

    CALDMERE_FIELDS(CurrencyPackageDTO, AbstractDTO, CALDMERE_FIELD(CurrencyPackageDTO, id),
                    CALDMERE_FIELD(CurrencyPackageDTO, isDefault), CALDMERE_FIELD(CurrencyPackageDTO, items),
                    CALDMERE_FIELD(CurrencyPackageDTO, tags), CALDMERE_FIELD(CurrencyPackageDTO, usdPrice),
                    CALDMERE_FIELD(CurrencyPackageDTO, serviceKey), CALDMERE_FIELD(CurrencyPackageDTO, name),
                    CALDMERE_FIELD(CurrencyPackageDTO, description), CALDMERE_FIELD(CurrencyPackageDTO, image_url),
                    CALDMERE_FIELD(CurrencyPackageDTO, discountedUsdPrice),
                    CALDMERE_FIELD(CurrencyPackageDTO, isSubscription),
                    CALDMERE_FIELD(CurrencyPackageDTO, exchangeRate), CALDMERE_FIELD(CurrencyPackageDTO, active),
                    CALDMERE_FIELD(CurrencyPackageDTO, disabled), CALDMERE_FIELD(CurrencyPackageDTO, effect),
                    CALDMERE_FIELD(CurrencyPackageDTO, effectRate), CALDMERE_FIELD(CurrencyPackageDTO, charge),
                    CALDMERE_FIELD(CurrencyPackageDTO, priceInExternalCurrency))

    // The contents; a kind that `items` lacks counts 0.
    qint32 coins() const;
    qint32 tokens() const;
    qint32 powerUps() const;  // under "powerUps", else under "power-ups"
    qint32 keys() const;
    double externalCurrency() const;

    // The store tabs set the standard rate once they open.
    void setExchangeRate(double rate) { writeBindable(exchangeRate, rate, QStringLiteral("exchangeRate")); }

    QString toString() const;
};

}  // namespace caldmere
