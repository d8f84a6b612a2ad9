#pragma once
// The benchmark's view into a running client (./dev bench). It is off unless the environment names
// a file in CALDMERE_BENCH_LOG; then it writes one line per event to that file, stamped with the
// system's monotonic clock in nanoseconds, the clock the bench and the dev server read as well:
//   frame T CPU        a frame reached the screen; CPU is the main thread's processor time so far
//   press T X Y        a mouse press reached the window, at window coordinates
//   mark T NAME VALUE  something the bench waits for happened (the login screen, the lobby, a call)
//   answer T TEXT      the reply to a line the bench wrote on standard input
// Off, every call is one test of a flag.

#include <QString>
#include <functional>

class QQuickWindow;

namespace caldmere::bench {

bool enabled();
// Now on the monotonic clock, in nanoseconds.
qint64 now();
void mark(const QString& name, qint64 value = 0);
// Frames and presses of the window.
void watch(QQuickWindow* window);
// Each line the bench writes on standard input goes to the handler; its reply is logged as an answer.
void answerQueries(std::function<QString(const QString&)> handler);

}  // namespace caldmere::bench
