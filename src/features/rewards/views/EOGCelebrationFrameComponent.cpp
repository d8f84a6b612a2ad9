/*
 * Takes the round's result once, at the first set-up, and derives from it the places won, the
 * buttons on offer, their labels and the skin state. The amounts go out later through
 * updatePayouts, which the popup calls on a timer. The buttons only dispatch events and leave the
 * moving on to whoever listens. When the popup leaves the frame it calls close, which posts the
 * win according to the share box and the kind of user.
 */
#include "features/rewards/views/EOGCelebrationFrameComponent.h"

#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/EOGEvent.h"
#include "core/events/FacebookAppEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/records/RoundResultDTO.h"

namespace caldmere {

EOGCelebrationFrameComponent::EOGCelebrationFrameComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("EOGCelebrationFrameComponentSkin"));
}

// The four figures read as 0 before set-up and when the round left no result.
int EOGCelebrationFrameComponent::xp() const { return roundResult_ ? roundResult_->xp : 0; }
int EOGCelebrationFrameComponent::coin() const { return roundResult_ ? roundResult_->coin : 0; }
int EOGCelebrationFrameComponent::token() const { return roundResult_ ? roundResult_->token : 0; }
int EOGCelebrationFrameComponent::treasureChests() const { return roundResult_ ? roundResult_->treasureChests : 0; }

// Asks the model afresh, unlike rankArray_, which keeps the places as they were at set-up.
bool EOGCelebrationFrameComponent::earnedBingos() const {
    const auto result = gameRoomModel->roundResultDTO();
    return result && !result->rankArray.empty();
}

void EOGCelebrationFrameComponent::setAnimationIsRunning(bool running) {
    if (animationIsRunning_ == running) return;
    animationIsRunning_ = running;
    Q_EMIT animationIsRunningChanged();
}

void EOGCelebrationFrameComponent::postConstructDispatch() {
    AbstractSkinnableComponent::postConstructDispatch();
    // The frame is set up once: its buttons stay as they were when the player comes back to it.
    if (setUp_) return;
    setUp_ = true;
    roundResult_ = gameRoomModel->roundResultDTO();
    rankArray_.clear();
    if (roundResult_)
        for (const BingoRank& place : roundResult_->rankArray) rankArray_.append(place.rank);
    // With 3 chests and 1 key outside the tutorial, open and get-keys both show and continue does
    // not. With 2 chests and no key, continue and get-keys show. With no chests, only continue is
    // left. The tutorial hides continue and get-keys whatever the numbers are.
    const qint32 chests = treasureChests();
    const qint32 keys = profileModel() ? profileModel()->keys() : 0;
    const bool several = chests > 1;
    openChestsBtnLabel_ = several ? QStringLiteral("eog_celebration_frame_component_skin_open_chests")
                                  : QStringLiteral("eog_celebration_frame_component_skin_open_chest");
    getKeysAndOpenBtnLabel_ = several ? QStringLiteral("eog_celebration_frame_component_skin_get_keys")
                                      : QStringLiteral("eog_celebration_frame_component_skin_get_key");
    const bool tutorial = configurationModel() && configurationModel()->tutorialEnabled();
    showContinueButton_ = !tutorial && (chests == 0 || keys == 0);
    showOpenButton_ = chests > 0 && keys > 0;
    showBuyAndOpenButton_ = !tutorial && chests > keys;
    // Emitted after the figures, labels and button flags are all written, because the properties
    // share this one signal and are read again together.
    Q_EMIT setUpChanged();
    if (!rankArray_.isEmpty()) {
        changeSkinState(EARNED_BINGOS_STATE);
        SoundSingleton::instance().effectPlayer->play(QStringLiteral("Bingo_Trophy_Sequence_1"));
    } else {
        changeSkinState(NO_BINGOS_STATE);
    }
}

// The amounts are dispatched even when they are all 0; only the sound depends on there being
// something to count. Nothing here stops a second announcement, so the caller has to see that it
// runs once.
void EOGCelebrationFrameComponent::updatePayouts() {
    EOGEvent::Payouts payouts;
    payouts.amounts = {{"tokens", token()}, {"coins", coin()}, {"xp", xp()}};
    dispatch(std::make_shared<EOGEvent>(EOGEvent::UPDATE_PAYOUTS, payouts));
    if (token() > 0 || coin() > 0 || xp() > 0)
        SoundSingleton::instance().effectPlayer->play(QStringLiteral("Subtotal_2a"));
}

void EOGCelebrationFrameComponent::onContinueClick() { dispatch(std::make_shared<EOGEvent>(EOGEvent::CONTINUE)); }

void EOGCelebrationFrameComponent::onOpenChests() {
    dispatch(std::make_shared<EOGEvent>(EOGEvent::OPEN_CHESTS));
    if (configurationModel() && configurationModel()->tutorialEnabled())
        dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::TUTORIAL_EOG_PAYOUTS_PASSED));
}

void EOGCelebrationFrameComponent::onGetKeysAndOpen() {
    dispatch(std::make_shared<EOGEvent>(EOGEvent::GET_KEYS_AND_OPEN));
}

void EOGCelebrationFrameComponent::onCheckboxClick() {
    sharePost_ = !sharePost_;
    Q_EMIT sharePostChanged();
}

void EOGCelebrationFrameComponent::close() {
    // The popup leaves this frame each time the player comes back from the chests and goes on:
    // the win is posted the first time only.
    if (shared_) return;
    // Set before sharing and whether or not anything gets posted, so a win that could not be
    // shared is not tried again on a later close.
    shared_ = true;
    shareWin();
}

void EOGCelebrationFrameComponent::shareWin() {
    // A missing profile or a round without places ends here; the state test relies on set-up
    // having chosen the skin state from the same rankArray_.
    if (currentSkinState() != EARNED_BINGOS_STATE || !profileModel() || rankArray_.isEmpty()) return;
    if (profileModel()->isFacebookUser()) {
        if (!facebookService) return;
        for (int i = 0; i < rankArray_.size(); ++i) {
            const qint32 place = rankArray_[i].toInt();
            // The feed gets the first place only, and only with the box ticked, while Open Graph
            // gets each place regardless of the box. Places 1 and 3 with the box ticked give
            // winnerFeedPost(1), winnerOpenGraph(1) and winnerOpenGraph(3).
            if (i == 0 && sharePost_) {
                log(QStringLiteral("winnerFeedPost: ") + QString::number(place));
                facebookService->winnerFeedPost(place);
            }
            log(QStringLiteral("winnerOpenGraph: ") + QString::number(place));
            facebookService->winnerOpenGraph(place);
        }
    } else if (profileModel()->isTavloUser() && sharePost_) {
        // This wall post names the first place alone, and without the tick nothing is sent for
        // such a user.
        const Json data = {{"feedpost_key", "FEEDPOST_WINPLACE"}, {"data", {{"place", rankArray_.first().toInt()}}}};
        dispatch(std::make_shared<ServiceEvent>(
            ServiceEvent::TAVLO_POST_TO_WALL, data, [](const Json&) {}, [](const ServiceFault&) { return QString(); }));
    }
}

}  // namespace caldmere
