#pragma once
// What a billboard's action works on. `value` is the action's argument (an address, a city's real
// id, a store tab, a survey id, or an in-game package id); a `usdPrice` above 0 marks a store
// product, found by `externalId`; `product` is the package itself, read in partner-currency builds.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class CurrencyPackageDTO;

class BillboardActionItemDTO : public AbstractDTO, public Bindable {
public:
    BillboardActionItemDTO();
    ~BillboardActionItemDTO() override;

    QString type;
    QString value;
    QString name;
    QString usdPrice;
    QString externalId;
    std::shared_ptr<CurrencyPackageDTO> product;

    // The table is built where the package record is known.
    static const FieldTable& fieldTable();
    const FieldTable& fields() const override { return fieldTable(); }
};

}  // namespace caldmere
