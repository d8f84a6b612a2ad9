/*
 * Loads the shop's package lists in one batch whose content depends on the build and on the store.
 * sendRequest() collects the sub-calls, from three up to eight, and onBatchResult() turns the
 * sub-replies that came back into one event each, then has both models announce their update. A
 * sub-call left out of the batch has no sub-reply, and its event is not sent.
 */
#include "net/commands/BatchedLoadStorePackagesCommand.h"

#include "core/config/BuildConstants.h"
#include "core/contracts/IThirdPartyCurrencyModel.h"
#include "core/contracts/PaymentServiceAPI.h"
#include "core/contracts/StoreServiceAPI.h"
#include "core/events/ServiceResultEvent.h"
#include "net/BatchRequestBuilder.h"

namespace caldmere {

namespace {
// The reply is keyed by these ids, so they must differ within the batch.
const QString KEYS = QStringLiteral("getKeyPackages");
const QString POWER_UPS = QStringLiteral("getPowerUpPackages");
const QString BINGO_POWER_UPS = QStringLiteral("getBingoPowerUpPackages");
const QString BOOSTS = QStringLiteral("getBoostPackages");
const QString TOKENS = QStringLiteral("getTokenPackages");
const QString COINS = QStringLiteral("getCoinPackages");
const QString PROMOS = QStringLiteral("getPromoPackages");
const QString THIRD_PARTY = QStringLiteral("get3rdPartyCurrencyPackages");
}  // namespace

// Runs once per attempt, so a repeat rebuilds the list from the models' current ids.
void BatchedLoadStorePackagesCommand::sendRequest() {
    const QString userId = profileModel->userId();
    const BuildConstants& build = BuildConstants::current();
    // These three are asked for in every build and leave the service at the request builder's
    // default.
    QList<BatchedRPCElement> calls{
        BatchRequestBuilder::getPackagesRequest(userId, packageModel->keyGroupPackageID(), KEYS),
        BatchRequestBuilder::getPackagesRequest(userId, packageModel->powerupGroupPackageID(), POWER_UPS),
        BatchRequestBuilder::getPackagesRequest(userId, packageModel->orvinPowerUpGroupPackageID(), BINGO_POWER_UPS)};
    if (build.isBoostEnabled) calls.append(BatchRequestBuilder::getBoostPackagesRequest(userId, BOOSTS));
    if (AppStore::current().hasFixedPackages()) {
        // Token, coin and promo packages come from the store service when the build has a partner
        // currency, otherwise from the payment service; the partner currency's own packages are
        // asked of the payment service.
        const QString service =
            build.hasThirdPartyCurrency ? StoreServiceAPI::SERVICE_NAME : PaymentServiceAPI::SERVICE_NAME;
        calls.append(
            BatchRequestBuilder::getPackagesRequest(userId, packageModel->tokenGroupPackageID(), TOKENS, service));
        calls.append(
            BatchRequestBuilder::getPackagesRequest(userId, packageModel->coinGroupPackageID(), COINS, service));
        calls.append(
            BatchRequestBuilder::getPackagesRequest(userId, packageModel->promoGroupPackageID(), PROMOS, service));
        if (build.hasThirdPartyCurrency) {
            // Looked up only here: builds without a partner currency have no such model.
            const auto currency = Injector::require().get<IThirdPartyCurrencyModel>();
            calls.append(BatchRequestBuilder::getPackagesRequest(userId, currency->thirdPartyCurrencyPackageID(),
                                                                 THIRD_PARTY, PaymentServiceAPI::SERVICE_NAME));
        }
    } else {
        // No command answers this in this build; a store without fixed packages loads the rest only.
        dispatchServiceEvent(
            ServiceEvent::GET_VARIABLE_PURCHASE_SERVICES, std::any(), [](const Json&) {},
            [](const ServiceFault&) { return QString(); });
    }
    batchService->request(requestId(), calls, resultHandler(), faultHandler());
}

void BatchedLoadStorePackagesCommand::onBatchResult(const Json& reply, const Json& results) {
    // Here the callback runs before any package event, so it cannot count on the new packages
    // being in the models.
    forwardResult(reply);
    dispatchResultEvent(ServiceResultEvent::KEYS_PACKAGES_LOADED, subReply(results, KEYS));
    dispatchResultEvent(ServiceResultEvent::POWER_UPS_PACKAGES_LOADED, subReply(results, POWER_UPS));
    dispatchResultEvent(ServiceResultEvent::BINGO_POWER_UPS_PACKAGES_LOADED, subReply(results, BINGO_POWER_UPS));
    dispatchResultEvent(ServiceResultEvent::COIN_PACKAGES_LOADED, subReply(results, COINS));
    dispatchResultEvent(ServiceResultEvent::PROMO_PACKAGES_LOADED, subReply(results, PROMOS));
    dispatchResultEvent(ServiceResultEvent::TOKEN_PACKAGES_LOADED, subReply(results, TOKENS));
    const BuildConstants& build = BuildConstants::current();
    if (build.isBoostEnabled) dispatchResultEvent(ServiceResultEvent::BOOST_PACKAGES_LOADED, subReply(results, BOOSTS));
    // The flag alone does not mean the sub-call was made: without fixed packages it was skipped,
    // subReply() gives null and nothing is dispatched.
    if (build.hasThirdPartyCurrency)
        dispatchResultEvent(ServiceResultEvent::THIRD_PARTY_CURRENCY_PACKAGES_LOADED, subReply(results, THIRD_PARTY));
    // Kept after the package events, so that listeners are not told of an update before the lists
    // are sent.
    packageModel->dispatchModelUpdated();
    configurationModel->dispatchModelUpdated();
}

}  // namespace caldmere
