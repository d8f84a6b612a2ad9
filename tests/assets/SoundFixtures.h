#pragma once
// Small sounds, libraries and voice packs made in the test, on a silent output timed by the fake clock.

#include "assets/sound/AbstractSoundPlayer.h"
#include "assets/sound/SoundAssets.h"
#include "core/records/Json.h"
#include "support/FakeHttp.h"

#include <gtest/gtest.h>
#include <zlib.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QtEndian>
#include <cmath>

namespace caldmere::testing {

// A 16-bit mono PCM WAV of a quiet tone.
inline QByteArray toneWav(qint64 ms, int rate = 8000) {
    QByteArray pcm;
    for (qint64 i = 0; i < ms * rate / 1000; ++i) {
        const auto sample = static_cast<qint16>(std::lround(8000 * std::sin(2 * M_PI * 440 * i / rate)));
        pcm.append(reinterpret_cast<const char*>(&sample), 2);
    }
    QByteArray wav;
    auto u32 = [&](quint32 v) { wav.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4); };
    auto u16 = [&](quint16 v) { wav.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2); };
    wav += "RIFF";
    u32(36 + pcm.size());
    wav += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav += "data";
    u32(pcm.size());
    return wav + pcm;
}

inline QByteArray zlibStream(const QByteArray& bytes) {
    uLongf size = compressBound(bytes.size());
    QByteArray out(qsizetype(size), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData()),
              bytes.size(), 9);
    out.resize(qsizetype(size));
    return out;
}

// The inflated form of a pack: the length of the length, the length, the manifest, the clips.
inline QByteArray inflatedPack(const QByteArray& manifest, const QByteArray& clips) {
    const QByteArray length = QByteArray::number(manifest.size());
    return QByteArray::number(length.size()) + length + manifest + clips;
}

struct Clip {
    QString id;
    QByteArray bytes;
    bool loop = false;
};

// A voice pack of the given clips, laid out in order.
inline QByteArray voicePack(const QString& name, const QString& buildDate, const std::vector<Clip>& clips) {
    Json content = Json::object();
    QByteArray data;
    for (const Clip& clip : clips) {
        content[toStd(clip.id)] = {{"position", data.size()}, {"size", clip.bytes.size()}, {"loop", clip.loop}};
        data += clip.bytes;
    }
    const Json manifest = {{"meta", {{"name", toStd(name)}, {"size", clips.size()}, {"buildDate", toStd(buildDate)}}},
                           {"content", content}};
    return zlibStream(inflatedPack(QByteArray::fromStdString(manifest.dump()), data));
}

// A sound library named `name` with a manifest and sounds by id.
inline std::shared_ptr<DefinitionSpace> soundLibrary(const QString& name, const QByteArray& manifestXml,
                                                     const std::vector<std::pair<QString, QByteArray>>& sounds) {
    auto space = std::make_shared<DefinitionSpace>();
    soundAssets::defineManifest(*space, name, SoundManifest::parse(manifestXml));
    for (const auto& [id, bytes] : sounds) space->define(soundAssets::sound(id, bytes));
    return space;
}

struct SoundRig {
    std::shared_ptr<Clock> clock = Clock::fake();
    std::shared_ptr<Audio> audio = std::make_shared<Audio>(clock, Audio::Output::Silent);
    std::shared_ptr<FakeHttp> http = std::make_shared<FakeHttp>(clock);
    SoundOutput output() const { return {audio, http}; }
};

// Waits, in real time, until the channel's sounds decoding in the background are handed back.
inline void awaitDecodes(const AbstractSoundPlayer& player) {
    QElapsedTimer waited;
    waited.start();
    while (player.decodesPending() > 0 && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    EXPECT_EQ(player.decodesPending(), 0) << "still decoding after 10 s";
}

}  // namespace caldmere::testing
