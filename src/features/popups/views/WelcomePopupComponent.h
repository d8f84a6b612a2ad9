#pragma once
// The greeting of a player new on this device: the balance the game starts them with (keys, coins,
// tokens, power-ups) and a play button. Its command fills the amounts once and makes it active, so
// it comes before passive popups and also while a round holds the queue.

#include "ui/popups/AbstractSkinnablePopupComponent.h"

namespace caldmere {

class WelcomePopupComponent : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(int tokens READ tokens WRITE setTokens NOTIFY amountsChanged)
    Q_PROPERTY(int coins READ coins WRITE setCoins NOTIFY amountsChanged)
    Q_PROPERTY(int powerUps READ powerUps WRITE setPowerUps NOTIFY amountsChanged)
    Q_PROPERTY(int keys READ keys WRITE setKeys NOTIFY amountsChanged)
    Q_PROPERTY(QString assetClassLinkage READ assetClassLinkage CONSTANT)
public:
    // The dialog picture behind the popup's contents.
    static inline const QString WELCOME_BACKGROUND_ASSET = QStringLiteral("BWelcomeDialog");

    explicit WelcomePopupComponent(QQuickItem* parent = nullptr);

    QUrl skinClass() const override;
    void open(QQuickItem* parent = nullptr) override;

    qint32 tokens() const { return tokens_; }
    void setTokens(qint32 value);
    qint32 coins() const { return coins_; }
    void setCoins(qint32 value);
    qint32 powerUps() const { return powerUps_; }
    void setPowerUps(qint32 value);
    qint32 keys() const { return keys_; }
    void setKeys(qint32 value);
    QString assetClassLinkage() const { return WELCOME_BACKGROUND_ASSET; }

    // The play button, and the phone skin's close button.
    Q_INVOKABLE void playClick() { close(); }

Q_SIGNALS:
    void amountsChanged();

private:
    qint32 tokens_ = 0, coins_ = 0, powerUps_ = 0, keys_ = 0;
};

}  // namespace caldmere
