#include "platform/Audio.h"

#include "platform/ErrorBarrier.h"
#include "platform/SoundLibraries.h"

#include <QtEndian>
#include <climits>
#include <cstring>
#include <tuple>

namespace caldmere {

struct SoundData {
    std::vector<qint16> pcm;  // interleaved; empty once a device holds them, or when only timing was kept
    int channels = 1;
    int rate = 44100;
    qint64 frames = 0;
};

struct Voice {
    Audio* audio = nullptr;  // null once the voice is off the mix
    std::shared_ptr<SoundData> sound;
    ALuint source = 0;  // 0 when the clock alone times the voice
    int rate = 44100;
    qint64 frames = 0;
    qint64 startFrame = 0;
    qint64 startedAt = 0;
    double volume = 1.0;
    qint64 finalPositionMs = 0;
    Timer endTimer;
    std::function<void()> onEnd;
};

namespace {
constexpr qint64 MaxSeconds = 600;
constexpr int MaxPasses = 10000;

double clampVolume(double volume) { return volume >= 0 ? std::min(volume, 1.0) : 0.0; }  // NaN gives 0

qint64 framesToMs(qint64 frames, int rate) { return frames * 1000 / rate; }

// libsndfile reads the bytes in place through these.
struct MemoryFile {
    QByteArrayView bytes;
    sf_count_t at = 0;
};

MemoryFile& memory(void* file) { return *static_cast<MemoryFile*>(file); }

SF_VIRTUAL_IO memoryIo() {
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* file) -> sf_count_t { return memory(file).bytes.size(); };
    io.seek = [](sf_count_t offset, int whence, void* file) -> sf_count_t {
        MemoryFile& m = memory(file);
        const sf_count_t base = whence == SEEK_CUR ? m.at : whence == SEEK_END ? m.bytes.size() : 0;
        if (base + offset < 0) return -1;
        return m.at = base + offset;  // past the end is allowed, as in a file; reads there give nothing
    };
    io.read = [](void* out, sf_count_t count, void* file) -> sf_count_t {
        MemoryFile& m = memory(file);
        const sf_count_t n = std::clamp<sf_count_t>(m.bytes.size() - m.at, 0, count);
        if (n > 0) std::memcpy(out, m.bytes.data() + m.at, static_cast<size_t>(n));
        m.at += n;
        return n;
    };
    io.write = [](const void*, sf_count_t, void*) -> sf_count_t { return 0; };
    io.tell = [](void* file) -> sf_count_t { return memory(file).at; };
    return io;
}

// libsndfile quietly shortens a WAV whose data runs past the end of the bytes; a download cut short
// must not pass for a whole sound.
bool wavDataCutShort(QByteArrayView bytes) {
    if (bytes.size() < 12 || bytes.first(4) != "RIFF" || bytes.sliced(8, 4) != "WAVE") return false;
    qint64 at = 12;
    while (at + 8 <= bytes.size()) {
        const quint32 size = qFromLittleEndian<quint32>(bytes.data() + at + 4);
        if (bytes.sliced(at, 4) == "data") return size != 0xffffffff && at + 8 + qint64(size) > bytes.size();
        at += 8 + qint64(size) + (size & 1);
    }
    return false;
}

std::shared_ptr<SoundData> decodeBytes(QByteArrayView bytes, Sound::Keep keep, QString* error) {
    const sound::DecoderCalls* lib = sound::decoder();
    if (!lib) {
        *error = QStringLiteral("no sound decoder");
        return nullptr;
    }
    MemoryFile file{bytes};
    SF_VIRTUAL_IO io = memoryIo();
    SF_INFO info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sf(lib->sf_open_virtual(&io, SFM_READ, &info, &file), lib->sf_close);
    if (!sf) {
        *error = QStringLiteral("unreadable sound: %1").arg(QString::fromUtf8(lib->sf_strerror(nullptr)));
        return nullptr;
    }
    if (info.channels < 1 || info.channels > 2) {
        *error = QStringLiteral("unsupported sound: %1 channels").arg(info.channels);
        return nullptr;
    }
    if (info.samplerate < 8000 || info.samplerate > 192000) {
        *error = QStringLiteral("unsupported sound: %1 Hz").arg(info.samplerate);
        return nullptr;
    }
    auto data = std::make_shared<SoundData>();
    data->channels = info.channels;
    data->rate = info.samplerate;
    const qint64 maxFrames = MaxSeconds * info.samplerate;
    constexpr sf_count_t chunk = 4096;
    if (keep == Sound::Keep::Timing) {
        // The whole sound is still read, so that damage and length show alike; one chunk at a time.
        std::vector<qint16> scratch(static_cast<size_t>(chunk * info.channels));
        for (;;) {
            const sf_count_t n = lib->sf_readf_short(sf.get(), scratch.data(), chunk);
            if (n <= 0) break;
            data->frames += n;
            if (data->frames > maxFrames) {
                *error = QStringLiteral("sound longer than %1 s").arg(MaxSeconds);
                return nullptr;
            }
        }
    } else {
        // The declared length is a hint only; the bound is checked on what really decodes. One chunk
        // more than declared is room for the last read, so that a sound of the declared length never
        // grows the buffer (which doubles it, beside the old one) and needs no shrinking copy after.
        data->pcm.reserve(static_cast<size_t>((std::clamp<qint64>(info.frames, 0, maxFrames) + chunk) * info.channels));
        for (;;) {
            data->pcm.resize(static_cast<size_t>((data->frames + chunk) * info.channels));
            const sf_count_t n = lib->sf_readf_short(sf.get(), data->pcm.data() + data->frames * info.channels, chunk);
            if (n <= 0) break;
            data->frames += n;
            if (data->frames > maxFrames) {
                *error = QStringLiteral("sound longer than %1 s").arg(MaxSeconds);
                return nullptr;
            }
        }
        data->pcm.resize(static_cast<size_t>(data->frames * info.channels));
        if (data->pcm.capacity() - data->pcm.size() > static_cast<size_t>(chunk * info.channels))
            data->pcm.shrink_to_fit();
    }
    if (lib->sf_error(sf.get()) != SF_ERR_NO_ERROR) {
        *error = QStringLiteral("damaged sound: %1").arg(QString::fromUtf8(lib->sf_strerror(sf.get())));
        return nullptr;
    }
    if (data->frames == 0) {
        *error = QStringLiteral("the sound holds no samples");
        return nullptr;
    }
    // Compressed streams that state their length (an MP3's info frame) end early when cut; streams
    // that do not are estimated from their size, within a percent.
    const bool declared = info.frames > 0 && info.frames != SF_COUNT_MAX;
    if ((declared && data->frames < info.frames - info.frames / 100) || wavDataCutShort(bytes)) {
        *error = QStringLiteral("sound cut short: %1 of %2 ms")
                     .arg(framesToMs(data->frames, data->rate))
                     .arg(framesToMs(std::max<qint64>(info.frames, data->frames), data->rate));
        return nullptr;
    }
    return data;
}
}  // namespace

