#pragma once
// The billboards that client-side triggers may show.

#include "core/models/Collection.h"

#include <memory>
#include <optional>
#include <vector>

namespace caldmere {

class BillboardDisplayDTO;

class BillboardCollection : public Collection<std::shared_ptr<BillboardDisplayDTO>> {
public:
    using Collection::Collection;

    // Made at the first reading and kept: later additions do not appear in it.
    const std::vector<std::shared_ptr<BillboardDisplayDTO>>& billboards() const {
        if (!billboards_) billboards_ = *items();
        return *billboards_;
    }

private:
    mutable std::optional<std::vector<std::shared_ptr<BillboardDisplayDTO>>> billboards_;
};

}  // namespace caldmere
