/*
 * Gives each store popup its skin and its content. Constructors choose the skin by name, and the
 * setters copy the values in and then raise one change signal. The purchase command works in two
 * steps tied by purchasedItem_: configurePopup() fills the popup and keeps the item the postcard
 * model holds, and onClose() passes that item on in an event.
 */
#include "features/store/views/StorePopups.h"

#include "core/events/PostcardEvent.h"
#include "core/records/CollectionItemDTO.h"
#include "features/store/views/PackageTabs.h"

namespace caldmere {

NotEnoughCurrencyPopup::NotEnoughCurrencyPopup(QQuickItem* parent) : AbstractSkinnablePopupComponent(parent) {
    setSkinName(QStringLiteral("NotEnoughCurrencyPopupSkin"));
}

void NotEnoughCurrencyPopup::setTexts(const QString& assetClass, const QString& header, const QString& body) {
    assetClass_ = assetClass;
    headerText_ = header;
    bodyText_ = body;
    // Raised once, after the last field is set, because all three properties share this signal and
    // a binding must not see the new title with the old body.
    Q_EMIT textsChanged();
}

NotEnoughTokensPopupComponent::NotEnoughTokensPopupComponent(QQuickItem* parent)
    : AbstractNavigationAscenderPopupComponent(true, true, false, parent) {
    setSkinName(QStringLiteral("NotEnoughTokensPopupSkin"));
}

PurchaseSuccessPopupComponent::PurchaseSuccessPopupComponent(QQuickItem* parent)
    : AbstractSkinnablePopupComponent(parent) {
    setSkinName(QStringLiteral("PurchaseSuccessPopupSkin"));
}

void PurchaseSuccessPopupComponent::setContent(const QString& header, int amount, const QString& assetClass,
                                               int frame) {
    headerText_ = header;
    amount_ = amount;
    assetClass_ = assetClass;
    frame_ = frame;
    Q_EMIT contentChanged();
}

SlotsStorePopup::SlotsStorePopup(QQuickItem* parent) : AbstractSkinnablePopupComponent(parent) {
    setSkinName(QStringLiteral("SlotsStoreSkin"));
}

void SlotsStorePopup::open(QQuickItem* parent) {
    AbstractSkinnablePopupComponent::open(parent);
    // Runs after the base class has opened the popup. With a skin that lacks this part the popup
    // still opens, but no tab is opened in it.
    if (auto* coins = part<CoinsTabComponent>(QStringLiteral("coinsTabComponent"))) coins->openTab();
}

PurchaseCollectionItemPopup::PurchaseCollectionItemPopup(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("PurchaseCollectionItemPopupSkin"));
}

void PurchaseSuccessPopupCommand::configurePopup() {
    PopupCommand::configurePopup();
    // Without an event the popup keeps its defaults: empty texts, amount 0 and frame 1.
    if (resultEvent)
        popup()->setContent(resultEvent->headerText, resultEvent->amount, resultEvent->assetClass, resultEvent->frame);
    popup()->setIsActive(true);
    // Not every build keeps postcards.
    if (const auto postcards = findMapped<IPostcardModel>(&Injector::require()))
        purchasedItem_ = postcards->purchasedCollectionItem();
    // No mediator serves this popup.
    popup()->injectFrom(Injector::require());
}

void PurchaseSuccessPopupCommand::onClose() {
    // With no item the event carries an empty std::any, not one holding a null pointer. It goes
    // out before the base class does its own closing.
    dispatch(std::make_shared<PostcardEvent>(PostcardEvent::END_BUYING_STATE,
                                             purchasedItem_ ? std::any(purchasedItem_) : std::any()));
    PopupCommand::onClose();
}

}  // namespace caldmere
