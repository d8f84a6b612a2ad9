/*
 * Builds the four channels on one shared output and keeps them in a process-wide holder. useOutput
 * stores the output, and the next instance() call builds channels from it.
 */
#include "assets/sound/SoundSingleton.h"

#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundPlayer.h"
#include "assets/sound/SoundPlayerDecorator.h"

namespace caldmere {
namespace {

struct Holder {
    SoundOutput output;
    std::unique_ptr<SoundSingleton> instance;
};

Holder& holder() {
    static Holder held;
    return held;
}

std::shared_ptr<ISoundPlayer> musicChannel(const SoundOutput& output, ISoundPlayer::ManifestPreprocessor preprocessor) {
    auto player = std::make_shared<SoundPlayer>(QStringLiteral("Music"), output);
    // The player has no library yet, so this is in place when setDomain first reads a manifest.
    player->setManifestPreprocessor(std::move(preprocessor));
    // A city's loop is long: it decodes off the game's thread and starts once it is in.
    player->setDecodeInBackground(true);
    return player;
}

}  // namespace

// Members initialise in declaration order, so effectPlayer must stay declared before
// currencyPlayer, which wraps it.
SoundSingleton::SoundSingleton(const SoundOutput& output)
    : musicPlayer(musicChannel(output, &SoundSingleton::musicManifestPreprocessor)),
      effectPlayer(std::make_shared<SoundPlayer>(QStringLiteral("SoundEffects"), output)),
      voicePlayer(std::make_shared<EncodedSoundPlayer>(QStringLiteral("Voice"), output)),
      currencyPlayer(std::make_shared<SoundPlayerDecorator>(effectPlayer)) {}

SoundSingleton& SoundSingleton::instance() {
    Holder& held = holder();
    if (!held.instance) held.instance.reset(new SoundSingleton(held.output));
    return *held.instance;
}

void SoundSingleton::useOutput(SoundOutput output) {
    Holder& held = holder();
    // References obtained from instance() dangle after this, while copied channel pointers keep
    // their old channels alive.
    held.instance.reset();
    held.output = std::move(output);
}

void SoundSingleton::musicManifestPreprocessor(SoundManifest& manifest) {
    for (SoundManifest::Entry& sound : manifest.sounds()) {
        const QString index = sound.attribute(QStringLiteral("index"));
        // Index "7" gives the id "City7Music" and the event "City7Event". The id must match the
        // track's definition name, since playEvent passes it to play.
        sound.setAttribute(QStringLiteral("id"), QStringLiteral("City") + index + QStringLiteral("Music"));
        sound.setAttribute(QStringLiteral("event"), QStringLiteral("City") + index + QStringLiteral("Event"));
    }
}

}  // namespace caldmere
