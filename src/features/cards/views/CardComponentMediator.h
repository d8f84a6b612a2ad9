#pragma once
// Connects a card view to the bus: called numbers, the cards model, the room's game over, the
// daub alert and the auto-bingo boost.

#include "core/commands/AbstractMediator.h"
#include "features/cards/views/CardComponent.h"

namespace caldmere {

class CardComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<CardComponent> view;
    Inject<IGameCardsModel> cardsModel;
};

}  // namespace caldmere
