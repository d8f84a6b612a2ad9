#pragma once
// What the library players and the voice pack player share: mute and volume, at most one playing
// record per sound id, the sound objects kept for the channel's life, the positions saved by pause,
// restarting, halting, streams and the end of a sound. The player loops by itself: the platform
// plays every start once. No playback operation lets an error out; sound never breaks the game.

#include "core/contracts/ISoundPlayer.h"
#include "platform/Audio.h"
#include "platform/Http.h"

#include <QStringList>
#include <map>
#include <optional>
#include <stdexcept>

namespace caldmere {

// What the channels play through.
struct SoundOutput {
    std::shared_ptr<Audio> audio;  // none: every start gets no channel
    std::shared_ptr<Http> http;    // none: streams load nothing
};

class AbstractSoundPlayer : public ISoundPlayer {
public:
    static constexpr quint32 MaxVolumePercent = 1000;

    ~AbstractSoundPlayer() override;
    AbstractSoundPlayer(const AbstractSoundPlayer&) = delete;
    AbstractSoundPlayer& operator=(const AbstractSoundPlayer&) = delete;

    quint32 volumePercent() const override { return volumePercent_; }
    void setVolumePercent(quint32 percent) override;
    bool muted() const override { return muted_; }
    void setMuted(bool muted) override;
    QString lastSoundName() const override { return lastSoundName_; }
    void setLastSoundName(const QString& name) override { lastSoundName_ = name; }

    void muteOnly(bool muted) override { muted_ = muted; }
    bool isCurrentlyPlaying(const QString& name = QString()) const override;
    void stream(const QString& name, const QString& address, bool looping, double bufferTimeMs = 1000) override;
    void stop(const QString& name) override;
    void pause(const QString& name) override;
    void resume() override;
    bool playExisting(const QString& name, bool looping) override;
    void halt(const QString& name) override;
    void soundComplete(const Channel& ended) override;

    const QString& name() const { return name_; }

    // Decodes this channel's sounds on a thread of their own rather than on the caller's: a sound
    // asked for meanwhile counts as playing and starts once its samples are in. For long sounds
    // (the music), whose decoding would hold the game for tens of milliseconds.
    void setDecodeInBackground(bool background) { decodeInBackground_ = background; }
    bool decodeInBackground() const { return decodeInBackground_; }
    // Sounds of this channel being decoded in the background now.
    int decodesPending() const { return decodesPending_; }

protected:
    AbstractSoundPlayer(QString name, SoundOutput output);

    // What stops a playback step; caught by quietly().
    class SoundError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Decoded sound that is not playing is kept for a replay up to this length in all; beyond it the
    // sounds least recently started give up their decoded samples (the device's copy, once it took
    // them) and decode again from their file when next played. A room's calls, effects and music
    // would otherwise all stay decoded at once.
    static constexpr qint64 IdleDecodedMs = 30'000;

    // A sound object of this channel. A stream's data arrives later; closing its load drops it. The
    // encoded bytes stay, so that the decoded samples can go while it is idle.
    struct KeptSound {
        Sound sound;
        QByteArray encoded;
        bool loading = false;
        bool closed = false;
        bool decoding = false;  // its samples are on their way from the background
        quint64 lastStarted = 0;
    };

    // One playing sound. No channel when the platform gave none, or while a stream's data or the
    // decoded samples are on their way.
    struct SoundDescriptor {
        std::shared_ptr<KeptSound> sound;
        std::optional<Channel> channel;
        bool loop = false;
        bool awaitingData = false;
        qint64 fromMs = 0;   // where it starts once its data is in
        quint64 serial = 0;  // tells this start's end notice from an earlier one's
    };

    // Runs a playback step; any error ends it silently where it failed.
    template <class Step>
    static void quietly(Step&& step) {
        try {
            step();
        } catch (...) {
        }
    }

    // Decodes for the output: the samples only where a device will take them.
    Sound decode(const QByteArray& encoded) const;
    // Keeps the file's bytes under the id and starts the sound from the beginning; it decodes first.
    void startNew(const QString& id, const QByteArray& encoded, bool loop);
    // Keeps the file's bytes under the id, a sound not made yet, and decodes them in the background
    // (here without an event loop) without starting it. A sound kept already decodes again only when
    // it gave up its samples while idle.
    void keepAhead(const QString& id, const QByteArray& encoded);
    // Starts a kept sound once from `fromMs` and records it; throws when the platform cannot play it.
    void start(const QString& id, const std::shared_ptr<KeptSound>& sound, qint64 fromMs, bool loop);
    QStringList playingIds() const;

    QString name_;
    SoundOutput output_;
    quint32 volumePercent_ = 100;
    std::optional<double> volumeTransform_;  // none until the volume first changes: full volume
    bool muted_ = false;
    QString lastSoundName_;
    std::map<QString, std::shared_ptr<KeptSound>> soundBank_;
    std::map<QString, SoundDescriptor> soundDescriptors_;
    std::map<QString, qint64> soundPlayHeads_;

private:
    void launch(const QString& id, SoundDescriptor& record, qint64 fromMs);
    void onStreamLoaded(const QString& id, const std::shared_ptr<KeptSound>& sound, const HttpReply& reply);
    // Decodes the kept bytes into the kept sound, here or in the background.
    void decodeKept(const std::shared_ptr<KeptSound>& sound, bool background);
    void onDecoded(const std::shared_ptr<KeptSound>& sound, Sound decoded);
    // Lets the idle sounds beyond IdleDecodedMs give up their decoded samples, oldest start first.
    void trimIdleSounds();

    bool decodeInBackground_ = false;
    int decodesPending_ = 0;
    quint64 nextSerial_ = 1;
    quint64 starts_ = 0;
    // End notices and replies may outlive the channel; they hold this weakly.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace caldmere
