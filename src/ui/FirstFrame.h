#pragma once
// Work that the window's first frame need not wait for. The first frame shows the loading screen,
// which covers the screens whole; what lies beneath it is made once that frame is out, so that the
// player sees the loader sooner. A window that has shown itself already runs the work at once.
//
// A window may be shown and still draw nothing for a long while: started minimised, hidden again,
// or left unexposed by its window system. The work then does not wait for a frame that may never
// come: it runs when the window turns minimised or hidden, or after FIRST_FRAME_FALLBACK_MS,
// whichever of those and the first frame comes first, and only once.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <utility>

namespace caldmere {

inline constexpr int FIRST_FRAME_FALLBACK_MS = 2000;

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
        if (held) pending->work(held.data());
    };
    // The frame is swapped on the render thread; the work runs on the item's.
    QObject::connect(window, &QQuickWindow::frameSwapped, gate, run, Qt::QueuedConnection);
    QObject::connect(window, &QWindow::visibilityChanged, gate, [run](QWindow::Visibility visibility) {
        if (visibility == QWindow::Minimized || visibility == QWindow::Hidden) run();
    });
    QTimer::singleShot(FIRST_FRAME_FALLBACK_MS, gate, run);
}

}  // namespace caldmere
