#include "features/purchasing/commands/ProcessPackagesResultCommands.h"

#include "core/config/Constants.h"
#include "core/contracts/IFriendsModel.h"
#include "core/events/StartupEvent.h"
#include "core/models/GiftsCollection.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/GiftDTO.h"
#include "core/records/JsonRead.h"
#include "core/records/StorePackageDTO.h"
#include "features/purchasing/models/PackageDTOUtil.h"

#include <cmath>

namespace caldmere {

namespace {

// The answer's package records in order; an object's values count in their own order.
std::vector<Json> packageRecords(const std::any& data) {
    std::vector<Json> records;
    if (const auto* json = std::any_cast<Json>(&data))
        jsonread::forEachEntry(*json, [&](const Json& entry) {
            if (entry.is_object()) records.push_back(entry);
        });
    return records;
}

// Refills the list in place from the answer; an empty answer keeps what the list held. Each record
// built goes to `onBuilt` with its source.
template <class R, class OnBuilt>
void fill(std::vector<std::shared_ptr<R>>& list, const std::any& data, OnBuilt onBuilt) {
    const std::vector<Json> records = packageRecords(data);
    if (records.empty()) return;
    list.clear();
    // The remembered tag search may name packages this refill has just dropped.
    CurrencyPackageDTOUtil::forgetTagSearch();
    for (const Json& record : records) {
        list.push_back(makeDTO<R>(record));
        onBuilt(*list.back(), record);
    }
}

template <class R>
void fill(std::vector<std::shared_ptr<R>>& list, const std::any& data) {
    fill(list, data, [](R&, const Json&) {});
}

// Numbers the packages by their position.
void indexByPosition(std::vector<std::shared_ptr<StorePackageDTO>>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->setIndex(static_cast<qint32>(i));
}

// Whether `a` goes before `b`: a larger amount first. A package without the amount compares equal to
// any, and so does a difference below one.
bool largerFirst(const CurrencyPackageDTO* a, const CurrencyPackageDTO* b, const char* kind) {
    if (!a || !b) return false;
    const Json* amountA = jsonread::member(a->items, kind);
    const Json* amountB = jsonread::member(b->items, kind);
    if (!amountA || !amountB) return false;
    const double difference = std::trunc(loose::toNumber(*amountA) - loose::toNumber(*amountB));
    return difference >= 1;
}

// Sorts most first. An insertion sort, since "equal to any" is no strict ordering and the lists
// are short; packages that compare equal keep their order.
void sortMostFirst(ICurrencyModel::Packages& list, const char* kind) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        std::size_t j = i;
        while (j > 0 && largerFirst(list[i].get(), list[j - 1].get(), kind)) --j;
        if (j == i) continue;
        auto moved = list[i];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(j), std::move(moved));
    }
}

}  // namespace

void ProcessGetCoinPackagesResultCommand::execute() {
    AbstractServiceResultCommand::execute();
    IPackageModel::CurrencyPackages list = packageModel->coinPackages();
    fill(list, data());
    sortMostFirst(list, "coins");
    packageModel->setCoinPackages(list);
    currencyModel->setCoinPackages(list);
}

void ProcessGetTokenPackagesResultCommand::execute() {
    AbstractServiceResultCommand::execute();
    IPackageModel::CurrencyPackages list = packageModel->tokenPackages();
    fill(list, data());
    sortMostFirst(list, "tokens");
    packageModel->setTokenPackages(list);
    currencyModel->setTokenPackages(list);
    // The second smallest; a lone package is the only one there is to buy.
    if (list.size() >= 2)
        packageModel->setDefaultTokenPackage(list[list.size() - 2]);
    else
        packageModel->setDefaultTokenPackage(list.empty() ? nullptr : list.front());
    currencyModel->dispatchModelUpdated();
}

void ProcessGetPromoPackagesResultCommand::execute() {
    AbstractServiceResultCommand::execute();
    IPackageModel::CurrencyPackages list = packageModel->promoPackages();
    fill(list, data());
    packageModel->setPromoPackages(list);
    clock->defer(WELCOME_OFFER_CHECK_MS, keep([this] { checkWelcomeOffer(); }));
}

void ProcessGetPromoPackagesResultCommand::checkWelcomeOffer() {
    if (configurationModel->isNewUser() && configurationModel->split_key() != SplitTestConst::WELCOMEBOOST_KEY)
        dispatch(std::make_shared<StartupEvent>(StartupEvent::SHOW_WELCOME_OFFER));
}

void ProcessGetBoostPackagesResultCommand::execute() {
    AbstractServiceResultCommand::execute();
    fill(packageModel->boostPackages(), data());
}

void ProcessGetKeysPackagesResultCommand::execute() {
    AbstractServiceResultCommand::execute();
    // The friends model may be absent in a trimmed context; the keys still load.
    Injector* injector = Injector::current();
    const auto friends = findMapped<IFriendsModel>(injector);
    const auto gifts = friends ? friends->giftsCollection() : nullptr;
    IPackageModel::StorePackages list = packageModel->keyPackages();
    fill(list, data(), [&](StorePackageDTO& package, const Json& record) {
        if (package.isRequestable && gifts) gifts->setRequestableKey(makeDTO<GiftDTO>(record));
    });
    packageModel->setKeyPackages(list);
}

void ProcessGetPowerUpPackagesResultCommand::execute() {
    AbstractServiceResultCommand::execute();
    IPackageModel::StorePackages list = packageModel->powerupPackages();
    fill(list, data());
    indexByPosition(list);
    packageModel->setPowerupPackages(list);
}

void ProcessGetOrvinPowerUpPackagesResultCommand::execute() {
    AbstractServiceResultCommand::execute();
    fill(packageModel->orvinPowerupPackages(), data());
    indexByPosition(packageModel->orvinPowerupPackages());
}

}  // namespace caldmere
