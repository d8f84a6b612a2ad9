#pragma once
// The player's inbox messages.

#include "core/models/Collection.h"
#include "core/records/InboxMessageDTO.h"

#include <memory>
#include <vector>

namespace caldmere {

class InboxCollection : public Collection<std::shared_ptr<InboxMessageDTO>> {
public:
    using Collection::Collection;

    // A new list at each reading.
    std::vector<std::shared_ptr<InboxMessageDTO>> messages() const { return *items(); }
    void addMessage(const std::shared_ptr<InboxMessageDTO>& message) { addItem(message); }
    void removeMessage(const std::shared_ptr<InboxMessageDTO>& message) { removeItem(message); }
};

}  // namespace caldmere
