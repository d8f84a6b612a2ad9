// The main of every test binary: the guarded GUI application on the offscreen platform, then GoogleTest.

#include <gtest/gtest.h>

#include "assets/sound/SoundFolder.h"
#include "platform/GuardedApplication.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("QSG_RENDER_LOOP", "basic");
    if (qgetenv("QT_QUICK_BACKEND").isEmpty()) qputenv("QT_QUICK_BACKEND", "software");
    ::testing::InitGoogleTest(&argc, argv);
    // The same barrier around every event as the client has.
    caldmere::GuardedApplication app(argc, argv);
    // A test binary does not sit beside the sounds: it reads the ones this build made.
    caldmere::soundFolder::setRoot(QStringLiteral(CALDMERE_SOUNDS_DIR));
    return RUN_ALL_TESTS();
}
