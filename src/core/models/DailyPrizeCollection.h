#pragma once
// The prizes on the daily prize wheel, in slice order: each prize added learns its position.

#include "core/models/Collection.h"
#include "core/records/DailyPrizeDTO.h"

#include <memory>
#include <optional>
#include <vector>

namespace caldmere {

class DailyPrizeCollection : public Collection<std::shared_ptr<DailyPrizeDTO>> {
public:
    using Collection::Collection;

    // Sets the prize's index to its position, from 0, then appends it.
    std::shared_ptr<DailyPrizeDTO> addItem(const std::shared_ptr<DailyPrizeDTO>& prize) override {
        if (prize) prize->setIndex(length());
        return Collection::addItem(prize);
    }

    // Made at the first reading and kept: later additions do not appear in it.
    const std::vector<std::shared_ptr<DailyPrizeDTO>>& prizes() const {
        if (!prizes_) prizes_ = *items();
        return *prizes_;
    }

private:
    mutable std::optional<std::vector<std::shared_ptr<DailyPrizeDTO>>> prizes_;
};

}  // namespace caldmere
