// The sounds made at build time, played through the client's own channels.
#include "SoundFixtures.h"
#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundPlayer.h"
#include "assets/sound/SoundSingleton.h"
#include "platform/Audio.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <cstring>

using namespace caldmere;
using namespace caldmere::testing;

namespace {
// The macro has to expand to a string literal, because QStringLiteral builds its data at compile
// time.
const QString Sounds = QStringLiteral(CALDMERE_SOUNDS_DIR);
}

TEST(SoundContent, TheBuiltLibrariesPlayEveryCueOnceAndEveryCityLoop) {
    SoundRig rig;
    // The output is set before the instance is fetched, since setting it replaces the holder and a
    // reference taken earlier would belong to the old one.
    SoundSingleton::useOutput(rig.output());
    auto& sound = SoundSingleton::instance();
    auto space = std::make_shared<DefinitionSpace>();
    QString error;
    // Without a library the rest of the test has nothing to play, so a failure here ends it and
    // shows the loader's own message.
    ASSERT_TRUE(soundAssets::defineFolder(*space, QStringLiteral("SoundEffects"), Sounds + "/SoundEffects", &error))
        << error.toStdString();
    ASSERT_TRUE(soundAssets::defineFolder(*space, QStringLiteral("Music"), Sounds + "/Music", &error))
        << error.toStdString();
    // Both channels share one space; the names SoundEffects and Music lead each to its own
    // manifest.
    sound.effectPlayer->setDomain(space);
    sound.musicPlayer->setDomain(space);

    const auto effects = std::dynamic_pointer_cast<SoundPlayer>(sound.effectPlayer)->manifest();
    // An exact count, so that a sound lost or added by the build shows up here.
    ASSERT_EQ(effects->sounds().size(), 70u);
    for (const auto& entry : effects->sounds()) {
        // The clock stands still in this loop, so the effects pile up and each is checked at its
        // very start.
        sound.effectPlayer->play(entry.id());
        EXPECT_TRUE(sound.effectPlayer->isCurrentlyPlaying(entry.id())) << entry.id().toStdString();
    }
    rig.clock->advance(60000);  // no effect loops
    EXPECT_FALSE(sound.effectPlayer->isCurrentlyPlaying());

    // Cues outside the manifest play once when the library holds their id (the race payout's), else nothing.
    const QString unlisted[] = {SoundConst::RACE_COLLECTING_PAYOUTS, SoundConst::INVALID_CLICK, SoundConst::BAD_DAUB};
    for (const QString& cue : unlisted) EXPECT_FALSE(effects->lists(cue));
    // The library holds neither of these two ids, so both calls pass without a sound.
    sound.effectPlayer->play(SoundConst::INVALID_CLICK);
    sound.effectPlayer->play(SoundConst::BAD_DAUB);
    EXPECT_FALSE(sound.effectPlayer->isCurrentlyPlaying());
    sound.effectPlayer->play(SoundConst::RACE_COLLECTING_PAYOUTS);
    EXPECT_TRUE(sound.effectPlayer->isCurrentlyPlaying(SoundConst::RACE_COLLECTING_PAYOUTS));
    rig.clock->advance(60000);
    EXPECT_FALSE(sound.effectPlayer->isCurrentlyPlaying());

    const auto music = std::dynamic_pointer_cast<SoundPlayer>(sound.musicPlayer)->manifest();
    ASSERT_EQ(music->sounds().size(), 20u);
    for (const auto& entry : music->sounds()) {
        // A track that was not started before stops the others when looped, which is why one voice
        // is left at the end of each round.
        sound.musicPlayer->loop(entry.id());
        // The music decodes in the background in real time, which the fake clock cannot hurry.
        // Without this wait the audio might not hold the track yet.
        awaitDecodes(*std::dynamic_pointer_cast<AbstractSoundPlayer>(sound.musicPlayer));
        // Two minutes are meant to outlast a single pass of a track, so one that still plays has
        // started over.
        rig.clock->advance(120000);
        EXPECT_TRUE(sound.musicPlayer->isCurrentlyPlaying(entry.id())) << entry.id().toStdString();
        EXPECT_EQ(rig.audio->playingCount(), 1);  // the one before stopped: each city's loop alone
    }
    // The holder is shared by the whole process, so this rig's output is taken out before the rig
    // ends.
    SoundSingleton::useOutput({});
}

TEST(SoundContent, EveryBuiltVoicePackDefinesAndSpeaksEveryNumber) {
    const QStringList packs = QDir(Sounds).entryList({QStringLiteral("*.audio")}, QDir::Files);
    // With no packs the loop below would check nothing and the test would pass.
    ASSERT_FALSE(packs.isEmpty());
    const QString letters = QStringLiteral("BINGO");
    for (const QString& file : packs) {
        // A new rig and player for each pack keep one pack's clips and playing sounds out of the
        // next one's checks.
        SoundRig rig;
        EncodedSoundPlayer voice(QStringLiteral("Voice"), rig.output());
        QFile pack(Sounds + "/" + file);
        ASSERT_TRUE(pack.open(QIODevice::ReadOnly));
        ASSERT_TRUE(voice.defineFromBytes(pack.readAll())) << file.toStdString();
        EXPECT_EQ(voice.currentAssetName() + ".audio", file);
        EXPECT_EQ(voice.assetItemCount(), 75u);
        for (int number = 1; number <= 75; ++number) {
            // Fifteen numbers go to each letter: 15 gives 14 / 15 = 0 and B15, 16 gives 15 / 15 =
            // 1 and I16, and 75 gives 74 / 15 = 4 and O75.
            const QString id = letters[(number - 1) / 15] + QString::number(number);
            voice.play(id);
            EXPECT_TRUE(voice.isCurrentlyPlaying(id)) << file.toStdString() << " " << id.toStdString();
            // Five seconds have to outlast the longest call, so that each number starts in
            // silence.
            rig.clock->advance(5000);
            EXPECT_FALSE(voice.isCurrentlyPlaying()) << file.toStdString() << " " << id.toStdString();
        }
    }
}

