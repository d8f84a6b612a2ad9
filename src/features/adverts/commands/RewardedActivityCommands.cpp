#include "features/adverts/commands/RewardedActivityCommands.h"

#include "assets/ResourceManager.h"
#include "core/records/UserVO.h"
#include "features/adverts/reward/IRewardVideoManager.h"
#include "features/adverts/reward/RewardVideoVO.h"
#include "features/adverts/reward/RewardedVideoMediationService.h"
#include "ui/popups/PopupComponent.h"

namespace caldmere {
namespace {
const QString POPUP = QStringLiteral("popup");

// Kept by its key: the dialog reads it again when the language changes while it is open.
BundleText text(const QString& key) { return BundleText{POPUP, key, {}}; }

ViewText counted(const QString& key, qint64 count) {
    return ViewText::made([key, count] { return ResourceManager::getInstance().getCountedString(POPUP, key, count); });
}
}  // namespace

void WatchRewardedVideoCommand::execute() {
    AbstractCommand::execute();
    PopupComponent* dialog = PopupComponent::instance();
    if (!dialog) return;
    dialog->openGenericContinuePopup(
        text(QStringLiteral("reward_title_free_tokens")),
        counted(QStringLiteral("reward_video_persuader"), rewardedActivityModel->tokensPerCompletedVideo()),
        keep([this] {
            // The video may have gone meanwhile: then nothing happens.
            auto mediation = RewardedVideoMediationService::instance();
            if (mediation->isCachedVideoAvailable()) mediation->showRewardAd(profileModel->userId());
        }),
        false, text(QStringLiteral("reward_video_button_text")), true);
}

void RewardedVideoAvailabilityCommand::execute() {
    AbstractCommand::execute();
    rewardedActivityModel->setHasCachedRewardVideo(RewardedVideoMediationService::instance()->isCachedVideoAvailable());
}

void RewardedVideoAvailabilityCheckCommand::execute() {
    AbstractCommand::execute();
    if (const auto* user = std::any_cast<std::shared_ptr<UserVO>>(&event->data()); user && *user)
        rewardedActivityModel->configureForUser(*user);
    RewardedVideoMediationService::instance()->recheckCachedVideos();
}

void RewardedVideoReceivedCommand::execute() {
    AbstractCommand::execute();
    const auto* manager = std::any_cast<RewardVideoManagerPtr>(&event->data());
    if (!manager || !*manager) return;
    reward_ = (*manager)->retrieveReward();
    if (!reward_) return;
    reward_->setTokens(static_cast<qint32>(rewardedActivityModel->tokensPerCompletedVideo()));
    PopupComponent* dialog = PopupComponent::instance();
    if (!dialog) return;
    dialog->openGenericContinuePopup(text(QStringLiteral("reward_title_reward_received")),
                                     counted(QStringLiteral("reward_reward_tokens_received"), reward_->tokens()),
                                     keep([this] { collect(); }), false,
                                     text(QStringLiteral("daily_bonus_popup_skin_collect")), false);
    // Without a close button the back key is the only other way out: it collects as well.
    dialog->setBackKeySubmits(true);
}

void RewardedVideoReceivedCommand::collect() {
    preProfileUpdateTokenBalance_ = profileModel->token();
    dispatchServiceEvent(ServiceEvent::GET_PROFILE, {}, keep([this](const Json&) { onProfileResult(); }),
                         keep([](const ServiceFault&) { return QString(); }));
}

void RewardedVideoReceivedCommand::onProfileResult() {
    // The server paid already when the balance moved.
    if (profileModel->token() != preProfileUpdateTokenBalance_) return;
    // Added to the stored balance, so that tokens locked for pending rewards are not lost.
    profileModel->addTokens(reward_->tokens());
    profileModel->dispatchModelUpdated();
}

}  // namespace caldmere
