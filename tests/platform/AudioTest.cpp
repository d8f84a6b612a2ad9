/*
 * Checks decoding, playback timing, volume limits and real mixing of the audio layer. Most tests
 * synthesise a WAV in memory and play it on a silent output driven by a fake clock, so end notices
 * and positions can be checked to the exact millisecond. The device tests instead run OpenAL's
 * wave driver in real time, close the device and then read back the file it recorded. Those need
 * their environment variables set before the device opens and cleared once it has read them. Tests
 * that lack an encoder or a device skip themselves.
 */
#include "platform/Audio.h"
#include "platform/ErrorBarrier.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <limits>
#include <random>

using namespace caldmere;

namespace {

// A 16-bit PCM WAV of a sine tone, made here so that most tests need no tools.
QByteArray toneWav(qint64 ms, int rate = 8000, int channels = 1, double amplitude = 0.5) {
    // The frame count comes from whole-number division: 250 ms at 44100 Hz gives 11025 frames, and
    // 0 ms gives a valid header with no samples.
    QByteArray pcm;
    for (qint64 i = 0; i < ms * rate / 1000; ++i) {
        // Amplitude 0.5 peaks at 16384. At 400 Hz a length of 200 or 300 ms holds whole cycles (80
        // or 120), so a looped pass joins the next without a jump in the wave.
        const auto sample = static_cast<qint16>(std::lround(amplitude * 32767 * std::sin(2 * M_PI * 400 * i / rate)));
        for (int c = 0; c < channels; ++c) pcm.append(reinterpret_cast<const char*>(&sample), 2);
    }
    QByteArray wav;
    // The value is converted in the lambda's own copy before its bytes are taken, so the header is
    // little-endian on any host.
    auto u32 = [&](quint32 v) { wav.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4); };
    auto u16 = [&](quint16 v) { wav.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2); };
    wav += "RIFF";
    // The RIFF size counts what follows its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    u32(36 + pcm.size());
    wav += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * channels * 2);
    u16(channels * 2);
    u16(16);
    wav += "data";
    u32(pcm.size());
    return wav + pcm;
}

// A fresh silent player with a sound of exactly 1000 ms. Members are initialised in the order they
// are declared, so the clock must stay above the audio that is built on it.
struct SilentAudio {
    std::shared_ptr<Clock> clock = Clock::fake();
    Audio audio{clock, Audio::Output::Silent};
    Sound second = Sound::decode(toneWav(1000));
};

}  // namespace

// Every damaged input must yield an invalid sound of length 0 whose error contains the expected
// words, whether samples are kept or not. The sizes in the headers matter here: the halved WAV
// still declares its full length, which is how the cut can be told.
TEST(AudioDecoding, DamagedBytesGiveAnInvalidSoundAndAReason) {
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(7);
    QByteArray noise(2000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    const QByteArray whole = toneWav(500);
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "unreadable"},
        {"noise", noise, "unreadable"},
        {"header with junk", QByteArray("RIFF\x10\0\0\0WAVEjunkjunk", 20), "unreadable"},
        {"cut in half", whole.left(whole.size() / 2), "cut short"},
        {"no samples", toneWav(0), "no samples"},
        {"six channels", toneWav(100, 8000, 6), "channels"},
        {"absurd rate", toneWav(1000, 100), "Hz"},
    };
    // Keeping only the timing still reads every sample, so the same damage shows.
    for (const Sound::Keep keep : {Sound::Keep::Samples, Sound::Keep::Timing}) {
        for (const auto& c : cases) {
            const Sound sound = Sound::decode(c.bytes, keep);
            EXPECT_FALSE(sound.valid()) << c.name;
            EXPECT_EQ(sound.lengthMs(), 0) << c.name;
            EXPECT_TRUE(sound.error().contains(QLatin1String(c.reason)))
                << c.name << ": " << sound.error().toStdString();
        }
        const Sound good = Sound::decode(whole, keep);
        EXPECT_TRUE(good.valid());
        EXPECT_TRUE(good.error().isEmpty());
        EXPECT_EQ(good.lengthMs(), 500);
        EXPECT_EQ(Sound::decode(toneWav(250, 44100, 2), keep).lengthMs(), 250);
    }
    // 500 ms at 8 frames a millisecond and 2 bytes a frame is 8000 bytes. It is a lower bound, so
    // a wider sample format in memory would pass too.
    EXPECT_GE(Sound::decode(whole).sampleBytes(), 500 * 8 * 2);
    EXPECT_EQ(Sound::decode(whole, Sound::Keep::Timing).sampleBytes(), 0);
}