namespace {
// The float samples of a WAV the sound library's file writer made, all channels interleaved.
std::vector<float> floatSamples(const QByteArray& wav, int* channels, int* rate) {
    std::vector<float> samples;
    // A RIFF file opens with 12 bytes: the tag, a size and the form type. Anything else gives an
    // empty result and leaves channels and rate as the caller set them.
    if (!wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") return samples;
    qsizetype at = 12;
    int bits = 0;
    // Each chunk has an 8-byte header, a tag and a size, and the loop ends when no whole header is
    // left.
    while (at + 8 <= wav.size()) {
        const QByteArray id = wav.mid(at, 4);
        const auto size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        const char* body = wav.constData() + at + 8;
        if (id == "fmt ") {
            *channels = qFromLittleEndian<quint16>(body + 2);
            *rate = int(qFromLittleEndian<quint32>(body + 4));
            // The bit depth also acts as a gate: it is 0 until the format chunk is read, so data
            // that is not known to be 32-bit is passed over.
            bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data" && bits == 32) {
            // The declared size may run past the end of the file, so the copy is cut to what is
            // there: in a file of 1044 bytes with this chunk at 36, at most 1000 bytes or 250
            // samples.
            const qsizetype bytes = std::min<qsizetype>(size, wav.size() - at - 8);
            samples.resize(bytes / 4);
            // Copied as bytes because the chunk need not be aligned for floats.
            std::memcpy(samples.data(), body, samples.size() * 4);
        }
        at += 8 + size;
    }
    return samples;
}
}  // namespace

TEST(SoundContent, ARecordingOfTheRealMixHoldsACalledNumber) {
    // The sound library's file writer stands in for the sound device: what reaches it is the mix.
    QTemporaryDir dir;
    const QString recording = dir.filePath(QStringLiteral("mix.wav"));
    QFile config(dir.filePath(QStringLiteral("openal.conf")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("[general]\ndrivers=wave\n[wave]\nfile=" + recording.toUtf8() + "\n");
    config.close();
    // OpenAL Soft reads both variables when the device opens, so they must be set before Audio is
    // made.
    qputenv("ALSOFT_CONF", config.fileName().toUtf8());
    qputenv("ALSOFT_DRIVERS", "wave");
    auto clock = Clock::fake();
    auto audio = std::make_shared<Audio>(clock);
    // The device opens on its own thread, reading the settings: waited for before they go.
    const bool silent = audio->silent();
    qunsetenv("ALSOFT_DRIVERS");
    qunsetenv("ALSOFT_CONF");
    // Checked after the variables are removed, so that a failure here does not leave them set for
    // later tests.
    ASSERT_FALSE(silent);

    QFile pack(Sounds + QStringLiteral("/en_US.audio"));
    ASSERT_TRUE(pack.open(QIODevice::ReadOnly));
    qint64 spoken = 0;
    {
        // The player shares ownership of the audio through its output. The inner scope ends it
        // first, so that the reset below lets go of the last owner and the device really closes.
        EncodedSoundPlayer voice(QStringLiteral("Voice"), SoundOutput{audio, nullptr});
        ASSERT_TRUE(voice.defineFromBytes(pack.readAll()));
        QElapsedTimer wall;
        wall.start();
        voice.play(QStringLiteral("B7"));
        ASSERT_TRUE(voice.isCurrentlyPlaying(QStringLiteral("B7")));
        // The mixer runs in real time; the clock only times the end notice.
        while (voice.isCurrentlyPlaying() && wall.elapsed() < 5000) {
            // Real time and the fake clock move in equal steps of 20 ms, so the end notice comes
            // about when the mixer reaches the end of the clip.
            QThread::msleep(20);
            clock->advance(20);
        }
        // Taken before the extra wait, so that it measures the call alone; the 200 ms let the
        // mixer run on past its end.
        spoken = wall.elapsed();
        QThread::msleep(200);
    }
    audio.reset();  // closing the device finishes the file

    QFile file(recording);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int channels = 0, rate = 0;
    const std::vector<float> samples = floatSamples(file.readAll(), &channels, &rate);
    ASSERT_GT(channels, 0);
    ASSERT_GT(rate, 0);
    ASSERT_FALSE(samples.empty());
    // Audible for about as long as the call lasts, and never at full scale.
    const qsizetype window = rate / 50 * channels;  // 20 ms
    int loudWindows = 0;
    float peak = 0;
    // Steps by whole windows, for example 48000 / 50 * 2 = 1920 samples for stereo at 48 kHz. A
    // shorter rest at the end is left out.
    for (qsizetype start = 0; start + window <= qsizetype(samples.size()); start += window) {
        double energy = 0;
        for (qsizetype i = start; i < start + window; ++i) {
            energy += double(samples[i]) * samples[i];
            peak = std::max(peak, std::abs(samples[i]));
        }
        // The root mean square over all channels of the window; above 0.01 of full scale it counts
        // as audible.
        if (std::sqrt(energy / window) > 0.01) ++loudWindows;
    }
    // Each window stands for 20 ms, so at least 16 loud windows are needed.
    EXPECT_GT(loudWindows * 20, 300) << "the call is heard for at least 0.3 s";
    // The upper bound catches a clip that repeats or hangs: a call of 900 ms may be audible for
    // less than 1300 ms.
    EXPECT_LT(loudWindows * 20, spoken + 400);
    EXPECT_LT(peak, 0.99f) << "unclipped";
}
