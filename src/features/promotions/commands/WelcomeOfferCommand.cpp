/*
 * Shows the welcome offer and buys it, looking the tagged package up afresh before the popup is
 * built, when it opens and on confirm, instead of keeping an early answer. Confirming sends the
 * purchase but leaves the popup up; the purchase's result handler closes it.
 */
#include "features/promotions/commands/WelcomeOfferCommand.h"

#include "core/config/Constants.h"
#include "core/events/PopupEvent.h"
#include "core/events/StoreEvent.h"
#include "core/records/CurrencyPackageDTO.h"
#include "features/purchasing/models/PackageDTOUtil.h"

namespace caldmere {

std::shared_ptr<CurrencyPackageDTO> WelcomeOfferCommand::getWelcomeBoost() const {
    if (!packageModel) return nullptr;
    const auto promos = packageModel->promoPackages();
    return CurrencyPackageDTOUtil::getPackageDTOwithTag(PromotionConstants::WELCOME_BOOST, &promos);
}

void WelcomeOfferCommand::logMissing() {
    log(PromotionConstants::WELCOME_BOOST + QStringLiteral(" was not available in the current promo purchase service"));
}

void WelcomeOfferCommand::execute() {
    if (!hasWelcomeBoost()) {
        logMissing();
        log(QStringLiteral("offer popup not generated"));
        return;
    }
    AbstractPopupCommand::execute();
}

void WelcomeOfferCommand::createInstance() {
    AbstractPopupCommand::createInstance();
    // The buy button's confirm must not close the popup: the purchase's report does.
    if (auto* popup = popupComponent())
        keepOpen_ = popup->viewEvents().on(PopupEvent::CONFIRM, [](const EventPtr& event) { event->preventDefault(); });
}

void WelcomeOfferCommand::configurePopup() {
    PopupCommand::configurePopup();
    popup()->packageModel = packageModel;
}

void WelcomeOfferCommand::onOpen() {
    // The popup may have waited in the queue since execute made the same check, so an offer gone
    // by now closes it again.
    if (hasWelcomeBoost()) return;
    logMissing();
    popup()->close();
}

void WelcomeOfferCommand::onConfirm() {
    const auto offer = getWelcomeBoost();
    if (!offer) return;
    // A QPointer turns null when the popup is destroyed, so a result arriving after that finds
    // nothing to close.
    popup_ = popup();
    auto event = std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_PROMO, 1, offer->id, keep(&WelcomeOfferCommand::onPurchaseSuccess),
        [](const ServiceFault&) { return QString(); }, SOURCE);
    event->setData(offer);
    dispatch(event);
}

// Any result closes the popup, as its content is not read; a fault goes to the other handler,
// which does nothing to the popup.
void WelcomeOfferCommand::onPurchaseSuccess(const Json& outcome) {
    Q_UNUSED(outcome);
    if (popup_) popup_->close();
}

}  // namespace caldmere
