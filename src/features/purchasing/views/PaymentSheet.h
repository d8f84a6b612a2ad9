#pragma once
// The desktop stand-in's payment sheet: what the store would show before it takes the money. It
// names the product, what it holds and its price, says plainly that this is a test purchase, and
// offers to buy or to cancel. It decides nothing: its mediator hands the answer to the billing
// stand-in, which closes it.

#include "ui/popups/AbstractSkinnablePopupComponent.h"

namespace caldmere {

class CurrencyPackageDTO;

class PaymentSheet : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(QString productId READ productId NOTIFY productChanged)
    Q_PROPERTY(QString productName READ productName NOTIFY productChanged)
    Q_PROPERTY(QString priceText READ priceText NOTIFY productChanged)
    Q_PROPERTY(QString coinsText READ coinsText NOTIFY productChanged)
    Q_PROPERTY(QString tokensText READ tokensText NOTIFY productChanged)
    Q_PROPERTY(QString keysText READ keysText NOTIFY productChanged)
    Q_PROPERTY(QString powerUpsText READ powerUpsText NOTIFY productChanged)
    Q_PROPERTY(bool answered READ answered NOTIFY answeredChanged)
public:
    explicit PaymentSheet(QQuickItem* parent = nullptr);

    // The product waiting for the player; the package is none when the catalogue does not hold it.
    void setProduct(const QString& productId, const std::shared_ptr<CurrencyPackageDTO>& package);

    const QString& productId() const { return productId_; }
    const QString& productName() const { return productName_; }
    const QString& priceText() const { return priceText_; }
    // The amounts as shown, grouped by thousands; empty for what the package does not hold.
    const QString& coinsText() const { return coinsText_; }
    const QString& tokensText() const { return tokensText_; }
    const QString& keysText() const { return keysText_; }
    const QString& powerUpsText() const { return powerUpsText_; }
    // One answer per sheet: a second press before the sheet goes does nothing.
    bool answered() const { return answered_; }

    Q_INVOKABLE void buyClick();
    Q_INVOKABLE void cancelClick();
    // The close button counts as a cancel: the store's sheet cannot be left unanswered.
    void onCloseButtonClick() override { cancelClick(); }

Q_SIGNALS:
    void productChanged();
    void answeredChanged();
    void bought();
    void cancelled();

private:
    void answer(bool buy);

    QString productId_;
    QString productName_;
    QString priceText_;
    QString coinsText_;
    QString tokensText_;
    QString keysText_;
    QString powerUpsText_;
    bool answered_ = false;
};

}  // namespace caldmere
