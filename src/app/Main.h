#pragma once
// The application object of this build: the loading screen above everything until start-up
// progress reaches 100, the phone or tablet layout and its scale, and the start-up asset queue.
// After a logout it returns to the login screen.

#include "app/AbstractMain.h"
#include "core/contracts/IMainApplication.h"
#include "core/contracts/IStartupManager.h"
#include "core/contracts/IStartupSequenceModel.h"
#include "core/util/ISwfAssets.h"
#include "platform/Device.h"

#include <QPointer>

class QQmlEngine;
class QQuickItem;

namespace caldmere {

class Clock;
class Http;
class Stage;

namespace startup {
class BingoPreloader;
}

class Main : public AbstractMain, public IPreloader, public IMainApplication {
    Q_OBJECT
public:
    // The design size by form factor: 800 x 480 on a phone, 860 x 700 on a tablet.
    static QSizeF designSize(FormFactor formFactor);
    // The design-to-screen factor: the smaller of the height and width ratios.
    static double scaleFactor(const QSizeF& screen, FormFactor formFactor);

    Main(Stage* stage, FormFactor formFactor, std::shared_ptr<Clock> clock, std::shared_ptr<Http> http,
         QQmlEngine* engine);
    ~Main() override;

    void restartAtFBLogin() override;
    // Each start-up progress value goes on to the loading screen.
    void setExplicitProgressApp(int percent) override;
    double localScalingAdjustment() const { return scaleAdjust_; }
    startup::BingoPreloader* preloader() const;
    Stage* stage() const;
    // The one navigation bar, along the top of the screens above the lobby and the rooms.
    QQuickItem* navigationBar() const;
    // The one store view, shown and hidden by the main-view manager.
    QQuickItem* storeComponent() const;
    QQuickItem* profileComponent() const;

protected:
    void postConstruct() override;
    void onPreinitialize() override;
    void onCreationComplete() override;
    void initializeAssets() override;
    void adjustLayoutForDPIScaling() override;
    void addStartupProgressIndicator() override;
    void removeStartupProgressIndicator() override;

private:
    // The views under the loading screen, each made once.
    void placeScreens();
    void placeNavigationBar();
    // The store, hidden, below the navigation bar's strip.
    void placeStore();
    void placeProfile();
    void placeFriendsProfile();
    // Only in a build whose switch carries the developer card panel.
    void placeDeveloperCardPanel();

private:
    QPointer<Stage> stage_;
    FormFactor formFactor_;
    std::shared_ptr<Clock> clock_;
    std::shared_ptr<Http> http_;
    QPointer<QQmlEngine> engine_;
    double scaleAdjust_ = 1;
    QPointer<startup::BingoPreloader> preloader_;
    QPointer<QQuickItem> navigationBar_;
    QPointer<QQuickItem> storeComponent_;
    QPointer<QQuickItem> profileComponent_;
    QPointer<QQuickItem> friendsProfileComponent_;
    QPointer<QQuickItem> developerCardPanel_;
    std::shared_ptr<IStartupManager> startupManager_;
    std::shared_ptr<IStartupSequenceModel> startupSequenceModel_;
    Injector* injector_ = nullptr;
};

}  // namespace caldmere
