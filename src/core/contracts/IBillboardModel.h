#pragma once
// Promotional billboards. Posts no update event of its own.

#include "core/models/AbstractModel.h"

#include <memory>

namespace caldmere {

class BillboardCollection;
class BillboardDTO;
class SymbolLibrary;

class IBillboardModel : public virtual IBingoModel {
public:
    // The billboards that client-side triggers may show.
    virtual std::shared_ptr<BillboardCollection> clientsideBillboards() const = 0;
    // The library of billboard pictures, named "billboard", made on first read.
    virtual std::shared_ptr<SymbolLibrary> billboardLib() const = 0;
    // The billboard to show next.
    virtual std::shared_ptr<BillboardDTO> currentBillboard() const = 0;
    virtual void setCurrentBillboard(const std::shared_ptr<BillboardDTO>& billboard) = 0;
    // The low-on-coins billboard has been opened.
    virtual bool isLowOnCoinsOpened() const = 0;
    virtual void setIsLowOnCoinsOpened(bool opened) = 0;
    // Drops the current billboard and empties the client-side billboards.
    virtual void reset() = 0;
};

}  // namespace caldmere