TEST(AudioDecoding, DecodesMp3AndOggFromARangeOfALargerBlock) {
    const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
    const QString lame = QStandardPaths::findExecutable(QStringLiteral("lame"));
    if (sox.isEmpty() || lame.isEmpty()) GTEST_SKIP() << "needs sox and lame";
    QTemporaryDir dir;
    // A program that does not start, runs over 30 seconds, crashes or returns a non-zero code
    // counts as a failure.
    auto run = [](const QString& program, const QStringList& args) {
        QProcess process;
        process.start(program, args);
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    };
    const QString wav = dir.filePath(QStringLiteral("tone.wav"));
    const QString mp3 = dir.filePath(QStringLiteral("tone.mp3"));
    const QString ogg = dir.filePath(QStringLiteral("tone.ogg"));
    const QStringList tone{QStringLiteral("synth"), QStringLiteral("0.5"), QStringLiteral("sine"),
                           QStringLiteral("440")};
    ASSERT_TRUE(run(sox, QStringList{"-n", "-r", "44100", "-c", "1", wav} + tone));
    ASSERT_TRUE(run(lame, {QStringLiteral("--quiet"), wav, mp3}));
    ASSERT_TRUE(run(sox, QStringList{"-n", "-r", "44100", "-c", "2", ogg} + tone));

    for (const QString& path : {mp3, ogg}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Packages hold several sounds in one block; only the range is the sound.
        const QByteArray block = "HEAD" + bytes + "TAIL";
        // The view starts after the 4 bytes of HEAD and stops before TAIL. It owns nothing, so the
        // block has to live until decoding returns.
        const Sound sound = Sound::decode(QByteArrayView(block).sliced(4, bytes.size()));
        ASSERT_TRUE(sound.valid()) << path.toStdString() << ": " << sound.error().toStdString();
        // Lossy encoders may pad or trim the ends a little, hence 5 ms of tolerance where the WAV
        // tests demand the exact length.
        EXPECT_NEAR(sound.lengthMs(), 500, 5) << path.toStdString();
    }
    QFile file(mp3);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The front half of an MP3 can still hold frames that decode, so it must be refused as cut
    // short rather than accepted as a shorter sound.
    const Sound cut = Sound::decode(bytes.left(bytes.size() / 2));
    EXPECT_FALSE(cut.valid());
    EXPECT_TRUE(cut.error().contains(QLatin1String("cut short"))) << cut.error().toStdString();
}

// The start offset shortens the first pass and no other: three passes from 250 last 750 + 1000 +
// 1000 = 2750 ms. Starting at the very end leaves a first pass of 0 ms, so two passes take 1000.
// Starts beyond the end count as the end, and the largest 64-bit value checks that no sum with it
// overflows.
TEST(AudioSilent, EndNoticeComesWhenTheLastPassEnds) {
    const struct {
        const char* name;
        qint64 startMs;
        int loops;
        qint64 endsAt;
    } cases[] = {
        {"once", 0, 1, 1000},
        {"from 250", 250, 1, 750},
        {"three passes", 0, 3, 3000},
        {"three passes from 250", 250, 3, 2750},
        {"zero loops play once", 0, 0, 1000},
        {"negative start is the beginning", -300, 1, 1000},
        {"from the end, two passes", 1000, 2, 1000},
        {"from past the end", 5000, 1, 0},
        {"from far past the end", std::numeric_limits<qint64>::max(), 1, 0},
    };
    for (const auto& c : cases) {
        SilentAudio s;
        // Zero is a real end time in two of the cases, so -1 stands for no notice yet.
        qint64 endedAt = -1;
        int notices = 0;
        Channel channel = s.audio.play(s.second, c.startMs, c.loops);
        channel.onEnd([&] { endedAt = s.clock->elapsed(), ++notices; });
        EXPECT_TRUE(channel.playing()) << c.name;
        // One millisecond before the end nothing may have happened. Cases that end at 0 have no
        // such moment and skip this.
        if (c.endsAt > 0) {
            s.clock->advance(c.endsAt - 1);
            EXPECT_EQ(notices, 0) << c.name;
            EXPECT_TRUE(channel.playing()) << c.name;
        }
        // During a callback the fake clock shows the timer's own deadline, so a sound due at 0
        // reports 0 although this step moves the clock to 1.
        s.clock->advance(1);
        EXPECT_EQ(endedAt, c.endsAt) << c.name;
        EXPECT_FALSE(channel.playing()) << c.name;
        EXPECT_EQ(channel.positionMs(), 1000) << c.name;
        EXPECT_EQ(s.clock->pendingTimers(), 0) << c.name;
        // Running far past the end shows that the notice is not given a second time.
        s.clock->advance(10000);
        EXPECT_EQ(notices, 1) << c.name;
    }
}

