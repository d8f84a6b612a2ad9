/*
 * Drives a VoiceManager on a fake clock, with a fake HTTP server that answers with generated voice
 * packs, and checks which packs it loads, when it speaks and what it avoids after a failure.
 * Downloads, clip endings, the queue's poll and the delay before decoding ahead are all stepped by
 * advancing that clock, so the exact milliseconds matter. The fixture gives each test its own
 * injector, storage and audio, but it also sets process-wide state, which the teardown puts back.
 * Tests read the loads from the server's request list and the speech from isCalling() or the
 * shared voice player.
 */
#include "SoundFixtures.h"
#include "assets/EmbeddedFonts.h"
#include "assets/LSObject.h"
#include "assets/LocaleManager.h"
#include "assets/ResourceManager.h"
#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundSingleton.h"
#include "assets/sound/VoiceManager.h"
#include "core/models/ConfigurationModel.h"
#include "core/models/FlashVarsModel.h"
#include "platform/Device.h"
#include "platform/Storage.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Ends in a slash because the pack's file name is appended to it directly.
const QString Base = QStringLiteral("https://cdn.test/voices/");

// Builds a clip name from the column letter and the number, 15 numbers to a letter: for 42, 41 /
// 15 = 2 picks 'N' and gives "N42". Valid for 1 to 75 only, as 76 would index past the end of
// "BINGO".
QString call(int number) { return QString(QStringLiteral("BINGO")[(number - 1) / 15]) + QString::number(number); }

// A pack of all 75 calls, each `ms` long.
QByteArray numbersPack(const QString& locale, qint64 ms, const QString& build = QStringLiteral("1")) {
    std::vector<Clip> clips;
    // One tone serves all 75 clips, so tests tell calls apart by their number and not by their
    // sound.
    const QByteArray tone = toneWav(ms);
    for (int number = 1; number <= 75; ++number) clips.push_back({call(number), tone});
    return voicePack(locale, build, clips);
}

// The number caller in a context of its own, with a server of voice packs behind the asset loader.
class Caller : public ::testing::Test {
protected:
    void SetUp() override {
        EmbeddedFonts::resetForTesting();
        SoundSingleton::useOutput({audio, http});
        LSObject::install(storage);
        // Stored before any VoiceManager is made, because the manager starts out with the locale
        // it finds here.
        LSObject::instance().add(LSObject::LOCALE, QStringLiteral("en_US"));
        // Reads `failing` and `clipMs` when a request is answered, so a test can change them after
        // the setup. The pack's locale is the file name up to the first dot: "en_US.audio" is
        // answered with an "en_US" pack.
        http->setHandler([this](const HttpRequest& request) {
            const QString file = request.url.fileName();
            if (failing.contains(file)) return HttpReply{HttpReply::Error::Status, 404, {}, QStringLiteral("404")};
            return HttpReply{HttpReply::Error::None, 200, numbersPack(file.section('.', 0, 0), clipMs), {}};
        });
        injector.mapValue<Bus>(bus);
        injector.mapValue<Clock>(clock);
        injector.mapValue<DeviceFacts>(std::make_shared<DeviceFacts>(DeviceFacts::tablet()));
        injector.mapSingleton<IFlashVarsModel, FlashVarsModel>();
        injector.mapSingleton<LocaleManager>();
        injector.mapSingleton<IConfigurationModel, ConfigurationModel>();
        loader = std::make_shared<AssetItemLoader>(bus, AssetSources{clock, http, nullptr, nullptr},
                                                   EncodedSoundPlayer::assetLoaderHooks());
        injector.mapValue<IAssetItemLoader>(loader);
        injector.get<IConfigurationModel>()->setDynamicAssetBasePath(Base);
    }
    void TearDown() override {
        // The manager goes first, while the storage and sound output it was built with are still
        // installed.
        caller.reset();
        LSObject::install(nullptr);
        SoundSingleton::useOutput({});
        EmbeddedFonts::resetForTesting();
        ResourceManager::getInstance().setLocaleChain({QStringLiteral("en_US")});
    }

    // Makes the manager without moving the clock, so its start delay counts from this call.
    VoiceManager& start() {
        Injector::Scope scope(injector);
        caller = injector.make<VoiceManager>();
        return *caller;
    }
    void switchTo(const QString& locale) {
        injector.get<LocaleManager>()->onLocaleChange(std::make_shared<LocaleEvent>(LocaleEvent::CHANGE, locale));
    }
    // Keeps the order and any repeats, so a second download of the same pack shows up in the
    // count.
    QStringList requested() const {
        QStringList urls;
        for (const HttpRequest& request : http->requests()) urls << request.url.toString();
        return urls;
    }
    // This player belongs to the shared SoundSingleton and not to the manager, so muting it or
    // asking for its pack goes past `caller`.
    EncodedSoundPlayer& voice() { return *SoundSingleton::instance().voicePlayer; }

