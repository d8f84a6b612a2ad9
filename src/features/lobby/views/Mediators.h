#pragma once
// The mediators of the navigation bar and of its small views.

#include "core/commands/AbstractMediator.h"
#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/ILobbyModel.h"
#include "features/lobby/views/BoostsCurrencyButton.h"
#include "features/lobby/views/DailyBonusViews.h"
#include "features/lobby/views/DailyTimerComponent.h"

namespace caldmere {

class BoostsCurrencyButtonMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<BoostsCurrencyButton> view;
};

class DailyBonusButtonMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<DailyBonusButton> view;
};

// Attaches the block to the context; it has no behaviour of its own.
class DailyBonusBlockMediator : public AbstractMediator {};

class DailyTimerComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<DailyTimerComponent> view;
};

}  // namespace caldmere

namespace caldmere {

class NavigationComponent;

// The bar's mediator: it sends the bar back to the lobby on logout and on the back key's request,
// hides the phone's counters while a round runs with the player's cards, and disables the bar
// during the tutorials.
class NavigationMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    void onRestart();
    void onGameConnecting();
    void setBarEnabled(bool enabled);

    InjectView<NavigationComponent> view;
    Inject<ILobbyModel> lobbyModel;
    Inject<IConfigurationModel> configurationModel;
    Inject<IBingoStateModel> bingoStateModel;
};

}  // namespace caldmere
