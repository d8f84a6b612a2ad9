#pragma once
// The power-ups tab: the coin-priced power-up packages, last to first, the player's nine counts
// and the button that asks friends for power-ups. Its tiles buy nothing themselves: a price above
// the balance raises the coin shortfall with the whole price, else the purchase of the package.
//
// PowerUpIR is one kind with a count; the profile's account tabs place it too.

#include "core/contracts/IFriendsModel.h"
#include "core/contracts/IPowerupModel.h"
#include "features/store/views/PackageTabs.h"

namespace caldmere {

class SymbolVisualElement;

class PowerupsTabComponent : public PackageTabComponent {
    Q_OBJECT
    Q_PROPERTY(int singleDaubCount READ singleDaubCount NOTIFY countsChanged)
    Q_PROPERTY(int doubleDaubCount READ doubleDaubCount NOTIFY countsChanged)
    Q_PROPERTY(int instantWinCount READ instantWinCount NOTIFY countsChanged)
    Q_PROPERTY(int coinCount READ coinCount NOTIFY countsChanged)
    Q_PROPERTY(int treasureChestCount READ treasureChestCount NOTIFY countsChanged)
    Q_PROPERTY(int doubleXPCount READ doubleXPCount NOTIFY countsChanged)
    Q_PROPERTY(int doublePayoutCount READ doublePayoutCount NOTIFY countsChanged)
    Q_PROPERTY(int nextThreeBallsCount READ nextThreeBallsCount NOTIFY countsChanged)
    Q_PROPERTY(int superChargedCount READ superChargedCount NOTIFY countsChanged)
    Q_PROPERTY(bool isRequestGiftEnabled READ isRequestGiftEnabled NOTIFY friendsModelChanged)
public:
    explicit PowerupsTabComponent(QQuickItem* parent = nullptr);
    void openTab() override;
    // The request button: asks the mediator, on the tab itself, for a power-up gift request.
    Q_INVOKABLE void onRequestClickHandler();
    // The nine counts, from the inventory.
    void onPowerUpModelUpdate(const IPowerupModel& model);

    void setFriendsModel(std::shared_ptr<IFriendsModel> model);
    bool isRequestGiftEnabled() const;

    int singleDaubCount() const { return counts_[0]; }
    int doubleDaubCount() const { return counts_[1]; }
    int instantWinCount() const { return counts_[2]; }
    int coinCount() const { return counts_[3]; }
    int treasureChestCount() const { return counts_[4]; }
    int doubleXPCount() const { return counts_[5]; }
    int doublePayoutCount() const { return counts_[6]; }
    int nextThreeBallsCount() const { return counts_[7]; }
    int superChargedCount() const { return counts_[8]; }

Q_SIGNALS:
    void countsChanged();
    void friendsModelChanged();

private:
    std::array<int, 9> counts_{};
    std::shared_ptr<IFriendsModel> friendsModel_;
};

// A power-up package priced in coins.
class PowerUpsPackageIR : public PackageIR {
    Q_OBJECT
public:
    static inline const QString POWER_UPS = QStringLiteral("Power-Ups");

    explicit PowerUpsPackageIR(QQuickItem* parent = nullptr);
    void buyClick() override;
    const std::shared_ptr<StorePackageDTO>& package() const { return package_; }

protected:
    void takeRecord(const QVariant& data) override;
    void fill() override;

private:
    std::shared_ptr<StorePackageDTO> package_;
};

// One power-up kind and a count the host gives.
class PowerUpIR : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString imageAssetName READ imageAssetName NOTIFY typeChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(QString packageAwardCount READ packageAwardCount WRITE setPackageAwardCount NOTIFY extrasChanged)
    Q_PROPERTY(int primaryColor READ primaryColor WRITE setPrimaryColor NOTIFY extrasChanged)
    Q_PROPERTY(QString giftIconOverlay READ giftIconOverlay WRITE setGiftIconOverlay NOTIFY extrasChanged)
    Q_PROPERTY(int giftIconOverlayX READ giftIconOverlayX WRITE setGiftIconOverlayX NOTIFY extrasChanged)
    Q_PROPERTY(int giftIconOverlayY READ giftIconOverlayY WRITE setGiftIconOverlayY NOTIFY extrasChanged)
public:
    static constexpr qreal SIZE = 70;
    static inline const QString BACKGROUND = QStringLiteral("BPowerUpBg");

    explicit PowerUpIR(QQuickItem* parent = nullptr);

    int type() const { return type_; }
    void setType(int type);
    const QString& imageAssetName() const { return imageAssetName_; }
    int count() const { return count_; }
    void setCount(int count);
    const QString& packageAwardCount() const { return packageAwardCount_; }
    void setPackageAwardCount(const QString& text);
    int primaryColor() const { return primaryColor_; }
    void setPrimaryColor(int color);
    const QString& giftIconOverlay() const { return giftIconOverlay_; }
    void setGiftIconOverlay(const QString& name);
    int giftIconOverlayX() const { return overlayX_; }
    void setGiftIconOverlayX(int x);
    int giftIconOverlayY() const { return overlayY_; }
    void setGiftIconOverlayY(int y);

    // The background symbol; the mediator calls it at the first configuration update.
    void init();

Q_SIGNALS:
    void typeChanged();
    void countChanged();
    void extrasChanged();

protected:
    void skinAttached() override;

private:
    int type_ = 0;
    QString imageAssetName_;
    int count_ = -1;
    QString packageAwardCount_;
    int primaryColor_ = 0;
    QString giftIconOverlay_;
    int overlayX_ = 0;
    int overlayY_ = 0;
};

}  // namespace caldmere