    // Members are initialised in the order declared: the clock has to precede the audio and the
    // server built on it, just as `dir` has to precede the storage that uses its path.
    std::shared_ptr<Clock> clock = Clock::fake();
    std::shared_ptr<Audio> audio = std::make_shared<Audio>(clock, Audio::Output::Silent);
    std::shared_ptr<FakeHttp> http = std::make_shared<FakeHttp>(clock);
    QTemporaryDir dir;
    std::shared_ptr<Storage> storage = std::make_shared<Storage>(dir.path());
    std::shared_ptr<Bus> bus = std::make_shared<Bus>();
    Injector injector;
    std::shared_ptr<AssetItemLoader> loader;
    std::shared_ptr<VoiceManager> caller;
    // File names, such as "ru_RU.audio", that the server answers with a 404.
    QStringList failing;
    qint64 clipMs = 250;
};

}  // namespace

TEST_F(Caller, ThePackLoadsFiveSecondsAfterTheStart) {
    start();
    // Stops one millisecond short, so that the next single step pins the load to the exact end of
    // the delay.
    clock->advance(VoiceManager::StartDelayMs - 1);
    EXPECT_TRUE(requested().isEmpty());
    clock->advance(1);
    EXPECT_EQ(requested(), QStringList(Base + "en_US.audio"));
    // Gives the reply time to arrive and the voice player time to take the pack.
    clock->advance(100);
    EXPECT_EQ(voice().currentAssetName(), QStringLiteral("en_US"));
    caller->callNumber(42);
    EXPECT_TRUE(caller->isCalling(42));
    EXPECT_TRUE(caller->isCalling());
    EXPECT_FALSE(caller->isCalling(41));
    clock->advance(clipMs);
    EXPECT_FALSE(caller->isCalling(0));
}

TEST_F(Caller, ACallBeforeTheStartLoadsAtOnceAndOnlyOnce) {
    start();
    caller->callNumber(7);  // nothing to say it with yet
    caller->callNumber(8);
    EXPECT_FALSE(caller->isCalling());
    // The first call starts the load and the second finds it under way. Neither number is kept to
    // be spoken later.
    EXPECT_EQ(requested(), QStringList(Base + "en_US.audio"));
    clock->advance(VoiceManager::StartDelayMs);  // the pack is in by then: nothing more to load
    EXPECT_EQ(requested().size(), 1);
    caller->callNumber(9);
    EXPECT_TRUE(caller->isCalling(9));
}

TEST_F(Caller, EachLocaleHasItsVoiceAndAnyOtherSpeaksEnglish) {
    const struct {
        const char* locale;
        const char* pack;
    } cases[] = {{"fr_FR", "en_US"}, {"ru_RU", "ru_RU"}, {"de_DE", "de_DE"}, {"pt_BR", "pt_BR"}, {"ja_JP", "en_US"}};
    for (const auto& c : cases) {
        LSObject::instance().add(LSObject::LOCALE, QString::fromLatin1(c.locale));
        // A new server for each locale keeps requested() down to this round's downloads. The blank
        // reply is enough, since only the requested address is checked.
        http = std::make_shared<FakeHttp>(clock, [](const HttpRequest&) { return HttpReply{}; });
        loader = std::make_shared<AssetItemLoader>(bus, AssetSources{clock, http, nullptr, nullptr},
                                                   EncodedSoundPlayer::assetLoaderHooks());
        Injector::Scope scope(injector);
        injector.mapValue<IAssetItemLoader>(loader);
        auto fresh = injector.make<VoiceManager>();
        fresh->callNumber(1);
        EXPECT_EQ(requested(), QStringList(Base + c.pack + ".audio")) << c.locale;
        // The manager still reports the player's own locale when the voice falls back to English.
        EXPECT_EQ(fresh->locale(), QString::fromLatin1(c.locale));
    }
}

TEST_F(Caller, TheBuiltInAssetPathNamesThePackFile) {
    injector.get<IConfigurationModel>()->setDynamicAssetBasePath(QStringLiteral("assets/"));
    LSObject::instance().add(LSObject::LOCALE, QStringLiteral("fr_FR"));
    start();
    // Capturing starts ahead of the call because the call is what sets off the load and its log
    // line.
    LogCapture log;
    caller->callNumber(1);
    clock->advance(10);  // no asset folder here: the pack cannot be read
    EXPECT_TRUE(log.lines.contains(QStringLiteral("parking url as problematic: assets/en_US.audio")))
        << log.lines.join('\n').toStdString();
    EXPECT_EQ(caller->problematic, QStringList(QStringLiteral("assets/en_US.audio")));
}

