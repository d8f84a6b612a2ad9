#include "features/purchasing/models/CurrencyModel.h"

#include "core/records/CurrencyPackageDTO.h"

namespace caldmere {

namespace {
// The lists run largest first, so the first cover met from the end is the smallest.
template <class Amount>
std::shared_ptr<CurrencyPackageDTO> smallestCover(const ICurrencyModel::Packages& packages, qint32 amount,
                                                  Amount amountOf) {
    for (auto it = packages.rbegin(); it != packages.rend(); ++it)
        if (*it && amountOf(**it) >= amount) return *it;
    return nullptr;
}
}  // namespace

std::shared_ptr<CurrencyPackageDTO> CurrencyModel::getNextCoinPackage(qint32 amount) const {
    return smallestCover(coinPackages_, amount, [](const CurrencyPackageDTO& p) { return p.coins(); });
}

std::shared_ptr<CurrencyPackageDTO> CurrencyModel::getNextTokenPackage(qint32 amount) const {
    return smallestCover(tokenPackages_, amount, [](const CurrencyPackageDTO& p) { return p.tokens(); });
}

}  // namespace caldmere
