#pragma once
// The welcome offer of a new player: the promo package tagged "welcome-boost" shown in its dialog
// symbol (tokens, coins, power-ups, keys, the price and the nominal value) with a buy button. The
// figures go into the symbol's own text fields, each only where the symbol has it; the skin stays
// hidden until the symbol is there and filled. Passive, so it waits behind the welcome popup.

#include "core/contracts/IPackageModel.h"
#include "ui/popups/AbstractNavigationAscenderPopupComponent.h"

#include <QPointer>

namespace caldmere {

class CurrencyPackageDTO;
class SymbolVisualElement;

class WelcomeOfferPopupComponent : public AbstractNavigationAscenderPopupComponent {
    Q_OBJECT
public:
    static inline const QString DIALOG = QStringLiteral("BWelcomeBoostDialog");

    explicit WelcomeOfferPopupComponent(QQuickItem* parent = nullptr);

    QUrl skinClass() const override;
    void open(QQuickItem* parent = nullptr) override;

    std::shared_ptr<IPackageModel> packageModel;
    std::shared_ptr<CurrencyPackageDTO> getWelcomeBoost() const;

    // The price in dollars with two decimals, the first ".00" dropped, as the language in use writes
    // it: 4.99 -> $4.99 (4,99 $ in French), 10 -> $10.
    static QString priceText(const QString& usdPrice);
    // What the offer is worth, in the language in use: 19.99 -> $19.99 value (Valeur : 19,99 $).
    static QString valueText(double usd);
    // Digits grouped by threes as the language in use groups them: 25000 -> 25,000 (25 000).
    static QString groupedNumber(qint64 value);

protected:
    void skinAttached() override;

    // The figures again, in the language now in use.
    void languageChanged() override;

private:
    // The offer's amounts, price and value on the dialog, in the language in use.
    void writeFigures();
    void onSkinReady();
    void onAssetReady();
    void onBuy() { confirm(); }

    QPointer<QQuickItem> content_;
    bool opening_ = false;
    bool filled_ = false;
    QMetaObject::Connection assetWatch_;
};

}  // namespace caldmere
