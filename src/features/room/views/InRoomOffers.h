#pragma once
// The goods offered inside a bingo room: the wait-purchase offer beside a bought buy-cards button
// (a power-up package for coins, or coins for money when the coins fall short), the buy-more tooltip
// for players rich in coins and poor in power-ups or keys, and the holder of a partner's offer wall.
// The packages come from the package catalogue; the purchases go out as store requests on the bus.

#include "platform/Clock.h"
#include "ui/AbstractSkinnableComponent.h"

namespace caldmere {

class IPackageModel;
class IPowerupModel;
class IFlashVarsModel;
class StorePackageDTO;
struct ServiceFault;

class GameWaitPurchaseComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QString powerupPrice READ powerupPrice NOTIFY powerupPriceChanged)
    Q_PROPERTY(QString powerupCount READ powerupCount NOTIFY powerupCountChanged)
    Q_PROPERTY(bool filled READ filled NOTIFY powerupPriceChanged)
public:
    static inline const QString POWER_UPS_SOURCE = QStringLiteral("Game Wait Purchase Power Ups");
    static inline const QString COINS_SOURCE = QStringLiteral("In-Game Power Up Purchase - Coin Purchase");
    // The entries of the lists that the offer sells, counted from 0.
    static constexpr std::size_t POWERUP_ENTRY = 1;
    static constexpr std::size_t COIN_ENTRY = 4;
    static constexpr qint64 RETRY_DELAY_MS = 1000;

    explicit GameWaitPurchaseComponent(QQuickItem* parent = nullptr);

    const std::shared_ptr<StorePackageDTO>& powerupPackage() const { return powerupPackage_; }
    const QString& powerupPrice() const { return powerupPrice_; }
    const QString& powerupCount() const { return powerupCount_; }
    bool filled() const { return powerupPackage_ != nullptr; }

    Q_INVOKABLE void onBuyButtonClick();

    void onCoinPurchaseResult(const Json&) {}
    QString onCoinPurchaseFault(const ServiceFault&) {
        return QStringLiteral("User will not have an updated coin balance.");
    }
    void onPurchasePowerupsResult(const Json&) {}
    QString onPurchasePowerupsFault(const ServiceFault&) {
        return QStringLiteral("User will not see an updated powerup count.");
    }

Q_SIGNALS:
    void powerupPriceChanged();
    void powerupCountChanged();

protected:
    void postConstructDispatch() override;

private:
    // The second power-up package of the room's list, or none while the list is short.
    std::shared_ptr<StorePackageDTO> pickPackage() const;
    bool fill();

    std::shared_ptr<IPackageModel> packageModel_;
    std::shared_ptr<StorePackageDTO> powerupPackage_;
    QString powerupPrice_;
    QString powerupCount_;
    Timer retry_;
};

class BuyMoreTooltip : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QString descriptionText READ descriptionText NOTIFY textsChanged)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY textsChanged)
    Q_PROPERTY(int packageAmount READ packageAmount NOTIFY packageChanged)
    Q_PROPERTY(int packagePrice READ packagePrice NOTIFY packageChanged)
public:
    static inline const QString KEYS_STATE = QStringLiteral("keysState");
    static inline const QString POWER_UPS_STATE = QStringLiteral("powerUpsState");
    static inline const QString DISABLED_STATE = QStringLiteral("disabledState");
    static inline const QString POWER_UPS_SOURCE = QStringLiteral("Buy More Tooltip Purchase Power Ups");
    static inline const QString KEYS_SOURCE = QStringLiteral("Buy More Tooltip Purchase Keys");
    static constexpr std::size_t OFFERED_ENTRY = 2;

    // Once set, every tooltip stays hidden for the rest of the run.
    static inline bool isClosedManually = false;

    explicit BuyMoreTooltip(QQuickItem* parent = nullptr);

    const QString& descriptionText() const { return descriptionText_; }
    const QString& buttonText() const { return buttonText_; }
    const std::shared_ptr<StorePackageDTO>& package() const { return package_; }
    int packageAmount() const;
    int packagePrice() const;

    void showTooltip();
    Q_INVOKABLE void buyClick();
    Q_INVOKABLE void closeClick();

    void onPurchasePowerUpsResult(const Json&) {}
    QString onPurchasePowerUpsFault(const ServiceFault&) {
        return QStringLiteral("User will not see an updated powerup count.");
    }
    void onPurchaseKeysResult(const Json&) {}
    QString onPurchaseKeysFault(const ServiceFault&) { return QStringLiteral("Silent fail."); }

Q_SIGNALS:
    void textsChanged();
    void packageChanged();

protected:
    void postConstructDispatch() override;

private:
    void hide();
    // Offers the third package of the list; a shorter list offers nothing.
    bool offer(const std::vector<std::shared_ptr<StorePackageDTO>>& list, const QString& state);

    std::shared_ptr<IPackageModel> packageModel_;
    std::shared_ptr<IPowerupModel> powerUpsModel_;
    std::shared_ptr<StorePackageDTO> package_;
    QString descriptionText_;
    QString buttonText_;
};

// The place of a partner's offer-wall button; the wall is not offered in this build.
class TrialPayComponent : public AbstractSkinnableComponent {
    Q_OBJECT
public:
    explicit TrialPayComponent(QQuickItem* parent = nullptr);
    void checkRoomEntry(const EventPtr&) {}
    void onTrialPayLoaded() { log(QStringLiteral("TrialPayComponent::onTrialPayLoaded()")); }
    void onTrialPayLoadError(const QString& text) {
        log(QStringLiteral("TrialPayComponent::onTrialPayLoadError()"));
        log(QStringLiteral("TrialPay Loading Error with message: ") + text);
    }

protected:
    void postConstructDispatch() override;

private:
    std::shared_ptr<IFlashVarsModel> flashVarsModel_;
};

}  // namespace caldmere
