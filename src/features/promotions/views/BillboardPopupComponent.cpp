/*
 * Puts the billboard symbol into the skin and turns clicks on its clips into purchases or a close.
 * A purchase click leaves its package kind and id in the two fields that onPurchase reads, so
 * those must be set first. Purchases, the close clip and clicks on the owner view all end in
 * onClose, which closes and reports once.
 */
#include "features/promotions/views/BillboardPopupComponent.h"

#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundSingleton.h"
#include "core/events/FacebookAppEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/util/SymbolLibrary.h"
#include "features/purchasing/models/PackageDTOUtil.h"
#include "features/purchasing/models/PackageModel.h"
#include "ui/SymbolVisualElement.h"

namespace caldmere {

BillboardPopupComponent::BillboardPopupComponent(QQuickItem* parent)
    : AbstractNavigationAscenderPopupComponent(true, true, false, parent) {
    setSkinName(QStringLiteral("BillboardPopupSkin"));
}

void BillboardPopupComponent::open(QQuickItem* parent) {
    AbstractNavigationAscenderPopupComponent::open(parent);
    auto* element = part<SymbolVisualElement>(QStringLiteral("billboardElement"));
    const SymbolDefinitionPtr definition = billboardModel->billboardLib()->getDefinition(SYMBOL);
    // Closes without onClose, so a billboard that never appeared is reported neither as shown nor
    // as closed.
    if (!element || !definition) {
        rlog(FAILED);
        close();
        return;
    }
    element->setAssetClass(definition);
    billboardService->instrument(IBillboardService::BILLBOARD_SHOW);
}

void BillboardPopupComponent::onBillboardClick(const QString& clipName) {
    SoundSingleton::instance().effectPlayer->play(SoundConst::DEFAULT_CLICK);
    if (clipName == CLOSE_CLIP) return onClose();
    for (const QString& kind : {PackageModel::COIN_PREFIX, PackageModel::PROMO_PREFIX, PackageModel::TOKEN_PREFIX}) {
        const qsizetype at = clipName.indexOf(kind);
        if (at < 0) continue;
        packageKind_ = kind;
        // Cuts the kind out of the name and keeps the rest as the id: "coins12" gives kind "coins"
        // and id "12". A clip with no known kind only makes the click sound.
        packageId_ = QString(clipName).remove(at, kind.size());
        onPurchase();
        return;
    }
}

void BillboardPopupComponent::onOwnerClick(bool onClip, const QString& clipName) {
    if (onClip && clipName != CLOSE_CLIP) return;
    onClose();
}

void BillboardPopupComponent::onPurchase() {
    // The callbacks outlive the popup; they reach the bus, not the popup.
    const std::weak_ptr<Bus> weakBus = eventDispatcher();
    // After a successful purchase the profile is fetched again, so that the balances shown can
    // catch up.
    const ResultHandler onResult = [weakBus](const Json&) {
        if (auto bus = weakBus.lock())
            bus->dispatch(std::make_shared<ServiceEvent>(
                ServiceEvent::GET_PROFILE, std::any(), [](const Json&) {},
                [](const ServiceFault&) { return PROFILE_FAULT; }));
    };
    const FaultHandler onFault = [](const ServiceFault&) { return SILENT_FAIL; };
    if (packageKind_ == PackageModel::COIN_PREFIX) {
        coinPurchaseService->purchaseCoins(packageId_, onResult, onFault);
    } else if (packageKind_ == PackageModel::PROMO_PREFIX) {
        const auto promos = packageModel->promoPackages();
        // The initiate-purchase notice needs the package's name and price: without the package
        // there is nothing to buy either.
        const auto package = CurrencyPackageDTOUtil::getDTOforProductID(packageId_, &promos);
        // Leaves before the click report and the close, so the billboard stays on screen.
        if (!package) return;
        dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::INITIATE_PURCHASE,
                                                    Json{{"name", toStd(package->name)},
                                                         {"cost", toStd(package->usdPrice)},
                                                         {"event", "BillboardPopupComponent::onPurchase"},
                                                         {"source", "Billboard Purchase"}}));
        promoPurchaseService->purchasePromo(packageId_, onResult, onFault);
    } else if (packageKind_ == PackageModel::TOKEN_PREFIX) {
        tokenPurchaseService->purchaseTokens(packageId_, onResult, onFault);
    }
    // Reported once the purchase has been handed over, without checking its result, and before the
    // close so that the host page gets click, then close.
    billboardService->instrument(IBillboardService::BILLBOARD_CLICK);
    onClose();
}

void BillboardPopupComponent::onClose() {
    if (closed_) return;
    // Set before close(), so a call that comes back here while the popup is closing ends at the
    // test above and the close is not reported twice.
    closed_ = true;
    close();
    billboardService->instrument(IBillboardService::BILLBOARD_CLOSE);
}

}  // namespace caldmere
