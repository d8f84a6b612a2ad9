/*
 * Stores three conversion values and two package lists behind plain getters and setters, with no
 * checks and no update event sent on a change. Its coin and token lists are separate from those of
 * PackageModel, and setting one does not touch the other.
 */
#pragma once
// The store's own values, kept for the run; nothing else in the game reads or writes them.

#include "core/contracts/IStoreModel.h"
#include "core/events/ModelUpdateEvent.h"

namespace caldmere {

class StoreModel : public AbstractModel, public IStoreModel {
public:
    QString updateEventConstant() const override { return ModelUpdateEvent::STORE_MODEL; }

    qint32 sliderConvertValue() const override { return slider_; }
    void setSliderConvertValue(qint32 value) override { slider_ = value; }
    qint32 coinConvertValue() const override { return coins_; }
    void setCoinConvertValue(qint32 value) override { coins_ = value; }
    qint32 tokenConvertValue() const override { return tokens_; }
    void setTokenConvertValue(qint32 value) override { tokens_ = value; }
    // Handed out by value, so changes to the result reach the model only through
    // setCoinPackages().
    Packages coinPackages() const override { return coinPackages_; }
    void setCoinPackages(Packages packages) override { coinPackages_ = std::move(packages); }
    Packages tokenPackages() const override { return tokenPackages_; }
    void setTokenPackages(Packages packages) override { tokenPackages_ = std::move(packages); }

private:
    // Zero stands until the first set, so a reader cannot tell an unset value from a stored 0.
    qint32 slider_ = 0;
    qint32 coins_ = 0;
    qint32 tokens_ = 0;
    Packages coinPackages_;
    Packages tokenPackages_;
};

}  // namespace caldmere
