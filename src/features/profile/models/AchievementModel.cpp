/*
 * Keeps the catalogue as raw Json and answers number lookups by scanning its entries. Storing a
 * changed list also starts fetching its pictures, and the asset getters later read what the shared
 * cache holds by then. The counts are written separately by the caller; only addAchievement()
 * adjusts the owned count itself.
 */
#include "features/profile/models/AchievementModel.h"

#include "assets/cache/ContentCache.h"
#include "core/records/AchievementDTO.h"
#include "core/records/JsonRead.h"
#include "ui/BitmapLoaderVisualElement.h"

namespace caldmere {

namespace {
qint32 numberOf(const Json& entry) { return jsonread::wholeNumber(entry, "number"); }
bool ownedEntry(const Json& entry) {
    const Json* own = jsonread::present(entry, "own");
    return own && loose::toBoolean(*own);
}
}  // namespace

void AchievementModel::setAchievementCount(qint32 count) {
    writeBindable(achievementCount_, count, QStringLiteral("achievementCount"));
}

void AchievementModel::setAchievementOwnedCount(qint32 count) {
    writeBindable(achievementOwnedCount_, count, QStringLiteral("achievementOwnedCount"));
}

void AchievementModel::setTotalAchievements(const Json& catalogue) {
    // The same list again has nothing new to fetch.
    if (!totalAchievements_ || *totalAchievements_ != catalogue) preload(catalogue);
    // Stored after the comparison, which needs the previous list.
    totalAchievements_ = catalogue;
}

// Also runs when only an owned flag differs, for instance after addAchievement() changed the
// stored list; the cache check then skips the pictures already there.
void AchievementModel::preload(const Json& catalogue) const {
    ContentCache& cache = ImageCache::getInstance(IMAGE_CACHE_SIZE).cache();
    cache.enableQueueing = true;
    jsonread::forEachEntry(catalogue, [&](const Json& entry) {
        const Json* image = jsonread::present(entry, "image");
        if (!image || !image->is_string()) return;
        const QString address = QString::fromStdString(image->get<std::string>());
        if (address.isEmpty() || cache.getCacheEntry(address)) return;
        if (!BitmapLoaderVisualElement::isFetchable(QUrl(address))) return;
        // Failures leave no entry; the views show an empty place.
        cache.load(address, LOAD_GROUP);
    });
}

// Starts no load: an address that is not cached or not yet loaded gives a null image, which
// callers must be ready for.
QImage AchievementModel::getAssetFor(const QString& imageAddress) const {
    const auto entry = ImageCache::getInstance(IMAGE_CACHE_SIZE).cache().getCacheEntry(imageAddress);
    return entry && entry->loaded ? BitmapLoaderVisualElement::decode(entry->bytes) : QImage();
}

QImage AchievementModel::getAssetForAchievementNumber(qint32 number) const {
    const auto achievement = getAchievementByNumber(number);
    return achievement ? getAssetFor(achievement->image) : QImage();
}

// Marks the achievement owned and raises the owned count once. With 5 owned, a new number makes it
// 6 and returns true; the same number again returns false and leaves 6. Before the first load it
// returns false.
bool AchievementModel::addAchievement(const std::shared_ptr<AchievementDTO>& achievement) {
    if (!achievement || !totalAchievements_ || !totalAchievements_->is_array()) return false;
    for (Json& entry : *totalAchievements_) {
        if (numberOf(entry) != achievement->number) continue;
        // The first entry of that number decides; the rest of it stays as loaded.
        if (ownedEntry(entry)) return false;
        entry["own"] = true;
        setAchievementOwnedCount(achievementOwnedCount_ + 1);
        return true;
    }
    return false;
}

// Null before the first load and for an unknown number. With duplicate numbers the first entry
// wins, as in addAchievement().
std::shared_ptr<AchievementDTO> AchievementModel::getAchievementByNumber(qint32 number) const {
    if (!totalAchievements_ || !totalAchievements_->is_array()) return nullptr;
    for (const Json& entry : *totalAchievements_)
        if (entry.is_object() && numberOf(entry) == number) return makeDTO<AchievementDTO>(entry);
    return nullptr;
}

}  // namespace caldmere