TEST(AudioSilent, PositionFollowsTheClockAndLaterPassesStartAtTheBeginning) {
    SilentAudio s;
    Channel channel = s.audio.play(s.second, 250, 3);
    std::vector<qint64> seen;
    // The steps add up to 0, 100, 800, 1800 and 2749 ms. The first pass uses up 750, so 800 is
    // place 50 of the second pass, 1800 is place 50 of the third, and 2749 is the last millisecond
    // before the end.
    for (qint64 step : {0, 100, 700, 1000, 949}) {
        s.clock->advance(step);
        seen.push_back(channel.positionMs());
    }
    EXPECT_EQ(seen, (std::vector<qint64>{250, 350, 50, 50, 999}));

    Channel endless = s.audio.play(s.second, 0, Audio::Endless);
    bool ended = false;
    endless.onEnd([&] { ended = true; });
    // An hour is a whole number of 1000 ms passes, so what remains is place 123.
    s.clock->advance(3600 * 1000 + 123);
    EXPECT_TRUE(endless.playing());
    EXPECT_EQ(endless.positionMs(), 123);
    EXPECT_FALSE(ended);
}

TEST(AudioSilent, StopGivesNoNoticeAndKeepsThePlace) {
    SilentAudio s;
    bool ended = false;
    Channel channel = s.audio.play(s.second, 0, 2);
    channel.onEnd([&] { ended = true; });
    s.audio.play(s.second);  // a dropped handle plays on
    s.clock->advance(1400);
    // By 1400 the single pass ended at 1000, while the two-pass channel is 400 ms into its second
    // pass.
    EXPECT_EQ(s.audio.playingCount(), 1);
    channel.stop();
    EXPECT_FALSE(channel.playing());
    EXPECT_EQ(channel.positionMs(), 400);
    // Unstopped, the channel would have ended at 2000. Stopping again, setting the volume and
    // adding a listener afterwards must neither revive it nor bring a notice.
    s.clock->advance(5000);
    channel.stop();
    channel.setVolume(0.5);
    channel.onEnd([&] { ended = true; });
    s.clock->advance(5000);
    EXPECT_FALSE(ended);
    EXPECT_EQ(channel.positionMs(), 400);
    EXPECT_EQ(s.audio.playingCount(), 0);
    EXPECT_EQ(s.clock->pendingTimers(), 0);

    // A default-made handle belongs to no playing sound, and its calls must do nothing.
    Channel none;
    none.stop();
    none.setVolume(1);
    EXPECT_FALSE(none.playing());
    EXPECT_EQ(none.positionMs(), 0);
}

TEST(AudioSilent, InvalidSoundEndsOnTheNextTurnOfTheClock) {
    SilentAudio s;
    int notices = 0;
    Channel missing = s.audio.play(Sound{});
    // Endless looping must not keep a sound without length alive: it ends as promptly as the
    // missing one.
    Channel damaged = s.audio.play(Sound::decode("not a sound"), 0, Audio::Endless);
    missing.onEnd([&] { ++notices; });
    damaged.onEnd([&] { ++notices; });
    EXPECT_EQ(notices, 0);  // never from inside play(), before the caller could listen
    s.clock->runDue();
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(s.audio.playingCount(), 0);
}

