/*
 * Shows one collection item and carries its purchase from press to answer. setData and
 * skinAttached both call fill, which waits until item and skin parts are there, so either may come
 * first. isBuying_ links the rest: onBuyClick raises it, the result or fault handler lowers it,
 * and close refuses while it is up. QML reads the state again on stateChanged, so changes to it
 * end with that signal.
 */
#include "features/profile/views/CollectionItemPopupComponent.h"

#include "core/events/StoreEvent.h"
#include "core/records/CollectionItemDTO.h"

namespace caldmere {

CollectionItemPopupComponent::CollectionItemPopupComponent() : AbstractSkinnablePopupComponent(true, true, true) {
    setSkinName(QStringLiteral("CollectionItemPopupSkin"));
}

void CollectionItemPopupComponent::setData(const std::shared_ptr<CollectionItemDTO>& item) {
    item_ = item;
    fill();
}

void CollectionItemPopupComponent::skinAttached() {
    AbstractSkinnablePopupComponent::skinAttached();
    if (QQuickItem* background = part(QStringLiteral("background"))) {
        if (QQuickItem* selector = background->findChild<QQuickItem*>(QStringLiteral("selector")))
            selector->setVisible(false);
        if (QQuickItem* normal = background->findChild<QQuickItem*>(QStringLiteral("normal"))) normal->setVisible(true);
    }
    fill();
}

void CollectionItemPopupComponent::fill() {
    QQuickItem* image = part(QStringLiteral("imageElement"));
    if (!item_ || !part(QStringLiteral("headerLabel")) || !part(QStringLiteral("descriptionLabel")) || !image) return;
    isBuying_ = false;
    isPurchasable_ = item_->inShop;
    if (postcardModel) postcardModel->setSelectedCollectionItem(item_);
    // The picture is drawn now and again when the request calls back. The callback looks up the
    // image part and ownership afresh, since either may have changed by then.
    picture_.request(*item_, [this] {
        picture_.show(part(QStringLiteral("imageElement")), owned());
        Q_EMIT stateChanged();
    });
    picture_.show(image, item_->owned);
    // All three must hold: a missing item, sold in the shop, on a postcard not opened from a
    // friend's profile. Without a postcard model the last counts as met.
    const bool offered =
        !item_->owned && item_->inShop && !(postcardModel && postcardModel->isOpenedFromFriendProfile());
    if (QQuickItem* group = part(QStringLiteral("buyButtonGroup"))) group->setVisible(offered);
    if (item_->owned)
        if (QQuickItem* instructions = part(QStringLiteral("buyInstructionsGroup"))) instructions->setVisible(false);
    Q_EMIT stateChanged();
}

QString CollectionItemPopupComponent::itemName() const { return item_ ? item_->name : QString(); }
QString CollectionItemPopupComponent::description() const {
    return item_ && item_->owned ? item_->description : QString();
}
QString CollectionItemPopupComponent::priceText() const { return item_ ? QString::number(item_->price) : QString(); }
bool CollectionItemPopupComponent::owned() const { return item_ && item_->owned; }
QString CollectionItemPopupComponent::pictureName() const {
    // Takes the text after the last slash up to its first dot, so "items/tower.v2.png" gives
    // "tower".
    return item_ ? item_->imageUrl.section(u'/', -1).section(u'.', 0, 0) : QString();
}

void CollectionItemPopupComponent::onBuyClick() {
    // One purchase at a time: a second press while one runs asks for nothing.
    if (isBuying_ || !item_ || item_->owned) return;
    // Raised before the dispatch, so that an answer arriving during it can lower the flag for
    // good.
    isBuying_ = true;
    Q_EMIT stateChanged();
    // The callbacks capture this, which may be gone when they run. alive_ dies with the popup, so
    // a failed lock stops them before they touch it.
    std::weak_ptr<bool> alive = alive_;
    dispatch(std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_COLLECTION_ITEM, -1, QString(),
        [this, alive](const Json& answer) {
            if (alive.lock()) onPurchaseCollectionItemResult(answer);
        },
        [this, alive](const ServiceFault& fault) {
            return alive.lock() ? onPurchaseCollectionItemFault(fault) : SILENT_FAIL;
        },
        SOURCE));
}

void CollectionItemPopupComponent::onPurchaseCollectionItemResult(const Json&) {
    // Ownership is set before fill, which reads it to colour the picture and hide the buy button.
    if (item_) item_->setOwned(true);
    fill();
    // fill returns early when a skin part is missing, before it lowers the flag, so it is lowered
    // here as well; otherwise close would go on refusing.
    isBuying_ = false;
    Q_EMIT stateChanged();
}

// Ownership is untouched, so the item can be bought again or the popup closed.
QString CollectionItemPopupComponent::onPurchaseCollectionItemFault(const ServiceFault&) {
    isBuying_ = false;
    Q_EMIT stateChanged();
    return SILENT_FAIL;
}

void CollectionItemPopupComponent::onCloseButtonClick() { close(); }

void CollectionItemPopupComponent::close() {
    if (isBuying_) return;
    AbstractSkinnablePopupComponent::close();
}

}  // namespace caldmere
