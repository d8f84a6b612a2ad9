/*
 * Loads voice packs built in memory into an EncodedSoundPlayer and checks which clips sound, for
 * how long, and what is logged. Each test owns a rig whose clock stands still until the test
 * advances it, so clip lengths are checked to the millisecond. The player reports the clips it
 * tracks itself, while voice.audio counts what the output is still playing; several tests compare
 * the two, because a clip can go on sounding after the player has let go of it. A pack has to be
 * defined before its clips can be played, and a refused one must leave the earlier pack and its
 * clips as they were.
 */
#include "SoundFixtures.h"
#include "assets/sound/EncodedSoundPlayer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// B1 lasts 400 ms, N42 600 ms and O75 (which loops) 300 ms.
QByteArray englishPack(const QString& buildDate = QStringLiteral("2016-03-01")) {
    // The lengths all differ, so the moment a clip ends also tells which entry was cut from the
    // pack. The third value of the O75 entry is its loop flag.
    return voicePack(QStringLiteral("en_US"), buildDate,
                     {{QStringLiteral("N42"), toneWav(600)},
                      {QStringLiteral("B1"), toneWav(400)},
                      {QStringLiteral("O75"), toneWav(300), true}});
}

// The base is built before the player and destroyed after it, so output() can be used in the
// initializer and the output outlives the player that uses it.
struct VoiceRig : SoundRig {
    EncodedSoundPlayer player{QStringLiteral("Voice"), output()};
};

// Takes the manifest text as it is, valid JSON or not, so a case built here can fail on its
// manifest while the zlib stream around it is whole. The text ends at its first zero byte.
QByteArray withManifest(const char* manifest, const QByteArray& clips = {}) {
    return zlibStream(inflatedPack(QByteArray(manifest), clips));
}

}  // namespace

TEST(VoicePack, DefinesAPackAndPlaysItsClipsById) {
    VoiceRig voice;
    // QString() compares equal to an empty string too, so this does not tell a null name from an
    // empty one.
    EXPECT_EQ(voice.player.currentAssetName(), QString());
    EXPECT_EQ(voice.player.assetItemCount(), 0u);
    ASSERT_TRUE(voice.player.defineFromBytes(englishPack()));
    EXPECT_EQ(voice.player.currentAssetName(), QStringLiteral("en_US"));
    EXPECT_EQ(voice.player.assetItemCount(), 3u);
    EXPECT_EQ(voice.player.assetBuildDate(), QStringLiteral("2016-03-01"));

    voice.player.play(QStringLiteral("B1"));
    EXPECT_TRUE(voice.player.isCurrentlyPlaying(QStringLiteral("B1")));
    // One millisecond short of B1's 400; had N42 been cut by mistake, it would still be sounding
    // after the next step.
    voice.clock->advance(399);
    EXPECT_TRUE(voice.player.isCurrentlyPlaying());
    voice.clock->advance(1);  // the clip is 400 ms: it was cut at its own offset and length
    EXPECT_FALSE(voice.player.isCurrentlyPlaying());

    voice.player.play(QStringLiteral("O75"));  // its entry loops
    // Three passes of 300 ms end at 900, so the clip is now 100 ms into its fourth and can only be
    // sounding because it repeats.
    voice.clock->advance(1000);
    EXPECT_TRUE(voice.player.isCurrentlyPlaying(QStringLiteral("O75")));
    voice.player.stopAll();
    voice.player.loop(QStringLiteral("N42"));  // any clip repeats through loop
    // Two passes of 600 ms end at 1200. N42 has no loop flag of its own, so the third pass comes
    // from calling loop.
    voice.clock->advance(1300);
    EXPECT_TRUE(voice.player.isCurrentlyPlaying(QStringLiteral("N42")));
    EXPECT_EQ(voice.player.lastSoundName(), QStringLiteral("N42"));
    EXPECT_EQ(voice.audio->playingCount(), 1);
}

// Asking for a clip without any pack is silent in the log as well; once a pack is loaded, each
// request for an id it lacks writes one line.
TEST(VoicePack, AClipThePackLacksPlaysNothing) {
    VoiceRig voice;
    LogCapture log;
    voice.player.play(QStringLiteral("B1"));  // no pack yet
    voice.player.defineFromBytes(englishPack());
    voice.player.play(QStringLiteral("G50"));
    voice.player.loop(QStringLiteral("G50"));
    EXPECT_FALSE(voice.player.isCurrentlyPlaying());
    // The log was opened before the first play, so exactly two lines also shows that neither that
    // call nor loading the pack logged anything.
    EXPECT_EQ(log.lines, QStringList({"no data for G50", "no data for G50"}));
}

