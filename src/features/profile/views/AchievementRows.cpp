/*
 * Ties a reusable list row to a tab and an index: a change of either, or of the tab's rows, makes
 * the row fetch its record again.
 */
#include "features/profile/views/AchievementRows.h"

#include "core/records/AchievementDTO.h"
#include "platform/ErrorBarrier.h"

namespace caldmere {

AchievementRowRenderer::AchievementRowRenderer(const QString& skinName, QQuickItem* parent)
    : AbstractSkinnableComponent(parent) {
    setSkinName(skinName);
    setHeight(ROW_HEIGHT);
}

void AchievementRowRenderer::setTab(AchievementListTab* tab) {
    if (tab_ == tab) return;
    // Without this, a row moved to another tab would still refill whenever the old one changed.
    if (tab_) disconnect(tab_, nullptr, this, nullptr);
    tab_ = tab;
    if (tab_) connectGuarded(tab_, &AchievementListTab::dataProviderChanged, this, &AchievementRowRenderer::takeRow);
    Q_EMIT placeChanged();
    takeRow();
}

void AchievementRowRenderer::setItemIndex(int index) {
    if (itemIndex_ == index) return;
    itemIndex_ = index;
    Q_EMIT placeChanged();
    takeRow();
}

void AchievementRowRenderer::takeRow() {
    // Tab and index are set one at a time in either order, so the first one set fetches nothing;
    // itemIndex_ starts at -1.
    if (tab_ && itemIndex_ >= 0) setData(tab_->rowAt(itemIndex_));
}

void AchievementRowRenderer::setData(const std::shared_ptr<AchievementDTO>& achievement) {
    data_ = achievement;
    header_ = achievement ? achievement->name : QString();
    body_ = achievement ? achievement->description : QString();
    imageUrl_ = achievement ? achievement->image : QString();
    takeData();
    Q_EMIT dataChanged();
}

}  // namespace caldmere