Sound Sound::decode(QByteArrayView bytes, Keep keep) {
    Sound sound;
    sound.data_ = decodeBytes(bytes, keep, &sound.error_);
    return sound;
}

qint64 Sound::lengthMs() const { return data_ ? framesToMs(data_->frames, data_->rate) : 0; }

qint64 Sound::sampleBytes() const { return data_ ? qint64(data_->pcm.capacity() * sizeof(qint16)) : 0; }

bool Channel::playing() const { return voice_ && voice_->audio; }

qint64 Channel::positionMs() const {
    if (!voice_) return 0;
    return voice_->audio ? voice_->audio->positionMs(*voice_) : voice_->finalPositionMs;
}

void Channel::stop() {
    if (playing()) voice_->audio->end(voice_, false);
}

void Channel::setVolume(double volume) {
    if (!voice_) return;
    if (voice_->audio) {
        voice_->audio->setVolume(*voice_, volume);
    } else {
        voice_->volume = clampVolume(volume);
    }
}

double Channel::volume() const { return voice_ ? voice_->volume : 0.0; }

void Channel::onEnd(std::function<void()> callback) {
    if (playing()) voice_->onEnd = std::move(callback);
}

Audio::Audio(std::shared_ptr<Clock> clock, Output output) : clock_(std::move(clock)) {
    if (output == Output::Silent) return;
    opening_ = std::async(std::launch::async, []() -> std::pair<ALCdevice*, ALCcontext*> {
        const sound::DeviceCalls* al = sound::device();
        if (!al) return {nullptr, nullptr};
        ALCdevice* device = al->alcOpenDevice(nullptr);
        ALCcontext* context = device ? al->alcCreateContext(device, nullptr) : nullptr;
        if (!context && device) al->alcCloseDevice(device);
        return {context ? device : nullptr, context};
    });
}