TEST_F(Caller, ALocaleChangeLoadsItsVoiceAndAQuickSecondChangeLeavesOneDownload) {
    start();
    // Before the start only the locale is noted; the delayed load then picks up ru_RU.
    switchTo(QStringLiteral("ru_RU"));  // before the start: loads nothing by itself
    EXPECT_TRUE(requested().isEmpty());
    clock->advance(VoiceManager::StartDelayMs + 100);
    EXPECT_EQ(voice().currentAssetName(), QStringLiteral("ru_RU"));

    // The latency keeps the es_ES download unfinished when pt_BR is asked for, so the second
    // change has something to replace.
    http->setLatency(500);
    switchTo(QStringLiteral("es_ES"));
    switchTo(QStringLiteral("pt_BR"));
    EXPECT_EQ(caller->voiceItemLoading->url, Base + "pt_BR.audio");
    clock->advance(2000);
    EXPECT_EQ(voice().currentAssetName(), QStringLiteral("pt_BR"));
    EXPECT_EQ(caller->voiceItemLoading, nullptr);
    // A download given up for a newer one is not a failure, so its address stays usable.
    EXPECT_TRUE(caller->problematic.isEmpty());
    switchTo(QStringLiteral("fr_FR"));  // English: not the pack defined, so it loads
    clock->advance(1000);
    EXPECT_EQ(voice().currentAssetName(), QStringLiteral("en_US"));
    switchTo(QStringLiteral("ja_JP"));  // English again: already there
    // The four are ru_RU, es_ES, pt_BR and en_US; ja_JP also maps to en_US, which is already
    // loaded, and adds none.
    EXPECT_EQ(requested().size(), 4);
}

TEST_F(Caller, AFailedPackIsParkedForTheRunAndTheFormerVoiceSpeaksOn) {
    failing << QStringLiteral("ru_RU.audio");
    start();
    clock->advance(VoiceManager::StartDelayMs + 100);
    LogCapture log;
    switchTo(QStringLiteral("ru_RU"));
    clock->advance(100);
    EXPECT_EQ(caller->problematic, QStringList(Base + "ru_RU.audio"));
    // The player keeps its former pack until another one is accepted, so number 3 can still be
    // spoken after the failure.
    EXPECT_EQ(voice().currentAssetName(), QStringLiteral("en_US"));
    caller->callNumber(3);
    EXPECT_TRUE(caller->isCalling(3));

    switchTo(QStringLiteral("en_US"));
    switchTo(QStringLiteral("ru_RU"));
    caller->callNumber(4);
    clock->advance(100);
    // Neither the second switch nor the call after it asks for the parked address again; both are
    // turned away with the log line below.
    EXPECT_EQ(requested().count(Base + "ru_RU.audio"), 1);
    EXPECT_TRUE(log.lines.contains(QStringLiteral("avoiding problematic url: ") + Base + "ru_RU.audio"));
}

TEST_F(Caller, APackTheVoiceChannelRefusesIsParkedToo) {
    // The download itself succeeds here; it is the content that the voice player cannot use.
    http->setHandler([](const HttpRequest&) { return HttpReply{HttpReply::Error::None, 200, "not a pack", {}}; });
    start();
    caller->callNumber(1);
    clock->advance(100);
    EXPECT_EQ(caller->problematic, QStringList(Base + "en_US.audio"));
    caller->callNumber(2);
    // The second call finds the address parked, so a bad pack is not fetched again with each
    // number.
    EXPECT_EQ(requested().size(), 1);
}

TEST_F(Caller, QueuedCallsAreSpokenOneByOneOnThePollAfterEachEnds) {
    start();
    clock->advance(VoiceManager::StartDelayMs + 100);
    caller->callNumber(1, true);  // nothing sounds: spoken at once
    // The second 3 arrives while the first is still waiting and is not queued again, which is why
    // 5 follows 4 in the timeline.
    for (int number : {2, 3, 4, 3, 5, 6}) caller->callNumber(number, true);
    // The poll runs every 100 ms from the first queued call; each clip is 250 ms.
    const struct {
        qint64 at;
        // 0 stands for silence. Number 1 ends at 250 ms, but the next poll comes at 300, so 2 runs
        // from 300 to 550 and 3 starts at 600: one call every 300 ms.
        int speaking;
    } timeline[] = {{249, 1}, {299, 0}, {300, 2}, {549, 2}, {600, 3}, {900, 4}, {1200, 5}, {1500, 6}, {1749, 6}};
    qint64 now = 0;
    for (const auto& step : timeline) {
        // The timeline holds absolute times, while the clock advances by steps, hence the
        // difference.
        clock->advance(step.at - now);
        now = step.at;
        for (int number = 1; number <= 6; ++number)
            EXPECT_EQ(caller->isCalling(number), number == step.speaking) << "at " << now << " ms, " << number;
    }
    clock->advance(1000);
    EXPECT_FALSE(caller->isCalling());
    EXPECT_EQ(clock->pendingTimers(), 0);  // the poll stops with the queue
}

