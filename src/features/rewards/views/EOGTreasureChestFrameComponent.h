#pragma once
// The end-of-game popup's frame in which the round's treasure chests are opened with keys: as many
// as the keys allow, or, with get-keys-and-open, all of them after buying what is missing (coins
// with money when the coins are short, then a key package for coins). Each chest opens on its
// prize; 2.2 s after the server's answer the prizes go to the popup's counters. Continue waits
// while chests are opening, so that no prize is lost or counted twice.

#include "core/contracts/ICollectionModel.h"
#include "core/contracts/IFacebookService.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IPackageModel.h"
#include "features/rewards/views/IEOGFrameComponent.h"
#include "framework/CommandMap.h"
#include "platform/Clock.h"
#include "ui/Component.h"

namespace caldmere {

class PowerUpsDTO;
class TreasureChestIR;
struct ServiceFault;

class EOGTreasureChestFrameComponent : public AbstractSkinnableComponent, public IEOGFrameComponent {
    Q_OBJECT
    Q_PROPERTY(int chests READ chests NOTIFY treasureChestArrayChanged)
    Q_PROPERTY(int treasureChestArray READ treasureChestCount NOTIFY treasureChestArrayChanged)
    Q_PROPERTY(bool animationIsRunning READ animationIsRunning NOTIFY animationIsRunningChanged)
    Q_PROPERTY(bool listShown READ listShown NOTIFY listShownChanged)
public:
    static constexpr qint32 COIN_THRESHOLD = 2250;
    static constexpr qint64 RETRY_MS = 100;
    static constexpr qint64 LIST_REVEAL_MS = 1000;
    static constexpr qint64 SYNC_DELAY_MS = 2200;
    static constexpr qint64 SETTLE_MS = 1000;
    // Positions in the catalogue's lists of the packages the frame buys.
    static constexpr size_t COIN_PACKAGE_INDEX = 4;
    static constexpr size_t KEY_PACKAGE_INDEX = 3;
    static inline const QString OPEN_FAULT = QStringLiteral("Treasure Chests won't open.");
    static inline const QString SILENT_FAIL = QStringLiteral("Silent fail.");
    static inline const QString COIN_SOURCE = QStringLiteral("Open Chests - Buy Coins");
    static inline const QString KEY_SOURCE = QStringLiteral("Open Chests - Buy Keys");
    static inline const QString COLLECTION_MESSAGE =
        QStringLiteral("Earn collection items for each city. Complete a city to get more Daily Bingo Tokens!");

    explicit EOGTreasureChestFrameComponent(QQuickItem* parent = nullptr);
    ~EOGTreasureChestFrameComponent() override;

    // The round's chests.
    int chests() const;
    int treasureChestCount() const { return treasureChestCount_; }
    bool animationIsRunning() const { return animationIsRunning_; }
    bool listShown() const { return listShown_; }
    // The number asked of the server last.
    qint32 chestsToOpen() const { return chestsToOpen_; }
    TreasureChestIR* chestView(int position) const;

    void openChests();
    void getKeysAndOpen();
    void purchaseCoins();
    void purchaseKeys();
    void openChestsResult(const Json& reply);
    QString openChestsFault(const ServiceFault& fault);
    void onCoinPurchaseResult(const Json& result);
    QString onCoinPurchaseFault(const ServiceFault& fault);
    void onKeyPurchaseResult(const Json& result);
    QString onKeyPurchaseFault(const ServiceFault& fault);
    Q_INVOKABLE void onContinueClick();
    void close() override {}

Q_SIGNALS:
    void treasureChestArrayChanged();
    void animationIsRunningChanged();
    void listShownChanged();

protected:
    void postConstructDispatch() override;
    void skinAttached() override;

private:
    void setAnimationIsRunning(bool running);
    void setListShown(bool shown);
    void sync();
    // A purchase answer that reports an error in its body.
    static bool carriesError(const Json& result);

    // Whether a purchase of this kind can complete in this build: one that nothing handles would
    // hold the frame busy for ever.
    bool canPurchase(const QString& type) const;

    Inject<Clock> clock;
    InjectOptional<CommandMap> commandMap;
    Inject<IGameRoomModel> gameRoomModel;
    InjectOptional<ICollectionModel> collectionModel;
    InjectOptional<IPackageModel> packageModel;
    InjectOptional<IFacebookService> facebookService;

    int treasureChestCount_ = 0;
    bool animationIsRunning_ = true;
    bool listShown_ = false;
    qint32 chestsToOpen_ = 0;
    qint32 opened_ = 0;
    qint32 keyPackageKeys_ = 0;
    std::shared_ptr<PowerUpsDTO> powerUpsData_;
    Timer retry_, reveal_, sync_, settle_;
};

}  // namespace caldmere
