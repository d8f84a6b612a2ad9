#include "app/Application.h"
#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundAssets.h"
#include "assets/sound/SoundSingleton.h"
#include "support/Driver.h"
#include "ui/MainViewManager.h"
#include "ui/buttons/UIButton.h"

#include <gtest/gtest.h>
#include <QtEndian>

using namespace caldmere;

namespace {

QByteArray silenceWav(qint64 ms, int rate = 8000) {
    const QByteArray pcm(ms * rate / 1000 * 2, '\0');
    QByteArray wav = "RIFF";
    auto u32 = [&](quint32 v) { wav.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4); };
    auto u16 = [&](quint16 v) { wav.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2); };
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

std::shared_ptr<DefinitionSpace> effects() {
    auto space = std::make_shared<DefinitionSpace>();
    soundAssets::defineManifest(*space, QStringLiteral("SoundEffects"),
                                SoundManifest::parse(R"(<manifest name="SoundEffects">
                                    <sound id="Button_Click_3" loop="false" event="Button_Click_3"/>
                                </manifest>)"));
    space->define(soundAssets::sound(QStringLiteral("Button_Click_3"), silenceWav(250)));
    return space;
}

}  // namespace

TEST(SoundOutput, TheApplicationsChannelsPlayThroughItsOutputTimedByItsClock) {
    caldmere::testing::Driver driver;
    driver.start();
    auto& sound = SoundSingleton::instance();
    sound.effectPlayer->setDomain(effects());
    sound.effectPlayer->play(QStringLiteral("Button_Click_3"));
    EXPECT_EQ(driver.app().platform().audio->playingCount(), 1);
    driver.advance(250);
    EXPECT_FALSE(sound.effectPlayer->isCurrentlyPlaying());
    EXPECT_EQ(driver.app().platform().audio->playingCount(), 0);

    UIButton::playEffect(UIButton::DEFAULT_CLICK);  // what a button does when pressed
    EXPECT_TRUE(sound.effectPlayer->isCurrentlyPlaying(QStringLiteral("Button_Click_3")));
}

TEST(SoundOutput, WithoutASoundDeviceEverySoundPlaysSilentlyToItsEnd) {
    qputenv("ALSOFT_DRIVERS", "no-such-driver");  // no backend opens: the device is missing
    auto clock = Clock::fake();
    auto audio = std::make_shared<Audio>(clock);
    // The device opens on its own thread, reading the settings: waited for before they go.
    const bool silent = audio->silent();
    qunsetenv("ALSOFT_DRIVERS");
    ASSERT_TRUE(silent);
    SoundSingleton::useOutput({audio, nullptr});
    auto& sound = SoundSingleton::instance();
    sound.effectPlayer->setDomain(effects());
    sound.effectPlayer->loop(QStringLiteral("Button_Click_3"));
    clock->advance(1000);  // looped by its channel, pass after pass
    EXPECT_TRUE(sound.effectPlayer->isCurrentlyPlaying(QStringLiteral("Button_Click_3")));
    EXPECT_EQ(audio->playingCount(), 1);
    sound.effectPlayer->setMuted(true);
    EXPECT_EQ(audio->playingCount(), 0);
    SoundSingleton::useOutput({});
}
