#include "features/profile/views/AchievementTabComponent.h"

#include "assets/ResourceManager.h"
#include "core/contracts/IProfileModel.h"
#include "core/records/AchievementDTO.h"
#include "features/profile/models/AchievementAward.h"
#include "ui/SymbolVisualElement.h"

#include <cmath>

namespace caldmere {

AchievementTabComponent::AchievementTabComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("AchievementTabSkin"));
}

void AchievementTabComponent::openTab() {
    dataProvider_.clear();
    if (achievementModel) {
        const Json catalogue = achievementModel->totalAchievements();
        if (catalogue.is_array())
            for (const Json& entry : catalogue) dataProvider_.push_back(entry);
    }
    const double rank = profileModel() ? profileModel()->achievementRank() : 0;
    const qint32 percent = std::isfinite(rank) ? qint32(std::trunc(rank * 100)) : 0;
    topMessage_ = ResourceManager::getInstance().getString(
        QStringLiteral("popup"), QStringLiteral("achievement_tab_top_message"), {QString::number(percent)});
    Q_EMIT dataProviderChanged();
}

std::shared_ptr<AchievementDTO> AchievementTabComponent::rowAt(int index) const {
    if (index < 0 || index >= rowCount()) return nullptr;
    return makeDTO<AchievementDTO>(dataProvider_[size_t(index)]);
}

AchievementItemRenderer::AchievementItemRenderer(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("AchievementItemRendererSkin"));
    setHeight(ROW_HEIGHT);
}

void AchievementItemRenderer::setTab(AchievementTabComponent* tab) {
    if (tab_ == tab) return;
    if (tab_) disconnect(tab_, nullptr, this, nullptr);
    tab_ = tab;
    if (tab_) connect(tab_, &AchievementTabComponent::dataProviderChanged, this, &AchievementItemRenderer::takeRow);
    Q_EMIT placeChanged();
    takeRow();
}

void AchievementItemRenderer::setItemIndex(int index) {
    if (itemIndex_ == index) return;
    itemIndex_ = index;
    Q_EMIT placeChanged();
    takeRow();
}

void AchievementItemRenderer::takeRow() {
    if (tab_ && itemIndex_ >= 0) setData(tab_->rowAt(itemIndex_));
}

void AchievementItemRenderer::setData(const std::shared_ptr<AchievementDTO>& achievement) {
    data_ = achievement;
    // A reused row forgets the award of the row it showed before.
    rewardShown_ = false;
    isDailyBonus_ = false;
    isTokensAwarded_ = false;
    awardWeight_.clear();
    header_ = achievement ? achievement->name : QString();
    body_ = achievement ? achievement->description : QString();
    imageUrl_ = achievement ? achievement->image : QString();
    unlocked_ = achievement && achievement->own;
    if (achievement) {
        const AchievementAward award = AchievementAward::of(*achievement);
        rewardShown_ = award.shown;
        isDailyBonus_ = award.isDailyBonus;
        isTokensAwarded_ = award.isTokensAwarded;
        if (award.shown) awardWeight_ = QString::number(award.awardWeight);
    }
    Q_EMIT dataChanged();
    showParts();
}

int AchievementItemRenderer::rewardIconFrame() const {
    if (isTokensAwarded_) return unlocked_ ? 1 : 2;
    return unlocked_ ? 3 : 4;
}

void AchievementItemRenderer::skinAttached() {
    AbstractSkinnableComponent::skinAttached();
    if (auto* icon = part<SymbolVisualElement>(QStringLiteral("dailyRewardIcon"))) icon->setFrame(1);
    showParts();
}

void AchievementItemRenderer::showParts() {
    if (QQuickItem* group = part(QStringLiteral("rewardGroup"))) group->setVisible(rewardShown_);
    if (auto* icon = part<SymbolVisualElement>(QStringLiteral("dailyRewardIcon")); icon && data_)
        icon->setFrame(rewardIconFrame());
    if (QQuickItem* sign = part(QStringLiteral("dailySignLabel"))) sign->setVisible(isDailyBonus_);
}

}  // namespace caldmere
