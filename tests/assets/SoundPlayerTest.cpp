/*
 * Checks how the sound channels start, loop, pause, resume and end sounds, on a silent output
 * timed by a fake clock. A rig puts generated tones and a manifest into a library and gives it to
 * a player. The tests then compare the player's own view, isCurrentlyPlaying(), with the voices
 * the audio really holds, playingCount(); the two differ while a sound waits for its samples or
 * has no channel. Decoding in the background takes real time, so those tests call awaitDecodes()
 * before they expect a voice from it.
 */
#include "SoundFixtures.h"
#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundPlayer.h"
#include "assets/sound/SoundPlayerDecorator.h"
#include "assets/sound/SoundSingleton.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// The stop attribute names the event that ends a sound: Whoosh ends when the event Click is
// played. Extra is left out on purpose, to stand for sounds that are held but not listed.
const QByteArray EffectsManifest = R"(<manifest name="SoundEffects">
  <sound id="Click" loop="false" event="Click"/>
  <sound id="Whoosh" loop="false" event="Whoosh" stop="Click"/>
  <sound id="Hum" loop="true" event="Hum"/>
  <sound id="Broken" loop="false" event="Broken"/>
  <sound id="Picture" loop="false" event="Picture"/>
</manifest>)";

// Click is a second long, Whoosh half a second, Hum (listed as looping) 400 ms; Extra is held but
// not listed, Broken does not decode and Picture is no sound at all.
struct Effects : SoundRig {
    // Declared before the player because members are made in order of declaration and the player
    // reads the library in its constructor.
    std::shared_ptr<DefinitionSpace> library = [] {
        auto space = soundLibrary(QStringLiteral("SoundEffects"), EffectsManifest,
                                  {{QStringLiteral("Click"), toneWav(1000)},
                                   {QStringLiteral("Whoosh"), toneWav(500)},
                                   {QStringLiteral("Hum"), toneWav(400)},
                                   {QStringLiteral("Extra"), toneWav(300)},
                                   {QStringLiteral("Broken"), QByteArray("RIFF and nothing more")}});
        // The id is found in the library but yields a plain QObject, so the lookup succeeds and
        // the use as a sound does not.
        space->define(std::make_shared<SymbolDefinition>(QStringLiteral("Picture"), [] { return new QObject; }));
        return space;
    }();
    // The base class is complete by now, so output() can already hand over the rig's audio and
    // HTTP fake.
    SoundPlayer player{QStringLiteral("SoundEffects"), output(), library};
};

}  // namespace

TEST(SoundPlayer, StartingAPlayingIdRestartsTheOneInstance) {
    Effects rig;
    rig.player.play(QStringLiteral("Click"));
    rig.clock->advance(600);
    // Restarted at 600 ms, the one-second tone now ends at 1600 ms instead of 1000 ms.
    rig.player.play(QStringLiteral("Click"));
    // A second voice for the same id would make this 2.
    EXPECT_EQ(rig.audio->playingCount(), 1);
    rig.clock->advance(600);  // past where the first start would have ended
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("Click")));
    // The clock reaches 1600 ms, the exact end of the restarted tone.
    rig.clock->advance(400);
    EXPECT_FALSE(rig.player.isCurrentlyPlaying(QStringLiteral("Click")));
    EXPECT_EQ(rig.audio->playingCount(), 0);
}

TEST(SoundPlayer, AManifestLoopRepeatsAndAOneShotIsForgottenAtItsEnd) {
    Effects rig;
    rig.player.play(QStringLiteral("Hum"));
    rig.player.play(QStringLiteral("Whoosh"));
    // Two seconds are five rounds of the 400 ms Hum and four times the length of Whoosh, so only
    // the loop is left.
    rig.clock->advance(2000);
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("Hum")));
    EXPECT_FALSE(rig.player.isCurrentlyPlaying(QStringLiteral("Whoosh")));
    // Without an id the question is whether anything at all is playing on the channel.
    EXPECT_TRUE(rig.player.isCurrentlyPlaying());
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QString("")));
    EXPECT_EQ(rig.audio->playingCount(), 1);
    rig.player.stop(QStringLiteral("Hum"));
    EXPECT_FALSE(rig.player.isCurrentlyPlaying());
}

TEST(SoundPlayer, LoopStopsOthersOnlyForASoundNeverStartedBefore) {
    Effects rig;
    rig.player.play(QStringLiteral("Click"));
    // Unlike loop(), play() leaves the other sounds alone, so two are running now.
    rig.player.play(QStringLiteral("Whoosh"));
    rig.player.loop(QStringLiteral("Click"));  // made before: restarts, the others play on
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("Whoosh")));
    // The name is recorded even when loop() merely restarts a sound made before.
    EXPECT_EQ(rig.player.lastSoundName(), QStringLiteral("Click"));
    rig.player.loop(QStringLiteral("Extra"));  // new: everything else stops first
    EXPECT_FALSE(rig.player.isCurrentlyPlaying(QStringLiteral("Click")));
    EXPECT_FALSE(rig.player.isCurrentlyPlaying(QStringLiteral("Whoosh")));
    EXPECT_EQ(rig.player.lastSoundName(), QStringLiteral("Extra"));
    // Extra lasts 300 ms, so after a second it would be over if it had played once.
    rig.clock->advance(1000);  // looped by the player although the manifest does not list it
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("Extra")));
    EXPECT_EQ(rig.audio->playingCount(), 1);
}

