#pragma once
// The store's commands: showing the store on a tab (no popup is made: the store is a view of its
// own), the token-to-coin conversion behind its confirmation popup, and the purchase of the
// smallest covering coin package when the coins fall short of a price, with no popup either.

#include "core/contracts/ICoinPurchaseService.h"
#include "core/contracts/ICurrencyModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/StoreEvent.h"
#include "features/store/views/Converter.h"
#include "ui/popups/AbstractPopupCommand.h"

namespace caldmere {

// "BGameEvent::displayStorePopup": the store, on the tab the data names ("coinsTab" without one).
class StorePopupCommand : public AbstractPopupCommand {
public:
    void execute() override;
    // The tab an event names.
    static QString tabOf(const std::any& data);

protected:
    // The store is never built as a popup.
    AbstractSkinnablePopupComponent* makePopup() override { return nullptr; }

    InjectEvent<BGameEvent> gameEvent;
};

// "StoreEvent::convertTokens": asks the player, then converts through the server and moves the
// amounts in the profile once the server has agreed.
class ConvertTokensPopupCommand : public PopupCommand<CoinsAndTokensConvertPopup> {
protected:
    void configurePopup() override;
    void onConfirm() override;
    void onResult(const Json& reply);
    QString onFault(const ServiceFault& fault);

    InjectEvent<StoreEvent> storeEvent;
    Inject<IProfileModel> profileModel;
};

// "StoreEvent::notEnoughCoins": buys, with money, the package with the fewest coins that covers
// the whole amount, then reloads the profile. The caller hears every outcome.
class NotEnoughCoinsPopupCommand : public AbstractPopupCommand {
public:
    static constexpr qint64 PROFILE_REFRESH_MS = 250;
    static inline const QString PROFILE_FAULT = QStringLiteral("Profile values will not be accurate.");
    static inline const QString PURCHASE_FAULT = QStringLiteral("Unable to purchase coins.");

    void execute() override;
    // The billing answer's failure, or none when the coins were bought: any non-zero code fails.
    static std::optional<ServiceFault> failureOf(const Json& answer);

protected:
    AbstractSkinnablePopupComponent* makePopup() override { return nullptr; }
    void onAnswer(const Json& answer);
    // The not-enough-currency popup's get-more, were it shown: the store on its coins tab.
    void onConfirm() override;

    InjectEvent<StoreEvent> storeEvent;
    Inject<ICurrencyModel> currencyModel;
    Inject<ICoinPurchaseService> coinPurchaseService;
};

}  // namespace caldmere
