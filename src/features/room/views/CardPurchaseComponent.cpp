/*
 * Turns three flags into one skin state and dispatches the click as a view event. Disabling,
 * buying and resetting set their flags first and then call updateLook, which reads nothing else.
 * Attaching a skin runs it again, so the skin catches up with flags set earlier.
 */
#include "features/room/views/CardPurchaseComponent.h"

#include "ui/SymbolVisualElement.h"

namespace caldmere {

CardPurchaseComponent::CardPurchaseComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("CardPurchaseSkin"));
    hasPhoneSkin = true;
    changeSkinState(PURCHASE);
}

void CardPurchaseComponent::setIndex(int index) {
    if (index == index_) return;
    index_ = index;
    Q_EMIT indexChanged();
}

void CardPurchaseComponent::setCost(int cost) {
    if (cost == cost_) return;
    cost_ = cost;
    Q_EMIT costChanged();
}

void CardPurchaseComponent::setTotal(int total) {
    if (total == total_) return;
    total_ = total;
    Q_EMIT totalChanged();
}

void CardPurchaseComponent::setLinkageName(const QString& name) {
    if (name == linkageName_) return;
    linkageName_ = name;
    Q_EMIT linkageNameChanged();
}

int CardPurchaseComponent::phoneLift() const {
    if (index_ == 1) return 3;
    if (index_ == 2) return 6;
    return 0;
}

void CardPurchaseComponent::updateLook() {
    // The first match wins: a button bought and then disabled has purchase_ false and disabled_
    // true, so it shows DISABLED, not BOUGHT.
    if (disabled_)
        changeSkinState(DISABLED);
    else if (covered_)
        changeSkinState(COVERED);
    else if (purchase_)
        changeSkinState(PURCHASE);
    else
        changeSkinState(BOUGHT);
}

void CardPurchaseComponent::disable() {
    disabled_ = true;
    updateLook();
}

void CardPurchaseComponent::setPurchased() {
    purchase_ = false;
    updateLook();
    // The clip is optional: without it only the skin state changes.
    if (auto* clip = part<SymbolVisualElement>(QStringLiteral("BBuyCards"))) clip->gotoAndPlay(2);
}

void CardPurchaseComponent::reset() {
    purchase_ = true;
    disabled_ = false;
    covered_ = false;
    if (auto* clip = part<SymbolVisualElement>(QStringLiteral("BBuyCards"))) clip->gotoAndStop(1);
    updateLook();
    // A click depends on isEnabled() alone, so resetting the three flags would not bring clicks
    // back.
    setEnabled(true);
}

void CardPurchaseComponent::click() {
    if (isEnabled()) dispatchViewEvent(std::make_shared<Event>(CLICK));
}

void CardPurchaseComponent::skinAttached() {
    updateLook();
    if (auto* check = part<SymbolVisualElement>(QStringLiteral("checkmark"))) check->gotoAndPlay(2);
}

}  // namespace caldmere
