#pragma once
// The mediators of the room's views: each connects its view to the bus. The offers, the message
// window and the tips have none of their own beyond the injection, which sets their view up anew
// each time it comes onto the screen.

#include "core/commands/AbstractMediator.h"
#include "features/room/views/CardPurchaseComponent.h"
#include "features/room/views/GameManagerComponent.h"
#include "features/room/views/GameStatusComponent.h"
#include "features/room/views/InRoomOffers.h"
#include "features/room/views/MessageWindowComponent.h"
#include "features/room/views/TipComponent.h"

namespace caldmere {

class GameManagerComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<GameManagerComponent> view;
};

class CardPurchaseComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;
    void initializeViewListeners() override;

private:
    InjectView<CardPurchaseComponent> view;
};

class GameWaitPurchaseComponentMediator : public AbstractMediator {
    InjectView<GameWaitPurchaseComponent> view;
};

class BuyMoreTooltipMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<BuyMoreTooltip> view;
};

class TrialPayComponentMediator : public AbstractMediator {
    InjectView<TrialPayComponent> view;
};

class MessageWindowComponentMediator : public AbstractMediator {
    InjectView<MessageWindowComponent> view;
};

class TipComponentMediator : public AbstractMediator {
    InjectView<TipComponent> view;
};

class GameStatusComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<GameStatusComponent> view;
};

class UrgencyAnimationComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<UrgencyAnimationComponent> view;
};

// Puts the one game area on the stage's screens layer when the stage is mediated at start (once the
// window's first frame, the loading screen alone, is out), over the whole design area; the
// navigation bar lies above it. It stays for the run.
class GameManagerPlacement : public Mediator {
public:
    void initialize() override;
};

}  // namespace caldmere
