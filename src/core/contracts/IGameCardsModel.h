#pragma once
// The player's cards in the round. Writable properties send a binding notice when a write
// changes them. Announced as GAME_CARDS_MODEL.

#include "core/models/AbstractModel.h"

#include <memory>
#include <vector>

namespace caldmere {

class CardVO;

class IGameCardsModel : public virtual IBingoModel {
public:
    // In the order added.
    virtual std::vector<std::shared_ptr<CardVO>> cards() const = 0;
    // The cards are on screen.
    virtual bool cardsShown() const = 0;
    virtual void setCardsShown(bool shown) = 0;
    // Appends the card and posts CARD_ADDED of BGameEvent with the card and its index.
    virtual void addCard(const std::shared_ptr<CardVO>& card) = 0;
    // None at or past the end.
    virtual std::shared_ptr<CardVO> getCardVoByIndex(qint32 position) const = 0;
    virtual void reset() = 0;
};

}  // namespace caldmere
