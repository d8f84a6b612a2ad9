/*
 * Shows one test advert and counts its seconds down, then reports on closing whether the countdown
 * had reached zero. A non-empty network name marks an advert as open.
 */
#include "features/adverts/views/TestAdvertScreen.h"

namespace caldmere {

// Modal, over everything, and never a queue entry: it is the network's screen, not the game's.
TestAdvertScreen::TestAdvertScreen(QQuickItem* parent) : AbstractSkinnablePopupComponent(true, false, false, parent) {
    setSkinName(QStringLiteral("TestAdvertSkin"));
}

void TestAdvertScreen::show(const QString& networkName, bool video, int seconds, const std::shared_ptr<Clock>& clock,
                            QSizeF screen) {
    networkName_ = networkName;
    video_ = video;
    secondsLeft_ = seconds;
    screen_ = screen;
    Q_EMIT advertChanged();
    Q_EMIT secondsLeftChanged();
    countdown_ = clock->every(1000, [this] {
        // An advert of 3 seconds reaches 0 on the third tick, and the fourth stops the timer.
        if (secondsLeft_ <= 0) return countdown_.cancel();
        --secondsLeft_;
        Q_EMIT secondsLeftChanged();
    });
}

void TestAdvertScreen::closeClick() {
    if (networkName_.isEmpty()) return;
    countdown_.cancel();
    const bool watched = secondsLeft_ <= 0;
    // Cleared before the signal, so a second close, even from within a handler, reports nothing.
    networkName_.clear();
    Q_EMIT closed(watched);
}

}  // namespace caldmere