TEST(SoundPlayer, AHeldSoundTheManifestDoesNotListPlaysOnce) {
    Effects rig;
    rig.player.play(QStringLiteral("Extra"));
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("Extra")));
    // The clock moves by exactly the length of the tone: a sound is over at its last millisecond,
    // not one tick later.
    rig.clock->advance(300);
    EXPECT_FALSE(rig.player.isCurrentlyPlaying());
}

TEST(SoundPlayer, MutedPlaysNothingLoopOnlyRecordsAndUnmutingResumesPausedSounds) {
    Effects rig;
    rig.player.setMuted(true);
    // A play while muted is dropped for good and is not made up for later.
    rig.player.play(QStringLiteral("Click"));
    rig.player.loop(QStringLiteral("Hum"));
    EXPECT_FALSE(rig.player.isCurrentlyPlaying());
    // The name is kept although nothing sounds, so that the caller can tell which track to start
    // after unmuting.
    EXPECT_EQ(rig.player.lastSoundName(), QStringLiteral("Hum"));
    EXPECT_EQ(rig.audio->playingCount(), 0);

    rig.player.setMuted(false);
    EXPECT_FALSE(rig.player.isCurrentlyPlaying());  // nothing was paused; the caller loops the music again
    // The recorded name is all that is needed to bring the music back.
    rig.player.loop(rig.player.lastSoundName());
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("Hum")));
}

TEST(SoundPlayer, PauseKeepsThePlaceResumeSkipsAPlaceOfZero) {
    Effects rig;
    rig.player.play(QStringLiteral("Click"));
    rig.clock->advance(400);
    // Keeps 400 ms as the place of Click, which leaves 600 ms to play.
    rig.player.pause(QStringLiteral("Click"));
    rig.player.play(QStringLiteral("Extra"));
    rig.player.pause(QStringLiteral("Extra"));  // paused at once: its place is 0
    EXPECT_FALSE(rig.player.isCurrentlyPlaying());
    // Time spent paused does not count towards the sound's length.
    rig.clock->advance(5000);

    // Click goes on from 400 ms. Extra has a place of 0, which resume() treats as nothing to go on
    // with.
    rig.player.resume();
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("Click")));
    EXPECT_FALSE(rig.player.isCurrentlyPlaying(QStringLiteral("Extra")));
    // The place is now 400 + 599 = 999 ms, and the next millisecond ends the tone.
    rig.clock->advance(599);
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("Click")));
    rig.clock->advance(1);
    EXPECT_FALSE(rig.player.isCurrentlyPlaying(QStringLiteral("Click")));
}

TEST(SoundPlayer, StopAllKeepsThePlacesOfLoopsAndUnlistedSoundsOnly) {
    Effects rig;
    for (const char* id : {"Click", "Hum", "Extra"}) rig.player.play(QString::fromLatin1(id));
    // Long enough to give each sound a place other than zero, which resume() would skip, and short
    // enough that none has reached its end.
    rig.clock->advance(200);
    for (const char* id : {"Click", "Hum", "Extra"}) rig.player.pause(QString::fromLatin1(id));
    // Started again, so that stopAll() meets three playing sounds that were paused before.
    for (const char* id : {"Click", "Hum", "Extra"}) rig.player.play(QString::fromLatin1(id));
    // Click is a listed one-shot and loses its place. Hum is a loop and Extra is not in the
    // manifest, so both are halted with their places kept and come back on resume().
    rig.player.stopAll();
    EXPECT_FALSE(rig.player.isCurrentlyPlaying());
    rig.player.resume();
    EXPECT_FALSE(rig.player.isCurrentlyPlaying(QStringLiteral("Click")));
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("Hum")));
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("Extra")));
}

TEST(SoundPlayer, VolumeIsCappedAppliesToPlayingSoundsAndZeroStillPlays) {
    Effects rig;
    LogCapture log;
    rig.player.setVolumePercent(100);  // the stored value: nothing happens
    EXPECT_TRUE(log.lines.isEmpty());
    // The cap is 1000, and the log shows the capped value and not the one passed in.
    rig.player.setVolumePercent(1500);
    EXPECT_EQ(rig.player.volumePercent(), 1000u);
    rig.player.play(QStringLiteral("Click"));
    // Zero is a volume and not a stop: the silent sound keeps its time and ends after its full
    // second.
    rig.player.setVolumePercent(0);
    // Exactly two lines, so setting the stored value again wrote nothing.
    EXPECT_EQ(log.lines, QStringList({"set volume SoundEffects 1000%", "set volume SoundEffects 0%"}));
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("Click")));
    rig.clock->advance(1000);
    EXPECT_FALSE(rig.player.isCurrentlyPlaying(QStringLiteral("Click")));
}

