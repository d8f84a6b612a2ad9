#pragma once
// The base of the one application object. The entry extends it with the screen layout, the
// loading screen, the scaling to the phone or tablet design size and the start-up asset queue; the
// base gives the global access point, the symbol libraries and registry, the lifecycle hooks and
// posting on the bus.
//
// It is made before its context configures, so its collaborators are filled later: its mediator
// calls inject() once every configuration has run, and postConstruct() follows.

#include "core/commands/ErrorUtil.h"
#include "core/util/Actor.h"
#include "core/util/ISwfAssets.h"
#include "core/util/SymbolRegistry.h"

#include <QObject>
#include <optional>

class QWindow;

namespace caldmere {

// A package loader of the asset subsystem.
class PackageLoader;

// The loading screen as the application object drives it.
class IPreloader {
public:
    virtual ~IPreloader() = default;
    // The application's share of the progress, in whole percent.
    virtual void setExplicitProgressApp(int percent) = 0;
};

class AbstractMain : public QObject, public Loggable {
    Q_OBJECT
    Q_PROPERTY(double fullScalingAdjustment MEMBER fullScalingAdjustment)
    Q_PROPERTY(double dpiScaling MEMBER dpiScaling)
    Q_PROPERTY(double dpiAdjustedWidth READ dpiAdjustedWidth NOTIFY dpiResize)
    Q_PROPERTY(double dpiAdjustedHeight READ dpiAdjustedHeight NOTIFY dpiResize)
public:
    AbstractMain();
    ~AbstractMain() override;

    // The application object; the one global way to reach it.
    static AbstractMain* instance();

    // Fills the injected members from the context, then runs postConstruct().
    void inject(Injector& injector);

    // Writes the percentage, hands it to the loading screen when one shows, and at exactly 100
    // removes the loading screen.
    void onStartupProgress(int percent);
    void dispatch(const EventPtr& event);
    // Toggles the window between full screen and normal.
    void goFullscreen();
    void showLogWindow() {}

    // The framework's lifecycle notices. The first three are heard once each (a repeat does
    // nothing); initialise and every resize lay the content out again.
    void preinitialize();
    void initialize();
    void creationComplete();
    void resize() { adjustLayoutForDPIScaling(); }

    // The usable size in design units; the window's own size until the layout step sets it.
    double dpiAdjustedWidth() const;
    double dpiAdjustedHeight() const;
    void setDpiAdjustedSize(double width, double height);

    void setWindow(QWindow* window) { window_ = window; }
    QWindow* window() const { return window_; }

    double fullScalingAdjustment = 1;
    double dpiScaling = 1;
    // The asset source: the context's mapping, taken when the application is made.
    std::shared_ptr<ISwfAssets> swfAssetsImpl;
    // The loading screen while it shows.
    IPreloader* loadingScreen = nullptr;
    // The six package loaders, which the entry hands to the start-up asset queue.
    std::shared_ptr<PackageLoader> uiLoader, artLoader, fxLoader, effectsLoader, musicLoader, voiceLoader;
    // The context's one registry of symbol libraries, where the start-up packages deliver theirs.
    std::shared_ptr<SymbolRegistry> symbolRegistry;

Q_SIGNALS:
    void dpiResize();

protected:
    // Makes the symbol libraries, then hands the source of uncaught errors to the error handler.
    virtual void postConstruct();
    // Where uncaught errors come from: the platform's barrier.
    virtual ErrorUtil::ErrorSource uncaughtErrorSource() const { return &setUncaughtHandler; }
    // What the entry does on the first pre-initialise and creation-complete notices.
    virtual void onPreinitialize() {}
    virtual void onCreationComplete() {}
    // Puts new "ui", "art", "fx" and "sound" libraries into the holder; the entry extends it.
    virtual void initializeAssets();
    virtual void adjustLayoutForDPIScaling() {}
    virtual void addStartupProgressIndicator() {}
    virtual void removeStartupProgressIndicator() {}

    Bus* remoteLogBus() const override { return eventDispatcher.get(); }

    std::shared_ptr<Bus> eventDispatcher;
    std::shared_ptr<ErrorUtil> errorUtil;

private:
    QWindow* window_ = nullptr;
    std::optional<double> dpiAdjustedWidth_, dpiAdjustedHeight_;
    bool preinitialized_ = false, initialized_ = false, creationCompleted_ = false;
};

}  // namespace caldmere
