#pragma once
// Lookups over package lists: by product id, and by tag with a memory of the last tag search.

#include "core/records/CurrencyPackageDTO.h"
#include "core/records/StorePackageDTO.h"

#include <memory>
#include <vector>

namespace caldmere {

class CurrencyPackageDTOUtil {
public:
    using Packages = std::vector<std::shared_ptr<CurrencyPackageDTO>>;

    // The first package with that id; none when the list is missing.
    static std::shared_ptr<CurrencyPackageDTO> getDTOforProductID(const QString& id, const Packages* packages);
    static bool containsPackageDTOwithTag(const QString& tag, const Packages* packages);
    static std::shared_ptr<CurrencyPackageDTO> getPackageDTOwithTag(const QString& tag, const Packages* packages);
    // A refilled list holds new packages: the remembered search no longer answers for it.
    static void forgetTagSearch();
    // How many scans the tag memory did not spare; for tests.
    static int tagScans();
};

class StorePackageDTOUtil {
public:
    using Packages = std::vector<std::shared_ptr<StorePackageDTO>>;

    static std::shared_ptr<StorePackageDTO> getDTOforProductID(const QString& id, const Packages* packages);
};

}  // namespace caldmere