TEST(SoundPlayer, EveryPlaybackErrorIsSwallowed) {
    Effects rig;
    LogCapture log;
    // Four ways to fail: no id, an id the library does not hold, bytes that do not decode, and a
    // definition that is no sound. Each goes through every command below, and an exception from
    // one of them would fail the test.
    for (const QString& id :
         {QString(), QStringLiteral("Missing"), QStringLiteral("Broken"), QStringLiteral("Picture")}) {
        rig.player.play(id);
        rig.player.loop(id, false);
        rig.player.pause(id);
        rig.player.stop(id);
        rig.player.halt(id);
        // The return value alone is left open here. What must not happen is a report of success
        // together with a playing sound.
        EXPECT_FALSE(rig.player.playExisting(id, false) && rig.player.isCurrentlyPlaying(id)) << id.toStdString();
        EXPECT_FALSE(rig.player.isCurrentlyPlaying(id)) << id.toStdString();
    }
    // The failed ids must have left nothing behind that resuming or stopping the whole channel
    // would trip over.
    rig.player.resume();
    rig.player.stopAll();
    rig.clock->advance(1000);
    EXPECT_EQ(rig.audio->playingCount(), 0);
    // Swallowed means unlogged too: a failed sound leaves no line.
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join('\n').toStdString();
}

TEST(SoundPlayer, ALibraryWithoutItsManifestIsRefusedAndTheFormerStays) {
    Effects rig;
    auto bare = std::make_shared<DefinitionSpace>();
    // The library holds a usable sound, so the missing manifest is the one reason left to refuse
    // it.
    bare->define(soundAssets::sound(QStringLiteral("Other"), toneWav(100)));
    // Caught by hand because the text of the message is checked and not just that something is
    // thrown.
    try {
        rig.player.setDomain(bare);
        // Reached only if setDomain() returned without throwing.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "No manifest found.");
    }
    // A null library is ignored without an error. That Click still plays shows that neither call
    // replaced the first library.
    rig.player.setDomain(nullptr);
    rig.player.play(QStringLiteral("Click"));
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("Click")));
}

TEST(SoundPlayer, WithoutAManifestPlayDoesNothingAndLoopStillWorks) {
    SoundRig rig;
    SoundPlayer player(QStringLiteral("Music"), rig.output());
    player.loop(QStringLiteral("Track"));  // no library: not even recorded
    EXPECT_EQ(player.lastSoundName(), QString());
    auto library = std::make_shared<DefinitionSpace>();
    // The name is defined, so the library is accepted, but the object behind it is no manifest and
    // the player goes on without one.
    library->define(std::make_shared<SymbolDefinition>(QStringLiteral("MusicManifest"), [] { return new QObject; }));
    library->define(soundAssets::sound(QStringLiteral("Track"), toneWav(200)));
    player.setDomain(library);
    // play() needs a manifest and does nothing here, even though the library holds the sound.
    player.play(QStringLiteral("Track"));
    EXPECT_FALSE(player.isCurrentlyPlaying());
    // loop() goes to the library directly and does not need the manifest.
    player.loop(QStringLiteral("Track"));
    EXPECT_TRUE(player.isCurrentlyPlaying(QStringLiteral("Track")));
}

TEST(SoundPlayer, AStartWithoutAChannelCountsUntilHalted) {
    SoundRig rig;
    // The empty output has neither audio nor HTTP, so each start finds no channel to play on.
    SoundPlayer player(
        QStringLiteral("SoundEffects"), SoundOutput{},
        soundLibrary(QStringLiteral("SoundEffects"), EffectsManifest, {{QStringLiteral("Click"), toneWav(100)}}));
    LogCapture log;
    player.play(QStringLiteral("Click"));
    player.setVolumePercent(50);
    // Pausing needs a channel. The error is logged and the sound no longer counts as playing.
    player.pause(QStringLiteral("Click"));
    EXPECT_FALSE(player.isCurrentlyPlaying());
    // The first failure does not bar the id: it starts again, still without a channel, and counts
    // as playing once more.
    player.play(QStringLiteral("Click"));
    EXPECT_TRUE(player.isCurrentlyPlaying(QStringLiteral("Click")));
    // Reaches the same error as the pause did, yet still clears the sound.
    player.stopAll();
    EXPECT_FALSE(player.isCurrentlyPlaying());
    // In order these come from the first play, the volume, the pause, the second play and
    // stopAll(). Setting the volume met a sound without a channel and raised no error of its own.
    EXPECT_EQ(log.lines, QStringList({"no channel", "set volume SoundEffects 50%", "sound error: Click", "no channel",
                                      "sound error: Click"}));
}

TEST(SoundPlayer, PlayEventStartsByEventThenStopsByStopEvent) {
    Effects rig;
    rig.player.play(QStringLiteral("Whoosh"));
    // Finds Click by its event and starts it, then ends Whoosh, whose stop attribute names that
    // event.
    rig.player.playEvent(QStringLiteral("Click"));
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("Click")));
    EXPECT_FALSE(rig.player.isCurrentlyPlaying(QStringLiteral("Whoosh")));
    rig.player.playEvent(QStringLiteral("Hum"));
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("Hum")));
}

