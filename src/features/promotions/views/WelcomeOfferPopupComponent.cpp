/*
 * Fills the offer's dialog symbol once the popup has been opened and its skin attached, in
 * whichever order these come. Both routes meet in onSkinReady(), which hides the skin and waits
 * for the symbol's asset; onAssetReady() then shows the skin, hooks up the buy button and writes
 * the figures. filled_ marks that this work is done: it keeps it from running twice, and a
 * language change rewrites the figures only once it is set.
 */
#include "features/promotions/views/WelcomeOfferPopupComponent.h"

#include "assets/PlatformInfo.h"
#include "assets/ResourceManager.h"
#include "assets/util/NumberFormatter.h"
#include "core/config/Constants.h"
#include "core/records/CurrencyPackageDTO.h"
#include "features/purchasing/models/PackageDTOUtil.h"
#include "platform/ErrorBarrier.h"
#include "ui/Clip.h"
#include "ui/Skins.h"
#include "ui/SymbolVisualElement.h"
#include "ui/buttons/UIButton.h"

#include <cmath>

namespace caldmere {

namespace {
// A named item anywhere under the root, through the visual tree (the one the symbol's rows build).
QQuickItem* findNamed(QQuickItem* root, const QString& name) {
    // Depth first: a child is tested before its own descendants and the first match wins, so a
    // name used twice gives the earlier one. The root's own name is not tested.
    if (!root) return nullptr;
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name) return child;
        if (QQuickItem* found = findNamed(child, name)) return found;
    }
    return nullptr;
}
}  // namespace

WelcomeOfferPopupComponent::WelcomeOfferPopupComponent(QQuickItem* parent)
    : AbstractNavigationAscenderPopupComponent(true, true, false, parent) {
    setSkinName(QStringLiteral("WelcomeOfferPopupSkin"));
}

QUrl WelcomeOfferPopupComponent::skinClass() const { return Skins::find(QStringLiteral("WelcomeOfferPopupSkin")); }

std::shared_ptr<CurrencyPackageDTO> WelcomeOfferPopupComponent::getWelcomeBoost() const {
    if (!packageModel) return nullptr;
    const auto promos = packageModel->promoPackages();
    return CurrencyPackageDTOUtil::getPackageDTOwithTag(PromotionConstants::WELCOME_BOOST, &promos);
}

void WelcomeOfferPopupComponent::open(QQuickItem* parent) {
    AbstractNavigationAscenderPopupComponent::open(parent);
    // Raised after the base call: a skin attached during that call is passed over by
    // skinAttached() and picked up by the next line, while one attached later comes through
    // skinAttached().
    opening_ = true;
    if (skin()) onSkinReady();
}

void WelcomeOfferPopupComponent::skinAttached() {
    AbstractNavigationAscenderPopupComponent::skinAttached();
    if (opening_) onSkinReady();
}

void WelcomeOfferPopupComponent::onSkinReady() {
    if (!skin() || filled_) return;
    skin()->setVisible(false);
    auto* dialog = part<SymbolVisualElement>(DIALOG);
    if (!dialog) return;
    if (dialog->hasLoaded()) return onAssetReady();
    // This method can run again before the asset has loaded; dropping the earlier watch keeps a
    // single connection.
    QObject::disconnect(assetWatch_);
    assetWatch_ = connectGuarded(dialog, &SymbolVisualElement::assetLoaded, this, [this] { onAssetReady(); });
}

void WelcomeOfferPopupComponent::onAssetReady() {
    QObject::disconnect(assetWatch_);
    auto* dialog = part<SymbolVisualElement>(DIALOG);
    if (filled_ || !dialog || !dialog->assetItem()) return;
    filled_ = true;
    skin()->setVisible(true);
    content_ = dialog->assetItem();
    if (auto* buy = qobject_cast<UIButton*>(findNamed(content_, QStringLiteral("BuyButton"))))
        connectGuarded(buy, &UIButton::uiClick, this, [this] { onBuy(); });
    if (PlatformInfo::isMobile()) {
        // On mobile the clips directly under the content stand still on their last frame; clips
        // nested deeper are left alone.
        const auto children = content_->childItems();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (auto* clip = qobject_cast<Clip*>(*it)) clip->gotoAndStop(clip->totalFrames());
    }
    writeFigures();
}

void WelcomeOfferPopupComponent::languageChanged() {
    AbstractNavigationAscenderPopupComponent::languageChanged();
    if (filled_) writeFigures();
}

void WelcomeOfferPopupComponent::writeFigures() {
    const auto offer = getWelcomeBoost();
    // Without an offer, the fields keep the text they already have.
    if (!offer || !content_) return;
    const auto write = [this](const char* name, const QString& text) {
        if (QQuickItem* field = findNamed(content_, QString::fromLatin1(name))) field->setProperty("text", text);
    };
    write("tokenQuantity", groupedNumber(offer->tokens()));
    write("coinQuantity", groupedNumber(offer->coins()));
    write("powerupQuantity", groupedNumber(offer->powerUps()));
    write("keyQuantity", groupedNumber(offer->keys()));
    write("priceDisplay", priceText(offer->usdPrice));
    write("valueDisplay", valueText(offer->discountedUsdPrice));
}

QString WelcomeOfferPopupComponent::priceText(const QString& usdPrice) {
    return NumberFormatter::dollarPrice(usdPrice);
}

QString WelcomeOfferPopupComponent::valueText(double usd) {
    // NaN and infinity count as 0. The decimals follow from the truncation: 20.0 equals its own
    // and gets none, 19.99 differs from 19 and gets two.
    const double value = std::isfinite(usd) ? usd : 0.0;
    // Whole dollars without cents; never an exponent.
    const QString amount = NumberFormatter::format(value, value == std::trunc(value) ? 0 : 2);
    return ResourceManager::getInstance().getString(
        QStringLiteral("welcomeoffer"), QStringLiteral("welcome_offer_value"), {NumberFormatter::dollars(amount)});
}

QString WelcomeOfferPopupComponent::groupedNumber(qint64 value) { return NumberFormatter::format(double(value)); }

}  // namespace caldmere