Audio::~Audio() {
    poll_.cancel();
    makeCurrent();
    for (const auto& voice : voices_) {
        voice->finalPositionMs = positionMs(*voice);
        voice->endTimer.cancel();
        if (voice->source) al_->alDeleteSources(1, &voice->source);
        voice->source = 0;
        voice->sound.reset();
        voice->audio = nullptr;
    }
    for (Buffer& buffer : buffers_) al_->alDeleteBuffers(1, &buffer.buffer);
    if (context_) {
        al_->alcMakeContextCurrent(nullptr);
        al_->alcDestroyContext(context_);
    }
    if (device_) al_->alcCloseDevice(device_);
}

void Audio::opened() const {
    if (!opening_.valid()) return;
    std::tie(device_, context_) = opening_.get();
    if (context_) al_ = sound::device();
    if (!context_) qInfo("audio: no sound device; playing silently");
}

// Only one context can be current; a second Audio (as in tests) must not play into the first.
void Audio::makeCurrent() const {
    opened();
    if (context_ && al_->alcGetCurrentContext() != context_) al_->alcMakeContextCurrent(context_);
}

Channel Audio::play(const Sound& sound, qint64 startMs, int loops, double volume) {
    opened();
    auto voice = std::make_shared<Voice>();
    voice->audio = this;
    voice->volume = clampVolume(volume);
    voice->startedAt = clock_->elapsed();
    int passes = 0;
    if (const auto& data = sound.data_) {
        voice->rate = data->rate;
        voice->frames = data->frames;
        // The mixer counts a queue's offset in 32 bits and holds an entry for each pass.
        const int maxPasses = static_cast<int>(std::clamp<qint64>(INT_MAX / data->frames, 1, MaxPasses));
        passes = loops == Endless ? Endless : std::clamp(loops, 1, maxPasses);
        const qint64 lengthMs = framesToMs(data->frames, data->rate);
        voice->startFrame = std::clamp<qint64>(startMs, 0, lengthMs + 1) * data->rate / 1000;
        if (voice->startFrame >= data->frames) {
            // Starting at the end is starting the next pass.
            voice->startFrame = 0;
            if (passes != Endless) --passes;
        }
        if (device_ && passes != 0) voice->source = startSource(data, voice->startFrame, passes, voice->volume);
        if (voice->source) voice->sound = data;
    }
    voices_.push_back(voice);
    if (voice->source) {
        if (!poll_.active()) poll_ = clock_->every(PollMs, [this] { poll(); });
    } else if (passes != Endless) {
        const qint64 remaining = qint64(passes) * voice->frames - voice->startFrame;
        voice->endTimer = clock_->after(framesToMs(remaining, voice->rate), [this, weak = std::weak_ptr(voice)] {
            if (auto ended = weak.lock()) end(ended, true);
        });
    }
    return Channel(voice);
}

