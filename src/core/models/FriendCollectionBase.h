#pragma once
// What the two friend collections share: the typed list, appending, the search by name and the
// ticked friends.

#include "core/models/Collection.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace caldmere {

template <class Friend>
class FriendCollectionBase : public Collection<std::shared_ptr<Friend>> {
public:
    using FriendPtr = std::shared_ptr<Friend>;
    using Friends = std::vector<FriendPtr>;
    using Collection<FriendPtr>::Collection;

    // A new list at each reading.
    Friends friends() const { return *this->items(); }
    void addFriend(const FriendPtr& entry) { this->addItem(entry); }

    // The friends whose name holds the text as plain text, ignoring case, in list order. An empty
    // text finds everyone; otherwise a friend without a name is not found.
    Friends search(const QString& text) const {
        if (text.isEmpty()) return friends();
        const QString wanted = text.toLower();
        return this->filter([&wanted](const FriendPtr& entry) {
            return entry && !entry->name.isEmpty() && entry->name.toLower().contains(wanted);
        });
    }

    // The ticked friends, in list order.
    Friends selectedFriends() const {
        return this->filter([](const FriendPtr& entry) { return entry && entry->selected; });
    }

protected:
    // Removes the first friend whose member, read by `idOf`, equals the id.
    template <class Read>
    void removeFirstWhere(const QString& id, Read idOf) {
        const auto& list = *this->items();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] && idOf(*list[i]) == id) {
                this->removeItemAt(double(i));
                return;
            }
        }
    }
};

}  // namespace caldmere
