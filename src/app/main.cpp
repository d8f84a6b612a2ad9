// The client's entry: read the command line and settings, then run the game in a window.

#include "app/Application.h"
#include "app/BenchHooks.h"
#include "app/Options.h"
#include "assets/EmbeddedFonts.h"
#include "platform/ErrorBarrier.h"
#include "platform/GuardedApplication.h"
#include "platform/RuntimeMemory.h"
#include "ui/Skins.h"

#include <QGuiApplication>
#include <QThreadPool>
#include <cstdio>

int main(int argc, char** argv) {
    // The command line is read before the window system is touched, so that a wrong option is one
    // clean line even where no display is.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const auto parsed = caldmere::parseOptions(arguments);
    if (!parsed.output.isEmpty()) {
        std::fputs(parsed.output.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!parsed.options) {
        std::fprintf(stderr, "caldmere: %s\n", parsed.error.toLocal8Bit().constData());
        return 2;
    }
    const auto& options = *parsed.options;

    caldmere::RuntimeMemory::tuneHeap();             // before Qt starts its threads
    caldmere::RuntimeMemory::giveBackStartUpCode();  // every static initialiser has run
    caldmere::Skins::listResourcesAhead();           // while the window system is reached
    qputenv("QSG_RENDER_LOOP", "basic");             // one thread, as the game's design assumes
    caldmere::GuardedApplication app(argc, argv);
    const caldmere::FontsReadAhead fonts;  // while the game is configured
    // Qt's painter hands every blend of more than about 96 rows to its shared pool in parts, one to a
    // core, and waits for them: on a machine of many cores the waking and waiting cost the round's
    // frames more than the parts save. One pool thread takes the parts in turn.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    app.setApplicationName(QStringLiteral("caldmere"));
    app.setApplicationDisplayName(QStringLiteral("Caldmere Bingo"));
    app.setApplicationVersion(QStringLiteral("2.13.0"));

    caldmere::Platform platform;
    platform.clock = caldmere::Clock::real();
    platform.random = std::make_shared<caldmere::Random>();
    platform.http = std::make_shared<caldmere::NetworkHttp>();
    platform.audio = std::make_shared<caldmere::Audio>(platform.clock);
    platform.storage = std::make_shared<caldmere::Storage>(options.dataDir);
    platform.lifecycle = std::make_shared<caldmere::Lifecycle>();
    platform.device = options.formFactor == caldmere::FormFactor::Phone ? caldmere::DeviceFacts::phone()
                                                                        : caldmere::DeviceFacts::tablet();
    platform.settings = options.settings;

    caldmere::Application application(std::move(platform));
    QObject::connect(application.platform().lifecycle.get(), &caldmere::Lifecycle::exitRequested, &app,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(application.platform().lifecycle.get(), &caldmere::Lifecycle::exitingNow, &app,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    // A start that fails (two skins of one name, for one) leaves no game to run.
    bool started = false;
    caldmere::guard(QStringLiteral("start"), [&] {
        application.start();
        started = true;
    });
    if (!started) return 1;
    caldmere::installBenchHooks(application);  // nothing unless the benchmark's switch is on
    return app.exec();
}
