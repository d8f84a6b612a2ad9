/*
 * Works in two steps joined by the AWARDED event: the first command turns payouts into an award,
 * the second adds the award to the profile. Power-ups skip the award and go directly to their
 * model.
 */
#include "features/rewards/commands/PayoutCommands.h"

#include "assets/sound/SoundSingleton.h"
#include "core/events/UserEvent.h"
#include "core/records/AwardDTO.h"
#include "core/records/PayoutsVO.h"

namespace caldmere {

void SyncPayoutsCommand::execute() {
    AbstractCommand::execute();
    const auto* payouts = event ? event->dataAs<PayoutsVO>() : nullptr;
    if (!payouts) return;
    auto award = std::make_shared<AwardDTO>();
    award->tokens = payouts->tokens;
    award->coins = payouts->coins;
    award->xp = payouts->xp;
    if (payouts->powerUps) powerupModel->updateWith(payouts->powerUps);
    dispatch(std::make_shared<UserEvent>(UserEvent::AWARDED, award));
    // An award of nothing is still dispatched, but makes no sound; power-ups alone do not trigger
    // it either.
    if (award->tokens != 0 || award->coins != 0 || award->xp != 0)
        SoundSingleton::instance().effectPlayer->play(QStringLiteral("Collecting_Payouts"));
}

void UserAwardedCommand::execute() {
    AbstractCommand::execute();
    const auto* held = event ? event->dataAs<std::shared_ptr<AwardDTO>>() : nullptr;
    if (!held || !*held) return;
    const AwardDTO& award = **held;
    if (award.tokens != 0) profileModel->addTokens(award.tokens);
    // Added in 64 bits, then clamped: 2,000,000,000 plus 500,000,000 would overflow a qint32.
    if (award.coins != 0) profileModel->setCoin(loose::clampToInt32(qint64(profileModel->coin()) + award.coins));
    if (award.xp != 0) {
        const qint32 xp = loose::clampToInt32(qint64(profileModel->xp()) + award.xp);
        // The level model needs the new total before updateLevel() derives the level from it.
        levelModel->setTotalXP(xp);
        levelModel->updateLevel();
        profileModel->setXp(xp);
    }
    if (award.keys != 0) profileModel->setKeys(loose::clampToInt32(qint64(profileModel->keys()) + award.keys));
    profileModel->dispatchModelUpdated();
}

}  // namespace caldmere
