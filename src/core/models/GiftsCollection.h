#pragma once
// The gifts registered on the server, and the two that the player may ask friends for.

#include "core/models/Collection.h"
#include "core/records/GiftDTO.h"

#include <memory>
#include <vector>

namespace caldmere {

class GiftsCollection : public Collection<std::shared_ptr<GiftDTO>> {
public:
    using Collection::Collection;

    std::shared_ptr<GiftDTO> requestablePowerUp() const { return requestablePowerUp_; }
    void setRequestablePowerUp(std::shared_ptr<GiftDTO> gift) { requestablePowerUp_ = std::move(gift); }
    std::shared_ptr<GiftDTO> requestableKey() const { return requestableKey_; }
    void setRequestableKey(std::shared_ptr<GiftDTO> gift) { requestableKey_ = std::move(gift); }

    // A new list at each reading.
    std::vector<std::shared_ptr<GiftDTO>> gifts() const { return *items(); }
    void addGift(const std::shared_ptr<GiftDTO>& gift) { addItem(gift); }
    // The first gift of that kind, or none.
    std::shared_ptr<GiftDTO> getGiftByType(const QString& type) const {
        for (const auto& gift : *items())
            if (gift && gift->giftType == type) return gift;
        return nullptr;
    }

private:
    std::shared_ptr<GiftDTO> requestablePowerUp_;
    std::shared_ptr<GiftDTO> requestableKey_;
};

}  // namespace caldmere
