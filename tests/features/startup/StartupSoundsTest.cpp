// The sounds made with the application, attached while it starts: the effects from the start-up
// queue, the music package once start-up is complete, the voice pack of the locale a little after
// the start. Everything plays on the silent output.

#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundPlayer.h"
#include "assets/sound/SoundSingleton.h"
#include "assets/sound/VoiceManager.h"
#include "core/contracts/IStartupSequenceModel.h"
#include "core/events/StartupEvent.h"
#include "features/startup/commands/StartupCommands.h"
#include "platform/Audio.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::startup;
using namespace caldmere::testing;

TEST(StartupSounds, EffectsMusicAndTheVoicePackPlayAfterStartUp) {
    StartupSequenceCompleteCommand::alreadyExecuted = false;
    Driver driver;
    driver.useDevServer();
    driver.start();
    Injector& injector = driver.app().context().injector();
    auto& sound = SoundSingleton::instance();
    auto audio = injector.get<Audio>();

    // The login's end starts the walk through the start-up packages, the effects among them.
    injector.get<Bus>()->dispatch(std::make_shared<StartupEvent>(StartupEvent::BINGO_LOGIN_SUCCESS));
    driver.advance(5000);
    const auto effects = std::dynamic_pointer_cast<SoundPlayer>(sound.effectPlayer)->manifest();
    ASSERT_TRUE(effects);
    EXPECT_TRUE(effects->lists(SoundConst::CLOSE_POPUP_CLICK));
    EXPECT_TRUE(effects->lists(SoundConst::NORMAL_ROOMS_ENTRY));
    sound.effectPlayer->play(SoundConst::CLOSE_POPUP_CLICK);
    EXPECT_TRUE(sound.effectPlayer->isCurrentlyPlaying(SoundConst::CLOSE_POPUP_CLICK));
    EXPECT_GE(audio->playingCount(), 1);

    // The number caller fetched the English pack from the asset path by itself.
    EXPECT_EQ(sound.voicePlayer->currentAssetName(), "en_US");
    injector.get<VoiceManager>()->callNumber(7);
    EXPECT_TRUE(sound.voicePlayer->isCurrentlyPlaying(QStringLiteral("B7")));

    // Complete: the music package comes from the asset path and the first city's loop starts.
    // (The start itself goes on meanwhile; the login's end is announced again here.)
    auto model = injector.get<IStartupSequenceModel>();
    injector.get<Bus>()->dispatch(std::make_shared<StartupEvent>(StartupEvent::BINGO_LOGIN_SUCCESS));
    model->registerStartupServiceSuccess();
    ASSERT_EQ(model->progress(), 100u);
    driver.advance(2000);
    const auto music = std::dynamic_pointer_cast<SoundPlayer>(sound.musicPlayer)->manifest();
    ASSERT_TRUE(music);
    EXPECT_EQ(music->sounds().size(), 20u);
    EXPECT_TRUE(music->lists(QStringLiteral("City1_4Music")));
    EXPECT_TRUE(sound.musicPlayer->isCurrentlyPlaying(QStringLiteral("City1Music")));
}
