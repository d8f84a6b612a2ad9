#pragma once
// What the two price views (the popup of its own and the content inside a host popup) share: the
// item's price in the partner currency against the player's balance, the smallest partner-currency
// package that covers a shortfall, and the road of one press: buy that package when short, fetch
// the balance again, pay the item in the partner currency, and fetch again after a refused payment.
// The views' skins bind to it as `host.price`.

#include "core/contracts/IThirdPartyCurrencyModel.h"
#include "core/contracts/ServiceHandlers.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace caldmere {

class Bus;
class CurrencyPackageDTO;

class PartnerPrice : public QObject {
    Q_OBJECT
    Q_PROPERTY(double requiredCurrency READ requiredCurrency NOTIFY changed)
    Q_PROPERTY(double currentBalance READ currentBalance NOTIFY changed)
    Q_PROPERTY(QString currencyName READ currencyName NOTIFY changed)
    Q_PROPERTY(QString itemName READ itemName NOTIFY changed)
    Q_PROPERTY(bool isShort READ isShort NOTIFY changed)
    Q_PROPERTY(bool hasOffer READ hasOffer NOTIFY changed)
    Q_PROPERTY(qint64 offerAmount READ offerAmount NOTIFY changed)
    Q_PROPERTY(qint64 shortfall READ shortfall NOTIFY changed)
    Q_PROPERTY(QString requiredText READ requiredText NOTIFY changed)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)
public:
    // The payment's refusal that sends the view back to a balance check.
    static constexpr qint32 NOT_ENOUGH_CURRENCY = -401;
    // A refusal after a fresh balance that covered the price is not checked again: the partner and
    // the balance disagree, and asking again would loop.
    static constexpr int BALANCE_RECHECKS_PER_PRESS = 1;

    // What the view does at each turn of the road.
    struct Hooks {
        std::function<void(bool usable)> setUsable;        // enabled (the content also shown) or busy
        std::function<void(const Json&)> paid;             // the payment went through
        std::function<void(const ServiceFault&)> refused;  // the payment failed for good
        std::function<void()> stillShort;                  // bought, fetched, and the balance still short
    };

    explicit PartnerPrice(QObject* parent = nullptr);

    void setup(std::shared_ptr<IThirdPartyCurrencyModel> model, std::shared_ptr<Bus> bus, Hooks hooks);

    // The display values from the package and the model's balance.
    void setDisplayValues(const std::shared_ptr<CurrencyPackageDTO>& package);
    void refreshFromModel();
    // Asks the partner for the balance; `done(true)` once it is in the model, `done(false)` on failure.
    void requestBalance(std::function<void(bool)> done);
    // The press on the confirm control.
    void confirm();
    // Pays the item in the partner currency.
    void makePurchaseViaTavCoins();

    // The smallest package whose partner currency is at least the shortfall, rounded up to whole
    // units; none when no package covers it.
    static std::shared_ptr<CurrencyPackageDTO> smallestPackageFor(double shortfall,
                                                                  const IThirdPartyCurrencyModel::Packages& packages);

    double requiredCurrency() const { return required_; }
    double currentBalance() const { return balance_; }
    QString currencyName() const;
    QString itemName() const;
    bool isShort() const { return required_ > balance_; }
    bool hasOffer() const { return bool(minimum_); }
    qint64 offerAmount() const;
    qint64 shortfall() const;
    QString requiredText() const { return amountText(required_); }
    QString balanceText() const { return amountText(balance_); }
    // Paying, or buying what is missing first; with no package to buy there is nothing to press.
    bool canConfirm() const { return !isShort() || hasOffer(); }
    // Whole amounts without decimals, others with two, as the language in use writes numbers:
    // 40 -> "40", 7.5 -> "7.50", 1500 -> "1,500" in English; "7,50" and "1 500" in French.
    static QString amountText(double amount);

    const std::shared_ptr<CurrencyPackageDTO>& targetPurchaseItemDTO() const { return target_; }
    const std::shared_ptr<CurrencyPackageDTO>& minimumPurchaseDTO() const { return minimum_; }
    QString originalSource;

Q_SIGNALS:
    void changed();

private:
    void buyOffer();
    void recheckAndPay();
    void onPaymentFault(const ServiceFault& fault);
    void usable(bool on) {
        if (hooks_.setUsable) hooks_.setUsable(on);
    }

    std::shared_ptr<IThirdPartyCurrencyModel> model_;
    std::weak_ptr<Bus> bus_;
    Hooks hooks_;
    double required_ = 0;
    double balance_ = 0;
    std::shared_ptr<CurrencyPackageDTO> target_;
    std::shared_ptr<CurrencyPackageDTO> minimum_;
    int rechecks_ = 0;
};

}  // namespace caldmere
