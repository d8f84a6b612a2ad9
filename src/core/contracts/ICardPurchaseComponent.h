#pragma once
// A buy-cards button of the bingo room: button N buys N cards. The game view prices the buttons
// when the player enters a room and sets their looks around a purchase; the button's own mediator
// turns a press into the card choice on the bus.

#include <QtGlobal>

namespace caldmere {

class ICardPurchaseComponent {
public:
    virtual ~ICardPurchaseComponent() = default;

    // The number of cards the button buys, 1 to 4.
    virtual qint32 index() const = 0;
    // The price shown, in tokens.
    virtual qint32 cost() const = 0;
    virtual void setCost(qint32 tokens) = 0;
    // The bought look: this button's cards are on their way.
    virtual void setPurchased() = 0;
    // The disabled look: another button was bought.
    virtual void disable() = 0;
    // Back to the purchase look, enabled.
    virtual void reset() = 0;
};

}  // namespace caldmere
