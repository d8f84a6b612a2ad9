#pragma once
// Work that the window's first frame need not wait for. The first frame shows the loading screen,
// which covers the screens whole; what lies beneath it is made once that frame is out, so that the
// player sees the loader sooner. A window that has shown itself already runs the work at once.

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <utility>

namespace caldmere {

template <class Item, class Work>
void afterFirstFrame(Item* item, Work work) {
    auto* window = item ? qobject_cast<QQuickWindow*>(item->window()) : nullptr;
    if (!window || window->isExposed()) {
        work(item);
        return;
    }
    QPointer<Item> held(item);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, item,
        [held, work = std::move(work)] {
            if (held) work(held.data());
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

}  // namespace caldmere