TEST(VoicePack, CorruptPacksAreRefusedAndThePackBeforePlaysOn) {
    const QByteArray good = englishPack();
    const QByteArray manifest = R"({"meta":{"name":"xx"},"content":{}})";
    // 5000 arrays inside one another take 10000 bytes. That number has five digits, so the last
    // case below starts with 510000 and its framing is right: only the nesting is left to refuse.
    QByteArray deep = QByteArray(5000, '[') + QByteArray(5000, ']');
    // The cases go from the outside in: the zlib stream, the length in front of the manifest, then
    // the manifest. In the length cases the first digit says how many digits follow: 9123 promises
    // nine and has three, 2a9 promises two and has a letter, and 3999 declares 999 bytes, far more
    // than the manifest holds. The checksum case changes only the last byte, which belongs to
    // zlib's trailer, so the data before it is undamaged.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"not zlib", QByteArray("1 plain text that never was compressed")},
        {"truncated stream", good.first(good.size() / 2)},
        {"checksum damaged", good.first(good.size() - 1) + char(good.back() ^ 0x55)},
        {"first byte not a digit", zlibStream("x2{}")},
        {"zero digits of length", zlibStream("0{}")},
        {"length digits run past the end", zlibStream("9123")},
        {"length not digits", zlibStream("2a9{\"meta\":{}}")},
        {"length past the end", zlibStream("3999" + manifest)},
        {"huge length", zlibStream("9999999999" + manifest)},
        {"not JSON", withManifest("{meta: nothing}")},
        {"not UTF-8", withManifest("\"\xff\xfe\"")},
        {"nested too deep", zlibStream(QByteArray::number(QByteArray::number(deep.size()).size()) +
                                       QByteArray::number(deep.size()) + deep)},
    };
    // A new rig for each case keeps one refusal from affecting the next.
    for (const auto& c : cases) {
        VoiceRig voice;
        ASSERT_TRUE(voice.player.defineFromBytes(good));
        voice.player.play(QStringLiteral("N42"));
        // Opened after the good pack is loaded, so the single line expected below comes from the
        // refused one.
        LogCapture log;
        EXPECT_FALSE(voice.player.defineFromBytes(c.bytes, false)) << c.name;
        EXPECT_EQ(log.lines, QStringList("error in source bytes")) << c.name;
        EXPECT_EQ(voice.player.currentAssetName(), QStringLiteral("en_US")) << c.name;
        EXPECT_TRUE(voice.player.isCurrentlyPlaying(QStringLiteral("N42"))) << c.name;
        // Starting another clip shows that the old pack's data was kept, and not just its name and
        // the clip already sounding.
        voice.player.play(QStringLiteral("B1"));
        EXPECT_TRUE(voice.player.isCurrentlyPlaying(QStringLiteral("B1"))) << c.name;
    }
}

TEST(VoicePack, AnInflatedPackPastTheLimitIsRefused) {
    VoiceRig voice;
    // Gives 12{}: one digit of length, the length 2, and an empty manifest.
    const QByteArray header = "1" + QByteArray::number(2) + "{}";
    // The zeros alone fill the limit and the four header bytes go past it. Zeros compress very
    // well, so the stream handed in is small and only its inflated size can be the reason for
    // refusal.
    EXPECT_FALSE(voice.player.defineFromBytes(zlibStream(header + QByteArray(EncodedSoundPlayer::MaxPackBytes, '\0'))));
    // The same header with little data is accepted, which rules out the empty manifest as the
    // cause above.
    EXPECT_TRUE(voice.player.defineFromBytes(zlibStream(header + QByteArray(1000, '\0'))));
}

TEST(VoicePack, EntriesPointingOutsideTheClipDataPlayNothing) {
    const QByteArray clip = toneWav(200);
    // Only ok describes the whole clip. past starts one byte beyond the data and long runs 10
    // bytes over its end. The two numbers of wrap are the largest 64-bit value, so adding them
    // overflows; a check on the sum alone could be fooled. noise lies within the data, but 40
    // bytes from the start of a WAV are too few to play.
    const QByteArray manifest =
        QByteArray(R"({"meta":{"name":"en_US"},"content":{)") + R"("ok":{"position":0,"size":)" +
        QByteArray::number(clip.size()) + "}," + R"("past":{"position":)" + QByteArray::number(clip.size() + 1) +
        R"(,"size":1},)" + R"("long":{"position":10,"size":)" + QByteArray::number(clip.size()) + "}," +
        R"("huge":{"position":0,"size":1e300},)" +
        R"("wrap":{"position":18446744073709551615,"size":18446744073709551615},)" +
        R"("negative":{"position":-1,"size":10},)" + R"("fraction":{"position":0.5,"size":10},)" +
        R"("text":{"position":"0","size":"10"},)" + R"("noise":{"position":0,"size":40},)" + R"("flat":7}})";
    VoiceRig voice;
    ASSERT_TRUE(voice.player.defineFromBytes(zlibStream(inflatedPack(manifest, clip))));
    LogCapture log;
    for (const char* id : {"past", "long", "huge", "wrap", "negative", "fraction", "text", "noise"}) {
        voice.player.play(QString::fromLatin1(id));
        voice.player.loop(QString::fromLatin1(id), false);
        EXPECT_FALSE(voice.player.isCurrentlyPlaying(QString::fromLatin1(id))) << id;
    }
    // Here the entry is a number and not an object, and it is treated like an id the pack lacks.
    voice.player.play(QStringLiteral("flat"));
    // One line in all: the eight entries above are found in the manifest, so they play nothing
    // without logging.
    EXPECT_EQ(log.lines, QStringList("no data for flat"));
    voice.player.play(QStringLiteral("ok"));
    EXPECT_TRUE(voice.player.isCurrentlyPlaying(QStringLiteral("ok")));
    EXPECT_EQ(voice.audio->playingCount(), 1);
}

