#include "assets/sound/AbstractSoundPlayer.h"

#include "core/util/LogUtil.h"
#include "platform/ErrorBarrier.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QUrl>

namespace caldmere {
namespace {

// One thread decodes the background sounds of every channel, one after another: a city's music
// at a time is all it ever has to do, and it leaves the processors to the game.
// The application waits for it as it goes, so that no result is handed to an application gone.
QThreadPool& decoders() {
    static QThreadPool* const pool = [] {
        auto* made = new QThreadPool;
        made->setMaxThreadCount(1);
        made->setObjectName(QStringLiteral("sound decoder"));
        return made;
    }();
    static QCoreApplication* waitedBy = nullptr;
    if (waitedBy != QCoreApplication::instance()) {
        waitedBy = QCoreApplication::instance();
        qAddPostRoutine([] { pool->waitForDone(); });
    }
    return *pool;
}

}  // namespace

AbstractSoundPlayer::AbstractSoundPlayer(QString name, SoundOutput output)
    : name_(std::move(name)), output_(std::move(output)) {}

// A channel that goes takes its sounds along, so that none plays on unowned.
AbstractSoundPlayer::~AbstractSoundPlayer() {
    for (auto& [id, record] : soundDescriptors_) {
        if (!record.channel) continue;
        record.channel->onEnd(nullptr);
        record.channel->stop();
    }
}

void AbstractSoundPlayer::setVolumePercent(quint32 percent) {
    percent = std::min(percent, MaxVolumePercent);
    if (percent == volumePercent_) return;
    volumePercent_ = percent;
    // The platform cannot amplify: above 100 percent a sound plays at full volume.
    volumeTransform_ = percent / 100.0;
    for (auto& [id, record] : soundDescriptors_)
        if (record.channel) record.channel->setVolume(*volumeTransform_);
    LogUtil::debug(QStringLiteral("set volume"), {name_, QStringLiteral("%1%").arg(percent)});
}

void AbstractSoundPlayer::setMuted(bool muted) {
    muted_ = muted;
    if (muted)
        stopAll();
    else
        resume();
}

bool AbstractSoundPlayer::isCurrentlyPlaying(const QString& name) const {
    if (name.isEmpty()) return !soundDescriptors_.empty();
    return soundDescriptors_.count(name) != 0;
}

QStringList AbstractSoundPlayer::playingIds() const {
    QStringList ids;
    for (const auto& [id, record] : soundDescriptors_) ids << id;
    return ids;
}

Sound AbstractSoundPlayer::decode(const QByteArray& encoded) const {
    // With no output nothing plays the samples either.
    return output_.audio ? output_.audio->decode(encoded) : Sound::decode(encoded, Sound::Keep::Timing);
}

void AbstractSoundPlayer::startNew(const QString& id, const QByteArray& encoded, bool loop) {
    auto kept = std::make_shared<KeptSound>();
    kept->encoded = encoded;
    soundBank_[id] = kept;
    start(id, kept, 0, loop);
}

void AbstractSoundPlayer::keepAhead(const QString& id, const QByteArray& encoded) {
    if (auto found = soundBank_.find(id); found != soundBank_.end()) {
        // One kept from before that gave up its samples while idle decodes again, in the background.
        const std::shared_ptr<KeptSound> kept = found->second;
        if (kept->loading || kept->decoding || kept->sound.valid() || kept->encoded.isEmpty()) return;
        kept->lastStarted = ++starts_;
        decodeKept(kept, true);
        return;
    }
    if (encoded.isEmpty()) return;
    auto kept = std::make_shared<KeptSound>();
    kept->encoded = encoded;
    // Counted as started now, so that the idle sounds given up first are the ones played longest ago.
    kept->lastStarted = ++starts_;
    soundBank_[id] = kept;
    decodeKept(kept, true);
}

void AbstractSoundPlayer::decodeKept(const std::shared_ptr<KeptSound>& sound, bool background) {
    // Without an event loop to hand the result back, the decoding is done here.
    if (!background || !QCoreApplication::instance()) {
        sound->sound = decode(sound->encoded);
        return;
    }
    sound->decoding = true;
    ++decodesPending_;
    const Sound::Keep keep = output_.audio && !output_.audio->silent() ? Sound::Keep::Samples : Sound::Keep::Timing;
    decoders().start(guarded([life = std::weak_ptr<int>(alive_), this, sound, keep, bytes = sound->encoded] {
        Sound decoded;
        try {
            decoded = Sound::decode(bytes, keep);
        } catch (...) {  // out of memory: the sound does not decode
        }
        // Back on the event loop's thread; the channel may have gone meanwhile.
        QMetaObject::invokeMethod(QCoreApplication::instance(),
                                  guarded([life, this, sound, decoded = std::move(decoded)]() mutable {
                                      if (!life.expired()) onDecoded(sound, std::move(decoded));
                                  }),
                                  Qt::QueuedConnection);
    }));
}

void AbstractSoundPlayer::onDecoded(const std::shared_ptr<KeptSound>& sound, Sound decoded) {
    --decodesPending_;
    sound->decoding = false;
    sound->sound = std::move(decoded);
    quietly([&] {
        for (auto it = soundDescriptors_.begin(); it != soundDescriptors_.end(); ++it) {
            if (it->second.sound != sound || !it->second.awaitingData) continue;
            if (!sound->sound.valid() || sound->sound.lengthMs() <= 0) {
                soundDescriptors_.erase(it);  // a sound that cannot play has ended
                break;
            }
            launch(it->first, it->second, it->second.fromMs);
            break;
        }
        trimIdleSounds();
    });
}

void AbstractSoundPlayer::start(const QString& id, const std::shared_ptr<KeptSound>& sound, qint64 fromMs, bool loop) {
    // A new sound decodes here, and a kept one that gave up its samples while idle decodes again
    // (the result is what it was); both may wait for the background.
    if (!sound->loading && !sound->decoding && !sound->sound.valid() && !sound->encoded.isEmpty())
        decodeKept(sound, decodeInBackground_);
    sound->lastStarted = ++starts_;
    const bool waiting = sound->loading || sound->decoding;
    if (!waiting && !sound->sound.valid()) throw SoundError("the sound did not decode");
    // A sound too short to time would restart at once, without end, when it loops.
    if (!waiting && sound->sound.lengthMs() <= 0) throw SoundError("the sound is too short to play");
    SoundDescriptor record;
    record.sound = sound;
    record.loop = loop;
    record.serial = nextSerial_++;
    record.awaitingData = waiting;
    record.fromMs = fromMs;
    auto& stored = soundDescriptors_[id] = std::move(record);
    if (!stored.awaitingData) launch(id, stored, fromMs);
    trimIdleSounds();
}

void AbstractSoundPlayer::trimIdleSounds() {
    std::vector<KeptSound*> idle;
    qint64 idleMs = 0;
    for (const auto& [id, kept] : soundBank_) {
        if (kept->loading || kept->encoded.isEmpty() || !kept->sound.valid()) continue;
        auto playing = soundDescriptors_.find(id);
        if (playing != soundDescriptors_.end() && playing->second.sound == kept) continue;
        idle.push_back(kept.get());
        idleMs += kept->sound.lengthMs();
    }
    if (idleMs <= IdleDecodedMs) return;
    std::sort(idle.begin(), idle.end(),
              [](const KeptSound* a, const KeptSound* b) { return a->lastStarted < b->lastStarted; });
    for (KeptSound* kept : idle) {
        if (idleMs <= IdleDecodedMs) break;
        idleMs -= kept->sound.lengthMs();
        kept->sound = Sound();
    }
}

void AbstractSoundPlayer::launch(const QString& id, SoundDescriptor& record, qint64 fromMs) {
    record.awaitingData = false;
    if (!output_.audio) {
        LogUtil::debug(QStringLiteral("no channel"));
        return;
    }
    Channel channel = output_.audio->play(record.sound->sound, fromMs, 1, volumeTransform_.value_or(1.0));
    channel.onEnd([life = std::weak_ptr<int>(alive_), this, id, serial = record.serial] {
        if (life.expired()) return;
        auto found = soundDescriptors_.find(id);
        if (found == soundDescriptors_.end() || found->second.serial != serial || !found->second.channel) return;
        const Channel ended = *found->second.channel;
        soundComplete(ended);
    });
    record.channel = std::move(channel);
}

void AbstractSoundPlayer::stream(const QString& name, const QString& address, bool looping,
                                 [[maybe_unused]] double bufferTimeMs) {
    // The transport hands over a reply whole, so a stream starts once all of it is in and the
    // buffer time has nothing to wait for.
    quietly([&] {
        if (playExisting(name, looping)) return;
        const QUrl url(address);
        const QString scheme = url.scheme().toLower();
        if (!output_.http || !url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
            throw SoundError("the stream cannot load");
        auto kept = std::make_shared<KeptSound>();
        kept->loading = true;
        soundBank_[name] = kept;
        start(name, kept, 0, looping);
        HttpRequest request;
        request.url = url;
        request.method = "GET";
        output_.http->send(request, [life = std::weak_ptr<int>(alive_), this, name, kept](const HttpReply& reply) {
            if (!life.expired()) onStreamLoaded(name, kept, reply);
        });
    });
}

void AbstractSoundPlayer::onStreamLoaded(const QString& id, const std::shared_ptr<KeptSound>& sound,
                                         const HttpReply& reply) {
    quietly([&] {
        if (sound->closed) return;
        sound->loading = false;
        if (reply.ok()) {
            sound->sound = decode(reply.body);
            sound->encoded = reply.body;
        }
        auto found = soundDescriptors_.find(id);
        if (found == soundDescriptors_.end() || found->second.sound != sound || !found->second.awaitingData) return;
        if (!sound->sound.valid() || sound->sound.lengthMs() <= 0) {
            soundDescriptors_.erase(found);  // a stream that cannot play has ended
            return;
        }
        launch(id, found->second, 0);
    });
}

void AbstractSoundPlayer::halt(const QString& name) {
    quietly([&] {
        auto found = soundDescriptors_.find(name);
        if (found == soundDescriptors_.end()) return;
        SoundDescriptor& record = found->second;
        auto kept = soundBank_.find(name);
        if (kept != soundBank_.end() && kept->second->loading) {
            kept->second->loading = false;
            kept->second->closed = true;
        }
        if (record.channel) {
            record.channel->onEnd(nullptr);
            record.channel->stop();
            record.channel.reset();
        } else if (!record.awaitingData) {
            LogUtil::debug(QStringLiteral("sound error:"), {name});
        }
        soundDescriptors_.erase(name);
    });
}

void AbstractSoundPlayer::stop(const QString& name) {
    quietly([&] {
        halt(name);
        soundPlayHeads_.erase(name);
    });
}

void AbstractSoundPlayer::pause(const QString& name) {
    quietly([&] {
        auto found = soundDescriptors_.find(name);
        if (found == soundDescriptors_.end()) return;
        if (found->second.channel) soundPlayHeads_[name] = found->second.channel->positionMs();
        halt(name);
    });
}

void AbstractSoundPlayer::resume() {
    quietly([&] {
        const auto heads = soundPlayHeads_;
        for (const auto& [id, position] : heads)
            if (position != 0) play(id);
    });
}

bool AbstractSoundPlayer::playExisting(const QString& name, bool looping) {
    bool answer = true;
    quietly([&] {
        if (muted_) return;
        auto kept = soundBank_.find(name);
        if (kept == soundBank_.end()) {
            answer = false;
            return;
        }
        const std::shared_ptr<KeptSound> sound = kept->second;
        if (soundDescriptors_.count(name)) halt(name);
        auto head = soundPlayHeads_.find(name);
        start(name, sound, head != soundPlayHeads_.end() ? head->second : 0, looping);
    });
    return answer;
}

void AbstractSoundPlayer::soundComplete(const Channel& ended) {
    quietly([&] {
        Channel registered = ended;
        registered.onEnd(nullptr);
        auto found = std::find_if(soundDescriptors_.begin(), soundDescriptors_.end(),
                                  [&](const auto& entry) { return entry.second.channel == ended; });
        if (found == soundDescriptors_.end()) return;
        const QString id = found->first;
        if (found->second.loop)
            loop(id);
        else
            soundDescriptors_.erase(found);
    });
}

}  // namespace caldmere