TEST(SoundPlayer, AStreamPlaysOnceLoadedAndAHaltedLoadIsDropped) {
    Effects rig;
    // Each address gets the same 500 ms tone, so the cases below differ in their timing and in the
    // address alone.
    rig.http->setHandler([](const HttpRequest&) { return HttpReply{HttpReply::Error::None, 200, toneWav(500), {}}; });
    rig.player.stream(QStringLiteral("Radio"), QStringLiteral("https://example.test/radio.wav"), false);
    // A stream counts as playing from the moment it is asked for, while the audio has no voice
    // until the reply is in.
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("Radio")));
    EXPECT_EQ(rig.audio->playingCount(), 0);
    // Enough for the faked reply to arrive, and far less than the 500 ms the tone lasts.
    rig.clock->advance(20);
    EXPECT_EQ(rig.audio->playingCount(), 1);
    rig.player.stopAll();  // not in the manifest: halted, its place kept
    EXPECT_FALSE(rig.player.isCurrentlyPlaying());

    rig.player.stream(QStringLiteral("Late"), QStringLiteral("https://example.test/late.wav"), false);
    // Halted while the request is under way. The reply still comes in during the next 100 ms, but
    // must not start anything.
    rig.player.halt(QStringLiteral("Late"));
    rig.clock->advance(100);
    EXPECT_EQ(rig.audio->playingCount(), 0);
    EXPECT_FALSE(rig.player.isCurrentlyPlaying(QStringLiteral("Late")));

    // A file address is refused before anything is asked for. The two requests counted below are
    // Radio and Late.
    rig.player.stream(QStringLiteral("Local"), QStringLiteral("file:///etc/passwd"), false);
    EXPECT_FALSE(rig.player.isCurrentlyPlaying(QStringLiteral("Local")));
    EXPECT_EQ(rig.http->requests().size(), 2u);
}

TEST(SoundPlayerDecorator, ForwardsPlaysOnlyOnceOpenedAndSharesTheEffectsChannel) {
    Effects rig;
    // The rig owns the player, so the shared pointer gets a deleter that does nothing; the usual
    // one would delete a member of the rig.
    auto effects = std::shared_ptr<ISoundPlayer>(&rig.player, [](ISoundPlayer*) {});
    SoundPlayerDecorator currency(effects);
    // It starts out muted, and the plays that follow are dropped before they reach the effects
    // channel.
    EXPECT_TRUE(currency.muted());
    currency.play(QStringLiteral("Click"));
    currency.loop(QStringLiteral("Whoosh"));
    EXPECT_FALSE(rig.player.isCurrentlyPlaying());

    currency.setMuted(false);
    rig.player.play(QStringLiteral("Click"));
    rig.clock->advance(600);
    currency.play(QStringLiteral("Click"));  // restarts the effect already playing
    // Both go to the one player, so the same id makes one voice and not two.
    EXPECT_EQ(rig.audio->playingCount(), 1);
    // 1200 ms after the first start. Click would be over if the second play had not restarted it
    // at 600 ms.
    rig.clock->advance(600);
    EXPECT_TRUE(currency.isCurrentlyPlaying(QStringLiteral("Click")));
    // The volume is passed on and so changes for the effects as well, not just for this decorator.
    currency.setVolumePercent(40);
    EXPECT_EQ(rig.player.volumePercent(), 40u);

    // Not passed on either: Click is still playing below, so this call cannot cut off the effects
    // of others.
    currency.stopAll();
    currency.setMuted(true);  // its own flag only: nothing stops
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("Click")));
    EXPECT_FALSE(rig.player.muted());
    // While muted it answers for itself, although the shared player holds Click and is playing it.
    EXPECT_FALSE(currency.playExisting(QStringLiteral("Click"), false));
    EXPECT_EQ(currency.lastSoundName(), QString());
}

TEST(SoundSingleton, HoldsTheFourChannelsAndRenamesTheMusicTracks) {
    SoundRig rig;
    // Makes a new holder on this rig's audio, so the checks do not depend on what an earlier test
    // left behind.
    SoundSingleton::useOutput(rig.output());
    auto& sound = SoundSingleton::instance();
    EXPECT_EQ(&sound, &SoundSingleton::instance());
    EXPECT_EQ(std::dynamic_pointer_cast<SoundPlayer>(sound.musicPlayer)->name(), QStringLiteral("Music"));
    EXPECT_EQ(std::dynamic_pointer_cast<SoundPlayer>(sound.effectPlayer)->name(), QStringLiteral("SoundEffects"));
    EXPECT_EQ(sound.voicePlayer->name(), QStringLiteral("Voice"));
    // The currency channel wraps the very same effects player and not a second one of that name.
    EXPECT_EQ(std::dynamic_pointer_cast<SoundPlayerDecorator>(sound.currencyPlayer)->playerInstance(),
              sound.effectPlayer);
    EXPECT_TRUE(sound.currencyPlayer->muted());

    // The ids here are the names before renaming, while the library below holds its sounds under
    // the new ones. The index makes the link: 3 gives City3Music and 1_4 gives City1_4Music.
    const QByteArray manifest = R"(<manifest name="Music">
      <sound id="Bingo_Rio_2" index="3" loop="true" event="Bingo_Rio_2"/>
      <sound id="Bingo_MonteCarlo" index="1_4" loop="true" event="Bingo_MonteCarlo"/>
    </manifest>)";
    auto library =
        soundLibrary(QStringLiteral("Music"), manifest,
                     {{QStringLiteral("City3Music"), toneWav(300)}, {QStringLiteral("City1_4Music"), toneWav(300)}});
    sound.musicPlayer->setDomain(library);
    // Renaming must bear being repeated, because the library hands out the same manifest each time
    // it is set.
    sound.musicPlayer->setDomain(library);  // read again: the shared document stays the same
    const auto& entries = std::dynamic_pointer_cast<SoundPlayer>(sound.musicPlayer)->manifest()->sounds();
    EXPECT_EQ(entries[1].id(), QStringLiteral("City1_4Music"));
    // The event is renamed along with the id and from the same index, ending in Event where the id
    // ends in Music.
    EXPECT_EQ(entries[1].attribute(QStringLiteral("event")), QStringLiteral("City1_4Event"));

    sound.musicPlayer->play(QStringLiteral("Bingo_Rio_2"));  // the library holds the renamed tracks only
    EXPECT_FALSE(sound.musicPlayer->isCurrentlyPlaying());
    // Found by its new event name, which leads to the new id and so to a sound the library holds.
    sound.musicPlayer->playEvent(QStringLiteral("City3Event"));
    rig.clock->advance(1000);
    EXPECT_TRUE(sound.musicPlayer->isCurrentlyPlaying(QStringLiteral("City3Music")));

    SoundRig other;
    SoundSingleton::useOutput(other.output());
    // Fetched anew and not through the reference above, which belongs to the holder just replaced.
    EXPECT_FALSE(SoundSingleton::instance().musicPlayer->isCurrentlyPlaying());
    EXPECT_EQ(rig.audio->playingCount(), 0);  // the old holder's sounds went with it
    // Takes the output out of the shared holder before the two rigs end.
    SoundSingleton::useOutput({});
}

