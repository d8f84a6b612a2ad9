// The sounds made at build time, played through the client's own channels.
#include "SoundFixtures.h"
#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundPlayer.h"
#include "assets/sound/SoundSingleton.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

using namespace caldmere;
using namespace caldmere::testing;

namespace {
const QString Sounds = QStringLiteral(CALDMERE_SOUNDS_DIR);
}

TEST(SoundContent, TheBuiltLibrariesPlayEveryCueOnceAndEveryCityLoop) {
    SoundRig rig;
    SoundSingleton::useOutput(rig.output());
    auto& sound = SoundSingleton::instance();
    auto space = std::make_shared<DefinitionSpace>();
    QString error;
    ASSERT_TRUE(soundAssets::defineFolder(*space, QStringLiteral("SoundEffects"), Sounds + "/SoundEffects", &error))
        << error.toStdString();
    ASSERT_TRUE(soundAssets::defineFolder(*space, QStringLiteral("Music"), Sounds + "/Music", &error))
        << error.toStdString();
    sound.effectPlayer->setDomain(space);
    sound.musicPlayer->setDomain(space);

    const auto effects = std::dynamic_pointer_cast<SoundPlayer>(sound.effectPlayer)->manifest();
    ASSERT_EQ(effects->sounds().size(), 70u);
    for (const auto& entry : effects->sounds()) {
        sound.effectPlayer->play(entry.id());
        EXPECT_TRUE(sound.effectPlayer->isCurrentlyPlaying(entry.id())) << entry.id().toStdString();
    }
    rig.clock->advance(60000);  // no effect loops
    EXPECT_FALSE(sound.effectPlayer->isCurrentlyPlaying());

    const QString unlisted[] = {SoundConst::RACE_COLLECTING_PAYOUTS, SoundConst::INVALID_CLICK, SoundConst::BAD_DAUB};
    for (const QString& cue : unlisted) {
        EXPECT_FALSE(effects->lists(cue));
        sound.effectPlayer->play(cue);
    }
    EXPECT_FALSE(sound.effectPlayer->isCurrentlyPlaying());

    const auto music = std::dynamic_pointer_cast<SoundPlayer>(sound.musicPlayer)->manifest();
    ASSERT_EQ(music->sounds().size(), 20u);
    for (const auto& entry : music->sounds()) {
        sound.musicPlayer->loop(entry.id());
        rig.clock->advance(120000);
        EXPECT_TRUE(sound.musicPlayer->isCurrentlyPlaying(entry.id())) << entry.id().toStdString();
        EXPECT_EQ(rig.audio->playingCount(), 1);  // the one before stopped: each city's loop alone
    }
    SoundSingleton::useOutput({});
}

TEST(SoundContent, EveryBuiltVoicePackDefinesAndSpeaksEveryNumber) {
    const QStringList packs = QDir(Sounds).entryList({QStringLiteral("*.audio")}, QDir::Files);
    ASSERT_FALSE(packs.isEmpty());
    const QString letters = QStringLiteral("BINGO");
    for (const QString& file : packs) {
        SoundRig rig;
        EncodedSoundPlayer voice(QStringLiteral("Voice"), rig.output());
        QFile pack(Sounds + "/" + file);
        ASSERT_TRUE(pack.open(QIODevice::ReadOnly));
        ASSERT_TRUE(voice.defineFromBytes(pack.readAll())) << file.toStdString();
        EXPECT_EQ(voice.currentAssetName() + ".audio", file);
        EXPECT_EQ(voice.assetItemCount(), 75u);
        for (int number = 1; number <= 75; ++number) {
            const QString id = letters[(number - 1) / 15] + QString::number(number);
            voice.play(id);
            EXPECT_TRUE(voice.isCurrentlyPlaying(id)) << file.toStdString() << " " << id.toStdString();
            rig.clock->advance(5000);
            EXPECT_FALSE(voice.isCurrentlyPlaying()) << file.toStdString() << " " << id.toStdString();
        }
    }
}
