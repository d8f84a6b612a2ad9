/*
 * Creates the client-side list at once and the symbol library only on first use; a reset clears
 * the billboards and keeps the library.
 */
#include "features/promotions/models/BillboardModel.h"

#include "core/models/BillboardCollection.h"
#include "core/records/BillboardDTO.h"
#include "core/util/SymbolLibrary.h"

namespace caldmere {

BillboardModel::BillboardModel() : clientsideBillboards_(std::make_shared<BillboardCollection>()) {}

std::shared_ptr<SymbolLibrary> BillboardModel::billboardLib() const {
    if (!billboardLib_) billboardLib_ = std::make_shared<SymbolLibrary>(QStringLiteral("billboard"));
    return billboardLib_;
}

void BillboardModel::reset() {
    currentBillboard_.reset();
    // Emptied in place: whoever holds the shared list keeps the same object.
    clientsideBillboards_->removeAll();
}

}  // namespace caldmere
