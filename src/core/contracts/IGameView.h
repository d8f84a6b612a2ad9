#pragma once
// The game view as the commands of the round reach it: the one instance on screen, which
// registers itself when it is made (the last one made is the one) and unregisters when it goes.

#include <QList>

class QQuickItem;

namespace caldmere {

class IGameView {
public:
    virtual ~IGameView() = default;
    // How many of its card places the round uses; the deal sets it.
    virtual void setCardsPlaying(qint32 count) = 0;
    // Lays out the card places for the count set last.
    virtual void prepareCards() = 0;
    // The card views in play, in card-index order.
    virtual QList<QQuickItem*> activeGameCards() const = 0;

    static IGameView*& instance() {
        static IGameView* current = nullptr;
        return current;
    }
};

}  // namespace caldmere
