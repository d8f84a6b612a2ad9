#pragma once
// Every money purchase of a partner-currency build comes here. A guest is first asked to make a
// partner account; then the price in the partner currency is set against the freshly fetched
// balance, the missing currency is bought, and the item is paid in it. Each step shows as a popup
// of its own, or as content inside the billboard or daily prize popup that asked for the purchase.

#include "core/contracts/IPackageModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/IThirdPartyCurrencyModel.h"
#include "core/events/StoreEvent.h"
#include "features/partner/views/PartnerViews.h"
#include "ui/popups/AbstractPopupCommand.h"

namespace caldmere {

// Where a step of the purchase shows.
struct PartnerPlacement {
    enum class Kind { Popup, Content, Nothing };
    Kind kind = Kind::Popup;
    QPointer<AbstractSkinnablePopupComponent> host;
    QPointer<QQuickItem> overlayGroup;

    // Inside the host when the event names one (or the package is a promotion), provided the host
    // is a billboard or a daily prize popup with an overlay area; a promotion with no host at all
    // shows as a popup of its own; any other host gets nothing.
    static PartnerPlacement of(const StoreEvent& event, const std::shared_ptr<CurrencyPackageDTO>& package,
                               const IPackageModel& packages);
    // Hides the host's own display and puts the content in the middle of its overlay area.
    void place(Component& content) const;
};

// The upgrade prompt for guests; partner players go straight on to the confirmed purchase.
class ExternalCurrencyRequiredPopupCommand : public PopupCommand<UserUpgradeRequiredPopupComponent> {
public:
    void execute() override;

protected:
    void configurePopup() override;
    void onClose() override;

private:
    void listenToProceed(Bus& viewEvents);
    void onProceed(PopupEvent& event);
    void onUpgradeResult();
    QString onUpgradeFault(const ServiceFault& fault);
    void closePrompt();

    InjectEvent<StoreEvent> storeEvent;
    Inject<IPackageModel> packageModel;
    Inject<IProfileModel> profileModel;
    std::shared_ptr<CurrencyPackageDTO> package_;
    std::shared_ptr<StoreEvent> confirmed_;
    bool upgraded_ = false;
    QPointer<UpgradePrompt> prompt_;
    QPointer<UserUpgradeRequiredPopupContent> content_;
    Subscription proceed_;
};

// The price view for a player with a partner account.
class ExternalCurrencyRequiredConfirmedUserPopupCommand : public PopupCommand<ExternalCurrencyRequiredPopupComponent> {
public:
    void execute() override;

protected:
    void configurePopup() override;
    void onClose() override;

private:
    void showContent(const PartnerPlacement& placement);
    void onOverlayCompleted();

    InjectEvent<StoreEvent> storeEvent;
    Inject<IPackageModel> packageModel;
    Inject<IThirdPartyCurrencyModel> currencyModel;
    std::shared_ptr<CurrencyPackageDTO> package_;
    QPointer<ExternalCurrencyRequiredPopupContent> content_;
    Subscription completed_;
};

}  // namespace caldmere
