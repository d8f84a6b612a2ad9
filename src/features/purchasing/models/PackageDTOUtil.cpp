/*
 * Finds packages by id or by tag with linear scans in which the first match in list order wins.
 * The latest tag search is kept in one slot shared by all callers, so asking whether a tag exists
 * and then for its package costs one scan. forgetTagSearch() empties that slot when a list is
 * refilled.
 */
#include "features/purchasing/models/PackageDTOUtil.h"

namespace caldmere {

namespace {

struct TagMemory {
    bool valid = false;
    QString tag;
    // The packages of the list searched. Lists are handed round by value, so a list is known by the
    // packages it holds rather than by its address.
    CurrencyPackageDTOUtil::Packages list;
    // Null while valid is set means a remembered miss, which saves a scan just as a hit does.
    std::shared_ptr<CurrencyPackageDTO> found;
    int scans = 0;
};

TagMemory& memory() {
    static TagMemory tagMemory;
    return tagMemory;
}

// For an object the values are compared, not the keys: {"a": "sale"} holds "sale". Entries that
// are not strings are passed over.
bool holdsTag(const Json& tags, const QString& wanted) {
    if (!tags.is_array() && !tags.is_object()) return false;
    const std::string text = wanted.toStdString();
    for (const Json& tag : tags)
        if (tag.is_string() && tag.get<std::string>() == text) return true;
    return false;
}

}  // namespace

std::shared_ptr<CurrencyPackageDTO> CurrencyPackageDTOUtil::getDTOforProductID(const QString& id,
                                                                               const Packages* packages) {
    if (!packages) return nullptr;
    for (const auto& package : *packages)
        if (package && package->id == id) return package;
    return nullptr;
}

bool CurrencyPackageDTOUtil::containsPackageDTOwithTag(const QString& tag, const Packages* packages) {
    if (!packages) return false;
    TagMemory& remembered = memory();
    // The lists match only with the same package pointers in the same order. A tag changed inside
    // a package already held does not show here, so such a change needs forgetTagSearch().
    if (remembered.valid && remembered.tag == tag && remembered.list == *packages) return remembered.found != nullptr;
    remembered.valid = true;
    remembered.tag = tag;
    remembered.list = *packages;
    remembered.found = nullptr;
    ++remembered.scans;
    for (const auto& package : *packages) {
        if (package && holdsTag(package->tags, tag)) {
            remembered.found = package;
            break;
        }
    }
    return remembered.found != nullptr;
}

std::shared_ptr<CurrencyPackageDTO> CurrencyPackageDTOUtil::getPackageDTOwithTag(const QString& tag,
                                                                                 const Packages* packages) {
    if (!packages) return nullptr;
    // Run for what it leaves in the slot. With a null list it would return early and leave an
    // older search's package there, hence the check above.
    containsPackageDTOwithTag(tag, packages);
    return memory().found;
}

void CurrencyPackageDTOUtil::forgetTagSearch() {
    TagMemory& remembered = memory();
    remembered.valid = false;
    // Releases the packages, which the slot would otherwise keep alive.
    remembered.list.clear();
    remembered.found = nullptr;
}

int CurrencyPackageDTOUtil::tagScans() { return memory().scans; }

std::shared_ptr<StorePackageDTO> StorePackageDTOUtil::getDTOforProductID(const QString& id, const Packages* packages) {
    if (!packages) return nullptr;
    for (const auto& package : *packages)
        if (package && package->id == id) return package;
    return nullptr;
}

}  // namespace caldmere
