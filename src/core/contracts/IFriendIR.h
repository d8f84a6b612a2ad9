#pragma once
// What an entry of the invitation and gift lists needs of a friend. A tap on an entry flips
// `selected`; the friend collections gather the ticked friends.

#include <QString>

namespace caldmere {

class IFriendIR {
public:
    virtual ~IFriendIR() = default;

    // The friend's name.
    virtual const QString& friendName() const = 0;
    // The address of the friend's square picture.
    virtual const QString& pic_square() const = 0;
    // Ticked in the list.
    virtual bool isSelected() const = 0;
    virtual void setSelected(bool selected) = 0;
};

}  // namespace caldmere