TEST_F(Caller, ACallWithoutTheQueueSpeaksAtOnceAndTheQueueWaitsForQuiet) {
    start();
    clock->advance(VoiceManager::StartDelayMs + 100);
    caller->callNumber(10);
    caller->callNumber(11, true);
    clock->advance(200);
    caller->callNumber(40);  // at once, over the one sounding
    EXPECT_TRUE(caller->isCalling(40));
    // A direct call does not cut off the one sounding: 10 runs until 250 ms and 40 joins it at
    // 200.
    EXPECT_TRUE(caller->isCalling(10));
    clock->advance(249);  // 40 ends at 450 ms; 11 waits for the poll after it
    EXPECT_FALSE(caller->isCalling(11));
    // Now at 500 ms. The polls at 300 and 400 found 40 still sounding, so this is the first that
    // can start 11.
    clock->advance(51);
    EXPECT_TRUE(caller->isCalling(11));
}

TEST_F(Caller, AMutedVoiceDrainsTheQueueSilently) {
    start();
    clock->advance(VoiceManager::StartDelayMs + 100);
    caller->callNumber(20);
    caller->callNumber(21, true);
    // Muting silences 20 at once, while 21 is still waiting in the queue.
    voice().setMuted(true);
    caller->callNumber(22, true);  // nothing sounds now: played at once, which plays nothing
    clock->advance(1000);
    EXPECT_FALSE(caller->isCalling());
    // Numbers that make no sound still leave the queue; otherwise the poll would keep running for
    // as long as the voice is muted.
    EXPECT_EQ(clock->pendingTimers(), 0);
}

TEST_F(Caller, ABuiltInPackNeedsNoDownload) {
    start();
    // The first two registrations lack a locale or a pack, and must not hinder the complete one
    // that follows.
    caller->registerEmbeddedClass(QString(), numbersPack(QStringLiteral("en_US"), 100));
    caller->registerEmbeddedClass(QStringLiteral("en_US"), std::nullopt);
    caller->registerEmbeddedClass(QStringLiteral("en_US"), numbersPack(QStringLiteral("en_US"), 100));
    // Spoken with no step of the clock: the registered pack is ready even before the start delay
    // has passed.
    caller->callNumber(75);
    EXPECT_TRUE(caller->isCalling(75));
    EXPECT_TRUE(requested().isEmpty());
}

// The round's order tells the number due next: its clip decodes off the game's thread a moment after
// the call before it, never in that call's own frames, and its call then starts at once. Only the
// latest number asked for is prepared, and a muted voice prepares nothing.
TEST_F(Caller, TheNumberDueNextIsDecodedAheadOffTheGamesThread) {
    start();
    clock->advance(VoiceManager::StartDelayMs + 100);
    caller->callNumber(42);
    caller->prepareNumber(7);
    // Replaces 7, which is still waiting for its delay, so only 43 gets decoded.
    caller->prepareNumber(43);
    EXPECT_EQ(voice().decodesPending(), 0) << "nothing more in the call's own frames";
    clock->advance(VoiceManager::PrepareDelayMs - 1);
    EXPECT_EQ(voice().decodesPending(), 0);
    clock->advance(1);
    EXPECT_EQ(voice().decodesPending(), 1) << "the one number due next, on its way";
    // The decode runs on a real thread that the fake clock cannot move along, so the test has to
    // wait for it here.
    awaitDecodes(voice());
    caller->callNumber(43);
    EXPECT_TRUE(caller->isCalling(43));
    EXPECT_EQ(voice().decodesPending(), 0);
    EXPECT_EQ(audio->playingCount(), 1) << "started at once, from the samples made ahead";

    voice().setMuted(true);
    caller->prepareNumber(44);
    // Lets the full delay pass, so a decode that was merely late would show up in the next check.
    clock->advance(VoiceManager::PrepareDelayMs);
    EXPECT_EQ(voice().decodesPending(), 0);
    voice().setMuted(false);
}
