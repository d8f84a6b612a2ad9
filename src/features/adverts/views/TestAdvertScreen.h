#pragma once
// The desktop stand-in's advert: a plain screen over everything that names the network, says it is
// a test, counts down the advert's seconds and offers a close button. Closed after the countdown it
// counts as watched to the end; before, as closed early. It decides nothing else: its mediator
// hands the answer to the network's stand-in, which takes it off the screen.

#include "platform/Clock.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

namespace caldmere {

class TestAdvertScreen : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(QString networkName READ networkName NOTIFY advertChanged)
    Q_PROPERTY(bool video READ video NOTIFY advertChanged)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY secondsLeftChanged)
    Q_PROPERTY(qreal screenWidth READ screenWidth NOTIFY advertChanged)
    Q_PROPERTY(qreal screenHeight READ screenHeight NOTIFY advertChanged)
public:
    explicit TestAdvertScreen(QQuickItem* parent = nullptr);

    // A new advert on the screen: its network, whether it is a video, its seconds, the clock they
    // count on and the size of the screen it fills.
    void show(const QString& networkName, bool video, int seconds, const std::shared_ptr<Clock>& clock, QSizeF screen);

    const QString& networkName() const { return networkName_; }
    bool video() const { return video_; }
    int secondsLeft() const { return secondsLeft_; }
    qreal screenWidth() const { return screen_.width(); }
    qreal screenHeight() const { return screen_.height(); }

    Q_INVOKABLE void closeClick();
    // The back key closes it early, as on a device.
    void closeByBackKey() override { closeClick(); }
    void onCloseButtonClick() override { closeClick(); }

Q_SIGNALS:
    void advertChanged();
    void secondsLeftChanged();
    // The player closed it, watched to the end or not.
    void closed(bool watched);

private:
    QString networkName_;
    bool video_ = false;
    int secondsLeft_ = 0;
    QSizeF screen_;
    Timer countdown_;
};

}  // namespace caldmere
