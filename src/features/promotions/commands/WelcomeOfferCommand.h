#pragma once
// Offers a new player the promo package tagged "welcome-boost", when there is one, in a passive
// popup at the back of the queue. Its buy button asks the store for the promo purchase (source
// "Welcome Boost") and keeps the popup open until the purchase reports back, whatever the outcome.

#include "core/contracts/IPackageModel.h"
#include "features/promotions/views/WelcomeOfferPopupComponent.h"
#include "ui/popups/AbstractPopupCommand.h"

namespace caldmere {

class WelcomeOfferCommand : public PopupCommand<WelcomeOfferPopupComponent> {
public:
    static inline const QString SOURCE = QStringLiteral("Welcome Boost");

    void execute() override;
    bool hasWelcomeBoost() const { return getWelcomeBoost() != nullptr; }
    std::shared_ptr<CurrencyPackageDTO> getWelcomeBoost() const;

protected:
    void createInstance() override;
    void configurePopup() override;
    void onOpen() override;
    void onConfirm() override;

private:
    void onPurchaseSuccess(const Json& outcome);
    void logMissing();

    // Without a package model there is no offer.
    std::shared_ptr<IPackageModel> packageModel = findMapped<IPackageModel>();
    QPointer<WelcomeOfferPopupComponent> popup_;
    Subscription keepOpen_;
};

}  // namespace caldmere