TEST(SoundConst, CuesResolveToOneShotEffectsAndACueWithoutASoundPlaysNothing) {
    const QByteArray manifest = R"(<manifest name="SoundEffects">
      <sound id="Button_Click_3" loop="false" event="Button_Click_3"/>
      <sound id="Open_Vaults_1" loop="false" event="Open_Vaults_1"/>
    </manifest>)";
    SoundRig rig;
    // The sounds are stored under the constants themselves, so a cue is found when its constant
    // leads to the right id.
    SoundPlayer effects(
        QStringLiteral("SoundEffects"), rig.output(),
        soundLibrary(QStringLiteral("SoundEffects"), manifest,
                     {{SoundConst::DEFAULT_CLICK, toneWav(500)}, {SoundConst::OPEN_CHEST, toneWav(500)}}));
    EXPECT_TRUE(SoundConst::FENN_POP_BUBBLECHEST.isNull());
    // A cue without a sound is a null string, and playing it is allowed and does nothing.
    effects.play(SoundConst::FENN_POP_BUBBLECHEST);
    EXPECT_FALSE(effects.isCurrentlyPlaying());

    effects.play(SoundConst::DEFAULT_CLICK);
    rig.clock->advance(300);
    effects.play(SoundConst::CLOSE_POPUP_CLICK);  // the same sound: one instance, restarted
    EXPECT_EQ(rig.audio->playingCount(), 1);
    // 499 ms after the restart at 300 ms. Without the restart the 500 ms tone would have ended 299
    // ms ago.
    rig.clock->advance(499);
    EXPECT_TRUE(effects.isCurrentlyPlaying(SoundConst::DEFAULT_CLICK));
    rig.clock->advance(1);
    EXPECT_FALSE(effects.isCurrentlyPlaying());
    // Two levels share one cue, so starting the second while the first plays restarts it.
    EXPECT_EQ(SoundConst::POWER_UP_CHARGED_LEVEL1, SoundConst::POWER_UP_CHARGED_LEVEL2);
}

TEST(SoundLibraryFolder, AFolderWithItsManifestBecomesALibrary) {
    QTemporaryDir dir;
    // A failed ASSERT in here leaves the lambda alone. The file is then missing and the checks
    // that follow report it.
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    auto space = std::make_shared<DefinitionSpace>();
    QString error;
    // The folder is still empty, and the message has to name the manifest as what is missing.
    EXPECT_FALSE(soundAssets::defineFolder(*space, QStringLiteral("SoundEffects"), dir.path(), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("no readable manifest"))) << error.toStdString();

    // Broken off in the middle of a tag, so the file can be read but is not well-formed XML.
    write(QStringLiteral("SoundEffectsManifest.xml"), "<manifest name='SoundEffects'><sound id='Click'");
    EXPECT_FALSE(soundAssets::defineFolder(*space, QStringLiteral("SoundEffects"), dir.path(), &error));
    // A refused folder must leave nothing behind in the space, or the next attempt would meet a
    // half-made library.
    EXPECT_FALSE(space->find(QStringLiteral("SoundEffectsManifest")));

    // Replaces the broken manifest, and the same folder is now accepted.
    write(QStringLiteral("SoundEffectsManifest.xml"), EffectsManifest);
    write(QStringLiteral("Click.ogg"), toneWav(250));  // decoded by content, whatever the ending
    write(QStringLiteral("Hum.wav"), toneWav(100));
    write(QStringLiteral("notes.txt"), "not a sound");
    ASSERT_TRUE(soundAssets::defineFolder(*space, QStringLiteral("SoundEffects"), dir.path(), &error));
    // A text file in the folder is passed over and does not make the folder fail.
    EXPECT_FALSE(space->find(QStringLiteral("notes")));
    // Defining the same library a second time in one space is refused.
    EXPECT_FALSE(soundAssets::defineFolder(*space, QStringLiteral("SoundEffects"), dir.path(), &error));
    // The library holds no bytes: a sound is read from its file when first played.
    write(QStringLiteral("Click.ogg"), toneWav(400));

    SoundRig rig;
    SoundPlayer player(QStringLiteral("SoundEffects"), rig.output(), space);
    player.play(QStringLiteral("Click"));
    player.play(QStringLiteral("Hum"));
    // The length of the first Click file. That it still plays shows that the 400 ms file written
    // after the library was made is the one in use.
    rig.clock->advance(250);
    EXPECT_TRUE(player.isCurrentlyPlaying(QStringLiteral("Click")));
    // Now at 400 ms, the end of the later file. Hum lasts 100 ms and has gone round four times.
    rig.clock->advance(150);
    EXPECT_FALSE(player.isCurrentlyPlaying(QStringLiteral("Click")));
    EXPECT_TRUE(player.isCurrentlyPlaying(QStringLiteral("Hum")));  // the manifest loops it
}

