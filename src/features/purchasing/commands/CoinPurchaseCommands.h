#pragma once
// What the player buys with the coins already held (keys, power-ups, a collection item, a
// billboard's giveaway), the two service requests beside them (a collection item, the
// token-to-coin conversion) and the power-up bar's in-room purchase. The server keeps the books
// and answers with the player's new balances, which replace the profile's after the caller's own
// result handler has run. A reply that carries a refusal in its `error` is a failure: it reaches
// the caller's fault handler and changes nothing.

#include "core/contracts/ICollectionModel.h"
#include "core/contracts/ICurrencyModel.h"
#include "core/contracts/IFacebookService.h"
#include "core/contracts/IPackageModel.h"
#include "core/contracts/IPostcardModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IStoreService.h"
#include "features/purchasing/commands/MoneyPurchaseCommands.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

class CollectionItemDTO;

// The refusal a reply carries in `error` under a good return code, as a fault; none for a good reply.
std::optional<ServiceFault> refusalOf(const Json& reply, const QString& method);

// The coin-priced purchases: no profile refresh after the answer, since the answer holds the balances.
class CoinPricedPurchaseCommand : public AbstractPurchaseCommand {
public:
    void execute() override;

protected:
    // Sends the refusal to the fault path; true when the reply was one.
    bool refused(const Json& answer, const QString& method);
    // The app event of a purchase being started; nothing in this build listens.
    void initiatePurchase(const QString& what);
    // The player's record of the answer, or null when the answer has none.
    static const Json* userOf(const Json& answer);

    Inject<IStoreService> storeService;
};

class PurchaseKeysCommand : public CoinPricedPurchaseCommand {
protected:
    void sendRequest() override;
    void onResult(const Json& answer) override;
};

class PurchasePowerupsCommand : public CoinPricedPurchaseCommand {
public:
    static constexpr qint64 BAR_RESET_MS = 200;
    static constexpr qint64 BAR_RESET_AFTER_MONEY_MS = 500;

    void execute() override;

protected:
    void sendRequest() override;
    void onResult(const Json& answer) override;

private:
    // The money branch: the promotion of that id bought through billing.
    void purchaseWithMoney();
    void resetSellingBar(qint64 delayMs);

    Inject<IPackageModel> packageModel;
    InjectOptional<IPowerupModel> powerupModel;
};

class PurchaseCollectionItemCommand : public CoinPricedPurchaseCommand {
public:
    static inline const QString NOT_ENOUGH_COINS_FAULT = QStringLiteral("Unable to buy coins for collection item.");
    static inline const QString BUY_FAULT = QStringLiteral("Unable to purchase collection item.");

protected:
    void sendRequest() override;
    void onResult(const Json& answer) override;

private:
    void buy();

    InjectOptional<IPostcardModel> postcardModel;
    InjectOptional<ICollectionModel> collectionModel;
    InjectOptional<IFacebookService> facebookService;
    // The item chosen when the command began; every repeat buys this one.
    std::shared_ptr<CollectionItemDTO> item_;
};

class GiveawayProductCommand : public CoinPricedPurchaseCommand {
public:
    void execute() override;

protected:
    void sendRequest() override;
    void onResult(const Json& answer) override;
};

// {userId, gameId, itemId}
class BuyCollectionItemServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;
    Inject<IStoreService> storeService;
};

// {userId, tokenAmount}; the converter applies the exchange when the answer comes.
class ConvertTokensToCoinsServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;
    Inject<IStoreService> storeService;
};

// The power-up bar's buy action: power-ups for coins, or coins for money when the player is short.
class InGamePowerUpsPurchaseCommand : public AbstractCommand {
public:
    static constexpr qint32 COINS_NEEDED = 800;
    static constexpr std::size_t COIN_POSITION = 4;
    static constexpr std::size_t POWER_UP_POSITION = 1;

    void execute() override;

protected:
    Inject<IPackageModel> packageModel;
    Inject<IProfileModel> profileModel;
    Inject<Clock> clock;
};

}  // namespace caldmere
