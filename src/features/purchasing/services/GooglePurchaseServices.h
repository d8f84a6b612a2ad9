/*
 * Ties each kind of package to the shared purchase flow of GoogleAbstractPurchaseService. The
 * public purchase methods only forward to purchasePackage, and the overrides of packages() or
 * getDTO() decide which packages a service knows. serviceName() is also the key by which
 * TransactionMonitor finds the service for a stored record. Changing one of these texts therefore
 * cuts the records already in a journal off from their service, and the start-up check removes
 * such records.
 */
#pragma once
// The five money purchase services, one kind of package each. Each answers every outcome
// through the buyer's result handler.

#include "core/contracts/IBoostPurchaseService.h"
#include "core/contracts/ICoinPurchaseService.h"
#include "core/contracts/IDPGModel.h"
#include "core/contracts/IDPGPurchaseService.h"
#include "core/contracts/IPromoPurchaseService.h"
#include "core/contracts/ITokenPurchaseService.h"
#include "features/purchasing/services/GoogleAbstractPurchaseService.h"

namespace caldmere {

// Sells the coin packages. Its free-coin request is answered with an error through the handler,
// while the token service's counterpart leaves its handler uncalled.
class GoogleCoinPurchaseService : public GoogleAbstractPurchaseService, public ICoinPurchaseService {
public:
    QString serviceName() const override { return QStringLiteral("GoogleCoinPurchaseService"); }
    void purchaseCoins(const QString& productId, ResultHandler onResult, FaultHandler onFault) override {
        purchasePackage(productId, std::move(onResult), std::move(onFault));
    }
    void earnFreeCoins(ResultHandler handler) override;
    // Matches earnFreeCoins, which can only answer with an error here.
    bool offersFreeCoins() const { return false; }

protected:
    IPackageModel::CurrencyPackages packages() const override { return packageModel->coinPackages(); }
};

// Sells the token packages through the shared flow.
class GoogleTokenPurchaseService : public GoogleAbstractPurchaseService, public ITokenPurchaseService {
public:
    QString serviceName() const override { return QStringLiteral("GoogleTokenPurchaseService"); }
    bool offersFreeTokens() const override { return false; }
    void purchaseTokens(const QString& productId, ResultHandler onResult, FaultHandler onFault) override {
        purchasePackage(productId, std::move(onResult), std::move(onFault));
    }
    // Free tokens are not offered on this platform; nothing answers.
    void earnFreeTokens(ResultHandler) override {}

protected:
    IPackageModel::CurrencyPackages packages() const override { return packageModel->tokenPackages(); }
};

// Sells the promo packages and also looks them up by tag, so a promo can be shown before its
// product id is known.
class GooglePromoPurchaseService : public GoogleAbstractPurchaseService, public IPromoPurchaseService {
public:
    QString serviceName() const override { return QStringLiteral("GooglePromoPurchaseService"); }
    bool offersPromo(const QString& tag) const override;
    std::shared_ptr<CurrencyPackageDTO> getPromoDTO(const QString& tag) const override;
    void purchasePromo(const QString& productId, ResultHandler onResult, FaultHandler onFault) override {
        purchasePackage(productId, std::move(onResult), std::move(onFault));
    }
    bool packageContainsPowerups(const QString& productId) const override;

protected:
    IPackageModel::CurrencyPackages packages() const override { return packageModel->promoPackages(); }
};

// Sells the boost packages; everything but the package list comes from the base.
class GoogleBoostPurchaseService : public GoogleAbstractPurchaseService, public IBoostPurchaseService {
public:
    QString serviceName() const override { return QStringLiteral("GoogleBoostPurchaseService"); }
    void purchaseBoost(const QString& productId, ResultHandler onResult, FaultHandler onFault) override {
        purchasePackage(productId, std::move(onResult), std::move(onFault));
    }

protected:
    IPackageModel::CurrencyPackages packages() const override { return packageModel->boostPackages(); }
};

// Sells the paid entry of the daily prize game. It overrides getDTO instead of packages(), because
// its one package is built from the game's model and not taken from a package list.
class GoogleDPGPurchaseService : public GoogleAbstractPurchaseService, public IDPGPurchaseService {
public:
    QString serviceName() const override { return QStringLiteral("GoogleDPGPurchaseService"); }
    void purchaseDPG(const QString& productId, ResultHandler onResult, FaultHandler onFault) override {
        purchasePackage(productId, std::move(onResult), std::move(onFault));
    }

protected:
    // The paid entry of the daily prize game, whatever product is asked for; it grants nothing.
    std::shared_ptr<CurrencyPackageDTO> getDTO(const QString& productId) const override;
    // Optional, so it may be absent; getDTO tests it before use.
    InjectOptional<IDPGModel> dpgModel;
};

}  // namespace caldmere
