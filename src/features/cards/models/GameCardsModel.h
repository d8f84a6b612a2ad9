#pragma once
// The player's cards of the current round, in deal order: a card's position is its index and the
// number of the card view that shows it.

#include "core/contracts/IGameCardsModel.h"

namespace caldmere {

class GameCardsModel : public AbstractModel, public IGameCardsModel {
public:
    QString updateEventConstant() const override { return ModelUpdateEvent::GAME_CARDS_MODEL; }

    std::vector<std::shared_ptr<CardVO>> cards() const override { return cards_; }
    bool cardsShown() const override { return cardsShown_; }
    void setCardsShown(bool shown) override { cardsShown_ = shown; }
    void addCard(const std::shared_ptr<CardVO>& card) override;
    std::shared_ptr<CardVO> getCardVoByIndex(qint32 position) const override;
    void reset() override { cards_.clear(); }

private:
    std::vector<std::shared_ptr<CardVO>> cards_;
    bool cardsShown_ = false;
};

}  // namespace caldmere
