/*
 * Gives the targets one shared Qt application, with a message handler that drops everything but a
 * fatal message.
 */
#include "FuzzSupport.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace caldmere::fuzz {

namespace {
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        fprintf(stderr, "%s\n", qPrintable(message));
        abort();
    }
}
}  // namespace

void ensureApplication() {
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qInstallMessageHandler(quiet);
    // QGuiApplication keeps references to argc and argv, so both are static and outlive this call.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

}  // namespace caldmere::fuzz
