#pragma once
// The bingo room view as the room screen switcher hosts it: the switcher makes it the first time the
// room is shown, through the maker the view's own wiring hands over, and reads its cards in play.

#include <QtGlobal>
#include <functional>

class QQuickItem;

namespace caldmere {

class IGameComponent {
public:
    virtual ~IGameComponent() = default;
    // The player's cards in play, as the view shows them.
    virtual qint32 cardsPlaying() const = 0;

    // Makes the room view inside the given parent; empty until the view's wiring sets it.
    using Maker = std::function<QQuickItem*(QQuickItem* parent)>;
    static Maker& maker() {
        static Maker current;
        return current;
    }
};

}  // namespace caldmere