TEST(SoundPlayer, PlaysTheSoundsOfADataPackage) {
    DataPackage package;
    package.name = QStringLiteral("SoundAssets");
    package.entries.append({QStringLiteral("Click"), DataPackage::Kind::Sound, QStringLiteral("wav"), toneWav(200)});
    // Written out and read back, so the sound has passed through the package format before it is
    // played.
    auto read = DataPackage::parse(package.serialize());
    ASSERT_TRUE(read);
    auto space = std::make_shared<DefinitionSpace>();
    read->define(*space);
    // The package carries the sound alone. The manifest is added by hand, since a library without
    // one is refused.
    soundAssets::defineManifest(*space, QStringLiteral("SoundEffects"), SoundManifest::parse(EffectsManifest));
    SoundRig rig;
    SoundPlayer player(QStringLiteral("SoundEffects"), rig.output(), space);
    player.play(QStringLiteral("Click"));
    EXPECT_TRUE(player.isCurrentlyPlaying(QStringLiteral("Click")));
    rig.clock->advance(200);
    EXPECT_FALSE(player.isCurrentlyPlaying());
}

namespace {

// Three long sounds, more than the player keeps decoded while idle; the player shows which are.
struct LongSounds : SoundRig {
    // A subclass, because the sound bank and the kept length are not open to the tests.
    struct Player : SoundPlayer {
        using SoundPlayer::SoundPlayer;
        static constexpr qint64 Kept = IdleDecodedMs;
        // False both for an id that was never made and for one that gave up its samples. In the
        // second case the entry stays in the bank, which is how the player still knows the sound.
        bool decoded(const QString& id) const {
            auto kept = soundBank_.find(id);
            return kept != soundBank_.end() && kept->second->sound.valid();
        }
    };
    // Must lie above half of the kept length and not above the whole of it, so that one idle sound
    // fits and two do not. The asserts in the first test below hold this.
    static constexpr qint64 Length = 16'000;
    std::shared_ptr<DefinitionSpace> library = soundLibrary(QStringLiteral("SoundEffects"), EffectsManifest,
                                                            {{QStringLiteral("Click"), toneWav(Length)},
                                                             {QStringLiteral("Whoosh"), toneWav(Length)},
                                                             {QStringLiteral("Extra"), toneWav(Length)}});
    Player player{QStringLiteral("SoundEffects"), output(), library};

    void playThrough(const char* id) {
        player.play(QString::fromLatin1(id));
        // The extra 10 ms bring the clock past the end, so the sound is idle when the next one
        // starts.
        clock->advance(Length + 10);
    }
};

}  // namespace

TEST(SoundPlayer, IdleSoundsBeyondTheKeptLengthDecodeAgainWhenNextPlayed) {
    // Two of them idle are more than is kept, one is not.
    static_assert(2 * LongSounds::Length > LongSounds::Player::Kept);
    static_assert(LongSounds::Length <= LongSounds::Player::Kept);
    LongSounds rig;
    for (const char* id : {"Click", "Whoosh", "Extra"}) rig.playThrough(id);
    // With Whoosh playing, Extra is the only idle sound with samples, and its 16 s fit within the
    // kept length.
    rig.player.play(QStringLiteral("Whoosh"));  // the one started last, and playing, is never let go
    EXPECT_FALSE(rig.player.decoded(QStringLiteral("Click")));
    EXPECT_TRUE(rig.player.decoded(QStringLiteral("Whoosh")));
    EXPECT_TRUE(rig.player.decoded(QStringLiteral("Extra")));

    // Played again it is the same sound, whole, and a sound made before: loop() lets the others play on.
    rig.player.loop(QStringLiteral("Click"), true);
    // Click kept its entry when it gave up its samples. Taken for a new sound, it would have
    // stopped Whoosh here.
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("Whoosh")));
    EXPECT_TRUE(rig.player.decoded(QStringLiteral("Click")));
    rig.player.stop(QStringLiteral("Whoosh"));
    rig.clock->advance(LongSounds::Length - 100);
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("Click")));
}

