/*
 * Builds the player's achievement rows and shows each with its award. openTab copies the catalogue
 * and the rank message, then signals; rows answer by calling rowAt for a record, and takeData
 * turns that record into award fields. showParts writes those fields into the skin, both after new
 * data and when the skin attaches, as either may come first.
 */
#include "features/profile/views/AchievementTabComponent.h"

#include "assets/ResourceManager.h"
#include "core/contracts/IProfileModel.h"
#include "core/records/AchievementDTO.h"
#include "features/profile/models/AchievementAward.h"
#include "ui/SymbolVisualElement.h"

#include <algorithm>
#include <cmath>

namespace caldmere {

AchievementTabComponent::AchievementTabComponent(QQuickItem* parent) : AchievementListTab(parent) {
    setSkinName(QStringLiteral("AchievementTabSkin"));
}

void AchievementTabComponent::openTab() {
    dataProvider_.clear();
    if (achievementModel) {
        const Json catalogue = achievementModel->totalAchievements();
        // A catalogue that is not an array leaves the tab with no rows.
        if (catalogue.is_array())
            for (const Json& entry : catalogue) dataProvider_.push_back(entry);
    }
    const double rank = profileModel() ? profileModel()->achievementRank() : 0;
    // Cut down, not rounded: 0.999 gives 99. Without a profile model the rank counts as 0.
    const qint32 percent =
        std::isfinite(rank) ? qint32(std::clamp(std::trunc(rank * 100), 0.0, 100.0)) : 0;  // a share of the players
    // Kept as a bundle text, not a finished string, so topMessage() can be read again when the
    // language changes.
    topMessage_ =
        BundleText{QStringLiteral("popup"), QStringLiteral("achievement_tab_top_message"), {QString::number(percent)}};
    Q_EMIT topMessageChanged();
    // Comes after the rows are filled, because listening rows fetch their records during this
    // signal.
    Q_EMIT dataProviderChanged();
}

std::shared_ptr<AchievementDTO> AchievementTabComponent::rowAt(int index) const {
    // A row whose index lies past the end of a shorter list gets null here and shows itself empty.
    if (index < 0 || index >= rowCount()) return nullptr;
    return makeDTO<AchievementDTO>(dataProvider_[size_t(index)]);
}

AchievementItemRenderer::AchievementItemRenderer(QQuickItem* parent)
    : AchievementRowRenderer(QStringLiteral("AchievementItemRendererSkin"), parent) {}

void AchievementItemRenderer::takeData() {
    // A reused row forgets the award of the row it showed before.
    rewardShown_ = false;
    isDailyBonus_ = false;
    isTokensAwarded_ = false;
    awardWeight_.clear();
    unlocked_ = data() && data()->own;
    if (data()) {
        const AchievementAward award = AchievementAward::of(*data());
        rewardShown_ = award.shown;
        isDailyBonus_ = award.isDailyBonus;
        isTokensAwarded_ = award.isTokensAwarded;
        // Without an award the text stays empty, so no "0" is shown.
        if (award.shown) awardWeight_ = QString::number(award.awardWeight);
    }
    showParts();
}

int AchievementItemRenderer::rewardIconFrame() const {
    if (isTokensAwarded_) return unlocked_ ? 1 : 2;
    return unlocked_ ? 3 : 4;
}

void AchievementItemRenderer::skinAttached() {
    AbstractSkinnableComponent::skinAttached();
    // A starting frame for a skin that attaches before any record; showParts sets the frame only
    // when there is one.
    if (auto* icon = part<SymbolVisualElement>(QStringLiteral("dailyRewardIcon"))) icon->setFrame(1);
    showParts();
}

void AchievementItemRenderer::showParts() {
    if (QQuickItem* group = part(QStringLiteral("rewardGroup"))) group->setVisible(rewardShown_);
    // The frame depends on the record's award and ownership, so without a record it is left alone.
    if (auto* icon = part<SymbolVisualElement>(QStringLiteral("dailyRewardIcon")); icon && data())
        icon->setFrame(rewardIconFrame());
    if (QQuickItem* sign = part(QStringLiteral("dailySignLabel"))) sign->setVisible(isDailyBonus_);
}

}  // namespace caldmere