TEST(VoicePack, TheSamePackAgainIsKeptButThePlayingClipsRunOutUntracked) {
    VoiceRig voice;
    voice.player.defineFromBytes(englishPack());
    voice.player.play(QStringLiteral("O75"));
    LogCapture log;
    // The bytes are equal to those already loaded. The call still returns true, and the log line
    // is the sign that the pack was not set again.
    EXPECT_TRUE(voice.player.defineFromBytes(englishPack()));
    EXPECT_EQ(log.lines, QStringList("ignoring repeat setting"));
    EXPECT_FALSE(voice.player.isCurrentlyPlaying());
    // The player has dropped the clip but the output still sounds it, which is why both are asked.
    EXPECT_EQ(voice.audio->playingCount(), 1);
    voice.player.stopAll();  // no longer the channel's to stop
    EXPECT_EQ(voice.audio->playingCount(), 1);
    // The clock has not moved since the clip began, so 300 ms is exactly its first pass.
    voice.clock->advance(300);  // and its loop flag went: it ends
    EXPECT_EQ(voice.audio->playingCount(), 0);
}

TEST(VoicePack, ANewBuildReplacesThePackAndClipsAreCutFromIt) {
    VoiceRig voice;
    voice.player.defineFromBytes(englishPack());
    voice.player.play(QStringLiteral("B1"));
    voice.clock->advance(100);
    const QByteArray rebuilt =
        voicePack(QStringLiteral("en_US"), QStringLiteral("2016-04-01"), {{QStringLiteral("B1"), toneWav(900)}});
    ASSERT_TRUE(voice.player.defineFromBytes(rebuilt));
    EXPECT_EQ(voice.player.assetBuildDate(), QStringLiteral("2016-04-01"));
    // B1 began 100 ms before the new pack arrived, so this completes the 400 ms of the old clip:
    // replacing the pack neither cut it short nor stretched it.
    voice.clock->advance(300);  // the old clip finishes
    EXPECT_EQ(voice.audio->playingCount(), 0);
    voice.player.play(QStringLiteral("B1"));
    // The old B1 would have ended at 400 ms, so sound at 899 has to come from the new 900 ms clip.
    voice.clock->advance(899);
    EXPECT_TRUE(voice.player.isCurrentlyPlaying(QStringLiteral("B1")));
    // The rebuilt pack holds B1 alone, so entries of the pack before it must not linger.
    voice.player.play(QStringLiteral("N42"));
    EXPECT_FALSE(voice.player.isCurrentlyPlaying(QStringLiteral("N42")));

    // No bytes at all is a valid request and returns true, unlike the empty byte array among the
    // corrupt packs, which is refused.
    EXPECT_TRUE(voice.player.defineFromBytes(std::nullopt, false));  // none: forgotten, its clips stopped
    EXPECT_EQ(voice.player.currentAssetName(), QString());
    // B1 had one millisecond left and the clock has not moved, so the silence comes from the stop
    // and not from the clip ending.
    EXPECT_EQ(voice.audio->playingCount(), 0);
    voice.player.play(QStringLiteral("B1"));
    EXPECT_FALSE(voice.player.isCurrentlyPlaying());
}

TEST(VoicePack, StopAllLeavesAStreamPlaying) {
    VoiceRig voice;
    // Answers every request with an 800 ms sound. The clock advances only 20 ms in this test, so
    // neither the stream nor a clip can end by itself, and whatever is silent was stopped.
    voice.http->setHandler([](const HttpRequest&) { return HttpReply{HttpReply::Error::None, 200, toneWav(800), {}}; });
    voice.player.defineFromBytes(englishPack());
    voice.player.stream(QStringLiteral("Jingle"), QStringLiteral("http://example.test/jingle.wav"), false);
    voice.clock->advance(20);
    voice.player.play(QStringLiteral("N42"));
    voice.player.stopAll();
    EXPECT_TRUE(voice.player.isCurrentlyPlaying(QStringLiteral("Jingle")));
    EXPECT_FALSE(voice.player.isCurrentlyPlaying(QStringLiteral("N42")));
    voice.player.setMuted(true);  // muting stops the pack's clips only, as stopAll does
    EXPECT_TRUE(voice.player.isCurrentlyPlaying(QStringLiteral("Jingle")));
    // While muted, a new clip does not start either.
    voice.player.play(QStringLiteral("B1"));
    EXPECT_FALSE(voice.player.isCurrentlyPlaying(QStringLiteral("B1")));
}
