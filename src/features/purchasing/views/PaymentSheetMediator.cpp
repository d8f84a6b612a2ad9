/*
 * Ties the desktop billing's two signals to opening and closing the sheet, and the sheet's two
 * answers back to that billing. A request carries only a product id, so the package behind it is
 * looked up before the sheet is filled and opened.
 */
#include "features/purchasing/views/PaymentSheetMediator.h"

#include "core/records/CurrencyPackageDTO.h"
#include "core/records/DailyPrizeDTO.h"
#include "features/purchasing/models/PackageDTOUtil.h"
#include "platform/ErrorBarrier.h"

namespace caldmere {

void PaymentSheetMediator::connectView() {
    // Billing is an optional injection and may be another kind; either way the pointer is null,
    // nothing is connected and the sheet stays shut.
    auto* desktop = billing ? dynamic_cast<DesktopBilling*>(billing.get()) : nullptr;
    if (!desktop) return;
    connections_ << connectGuarded(desktop, &DesktopBilling::paymentSheetRequested, view,
                                   [this](const QString& productId) { onSheetRequested(productId); });
    connections_ << connectGuarded(desktop, &DesktopBilling::paymentSheetClosed, view, [this] { onSheetClosed(); });
    connections_ << connectGuarded(view, &PaymentSheet::bought, desktop, &DesktopBilling::confirm);
    connections_ << connectGuarded(view, &PaymentSheet::cancelled, desktop, &DesktopBilling::cancel);
}

bool PaymentSheetMediator::sheetShowing() const { return view && view->isOpen(); }

std::shared_ptr<CurrencyPackageDTO> PaymentSheetMediator::packageOf(const QString& productId) const {
    // The first match wins, so an id in both the coin and promo lists gives the coin package.
    for (const auto& list : {packageModel->coinPackages(), packageModel->tokenPackages(), packageModel->promoPackages(),
                             packageModel->boostPackages()})
        if (auto found = CurrencyPackageDTOUtil::getDTOforProductID(productId, &list)) return found;
    // The daily prize game's paid spin is not in the catalogue's lists.
    if (dpgModel)
        if (const auto entry = dpgModel->paidEntryPackage(); entry && entry->id == productId) {
            auto package = std::make_shared<CurrencyPackageDTO>();
            package->id = entry->id;
            package->name = entry->name;
            package->usdPrice = entry->usdPrice;
            package->items = Json::object();
            return package;
        }
    // With no package, setProduct shows the product id as the name and leaves price and amounts
    // empty.
    return nullptr;
}

void PaymentSheetMediator::onSheetRequested(const QString& productId) {
    Stage* stage = stageForView();
    if (!stage) return;
    log(QStringLiteral("payment sheet for"), productId);
    // Filling also clears the previous answer, so an open sheet can take a new product in place.
    view->setProduct(productId, packageOf(productId));
    if (!view->isOpen()) view->open(stage);
}

void PaymentSheetMediator::onSheetClosed() {
    if (sheetShowing()) view->close();
}

}  // namespace caldmere
