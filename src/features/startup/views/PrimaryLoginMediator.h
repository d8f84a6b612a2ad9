#pragma once
// The login screen: a clip of the asset libraries ("BLoginPopUp", on phones "BLoginPopUpPhone")
// with a Facebook and a guest button. Its mediator lays the localised labels over the buttons,
// shows the clip on the loading screen's overlay layer, turns presses into the start-up manager's
// login entries, and takes the screen away or gives it back as the logins report. After an
// implicit logout the screen waits hidden for 10 s while the automatic re-login runs.

#include "core/commands/AbstractMediator.h"
#include "core/util/Actor.h"
#include "platform/Clock.h"

#include <QPointer>
#include <QQuickItem>

namespace caldmere {

class DropShadowLabel;
class IPreloaderOverlays;
class IStartupManager;
class ResourceManager;

class PrimaryLoginMediator : public AbstractMediator, public Loggable {
public:
    static constexpr quint32 FILL = 0xFFD926;
    static constexpr qint64 INTERACTIVE_DELAY = 50;
    static constexpr qint64 LABEL_DELAY = 50;
    static constexpr qint64 IMPLICIT_LOGOUT_HIDE = 10000;
    static inline const QString PROBLEM = QStringLiteral("problem processing asset");

    ~PrimaryLoginMediator() override;
    void initialize() override;
    void destroy() override;

    bool interactive() const { return interactive_; }
    bool hasZurvo = false;
    bool hideGuest = false;

    // The screen's design rectangle, shared by every instance.
    static QRectF explicitBounds();

protected:
    Bus* remoteLogBus() const override { return eventDispatcher.get(); }

private:
    struct Placed {
        QString name;
        QPointer<DropShadowLabel> label;
    };

    bool processAsset();
    void createLabels();
    void addLabel(const QString& name, const QString& text, QRectF box, int fontSize, bool button);
    void removeLabels();
    void addInteractivity();
    void removeInteractivity();
    void onPress(QQuickItem* button);
    void show();
    void hide();
    void fitToWideScreen(QQuickItem* part);
    bool labelsIn() const;
    // The labels' pictures are made while they wait, once the clip's own frame is out.
    void paintLabelsAhead();
    // Once the screen shows whole and takes taps, the screens beneath the loading screen are made.
    void letTheScreensBeneathCome();

    Inject<IStartupManager> startupManager;
    Inject<IPreloaderOverlays> preloader;
    Inject<Clock> clock;

    QPointer<QQuickItem> view;
    QPointer<QQuickItem> fbLoginButton, guestLoginButton, zurvoLoginButton, distractor, backgroundShape,
        webviewTemplate, expandible;
    bool hideFacebook = false;
    bool interactive_ = false;
    bool tapsTaken_ = false;
    std::vector<Placed> labels_;
    Timer interactiveTimer_, showTimer_;
    std::vector<Timer> labelTimers_;
    QMetaObject::Connection paintAhead_;
    FrameListener spinner_;
};

}  // namespace caldmere
