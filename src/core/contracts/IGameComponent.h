#pragma once
// The bingo room view as the others reach it. The room screen switcher makes it the first time the
// room is shown, through the maker the view's own wiring hands over, and reads its cards in play;
// the round's commands reach the one instance on screen, which registers itself when it is made
// (the last one made is the one) and unregisters when it goes.

#include <QList>
#include <QtGlobal>
#include <functional>

class QQuickItem;

namespace caldmere {

class IGameComponent {
public:
    virtual ~IGameComponent() = default;
    // The player's cards in play, as the view shows them; the deal sets it.
    virtual qint32 cardsPlaying() const = 0;
    virtual void setCardsPlaying(qint32 count) = 0;
    // Lays out the card places for the count set last.
    virtual void prepareCards() = 0;
    // The card views in play, in card-index order.
    virtual QList<QQuickItem*> activeGameCards() const = 0;

    // Makes the room view inside the given parent; empty until the view's wiring sets it.
    using Maker = std::function<QQuickItem*(QQuickItem* parent)>;
    static Maker& maker() {
        static Maker current;
        return current;
    }
    // The view on screen, or null.
    static IGameComponent*& instance() {
        static IGameComponent* current = nullptr;
        return current;
    }
};

}  // namespace caldmere
