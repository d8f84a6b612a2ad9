/*
 * Copies one achievement into the fields the skin binds to and decides when the content shows and
 * the earned sound plays. The sound needs both a ready picture and an opened popup, in either
 * order: whichever comes second tries to play it. setData belongs before shown, as it decides
 * whether there is a picture to wait for.
 */
#include "features/profile/views/AchievementPopupComponent.h"

#include "assets/ResourceManager.h"
#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundSingleton.h"
#include "core/records/AchievementReceivedDTO.h"
#include "core/records/UserVO.h"
#include "features/profile/models/AchievementAward.h"

#include <algorithm>
#include <cmath>

namespace caldmere {

AchievementPopupComponent::AchievementPopupComponent() {
    setSkinName(QStringLiteral("AchievementPopupSkin"));
    setObjectName(QStringLiteral("achievementPopup"));
}

void AchievementPopupComponent::setData(const std::shared_ptr<AchievementReceivedDTO>& achievement) {
    achievement_ = achievement;
    // Null drops the record but leaves the other fields as they were and signals nothing.
    if (!achievement) return;
    achievementName_ = achievement->name;
    achievementDescription_ = achievement->description;
    imageUrl_ = achievement->image;
    const AchievementAward award = AchievementAward::of(*achievement);
    awardWeight_ = award.awardWeight;
    isTokensAwarded_ = award.isTokensAwarded;
    isDailyBonus_ = award.isDailyBonus;
    const double rank = achievement->user ? achievement->user->achievementRank : 0;
    // Clamping comes before the cast, since casting a double outside the integer's range is
    // undefined. A rank of 0.257 gives 25, 1.4 gives 100, and NaN or infinity gives 0.
    rankPercent_ =
        std::isfinite(rank) ? qint32(std::clamp(std::trunc(rank * 100), 0.0, 100.0)) : 0;  // a share of the players
    pictureReady_ = imageUrl_.isEmpty();
    writeTopMessage();
    Q_EMIT dataChanged();
    Q_EMIT contentVisibleChanged();
}

void AchievementPopupComponent::writeTopMessage() {
    topMessage_ = ResourceManager::getInstance().getString(
        QStringLiteral("popup"), QStringLiteral("achievement_tab_top_message"), {QString::number(rankPercent_)});
}

void AchievementPopupComponent::languageChanged() {
    AbstractNavigationAscenderPopupComponent::languageChanged();
    // Without a record there is no rank to write about; with one, the stored rankPercent_ is
    // enough to write the sentence again.
    if (!achievement_) return;
    writeTopMessage();
    Q_EMIT dataChanged();
}

// Changes the flag only: enabling it on a popup already shown does not itself play the sound.
void AchievementPopupComponent::setSoundEffectEnabled(bool enabled) {
    if (soundEffectEnabled_ == enabled) return;
    soundEffectEnabled_ = enabled;
    Q_EMIT dataChanged();
}

void AchievementPopupComponent::pictureReady() {
    // A second report from the skin must not signal again.
    if (pictureReady_) return;
    pictureReady_ = true;
    Q_EMIT contentVisibleChanged();
    if (shown_) playSoundEffect();
}

void AchievementPopupComponent::shown() {
    shown_ = true;
    // A picture that came while the popup waited in the queue is heard only now.
    if (pictureReady_) playSoundEffect();
}

void AchievementPopupComponent::playSoundEffect() {
    // A call made while the sound is disabled does not use up the single play.
    if (!soundEffectEnabled_ || soundPlayed_) return;
    soundPlayed_ = true;
    SoundSingleton::instance().effectPlayer->play(SoundConst::ACHIEVEMENTS_EARNED);
}

}  // namespace caldmere
