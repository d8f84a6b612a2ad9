#pragma once
// The store's mediators. The store's empties every package tab's list after each reload of the
// packages and takes its tabs at the first configuration update; the tabs' give them the package
// catalogue; the tiles' have no listeners of their own, but making them injects the tile, which a
// tile needs before it fills or raises anything.

#include "core/commands/AbstractMediator.h"
#include "core/contracts/IBoostsModel.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IFriendsModel.h"
#include "core/contracts/IPackageModel.h"
#include "core/contracts/IPowerupModel.h"
#include "features/store/views/BoostsTab.h"
#include "features/store/views/PackageTabs.h"
#include "features/store/views/PowerupsTab.h"
#include "features/store/views/StoreComponent.h"

namespace caldmere {

class StoreComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<StoreComponent> view;
    Inject<Clock> clock;
    bool tabsTaken_ = false;
};

template <class Tab>
class PackageTabMediator : public AbstractMediator {
public:
    void initializeContextListeners() override {
        if (view) view->setPackageModel(packageModel.shared());
    }

protected:
    InjectView<Tab> view;
    Inject<IPackageModel> packageModel;
};

class CoinsTabComponentMediator : public PackageTabMediator<CoinsTabComponent> {};
class TokensTabComponentMediator : public PackageTabMediator<TokensTabComponent> {};

// Also turns the request button into a gift request, when a key is there to ask for.
class KeysTabMediator : public PackageTabMediator<KeysTabComponent> {
public:
    void initializeContextListeners() override;
    void initializeViewListeners() override;

private:
    // Not mapped in every build.
    std::shared_ptr<IFriendsModel> friendsModel_;
};

class CoinsPackageIRMediator : public AbstractMediator {};
class TokensPackageIRMediator : public AbstractMediator {};
class KeysPackageIRMediator : public AbstractMediator {};

// Also hands the tab the power-up counts at every inventory update, and turns the request button
// into a gift request when a power-up is there to ask for.
class PowerupsTabComponentMediator : public PackageTabMediator<PowerupsTabComponent> {
public:
    void initializeContextListeners() override;
    void initializeViewListeners() override;

private:
    Inject<IPowerupModel> powerupModel;
    std::shared_ptr<IFriendsModel> friendsModel_;
};

class PowerUpsPackageIRMediator : public AbstractMediator {};

// The tile's background comes with the first configuration update after it is mediated.
class PowerUpIRMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<PowerUpIR> view;
    Inject<IConfigurationModel> configurationModel;
    bool initialized_ = false;
};

class BoostsTabComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override {
        if (view) view->setPackageModel(packageModel.shared());
    }

private:
    InjectView<BoostsTabComponent> view;
    Inject<IPackageModel> packageModel;
};

// Serves both kinds of boost tile: the running boosts, the clock, and every boosts update.
class BoostsPackageIRMediator : public AbstractMediator {
public:
    // Before the tile's post-injection steps, which evaluate its state.
    BoostsPackageIRMediator();
    void initializeContextListeners() override;

private:
    InjectView<BaseBoostsPackageIR> view;
    Inject<IBoostsModel> boostsModel;
    Inject<Clock> clock;
};

}  // namespace caldmere
