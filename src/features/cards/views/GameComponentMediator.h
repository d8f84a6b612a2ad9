#pragma once
// Connects the game view to the bus: the room states and the round's events reach the view, a
// chosen buy button becomes the card purchase, the offer wall's transaction a free entry, and the
// next-balls countdown blinks the ball-selection symbol.

#include "core/commands/AbstractMediator.h"
#include "core/contracts/ICalledNumbersModel.h"
#include "core/contracts/IProfileModel.h"
#include "features/cards/views/GameComponent.h"
#include "platform/Clock.h"

namespace caldmere {

class IGameRoomModel;

class GameComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

    // The blink's first wait and each later one, in milliseconds, by the time left.
    static quint32 firstBlinkDelay(quint32 remaining);
    static quint32 nextBlinkDelay(qint64 left);

private:
    void onCardSelected(qint32 count);
    void onFreeEntry();
    void startBlink(quint32 remaining);
    void onBlinkTick();

    InjectView<GameComponent> view;
    Inject<IProfileModel> profileModel;
    Inject<ICalledNumbersModel> calledNumbersModel;
    Inject<Clock> clock;
    std::shared_ptr<IGameRoomModel> gameRoomModel_;
    Timer blinkTimer_;
    quint32 blinkEnd_ = 0;
};

}  // namespace caldmere