// Both sounds end at 1000. The exception of the first listener goes to the handler under the name
// "audio", and the second listener still runs and starts another sound from within its notice.
TEST(AudioSilent, EachNoticeRunsInsideTheBarrierAndMayPlayTheNextSound) {
    SilentAudio s;
    QStringList reported;
    auto previous = setUncaughtHandler([&](const UncaughtError& e) { reported << e.where + u':' + e.message; });
    Channel throwing = s.audio.play(s.second);
    Channel chaining = s.audio.play(s.second);
    Channel next;
    qint64 nextEndedAt = -1;
    throwing.onEnd([] { throw std::runtime_error("listener failed"); });
    chaining.onEnd([&] {
        // Started at 1000 from place 500, this one has 500 ms left and ends at 1500.
        next = s.audio.play(s.second, 500);
        next.onEnd([&] { nextEndedAt = s.clock->elapsed(); });
    });
    s.clock->advance(1000);
    EXPECT_EQ(reported, QStringList{"audio:listener failed"});
    EXPECT_TRUE(next.playing());
    s.clock->advance(1000);
    EXPECT_EQ(nextEndedAt, 1500);
    // The handler refers to a local list, so the previous one must be back before this test
    // returns.
    setUncaughtHandler(previous);
}

// Decoding through a silent player drops the samples but keeps the length, and that is enough for
// timing. From 400 with two passes, the first takes 600 ms, so at 700 the place is 100 and the end
// comes at 600 + 1000 = 1600.
TEST(AudioSilent, DecodesWithoutSamplesAndTimesThemAlike) {
    SilentAudio s;
    const Sound sound = s.audio.decode(toneWav(1000));
    ASSERT_TRUE(sound.valid());
    EXPECT_EQ(sound.sampleBytes(), 0);
    EXPECT_EQ(sound.lengthMs(), 1000);
    qint64 endedAt = -1;
    Channel channel = s.audio.play(sound, 400, 2);
    channel.onEnd([&] { endedAt = s.clock->elapsed(); });
    s.clock->advance(700);
    EXPECT_EQ(channel.positionMs(), 100);
    s.clock->advance(1000);
    EXPECT_EQ(endedAt, 1600);
    // What holds samples still plays silently, and keeps them.
    const Sound full = Sound::decode(toneWav(1000));
    s.audio.play(full);
    EXPECT_GE(full.sampleBytes(), 1000 * 8 * 2);
}

TEST(Audio, VolumesAreClampedToTheUnitRange) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        // NaN compares false with everything, so a plain comparison against the limits can let it
        // through; here it has to become 0. The infinities go to the nearer limit.
        double given, kept;
    } cases[] = {{-0.5, 0}, {0, 0}, {0.25, 0.25}, {1, 1}, {3, 1}, {std::nan(""), 0}, {inf, 1}, {-inf, 0}};
    SilentAudio s;
    for (const auto& c : cases) {
        Channel channel = s.audio.play(s.second, 0, 1, c.given);
        EXPECT_EQ(channel.volume(), c.kept) << c.given;
        // Moving to 0.5 first ensures that the value checked next comes from setVolume and not
        // from the play call.
        channel.setVolume(0.5);
        channel.setVolume(c.given);
        EXPECT_EQ(channel.volume(), c.kept) << c.given;
        s.audio.setMasterVolume(c.given);
        EXPECT_EQ(s.audio.masterVolume(), c.kept) << c.given;
    }
    // Muting is kept apart from the master volume, so 0.6 is still there after unmuting.
    s.audio.setMasterVolume(0.6);
    s.audio.setMuted(true);
    EXPECT_TRUE(s.audio.muted());
    s.audio.setMuted(false);
    EXPECT_EQ(s.audio.masterVolume(), 0.6);
}

