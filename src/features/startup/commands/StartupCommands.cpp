/*
 * Finishes the start-up: reports the service part as successful, prepares the sound players and
 * symbol libraries, announces the loaded state, and moves the tutorial on. The music takes the
 * longest path: its player stays muted while the file loads, and only the completed load applies
 * the player's own setting and starts the loop. The tutorial position lives in the configuration
 * model, where each run of its command picks it up.
 */
#include "features/startup/commands/StartupCommands.h"

#include "assets/packages/AssetItem.h"
#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IAssetItemLoader.h"
#include "core/contracts/ISoundPlayer.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/TutorialEvent.h"
#include "core/util/ISwfAssets.h"
#include "core/util/SymbolRegistry.h"
#include "core/util/SymbolSingleton.h"

namespace caldmere::startup {

void StartupManagerFinishedCommand::execute() {
    AbstractCommand::execute();
    startupSequenceModel->registerStartupServiceSuccess();
}

void StartupSequenceCompleteCommand::execute() {
    AbstractCommand::execute();
    // std::exchange returns the old flag while setting it: a run that finds false goes on, one
    // that finds true stops before it queues the music or announces LOADED again.
    if (std::exchange(alreadyExecuted, true)) return;
    loadMusic();
    auto registry = injector->get<SymbolRegistry>();
    const auto& holder = SymbolSingleton::instance();
    for (const auto& library : {holder.art(), holder.fx(), holder.lib()})
        if (library && !registry->isRegistered(library)) registry->addSymbolLibrary(library);
    dispatchStateChange(BingoStateEvent::LOADED);
}

void StartupSequenceCompleteCommand::loadMusic() {
    auto& sounds = SoundSingleton::instance();
    sounds.effectPlayer->setMuted(configurationModel->effectsMuted());
    sounds.voicePlayer->setMuted(configurationModel->voiceMuted());
    sounds.currencyPlayer->setMuted(configurationModel->effectsMuted());
    sounds.musicPlayer->setMuted(true);
    auto loader = injector->find<IAssetItemLoader>();
    if (!loader) {
        log(QStringLiteral("loadMusic: no asset loader is mapped"));
        return;
    }
    const auto swfAssets = injector->find<ISwfAssets>();
    const QString name = swfAssets ? swfAssets->getMusicAssetName() : QString();
    if (!name.isEmpty()) {
        auto item = loader->addAudioAssetFromUrl(configurationModel->dynamicAssetBasePath() + name, {}, {},
                                                 sounds.musicPlayer, true);
        // The callback owns a reference to the command, which might otherwise be gone when the
        // load ends.
        auto self = std::static_pointer_cast<StartupSequenceCompleteCommand>(shared_from_this());
        if (item) item->onComplete = [self] { self->musicLoadCompleteHandler(); };
    }
    // Comes after onComplete is set, so that a quick load cannot finish unheard.
    loader->beginAssetLoading();
}

void StartupSequenceCompleteCommand::musicLoadCompleteHandler() {
    auto& music = *SoundSingleton::instance().musicPlayer;
    music.setMuted(configurationModel->musicMuted());
    // City index 0 loops "City1Music". The index is read when the load ends, not when it was
    // queued.
    if (!music.muted())
        music.loop(QStringLiteral("City") + QString::number(lobbyModel->currentCityIndex() + 1) +
                   QStringLiteral("Music"));
}

QString TutorialCommand::getNextStep() const {
    return TutorialEvent::typeForState(configurationModel->tutorialCompletionState()).value_or(QString());
}

void TutorialCommand::execute() {
    AbstractCommand::execute();
    const QString next = getNextStep();
    if (next.isEmpty()) return;
    dispatch(std::make_shared<TutorialEvent>(next));
    // State 2 sends the step for 2 and leaves 3 behind. A state without a step returns above and
    // stays as it is.
    configurationModel->setTutorialCompletionState(configurationModel->tutorialCompletionState() + 1);
}

}  // namespace caldmere::startup
