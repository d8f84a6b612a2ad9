/*
 * Keeps screens by name as hidden children and makes one visible at a time, taking on its size at
 * each showScreen() when sizeToContent is set.
 */
#include "ui/gpu/ScreenNavigator.h"

namespace caldmere {

void ScreenNavigator::addScreen(const QString& name, QQuickItem* screen) {
    // A refused screen is not reparented, so it does not become the navigator's to delete.
    if (!screen || screens_.contains(name)) return;
    screen->setParent(this);
    screen->setParentItem(this);
    screen->setVisible(false);
    screens_.insert(name, screen);
}

QQuickItem* ScreenNavigator::showScreen(const QString& name) {
    QQuickItem* next = screens_.value(name);
    if (!next) return nullptr;
    if (active_ && active_ != next) active_->setVisible(false);
    active_ = next;
    activeName_ = name;
    next->setVisible(true);
    fitToContent();
    return next;
}

void ScreenNavigator::clearScreen() {
    if (active_) active_->setVisible(false);
    active_ = nullptr;
    activeName_.clear();
}

void ScreenNavigator::removeScreen(const QString& name) {
    QPointer<QQuickItem> screen = screens_.take(name);
    if (!screen) return;
    if (screen == active_) clearScreen();
    screen->setParentItem(nullptr);
    delete screen.data();
}

void ScreenNavigator::fitToContent() {
    if (!sizeToContent || !active_) return;
    double w = active_->width(), h = active_->height();
    // A maximum of 0 sets no limit; with 860, a screen 1000 wide gives a width of 860.
    if (maxWidth > 0) w = std::min(w, maxWidth);
    if (maxHeight > 0) h = std::min(h, maxHeight);
    setSize({w, h});
}

}  // namespace caldmere