// A sound that gave up its samples while idle is made ahead again when asked for (a number called in
// an earlier round, due again), and counts within the kept length: the idle one started longest ago
// gives up its samples instead.
TEST(SoundPlayer, ASoundThatGaveUpItsSamplesIsMadeAheadAgainWithinTheKeptLength) {
    LongSounds rig;
    for (const char* id : {"Click", "Whoosh", "Extra"}) rig.playThrough(id);
    ASSERT_FALSE(rig.player.decoded(QStringLiteral("Click")));
    ASSERT_TRUE(rig.player.decoded(QStringLiteral("Extra")));
    rig.player.prepare(QStringLiteral("Click"));
    // Click has an entry but no samples, so preparing it starts a decode as if it were new.
    EXPECT_EQ(rig.player.decodesPending(), 1);
    awaitDecodes(rig.player);
    EXPECT_TRUE(rig.player.decoded(QStringLiteral("Click")));
    EXPECT_FALSE(rig.player.decoded(QStringLiteral("Extra"))) << "two idle are more than is kept";
    // The samples are still held, so asking again starts no second decode.
    rig.player.prepare(QStringLiteral("Click"));
    EXPECT_EQ(rig.player.decodesPending(), 0) << "made once";
    rig.player.play(QStringLiteral("Click"));
    EXPECT_EQ(rig.audio->playingCount(), 1) << "started at once, from the samples made ahead";
}

TEST(SoundPlayer, APausedSoundThatGaveUpItsSamplesResumesWhereItWas) {
    LongSounds rig;
    rig.player.play(QStringLiteral("Click"));
    rig.clock->advance(5000);
    rig.player.pause(QStringLiteral("Click"));
    // Together the two long sounds exceed the kept length, so the paused Click gives up its
    // samples but must keep its place of 5 s.
    rig.playThrough("Whoosh");
    rig.playThrough("Extra");
    ASSERT_FALSE(rig.player.decoded(QStringLiteral("Click")));
    rig.player.resume();
    // 16000 - 5000 - 200 = 10800 ms, which puts Click at 15800 ms, shortly before its end.
    rig.clock->advance(LongSounds::Length - 5000 - 200);
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("Click")));
    // Takes it to 16200 ms, past the end. Had it started over, it would be at 11200 ms and still
    // playing.
    rig.clock->advance(400);
    EXPECT_FALSE(rig.player.isCurrentlyPlaying(QStringLiteral("Click")));
}

namespace {

const QByteArray MusicManifest = R"(<manifest name="Music">
  <sound id="City1Music" index="1" loop="true" event="City1Event"/>
  <sound id="City2Music" index="2" loop="true" event="City2Event"/>
  <sound id="Broken" index="3" loop="true" event="Broken"/>
</manifest>)";

// A channel whose tracks decode in the background, as the music's do: City1Music lasts 3 s,
// City2Music 2 s, and Broken does not decode.
struct BackgroundMusic : SoundRig {
    SoundPlayer player{QStringLiteral("Music"), output(),
                       soundLibrary(QStringLiteral("Music"), MusicManifest,
                                    {{QStringLiteral("City1Music"), toneWav(3000)},
                                     {QStringLiteral("City2Music"), toneWav(2000)},
                                     {QStringLiteral("Broken"), QByteArray("RIFF and nothing more")}})};
    // Switched on before any sound is asked for, so that even the first track decodes off the
    // caller's thread.
    BackgroundMusic() { player.setDecodeInBackground(true); }
};

}  // namespace

TEST(SoundPlayerInBackground, ALoopDecodesOffTheCallersThreadAndStartsOnceItIsIn) {
    BackgroundMusic rig;
    rig.player.loop(QStringLiteral("City1Music"));
    // Asked for, it counts as playing at once; nothing was decoded on the caller's thread.
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("City1Music")));
    EXPECT_EQ(rig.player.lastSoundName(), QStringLiteral("City1Music"));
    // A finished decode is handed back through the event loop, which does not run before
    // awaitDecodes(). No voice and one pending decode are therefore certain here, however fast the
    // decoding is.
    EXPECT_EQ(rig.audio->playingCount(), 0);
    EXPECT_EQ(rig.player.decodesPending(), 1);
    rig.clock->advance(5000);  // the wait costs the track nothing: it starts from its beginning once in
    awaitDecodes(rig.player);
    EXPECT_EQ(rig.audio->playingCount(), 1);
    // One millisecond before the end of the first round of 3 s.
    rig.clock->advance(2999);
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("City1Music")));
    // Passes the ends of the first two rounds, at 3 s and 6 s, and the track must have come round
    // at both.
    rig.clock->advance(6000);  // it loops, started again from its kept samples
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("City1Music")));
    EXPECT_EQ(rig.audio->playingCount(), 1);
    // Coming round does not decode again.
    EXPECT_EQ(rig.player.decodesPending(), 0);
}

