/*
 * Keeps the pointer behind instance() and carries the application object through start-up. The
 * constructor only registers the object; inject() later fills the bus, the error handler and the
 * symbol registry, and postConstruct() then creates the libraries and connects the error source.
 * Until inject() has run, dispatch() has no bus to post on.
 */
#include "app/AbstractMain.h"

#include "core/util/SymbolSingleton.h"

#include <QDebug>
#include <QWindow>

namespace caldmere {
namespace {
AbstractMain* theApplication = nullptr;
}

AbstractMain::AbstractMain() { theApplication = this; }

AbstractMain::~AbstractMain() {
    // If a later object has registered itself meanwhile, its pointer is left in place.
    if (theApplication == this) theApplication = nullptr;
}

AbstractMain* AbstractMain::instance() { return theApplication; }

void AbstractMain::inject(Injector& injector) {
    eventDispatcher = injector.get<Bus>();
    errorUtil = injector.get<ErrorUtil>();
    symbolRegistry = injector.get<SymbolRegistry>();
    // Must come last, because postConstruct() uses errorUtil.
    postConstruct();
}

void AbstractMain::postConstruct() {
    initializeAssets();
    errorUtil->addUncaughtErrorEvents(uncaughtErrorSource());
}

void AbstractMain::initializeAssets() {
    auto& holder = SymbolSingleton::instance();
    holder.setLib(std::make_shared<SymbolLibrary>(QStringLiteral("ui")));
    holder.setArt(std::make_shared<SymbolLibrary>(QStringLiteral("art")));
    holder.setFx(std::make_shared<SymbolLibrary>(QStringLiteral("fx")));
    holder.setSound(std::make_shared<SymbolLibrary>(QStringLiteral("sound")));
}

void AbstractMain::onStartupProgress(int percent) {
    if (loadingScreen) loadingScreen->setExplicitProgressApp(percent);
    qDebug().noquote() << percent;
    // Only exactly 100 removes the indicator, and the loading screen has been given that figure by
    // then.
    if (percent == 100) removeStartupProgressIndicator();
}

void AbstractMain::dispatch(const EventPtr& event) { eventDispatcher->dispatch(event); }

void AbstractMain::goFullscreen() {
    qDebug().noquote() << "Main::goFullscreen()";
    if (!window_) return;
    if (window_->visibility() == QWindow::FullScreen)
        window_->showNormal();
    else
        window_->showFullScreen();
}

void AbstractMain::preinitialize() {
    // The flag is set before the hook runs, so a notice raised from inside the hook does nothing
    // either.
    if (!std::exchange(preinitialized_, true)) onPreinitialize();
}

void AbstractMain::initialize() {
    if (!std::exchange(initialized_, true)) adjustLayoutForDPIScaling();
}

void AbstractMain::creationComplete() {
    if (!std::exchange(creationCompleted_, true)) onCreationComplete();
}

double AbstractMain::dpiAdjustedWidth() const {
    // Width and height are 0 when neither a layout size nor a window is set.
    if (dpiAdjustedWidth_) return *dpiAdjustedWidth_;
    return window_ ? window_->width() : 0;
}

double AbstractMain::dpiAdjustedHeight() const {
    if (dpiAdjustedHeight_) return *dpiAdjustedHeight_;
    return window_ ? window_->height() : 0;
}

void AbstractMain::setDpiAdjustedSize(double width, double height) {
    dpiAdjustedWidth_ = width;
    dpiAdjustedHeight_ = height;
    // Both sizes are stored first, since the two properties share this signal and a listener may
    // read either.
    Q_EMIT dpiResize();
}

}  // namespace caldmere
