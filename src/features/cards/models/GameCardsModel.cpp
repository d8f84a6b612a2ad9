/*
 * Appends dealt cards, announces each with its index, and answers lookups by index with null when
 * out of range.
 */
#include "features/cards/models/GameCardsModel.h"

#include "core/events/BGameEvent.h"
#include "core/records/CardVO.h"

namespace caldmere {

void GameCardsModel::addCard(const std::shared_ptr<CardVO>& card) {
    cards_.push_back(card);
    // Taken after the push, so the first card is announced with index 0.
    const auto index = static_cast<qint32>(cards_.size()) - 1;
    dispatch(std::make_shared<BGameEvent>(BGameEvent::CARD_ADDED, BGameEvent::CardAdded{card, index}));
}

std::shared_ptr<CardVO> GameCardsModel::getCardVoByIndex(qint32 position) const {
    if (position < 0 || position >= static_cast<qint32>(cards_.size())) return nullptr;
    return cards_[static_cast<size_t>(position)];
}

}  // namespace caldmere
