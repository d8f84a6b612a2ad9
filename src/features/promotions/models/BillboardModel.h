#pragma once
// The billboards of this login: the client-side list, kept in the order it arrived and offered
// again at every firing of its trigger, and whether a low-on-coins billboard is on screen.

#include "core/contracts/IBillboardModel.h"
#include "core/models/AbstractModel.h"

namespace caldmere {

class BillboardModel : public AbstractModel, public IBillboardModel {
public:
    BillboardModel();

    std::shared_ptr<BillboardCollection> clientsideBillboards() const override { return clientsideBillboards_; }
    std::shared_ptr<SymbolLibrary> billboardLib() const override;
    std::shared_ptr<BillboardDTO> currentBillboard() const override { return currentBillboard_; }
    void setCurrentBillboard(const std::shared_ptr<BillboardDTO>& billboard) override { currentBillboard_ = billboard; }
    bool isLowOnCoinsOpened() const override { return isLowOnCoinsOpened_; }
    void setIsLowOnCoinsOpened(bool opened) override { isLowOnCoinsOpened_ = opened; }
    // The low-on-coins flag belongs to the popup on screen, so it outlives a logout.
    void reset() override;

private:
    std::shared_ptr<BillboardCollection> clientsideBillboards_;
    mutable std::shared_ptr<SymbolLibrary> billboardLib_;
    std::shared_ptr<BillboardDTO> currentBillboard_;
    bool isLowOnCoinsOpened_ = false;
};

}  // namespace caldmere
