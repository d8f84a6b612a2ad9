/*
 * Fills one tile from the record its frame holds at the tile's position. Setting the frame or the
 * position leads to takeRecord, which does nothing until both are known and then passes the record
 * to setData. There the award and the look are chosen, and showParts writes the picture and the
 * daily sign into the skin.
 */
#include "features/rewards/views/EOGAchievementItemRenderer.h"

#include "core/records/AchievementReceivedDTO.h"
#include "core/records/JsonRead.h"
#include "features/rewards/views/EOGAchievementFrameComponent.h"

namespace caldmere {

namespace {
// Whether an award object pays anything.
bool pays(const Json& award) {
    return jsonread::wholeNumber(award, "tokens") != 0 || jsonread::wholeNumber(award, "coins") != 0;
}
}  // namespace

EOGAchievementItemRenderer::EOGAchievementItemRenderer(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("EOGAchievementItemRendererSkin"));
}

EOGAchievementItemRenderer::~EOGAchievementItemRenderer() = default;

void EOGAchievementItemRenderer::setFrame(EOGAchievementFrameComponent* frame) {
    if (frame_ == frame) return;
    frame_ = frame;
    Q_EMIT placeChanged();
    takeRecord();
}

void EOGAchievementItemRenderer::setPosition(int position) {
    if (position_ == position) return;
    position_ = position;
    Q_EMIT placeChanged();
    takeRecord();
}

// The two properties may be set in either order, since the first one set finds the other still at
// its null or -1 default. A position without a record leaves the tile as it was.
void EOGAchievementItemRenderer::takeRecord() {
    if (!frame_ || position_ < 0) return;
    if (auto achievement = frame_->achievementAt(position_)) setData(achievement);
}

QString EOGAchievementItemRenderer::name() const { return dataDTO_ ? dataDTO_->name : QString(); }
QString EOGAchievementItemRenderer::description() const { return dataDTO_ ? dataDTO_->description : QString(); }

void EOGAchievementItemRenderer::setData(const std::shared_ptr<AchievementReceivedDTO>& achievement) {
    dataDTO_ = achievement;
    dailySignShown_ = false;
    if (!achievement) return;
    // The one-time award before the daily one, tokens before coins.
    const Json* award = nullptr;
    // A one-time award of 0 tokens and 0 coins with a daily award of 50 coins ends in the second
    // branch: the weight is 50, counted as coins, and the daily sign shows.
    if (pays(achievement->oneTimeAward)) {
        award = &achievement->oneTimeAward;
    } else if (pays(achievement->dailyAward)) {
        award = &achievement->dailyAward;
        dailySignShown_ = true;
    }
    if (award) {
        const qint32 tokens = jsonread::wholeNumber(*award, "tokens");
        isTokensAwarded_ = tokens > 0;
        awardWeight_ = isTokensAwarded_ ? tokens : jsonread::wholeNumber(*award, "coins");
    }
    changeSkinState(EOGAchievementFrameComponent::stateFor(achievement->achievementsQueueLen));
    Q_EMIT dataChanged();
    showParts();
}

// The record may arrive before the skin, when part() has nothing to give, so the parts are filled
// again here.
void EOGAchievementItemRenderer::skinAttached() {
    AbstractSkinnableComponent::skinAttached();
    showParts();
}

void EOGAchievementItemRenderer::showParts() {
    if (QQuickItem* picture = part(QStringLiteral("achievementImage")))
        picture->setProperty("url", dataDTO_ ? dataDTO_->image : QString());
    if (QQuickItem* daily = part(QStringLiteral("dailySignLabel"))) daily->setVisible(dailySignShown_);
}

}  // namespace caldmere
