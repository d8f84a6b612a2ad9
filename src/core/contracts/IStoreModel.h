#pragma once
// The store's own values: the converter's slider and amounts and two package lists. Announced as
// STORE_MODEL.

#include "core/models/AbstractModel.h"

#include <memory>
#include <vector>

namespace caldmere {

class CurrencyPackageDTO;

class IStoreModel : public virtual IBingoModel {
public:
    using Packages = std::vector<std::shared_ptr<CurrencyPackageDTO>>;

    virtual qint32 sliderConvertValue() const = 0;
    virtual void setSliderConvertValue(qint32 value) = 0;
    virtual qint32 coinConvertValue() const = 0;
    virtual void setCoinConvertValue(qint32 value) = 0;
    virtual qint32 tokenConvertValue() const = 0;
    virtual void setTokenConvertValue(qint32 value) = 0;
    virtual Packages coinPackages() const = 0;
    virtual void setCoinPackages(Packages packages) = 0;
    virtual Packages tokenPackages() const = 0;
    virtual void setTokenPackages(Packages packages) = 0;
};

}  // namespace caldmere