// OpenAL's wave driver mixes in real time into a file: the one look at what really reaches the ears.
TEST(AudioDevice, WaveDriverRecordsTwoSeamlessPassesNeitherSilentNorClipped) {
    QTemporaryDir dir;
    const QString recording = dir.filePath(QStringLiteral("mix.wav"));
    QFile config(dir.filePath(QStringLiteral("alsoft.conf")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("[general]\nsample-type = int16\nchannels = stereo\nfrequency = 44100\n[wave]\nfile = " +
                 recording.toUtf8() + "\n");
    config.close();
    qputenv("ALSOFT_DRIVERS", "wave");
    qputenv("ALSOFT_CONF", config.fileName().toUtf8());

    auto clock = Clock::real();
    qint64 endedAt = -1;
    qint64 midway = -1;
    qint64 sampledAt = -1;
    {
        // The inner block ends this object's life, and with it the device, before the recording is
        // opened below.
        Audio audio(clock);
        // The device opens on its own thread, reading the settings: waited for before they go.
        const bool silent = audio.silent();
        qunsetenv("ALSOFT_DRIVERS");
        qunsetenv("ALSOFT_CONF");
        if (silent) GTEST_SKIP() << "the wave driver did not open";
        // 300 ms at 44100 Hz is 13230 frames.
        const Sound tone = Sound::decode(toneWav(300, 44100, 1, 0.5));
        ASSERT_TRUE(tone.valid());
        QEventLoop loop;
        Channel channel = audio.play(tone, 0, 2, 0.8);
        channel.onEnd([&] {
            endedAt = clock->elapsed();
            loop.quit();
        });
        // Two passes last 600 ms, so 450 falls about 150 ms into the second. The handle must be
        // kept, since dropping it would cancel the timer.
        auto sample = clock->after(450, [&] {
            sampledAt = clock->elapsed();
            midway = channel.positionMs();
        });
        // Keeps a lost end notice from hanging the test: the loop quits, endedAt stays -1 and the
        // check after the block fails.
        auto timeout = clock->after(5000, [&] { loop.quit(); });
        loop.exec();
        // Cancelled first, or it would itself count as a pending timer.
        timeout.cancel();
        EXPECT_EQ(clock->pendingTimers(), 0);  // nothing polls once nothing plays
    }
    ASSERT_GE(endedAt, 600);
    EXPECT_LT(endedAt, 2500);
    // Into the second pass, unless a busy machine ran the sampling timer late.
    if (sampledAt < 550) {
        EXPECT_NEAR(midway, sampledAt - 300, 100);
    }

    SF_INFO info{};
    SNDFILE* file = sf_open(recording.toUtf8().constData(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    // Samples are interleaved, so the buffer holds frames times channels, while the read call
    // counts in frames.
    std::vector<short> samples(static_cast<size_t>(info.frames * info.channels));
    sf_readf_short(file, samples.data(), info.frames);
    sf_close(file);
    int peak = 0;
    for (short v : samples) peak = std::max(peak, std::abs(int(v)));
    // Amplitude 0.5 at volume 0.8 peaks near 13100. The wide bounds allow for the mixer's own
    // scaling and still catch silence and clipping at 32767.
    EXPECT_GT(peak, 3000);
    EXPECT_LT(peak, 32000);

    // The tone spans both passes in one piece: a gap between them would show as a quiet run.
    constexpr int quiet = 200;
    qint64 first = -1, last = -1, run = 0, longestRun = 0;
    for (qint64 i = 0; i < info.frames; ++i) {
        if (std::abs(int(samples[static_cast<size_t>(i * info.channels)])) > quiet) {
            if (first < 0) first = i;
            // Counts a quiet run only when loud frames lie on both sides. Silence before the tone
            // is discarded here, and silence after it never reaches this line.
            if (last >= 0) longestRun = std::max(longestRun, run);
            last = i;
            run = 0;
        } else {
            ++run;
        }
    }
    ASSERT_GE(first, 0);
    // Two passes of 13230 frames, within 10 ms.
    EXPECT_NEAR(last - first, 2 * 13230, 441);
    EXPECT_LT(longestRun, 44);
}

namespace {
// Opens a device on OpenAL's wave driver, recording what it mixes into `recording`.
std::unique_ptr<Audio> waveDevice(const QTemporaryDir& dir, const QString& recording,
                                  const std::shared_ptr<Clock>& clock) {
    QFile config(dir.filePath(QStringLiteral("alsoft.conf")));
    // Without its settings the device would not record to the wanted file, so no device is
    // returned and the caller skips.
    if (!config.open(QIODevice::WriteOnly)) return nullptr;
    config.write("[general]\nsample-type = int16\nchannels = stereo\nfrequency = 44100\n[wave]\nfile = " +
                 recording.toUtf8() + "\n");
    config.close();
    // The environment belongs to the whole process, so both variables are removed again once the
    // device is open.
    qputenv("ALSOFT_DRIVERS", "wave");
    qputenv("ALSOFT_CONF", config.fileName().toUtf8());
    auto audio = std::make_unique<Audio>(clock);
    audio->silent();  // the device opens on its own thread, reading the settings: waited for
    qunsetenv("ALSOFT_DRIVERS");
    qunsetenv("ALSOFT_CONF");
    return audio;
}

// Frames of the recording louder than a hush, on its first channel.
qint64 loudFrames(const QString& recording) {
    SF_INFO info{};
    SNDFILE* file = sf_open(recording.toUtf8().constData(), SFM_READ, &info);
    // An unreadable recording gives -1, which fails the caller's lower bound instead of passing
    // for a silent one.
    if (!file) return -1;
    std::vector<short> samples(static_cast<size_t>(info.frames * info.channels));
    sf_readf_short(file, samples.data(), info.frames);
    sf_close(file);
    qint64 loud = 0;
    for (qint64 i = 0; i < info.frames; ++i) loud += std::abs(int(samples[size_t(i * info.channels)])) > 200;
    return loud;
}
}  // namespace

// The device takes the samples at the first playing; every later one, a resumed place and a loop
// included, plays from the device's copy.
TEST(AudioDevice, SamplesGoOnceTheDeviceHoldsThemAndReplaysStillSound) {
    QTemporaryDir dir;
    const QString recording = dir.filePath(QStringLiteral("mix.wav"));
    auto clock = Clock::real();
    qint64 loopedAt = -1;
    {
        auto audio = waveDevice(dir, recording, clock);
        if (!audio || audio->silent()) GTEST_SKIP() << "the wave driver did not open";
        const Sound tone = audio->decode(toneWav(200, 44100, 1, 0.5));
        ASSERT_GT(tone.sampleBytes(), 0);
        QEventLoop loop;
        // Runs the event loop until the channel ends or 5 seconds pass, and returns false if it is
        // still playing. The timeout is cancelled when its handle goes out of scope on return.
        auto waitForEnd = [&](Channel& channel) {
            channel.onEnd([&] { loop.quit(); });
            auto timeout = clock->after(5000, [&] { loop.quit(); });
            loop.exec();
            return !channel.playing();
        };
        Channel first = audio->play(tone);
        // The sound is const and still loses its bytes as soon as play returns, so nothing later
        // may rely on the samples being in memory.
        EXPECT_EQ(tone.sampleBytes(), 0);
        ASSERT_TRUE(waitForEnd(first));
        // The first pass plays the last 100 ms and the second all 200.
        Channel resumed = audio->play(tone, 100, 2);
        ASSERT_TRUE(waitForEnd(resumed));
        Channel endless = audio->play(tone, 0, Audio::Endless);
        auto sample = clock->after(300, [&] {
            loopedAt = endless.positionMs();
            // Stopping gives no end notice, so the loop has to be quit by hand.
            endless.stop();
            loop.quit();
        });
        loop.exec();
        // A sound without samples (timing kept only) is timed by the clock on a device too.
        const Sound timing = Sound::decode(toneWav(200, 44100), Sound::Keep::Timing);
        // Taken before the play: its end is timed from the moment it starts.
        const qint64 startedAt = clock->elapsed();
        Channel timed = audio->play(timing);
        ASSERT_TRUE(waitForEnd(timed));
        EXPECT_GE(clock->elapsed() - startedAt, 200);
    }
    // After some 300 ms of a 200 ms loop the place is near 100; it must lie within a pass and not
    // count total time.
    EXPECT_GT(loopedAt, 0);
    EXPECT_LT(loopedAt, 200);
    // 200 ms, then 100 and 200 more, then some 300 of the loop: the tone in each.
    const qint64 loud = loudFrames(recording);
    // At 44 frames a millisecond this asks for 750 of the roughly 800 ms expected, less 3% for
    // quiet frames at the zero crossings. The upper bound of 900 ms would be passed if the 200 ms
    // sound without samples were heard as well.
    EXPECT_GT(loud, 44 * (200 + 300 + 250) * 97 / 100);
    EXPECT_LT(loud, 44 * (200 + 300 + 400));
}