// Whatever ends a sound ends it while it waits for its samples too, and only what is still asked
// for starts once they are in.
TEST(SoundPlayerInBackground, ASoundEndedWhileItDecodesNeverStarts) {
    // Each ending has a label that shows in a failure, since all of them run through the same
    // checks.
    const std::vector<std::pair<const char*, std::function<void(SoundPlayer&)>>> endings = {
        {"stopped", [](SoundPlayer& p) { p.stop(QStringLiteral("City1Music")); }},
        {"paused", [](SoundPlayer& p) { p.pause(QStringLiteral("City1Music")); }},
        {"muted (the game went to the background)", [](SoundPlayer& p) { p.setMuted(true); }},
        {"all stopped (the player logged out)", [](SoundPlayer& p) { p.stopAll(); }},
    };
    for (const auto& [what, end] : endings) {
        BackgroundMusic rig;
        rig.player.loop(QStringLiteral("City1Music"));
        // Applied while the decode is still under way and before the audio has a voice to stop.
        end(rig.player);
        EXPECT_FALSE(rig.player.isCurrentlyPlaying()) << what;
        // Ending the sound does not call off its decode. The samples still come in and are kept,
        // but must not start it.
        awaitDecodes(rig.player);
        // Gives a start that was wrongly put off some time to show itself.
        rig.clock->advance(100);
        EXPECT_FALSE(rig.player.isCurrentlyPlaying()) << what;
        EXPECT_EQ(rig.audio->playingCount(), 0) << what;
        // Asked for again, the decoded track starts at once.
        rig.player.setMuted(false);
        // Unmuting first matters for the muted case, where a loop would merely be recorded. A
        // voice without another wait shows that the kept samples were used.
        rig.player.loop(QStringLiteral("City1Music"));
        EXPECT_EQ(rig.audio->playingCount(), 1) << what;
    }
}

TEST(SoundPlayerInBackground, ACityChangedBeforeItsTrackIsInPlaysOnlyTheNewCity) {
    BackgroundMusic rig;
    rig.player.loop(QStringLiteral("City1Music"));
    // A track not made before stops the others first, and this includes one that is still waiting
    // for its samples.
    rig.player.loop(QStringLiteral("City2Music"));
    EXPECT_FALSE(rig.player.isCurrentlyPlaying(QStringLiteral("City1Music")));
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("City2Music")));
    // Waits for both tracks, as the first city's decode runs on although nobody wants it now.
    awaitDecodes(rig.player);
    EXPECT_EQ(rig.audio->playingCount(), 1);
    EXPECT_FALSE(rig.player.isCurrentlyPlaying(QStringLiteral("City1Music")));
    // Back to the first city, as the city music does it: its track was decoded meanwhile and
    // starts at once.
    rig.player.stopAll();
    // City1Music was made before, so looping it does not stop the others. Without stopAll()
    // City2Music would play on beneath it.
    rig.player.loop(QStringLiteral("City1Music"));
    EXPECT_EQ(rig.player.decodesPending(), 0);
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("City1Music")));
    EXPECT_EQ(rig.audio->playingCount(), 1);
}

TEST(SoundPlayerInBackground, ATrackThatDoesNotDecodeEndsQuietlyOnceTried) {
    BackgroundMusic rig;
    LogCapture log;
    rig.player.loop(QStringLiteral("Broken"));
    // Nobody knows yet that the bytes are bad, so it counts as playing like any other waiting
    // track.
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("Broken")));
    awaitDecodes(rig.player);
    // The failed decode takes the waiting sound off the list, or the channel would seem busy from
    // then on.
    EXPECT_FALSE(rig.player.isCurrentlyPlaying());
    EXPECT_EQ(rig.audio->playingCount(), 0);
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join('\n').toStdString();
}

// A sound made ahead (the big win's payout, as its machine comes up) decodes off the caller's thread
// even on a channel that decodes its plays in place, and its play starts at once from what was kept.
TEST(SoundPlayerInBackground, ASoundMadeAheadDecodesAwayAndPlaysAtOnce) {
    Effects rig;
    // This rig leaves background decoding off, so the pending decode comes from prepare() itself.
    rig.player.prepare(QStringLiteral("Click"));
    EXPECT_EQ(rig.player.decodesPending(), 1);
    // Making a sound ahead is not asking for it: it does not count as playing.
    EXPECT_FALSE(rig.player.isCurrentlyPlaying());
    awaitDecodes(rig.player);
    rig.player.prepare(QStringLiteral("Click"));
    EXPECT_EQ(rig.player.decodesPending(), 0) << "made once";
    EXPECT_EQ(rig.audio->playingCount(), 0) << "made ahead, not played";
    rig.player.play(QStringLiteral("Click"));
    // One voice straight after the call and without a wait, so the play did not have to queue for
    // a decode.
    EXPECT_EQ(rig.audio->playingCount(), 1);
    // One millisecond past the length of Click.
    rig.clock->advance(1001);
    EXPECT_FALSE(rig.player.isCurrentlyPlaying(QStringLiteral("Click"))) << "played once, as made";

    // Played before its samples are in, it starts once they are.
    rig.player.prepare(QStringLiteral("Whoosh"));
    // The play joins the decode already under way and counts as playing at once, like a background
    // loop.
    rig.player.play(QStringLiteral("Whoosh"));
    EXPECT_TRUE(rig.player.isCurrentlyPlaying(QStringLiteral("Whoosh")));
    awaitDecodes(rig.player);
    EXPECT_EQ(rig.audio->playingCount(), 1);

    // What the library does not hold as a sound, or cannot decode, is nothing made and nothing said.
    LogCapture log;
    // Not in the library, in it but no sound, and a sound that cannot be decoded.
    for (const char* name : {"Nothing", "Picture", "Broken"}) rig.player.prepare(QString::fromLatin1(name));
    awaitDecodes(rig.player);
    // Playing it after the failed preparation fails as quietly as the preparation did.
    rig.player.play(QStringLiteral("Broken"));
    EXPECT_FALSE(rig.player.isCurrentlyPlaying(QStringLiteral("Broken")));
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join('\n').toStdString();
}