unsigned Audio::bufferFor(const std::shared_ptr<SoundData>& sound) {
    // A sound that nobody holds any more plays on no voice either, so its buffer can go.
    std::erase_if(buffers_, [this](Buffer& b) {
        if (!b.sound.expired()) return false;
        al_->alDeleteBuffers(1, &b.buffer);
        return true;
    });
    for (const Buffer& b : buffers_) {
        if (b.sound.lock() == sound) return b.buffer;
    }
    // No samples: only the timing was kept, or another device took them. The clock times the voice.
    if (sound->pcm.empty()) return 0;
    ALuint buffer = 0;
    al_->alGenBuffers(1, &buffer);
    al_->alBufferData(buffer, sound->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sound->pcm.data(),
                      static_cast<ALsizei>(sound->pcm.size() * sizeof(qint16)), sound->rate);
    if (al_->alGetError() != AL_NO_ERROR) {
        al_->alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_.push_back({sound, buffer});
    // The device keeps its own copy, and the buffer stays while the sound does: every later playing
    // here takes the buffer, so ours would only be read again by nothing.
    std::vector<qint16>().swap(sound->pcm);
    return buffer;
}

// A finite count of passes is the same buffer queued that many times, and endless is one looping
// buffer: the mixer joins them without a gap, which no restart from here could promise.
unsigned Audio::startSource(const std::shared_ptr<SoundData>& sound, qint64 startFrame, int passes, double volume) {
    makeCurrent();
    al_->alGetError();
    const ALuint buffer = bufferFor(sound);
    if (!buffer) return 0;
    ALuint source = 0;
    al_->alGenSources(1, &source);
    if (al_->alGetError() != AL_NO_ERROR) return 0;  // out of sources: the clock times this one
    const std::vector<ALuint> queue(passes == Endless ? 1 : passes, buffer);
    al_->alSourceQueueBuffers(source, static_cast<ALsizei>(queue.size()), queue.data());
    al_->alSourcei(source, AL_LOOPING, passes == Endless ? AL_TRUE : AL_FALSE);
    al_->alSourcef(source, AL_GAIN, static_cast<ALfloat>(volume));
    al_->alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(startFrame));
    al_->alSourcePlay(source);
    if (al_->alGetError() != AL_NO_ERROR) {
        al_->alDeleteSources(1, &source);
        return 0;
    }
    return source;
}

void Audio::poll() {
    makeCurrent();
    std::vector<std::shared_ptr<Voice>> ended;
    for (const auto& voice : voices_) {
        ALint state = AL_STOPPED;
        if (voice->source) al_->alGetSourcei(voice->source, AL_SOURCE_STATE, &state);
        if (voice->source && state == AL_STOPPED) ended.push_back(voice);
    }
    for (auto& voice : ended) end(voice, true);
}

qint64 Audio::positionMs(const Voice& voice) const {
    if (voice.frames == 0) return 0;
    qint64 played = voice.startFrame + (clock_->elapsed() - voice.startedAt) * voice.rate / 1000;
    if (voice.source) {
        makeCurrent();
        ALint state = AL_STOPPED;
        ALint offset = 0;
        al_->alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        al_->alGetSourcei(voice.source, AL_SAMPLE_OFFSET, &offset);
        if (state == AL_STOPPED) return framesToMs(voice.frames, voice.rate);
        played = offset;  // counts through the queue, so passes before this one are whole lengths
    }
    return framesToMs(played % voice.frames, voice.rate);
}

void Audio::setVolume(Voice& voice, double volume) {
    voice.volume = clampVolume(volume);
    if (!voice.source) return;
    makeCurrent();
    al_->alSourcef(voice.source, AL_GAIN, static_cast<ALfloat>(voice.volume));
}

void Audio::setMasterVolume(double volume) {
    masterVolume_ = clampVolume(volume);
    applyMasterGain();
}

void Audio::setMuted(bool muted) {
    muted_ = muted;
    applyMasterGain();
}

void Audio::applyMasterGain() {
    opened();
    if (!context_) return;
    makeCurrent();
    al_->alListenerf(AL_GAIN, muted_ ? 0.0f : static_cast<ALfloat>(masterVolume_));
}

void Audio::end(std::shared_ptr<Voice> voice, bool natural) {
    if (voice->audio != this) return;  // already ended, perhaps by an earlier notice in this round
    voice->finalPositionMs = natural ? framesToMs(voice->frames, voice->rate) : positionMs(*voice);
    voice->endTimer.cancel();
    if (voice->source) {
        makeCurrent();
        al_->alSourceStop(voice->source);
        al_->alDeleteSources(1, &voice->source);
        voice->source = 0;
    }
    voice->sound.reset();
    voice->audio = nullptr;
    std::erase(voices_, voice);
    if (std::none_of(voices_.begin(), voices_.end(), [](const auto& v) { return v->source != 0; })) poll_.cancel();
    // Each notice has its own barrier, so one that throws keeps the others of the same round.
    if (natural && voice->onEnd) guard(QStringLiteral("audio"), std::exchange(voice->onEnd, nullptr));
}

}  // namespace caldmere
