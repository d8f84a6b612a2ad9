/*
 * Applies a loaded profile to the level, profile, power-up and boost models. The reply's
 * decrements come off after the user record is parsed, and the level and profile models announce
 * themselves only then, so that listeners see the reduced balances. The first profile also decides
 * whether the tutorials are on.
 */
#include "net/commands/ProcessGetProfileResultCommand.h"

#include "assets/sound/SoundSingleton.h"
#include "core/config/BuildConstants.h"
#include "core/events/DPGEvent.h"
#include "core/events/StartupEvent.h"
#include "core/records/JsonRead.h"
#include "core/records/UserVO.h"
#include "net/TutorialMocks.h"

namespace caldmere {

void ProcessGetProfileResultCommand::execute() {
    AbstractServiceResultCommand::execute();
    const Json* profile = std::any_cast<Json>(&data());
    if (!profile || !profile->is_object()) return;
    const auto userSource = profile->find("user");
    // Without a user nothing is changed, and the first-call flag stays set for the next profile.
    if (userSource == profile->end() || userSource->is_null()) return;
    const auto user = makeVO<UserVO>(*userSource);

    levelModel->setTotalXP(user->xp);
    levelModel->updateLevel();

    if (userSource->is_object() && userSource->contains("isPlatinumSubscriber")) {
        // The old value has to be compared before the setter below replaces it. When the record
        // lacks the field, the user's value did not come from the server, so it is neither
        // compared nor set here.
        if (!profileModel->isFirstServiceCall() && profileModel->isPlatinumSubscriber() != user->isPlatinumSubscriber) {
            // The subscription changes what the lobbies and the prize game offer.
            const auto ignoreResult = [](const Json&) {};
            const auto ignoreFault = [](const ServiceFault&) { return QString(); };
            dispatchServiceEvent(ServiceEvent::GET_LOBBIES, std::any(), ignoreResult, ignoreFault);
            dispatchServiceEvent(ServiceEvent::DPG_GET_GAME, std::any(), ignoreResult, ignoreFault);
        }
        profileModel->setIsPlatinumSubscriber(user->isPlatinumSubscriber);
    }

    profileModel->parseUserVO(*user);

    // All four stay 0 when the reply has no decrements, and the subtractions below then change
    // nothing.
    qint32 tokens = 0, keys = 0, powerUps = 0, coins = 0;
    if (const Json* decrements = jsonread::present(*profile, "decrements")) {
        tokens = jsonread::wholeNumber(*decrements, "tokens");
        keys = jsonread::wholeNumber(*decrements, "keys");
        powerUps = jsonread::wholeNumber(*decrements, "powerUps");
        coins = jsonread::wholeNumber(*decrements, "coins");
    }
    // Off the stored balance, so that tokens locked meanwhile stay where they are.
    profileModel->addTokens(loose::clampToInt32(-qint64(tokens)));
    // With 5 keys and a decrement of 2 this leaves 3. The difference is formed in 64 bits, so that
    // an extreme value cannot overflow before the clamp brings it into range.
    profileModel->setKeys(loose::clampToInt32(qint64(profileModel->keys()) - keys));
    profileModel->setCoin(loose::clampToInt32(qint64(profileModel->coin()) - coins));
    profileModel->setIsInitialized(true);

    levelModel->dispatchModelUpdated();
    profileModel->dispatchModelUpdated();

    // The powerUps decrement travels with the record; without a record neither is applied.
    if (user->powerups) powerupModel->updateWith(user->powerups, powerUps);
    boostsModel->parseUserBoosts(user->boosts);

    if (profileModel->isFirstServiceCall()) {
        if (configurationModel->fennBehavior() || configurationModel->corraBehavior()) {
            // Only a player without experience gets this decision, unless TEST_MODE lets everyone
            // through. With xp 0 and completedTutorial false, the tutorial is enabled and the
            // welcome popup is asked for; with xp 40 the setting stays as it was.
            if (user->xp == 0 || TutorialMocks::TEST_MODE) {
                configurationModel->setTutorialEnabled(!user->completedTutorial);
                if (configurationModel->tutorialEnabled()) {
                    // The tutorial speaks over a quieter music; completing it brings the music back.
                    SoundSingleton::instance().musicPlayer->setVolumePercent(25);
                    dispatch(std::make_shared<StartupEvent>(StartupEvent::SHOW_WELCOME_POPUP));
                }
            }
        }
        // Decided on the first profile whatever the two behaviours or the experience say.
        configurationModel->setSlotsTutorialEnabled(BuildConstants::current().isClassicSlotsEnabled &&
                                                    !user->completedSlotsTutorial);
    }
    // Cleared last, because the subscription check and the tutorial block above both read it. From
    // the next profile on, a changed subscription reloads the lobbies and the tutorials are left
    // alone.
    profileModel->setIsFirstServiceCall(false);
}

}  // namespace caldmere
