/*
 * Writes one flushed line per event to a log file opened at the first question whether probing is
 * on. Frames, presses, marks and answers all pass through writeLine, and without a log the entry
 * points return before connecting anything. Questions from standard input are gathered until a
 * line is whole, then handed to the handler.
 */
#include "platform/BenchProbe.h"
#include "platform/ErrorBarrier.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <cstdio>
#include <ctime>

namespace caldmere::bench {
namespace {

qint64 clockNs(clockid_t id) {
    timespec t{};
    clock_gettime(id, &t);
    // Widened before multiplying, so the product is taken in 64 bits: 2 s and 5 ns give
    // 2000000005.
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Opened once, at the first question; null when the switch is off.
std::FILE* logFile() {
    // Settled once per run: a later change of the environment has no effect, and a path that
    // cannot be opened counts as off.
    static std::FILE* file = [] {
        const QByteArray path = qgetenv("CALDMERE_BENCH_LOG");
        return path.isEmpty() ? nullptr : std::fopen(path.constData(), "w");
    }();
    return file;
}

void writeLine(const QByteArray& line) {
    std::FILE* file = logFile();
    if (!file) return;
    std::fwrite(line.constData(), 1, size_t(line.size()), file);
    std::fputc('\n', file);
    // The bench reads the file while the client runs.
    std::fflush(file);
}

class PressWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        return guard(QStringLiteral("eventFilter"), false, [&]() -> bool {
            if (event->type() == QEvent::MouseButtonPress) {
                const QPointF at = static_cast<QMouseEvent*>(event)->position();
                writeLine("press " + QByteArray::number(now()) + ' ' + QByteArray::number(qRound(at.x())) + ' ' +
                          QByteArray::number(qRound(at.y())));
            }
            return QObject::eventFilter(watched, event);
        });
    }
};

}  // namespace

bool enabled() { return logFile() != nullptr; }

qint64 now() { return clockNs(CLOCK_MONOTONIC); }

void mark(const QString& name, qint64 value) {
    if (!enabled()) return;
    writeLine("mark " + QByteArray::number(now()) + ' ' + name.toUtf8() + ' ' + QByteArray::number(value));
}

void watch(QQuickWindow* window) {
    if (!enabled() || !window) return;
    connectGuarded(window, &QQuickWindow::frameSwapped, window, [] {
        // The processor time is that of the thread running this lambda.
        writeLine("frame " + QByteArray::number(now()) + ' ' + QByteArray::number(clockNs(CLOCK_THREAD_CPUTIME_ID)));
    });
    // The window owns the filter, which goes with it.
    window->installEventFilter(new PressWatch(window));
}

void answerQueries(std::function<QString(const QString&)> handler) {
    if (!enabled() || !handler) return;
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, QCoreApplication::instance());
    auto pending = std::make_shared<QByteArray>();
    connectGuarded(notifier, &QSocketNotifier::activated, notifier, [notifier, pending, handler] {
        char buffer[512];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // At end of input the descriptor stays readable, so an enabled notifier would fire without
        // end.
        if (got <= 0) {
            notifier->setEnabled(false);
            return;
        }
        pending->append(buffer, qsizetype(got));
        // One read may hold several lines or part of one: "a\nb" asks "a" and keeps "b" for the
        // next read.
        for (qsizetype end = pending->indexOf('\n'); end >= 0; end = pending->indexOf('\n')) {
            const QString question = QString::fromUtf8(pending->left(end)).trimmed();
            pending->remove(0, end + 1);
            if (question.isEmpty()) continue;
            const QString reply = handler(question);
            writeLine("answer " + QByteArray::number(now()) + ' ' + question.toUtf8() + " -> " + reply.toUtf8());
        }
    });
}

}  // namespace caldmere::bench
