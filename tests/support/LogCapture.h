/*
 * Swaps in a Qt message handler on construction and puts the previous one back on destruction.
 * Each message in between is added to two parallel lists, so levels[i] is the severity of
 * lines[i].
 */
#pragma once
// Collects what the code writes to the debug output while it lives.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace caldmere::testing {

class LogCapture {
public:
    LogCapture() : previous_(qInstallMessageHandler(&LogCapture::collect)) { current() = this; }
    ~LogCapture() {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines;
    QList<QtMsgType> levels;

private:
    // Qt takes a plain function pointer, which carries no instance, so the handler finds the
    // living capture through this static.
    static LogCapture*& current() {
        static LogCapture* capture = nullptr;
        return capture;
    }
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (!current()) return;
        current()->lines << message;
        current()->levels << type;
    }
    QtMessageHandler previous_;
};

}  // namespace caldmere::testing
