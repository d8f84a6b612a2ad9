#pragma once
#include "platform/ErrorBarrier.h"
// Work that the window's first frame need not wait for. The first frame shows the loading screen,
// which covers the screens whole; what lies beneath it is made once that frame is out, so that the
// player sees the loader sooner. A window that has shown itself already runs the work at once.
//
// A window may be shown and still draw nothing for a long while: started minimised, hidden again,
// or left unexposed by its window system. The work then does not wait for a frame that may never
// come: it runs when the window turns minimised or hidden, or after FIRST_FRAME_FALLBACK_MS,
// whichever of those and the first frame comes first, and only once.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace caldmere {

inline constexpr int FIRST_FRAME_FALLBACK_MS = 2000;

// When the start-up asks for the login screen, the login screen comes first: the work beneath the
// loading screen then waits, after the first frame, until the login screen has drawn itself whole
// (its labels in), and it runs after that frame. It waits no longer than FIRST_FRAME_FALLBACK_MS
// from the hold, and never past the loading screen's leaving, which lets it go at once.
class LoginScreenFirst {
public:
    // The login screen is on its way: the work beneath the loading screen not yet run waits for it.
    static void hold() {
        State& state = current();
        if (state.held) return;
        state.held = true;
        const quint64 generation = ++state.generation;
        QTimer::singleShot(FIRST_FRAME_FALLBACK_MS, QCoreApplication::instance(), guarded([generation] {
                               if (current().generation == generation) release();
                           }));
    }
    static bool held() { return current().held; }
    // The work waiting runs now, in the order it came.
    static void release() {
        State& state = current();
        state.held = false;
        ++state.generation;
        for (auto& work : std::exchange(state.waiting, {})) work();
    }
    // The login screen shows whole in the window's next frame, drawn at once: the work runs once that
    // frame is out.
    static void releaseAfterNextFrame(QQuickWindow* window) {
        if (!held()) return;
        if (!window) return release();
        // Once: the connection lets itself go when its call comes.
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connectGuarded(
            window, &QQuickWindow::frameSwapped, window,
            [once] {
                QObject::disconnect(*once);
                release();
            },
            Qt::QueuedConnection);
        // Drawn at the event loop's next turn: a window asked for an update waits a few milliseconds
        // more on its window system first, and the player waits for this frame.
        window->update();
        QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest));
    }
    // The application that held goes: its waiting work goes with it, unrun.
    static void forget() {
        State& state = current();
        state.held = false;
        ++state.generation;
        state.waiting.clear();
    }
    // Work for later while held; false when it may run now.
    static bool defer(std::function<void()> work) {
        if (!held()) return false;
        current().waiting.push_back(std::move(work));
        return true;
    }

private:
    struct State {
        bool held = false;
        quint64 generation = 0;
        std::vector<std::function<void()>> waiting;
    };
    static State& current() {
        static State state;
        return state;
    }
};

template <class Item, class Work>
void afterFirstFrame(Item* item, Work work) {
    auto* window = item ? qobject_cast<QQuickWindow*>(item->window()) : nullptr;
    if (!window || window->isExposed()) {
        work(item);
        return;
    }
    // The three ways in share one gate, a child of the item: the first to come closes it, and an
    // item gone before any came takes the gate, and with it every way in, along.
    struct Pending {
        Work work;
        bool done = false;
    };
    auto pending = std::make_shared<Pending>(Pending{std::move(work)});
    auto* gate = new QObject(item);
    QPointer<Item> held(item);
    auto run = [pending, gate, held] {
        if (pending->done) return;
        pending->done = true;
        gate->deleteLater();
        if (!held) return;
        const bool later = LoginScreenFirst::defer([pending, held] {
            if (held) pending->work(held.data());
        });
        if (!later) pending->work(held.data());
    };
    // The frame is swapped on the render thread; the work runs on the item's.
    connectGuarded(window, &QQuickWindow::frameSwapped, gate, run, Qt::QueuedConnection);
    connectGuarded(window, &QWindow::visibilityChanged, gate, [run](QWindow::Visibility visibility) {
        if (visibility == QWindow::Minimized || visibility == QWindow::Hidden) run();
    });
    QTimer::singleShot(FIRST_FRAME_FALLBACK_MS, gate, guarded(run));
}

}  // namespace caldmere
