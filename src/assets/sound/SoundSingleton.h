#pragma once
// The holder of the application's four sound channels, reached from every view and command. The
// application hands over its sound output first; a later output starts a fresh holder (each run
// of the application in a test has a clock of its own).

#include "assets/sound/AbstractSoundPlayer.h"

namespace caldmere {

class EncodedSoundPlayer;
class SoundManifest;

class SoundSingleton {
public:
    // Made, with its channels, on first use.
    static SoundSingleton& instance();
    static void useOutput(SoundOutput output);

    const std::shared_ptr<ISoundPlayer> musicPlayer;        // "Music"
    const std::shared_ptr<ISoundPlayer> effectPlayer;       // "SoundEffects"
    const std::shared_ptr<EncodedSoundPlayer> voicePlayer;  // "Voice", the number caller's
    const std::shared_ptr<ISoundPlayer> currencyPlayer;     // a gate over the effects

    SoundSingleton(const SoundSingleton&) = delete;
    SoundSingleton& operator=(const SoundSingleton&) = delete;

protected:
    // The library names each track "City" + its index + "Music"; its start event becomes
    // "City" + index + "Event". Running it twice gives the same document.
    static void musicManifestPreprocessor(SoundManifest& manifest);

private:
    explicit SoundSingleton(const SoundOutput& output);
};

}  // namespace caldmere
