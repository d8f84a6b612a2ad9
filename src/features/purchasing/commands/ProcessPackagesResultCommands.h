#pragma once
// The store-package batch's answers, one command per package group: each refills its list of the
// package catalogue in place, in the order the list is addressed by.

#include "core/commands/AbstractServiceResultCommand.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/ICurrencyModel.h"
#include "core/contracts/IPackageModel.h"
#include "platform/Clock.h"

namespace caldmere {

class ProcessGetCoinPackagesResultCommand : public AbstractServiceResultCommand {
public:
    void execute() override;

protected:
    Inject<IPackageModel> packageModel;
    Inject<ICurrencyModel> currencyModel;
};

class ProcessGetTokenPackagesResultCommand : public AbstractServiceResultCommand {
public:
    void execute() override;

protected:
    Inject<IPackageModel> packageModel;
    Inject<ICurrencyModel> currencyModel;
};

class ProcessGetPromoPackagesResultCommand : public AbstractServiceResultCommand {
public:
    static constexpr qint64 WELCOME_OFFER_CHECK_MS = 200;

    void execute() override;

protected:
    void checkWelcomeOffer();

    Inject<IPackageModel> packageModel;
    Inject<IConfigurationModel> configurationModel;
    Inject<Clock> clock;
};

class ProcessGetBoostPackagesResultCommand : public AbstractServiceResultCommand {
public:
    void execute() override;

protected:
    Inject<IPackageModel> packageModel;
};

// Also offers the requestable key package as the key to ask friends for.
class ProcessGetKeysPackagesResultCommand : public AbstractServiceResultCommand {
public:
    void execute() override;

protected:
    Inject<IPackageModel> packageModel;
};

class ProcessGetPowerUpPackagesResultCommand : public AbstractServiceResultCommand {
public:
    void execute() override;

protected:
    Inject<IPackageModel> packageModel;
};

// The power-up packages of the city with its own power-up list.
class ProcessGetOrvinPowerUpPackagesResultCommand : public AbstractServiceResultCommand {
public:
    void execute() override;

protected:
    Inject<IPackageModel> packageModel;
};

}  // namespace caldmere
