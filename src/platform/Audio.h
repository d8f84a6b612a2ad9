#pragma once
// Sound output. Decoded sounds play on channels through the sound device; every end notice comes
// from the shared clock, never from the mixer's threads. Without a device the same calls play on
// silently, timed by the clock, so whatever waits for a sound's end goes on alike everywhere.

#include "platform/Clock.h"

#include <AL/alc.h>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <future>
#include <memory>
#include <utility>
#include <vector>

namespace caldmere {

struct SoundData;
struct Voice;
namespace sound {
struct DeviceCalls;
}

// A decoded sound, shared by the channels that play it; cheap to copy. Its samples are held only
// until a sound device has taken its own copy of them: it then plays on that device alone.
class Sound {
public:
    // What decoding keeps: the samples, for a device to take, or only what times the sound.
    enum class Keep { Samples, Timing };

    Sound() = default;
    // Decodes a whole MP3, WAV or OGG file held in memory. Damaged or cut-short bytes give an invalid
    // sound whose error() says why, whatever is kept.
    static Sound decode(QByteArrayView bytes, Keep keep = Keep::Samples);

    bool valid() const { return data_ != nullptr; }
    qint64 lengthMs() const;
    const QString& error() const { return error_; }
    // The decoded samples held here, in bytes.
    qint64 sampleBytes() const;

private:
    friend class Audio;
    std::shared_ptr<SoundData> data_;
    QString error_;
};

// One playing of a sound. The sound plays on when the handle goes; an empty handle does nothing.
class Channel {
public:
    Channel() = default;

    bool playing() const;
    // The place in the sound: within the current pass while looping, where it stopped once over.
    qint64 positionMs() const;
    // Ends playback; no end notice follows.
    void stop();
    void setVolume(double volume);  // clamped to 0..1
    double volume() const;
    // Runs once, from the clock, when the sound finishes by itself.
    void onEnd(std::function<void()> callback);

    // Two handles of one playing.
    friend bool operator==(const Channel& a, const Channel& b) { return a.voice_ == b.voice_; }

private:
    friend class Audio;
    explicit Channel(std::shared_ptr<Voice> voice) : voice_(std::move(voice)) {}
    std::shared_ptr<Voice> voice_;
};

class Audio {
public:
    enum class Output { Device, Silent };
    static constexpr int Endless = -1;
    static constexpr qint64 PollMs = 50;

    // Opens the default sound device, or none when Silent is asked or no device opens. The device opens
    // on a thread of its own (its sound server answers slowly), so the window's first frame does not
    // wait for it; whatever needs the device first waits for the opening to end.
    explicit Audio(std::shared_ptr<Clock> clock, Output output = Output::Device);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // True when channels are timed by the clock alone.
    bool silent() const {
        opened();
        return device_ == nullptr;
    }
    // Decodes a sound to play here: without a device nothing reads the samples, so only the timing is kept.
    Sound decode(QByteArrayView bytes) const {
        return Sound::decode(bytes, silent() ? Sound::Keep::Timing : Sound::Keep::Samples);
    }

    // Plays from startMs. `loops` is the number of passes in all, each after the first from the
    // beginning, or Endless. An invalid sound ends at once, with its end notice.
    Channel play(const Sound& sound, qint64 startMs = 0, int loops = 1, double volume = 1.0);
    int playingCount() const { return static_cast<int>(voices_.size()); }

    // The whole mix; muting keeps the volume for when it comes back.
    void setMasterVolume(double volume);  // clamped to 0..1
    double masterVolume() const { return masterVolume_; }
    void setMuted(bool muted);
    bool muted() const { return muted_; }

private:
    friend class Channel;
    struct Buffer {
        std::weak_ptr<SoundData> sound;
        unsigned buffer;
    };

    // The device and its context once the opening has ended, waited for the first time.
    void opened() const;
    void makeCurrent() const;
    unsigned bufferFor(const std::shared_ptr<SoundData>& sound);
    unsigned startSource(const std::shared_ptr<SoundData>& sound, qint64 startFrame, int passes, double volume);
    void applyMasterGain();
    void poll();
    qint64 positionMs(const Voice& voice) const;
    void setVolume(Voice& voice, double volume);
    // Takes the voice off the mix; a natural end delivers its notice.
    void end(std::shared_ptr<Voice> voice, bool natural);

    std::shared_ptr<Clock> clock_;
    mutable std::future<std::pair<ALCdevice*, ALCcontext*>> opening_;
    mutable ALCdevice* device_ = nullptr;
    mutable ALCcontext* context_ = nullptr;
    // The device library's calls, once a device is open: every call to it comes after.
    mutable const sound::DeviceCalls* al_ = nullptr;
    std::vector<std::shared_ptr<Voice>> voices_;
    std::vector<Buffer> buffers_;
    Timer poll_;
    double masterVolume_ = 1.0;
    bool muted_ = false;
};

}  // namespace caldmere
