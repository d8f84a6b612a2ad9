/*
 * Turns the watched window's events into lifecycle signals and runs the key listeners.
 * eventFilter() goes through the same public methods that other code can call directly. State
 * flags keep a repeated notice from emitting twice.
 */
#include "platform/Lifecycle.h"

#include "platform/ErrorBarrier.h"

#include <QKeyEvent>

namespace caldmere {

Lifecycle::Lifecycle() = default;
Lifecycle::~Lifecycle() = default;

void Lifecycle::watch(QWindow* window) {
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    if (window_) window_->installEventFilter(this);
}

std::shared_ptr<void> Lifecycle::onKeyDown(int priority, KeyListener listener) {
    // The list holds only a weak pointer, so the returned handle keeps the listener registered; a
    // caller that discards it is never called.
    auto owned = std::make_shared<KeyListener>(std::move(listener));
    keyListeners_.push_back(Entry{priority, nextOrder_++, owned});
    std::stable_sort(keyListeners_.begin(), keyListeners_.end(), [](const Entry& a, const Entry& b) {
        // Priorities 0, 10, 0 added in that order run as second, first, third.
        return a.priority != b.priority ? a.priority > b.priority : a.order < b.order;
    });
    return owned;
}

void Lifecycle::deactivate() {
    if (!active_) return;
    // Set before the signal, so a slot that calls back in sees the new state.
    active_ = false;
    Q_EMIT deactivated();
}

void Lifecycle::activate() {
    if (active_) return;
    active_ = true;
    Q_EMIT activated();
}

void Lifecycle::exiting() {
    if (exited_) return;
    exited_ = true;
    Q_EMIT exitingNow();
}

void Lifecycle::keyDown(int key) {
    std::erase_if(keyListeners_, [](const Entry& entry) { return entry.listener.expired(); });
    KeyPress press{key, false};
    // A listener may add others while it runs, which could invalidate iterators into the live
    // list; those added wait for the next key.
    const auto snapshot = keyListeners_;
    for (const auto& entry : snapshot) {
        if (press.stopped) break;
        if (auto listener = entry.listener.lock()) (*listener)(press);
    }
    // Stopping propagation alone does not prevent the exit.
    if (key == BackKey && !press.defaultPrevented) requestExit();
}

void Lifecycle::requestExit() { Q_EMIT exitRequested(); }

bool Lifecycle::eventFilter(QObject* watched, QEvent* event) {
    return guard(QStringLiteral("eventFilter"), false, [&]() -> bool {
        if (watched != window_) return false;
        switch (event->type()) {
            case QEvent::WindowStateChange:
                guard(QStringLiteral("lifecycle"), [&] {
                    if (window_->windowStates() & Qt::WindowMinimized)
                        deactivate();
                    else
                        activate();
                });
                break;
            case QEvent::Close:
                guard(QStringLiteral("lifecycle"), [&] { exiting(); });
                break;
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                if (key->key() == BackKey && !key->isAutoRepeat()) {
                    // With its own guard, a throwing listener still leads to true below, so the
                    // key stays consumed.
                    guard(QStringLiteral("lifecycle"), [&] { keyDown(BackKey); });
                    return true;
                }
                break;
            }
            default:
                break;
        }
        return false;
    });
}

}  // namespace caldmere
