#pragma once
// One sound channel. A sound is named by its definition in the channel's library or manifest.
// The manifest players (music and effects) read a manifest from their library; the voice
// player's sounds come from its voice pack, and the currency channel is a gate over the effects.

#include <QString>
#include <functional>
#include <memory>

namespace caldmere {

class Channel;
class DefinitionSpace;
class SoundManifest;

class ISoundPlayer {
public:
    using ManifestPreprocessor = std::function<void(SoundManifest& manifest)>;

    virtual ~ISoundPlayer() = default;

    // Percent, 100 at start; above 1000 is stored as 1000. Applies at once to every playing sound,
    // at a playback factor of percent x 0.01.
    virtual quint32 volumePercent() const = 0;
    virtual void setVolumePercent(quint32 percent) = 0;
    // Muting stops every sound as stopAll does; unmuting plays the paused sounds again as resume does.
    virtual bool muted() const = 0;
    virtual void setMuted(bool muted) = 0;
    // The definitions of a loaded sound package: the channel makes its sounds from them and reads
    // its manifest there (manifest players only).
    virtual void setDomain(const std::shared_ptr<DefinitionSpace>& domain) = 0;
    // Applied to the manifest right after the channel reads it; the other players answer none.
    virtual ManifestPreprocessor manifestPreprocessor() const = 0;
    virtual void setManifestPreprocessor(ManifestPreprocessor preprocessor) = 0;
    // The sound most recently started by loop.
    virtual QString lastSoundName() const = 0;
    virtual void setLastSoundName(const QString& name) = 0;

    // Sets the muted state without stopping or resuming anything.
    virtual void muteOnly(bool muted) = 0;
    // Plays every sound that the manifest binds to the event and stops every sound whose entry
    // names it as its stop event; nothing while muted.
    virtual void playEvent(const QString& eventName) = 0;
    // From where the sound was paused, else from the start; endlessly when its entry loops.
    // Nothing while muted.
    virtual void play(const QString& name) = 0;
    // Makes the sound ahead of its first play: read and decoded off the caller's thread where an event
    // loop runs, and kept as a played sound is, so that its play does not wait on the decoding.
    // Nothing for a sound already made or not in the library; it plays nothing, muted or not.
    virtual void prepare(const QString& name) = 0;
    // With no name, whether any sound plays.
    virtual bool isCurrentlyPlaying(const QString& name = QString()) const = 0;
    // Plays endlessly and records the name; a sound not made yet first stops every other one when
    // `stopOthers` holds.
    virtual void loop(const QString& name, bool stopOthers = true) = 0;
    // A sound that plays from an address while it loads.
    virtual void stream(const QString& name, const QString& address, bool looping, double bufferTimeMs = 1000) = 0;
    // Stops the sound and forgets its paused position.
    virtual void stop(const QString& name) = 0;
    // Remembers the sound's position and stops it.
    virtual void pause(const QString& name) = 0;
    virtual void stopAll() = 0;
    // Plays again every sound with a remembered position.
    virtual void resume() = 0;
    // Restarts a sound already made, from its remembered position or the start: true; false for a
    // sound never made; true without playing while muted.
    virtual bool playExisting(const QString& name, bool looping) = 0;
    // Stops the playback and keeps the remembered position.
    virtual void halt(const QString& name) = 0;
    // A sound ended: a looping one starts again, any other is forgotten.
    virtual void soundComplete(const Channel& ended) = 0;
};

}  // namespace caldmere
