#include "app/Application.h"
#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundAssets.h"
#include "assets/sound/SoundSingleton.h"
#include "platform/Audio.h"
#include "platform/SoundLibraries.h"
#include "support/Driver.h"
#include "ui/MainViewManager.h"
#include "ui/buttons/UIButton.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <QtEndian>
#include <algorithm>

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

namespace {
// The libraries the program file itself names, which the system loads before the program starts.
QStringList librariesNamedByTheProgram() {
    QStringList names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* into) {
            const ElfW(Dyn)* dynamic = nullptr;
            for (int i = 0; i < info->dlpi_phnum; ++i)
                if (info->dlpi_phdr[i].p_type == PT_DYNAMIC)
                    dynamic = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
            if (!dynamic) return 1;
            ElfW(Addr) strings = 0;
            for (const ElfW(Dyn)* d = dynamic; d->d_tag != DT_NULL; ++d)
                if (d->d_tag == DT_STRTAB) strings = d->d_un.d_ptr;
            // The loader moves the table's address by the program's own where it is writable.
            if (strings < info->dlpi_addr) strings += info->dlpi_addr;
            auto& found = *static_cast<QStringList*>(into);
            for (const ElfW(Dyn)* d = dynamic; d->d_tag != DT_NULL; ++d)
                if (d->d_tag == DT_NEEDED)
                    found << QString::fromLatin1(reinterpret_cast<const char*>(strings + d->d_un.d_val));
            return 1;  // the program is the first object listed
        },
        &names);
    return names;
}
}  // namespace

// The sound device's and the decoder's libraries are loaded by the client when first asked for,
// not with the program: the application's program names neither, and both are there once asked for.
TEST(SoundOutput, TheSoundLibrariesAreLoadedByTheClientNotBeforeItStarts) {
    const QStringList named = librariesNamedByTheProgram();
    ASSERT_TRUE(named.contains(QStringLiteral("libc.so.6"))) << named.join(u' ').toStdString();
    for (const char* library : {"libopenal.so", "libsndfile.so"})
        EXPECT_FALSE(std::any_of(named.begin(), named.end(),
                                 [&](const QString& name) { return name.startsWith(QLatin1String(library)); }))
            << library << " is loaded with the program";
    ASSERT_NE(sound::decoder(), nullptr);
    ASSERT_NE(sound::device(), nullptr);
    EXPECT_NE(dlopen("libsndfile.so.1", RTLD_NOW | RTLD_NOLOAD), nullptr);
    EXPECT_NE(dlopen("libopenal.so.1", RTLD_NOW | RTLD_NOLOAD), nullptr);
    // And decodes through them.
    const Sound sound = Sound::decode(silenceWav(250));
    EXPECT_TRUE(sound.valid()) << sound.error().toStdString();
    EXPECT_EQ(sound.lengthMs(), 250);
}
