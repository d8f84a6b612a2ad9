#pragma once
// The running client: its platform, its context and its window.

#include "app/Platform.h"
#include "framework/Context.h"

#include <QQuickWindow>

class QQmlEngine;

namespace caldmere {

class Stage;
class Main;
class ClockAnimationDriver;

class Application {
public:
    explicit Application(Platform platform);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Configures the context and shows the window.
    void start();

    Platform& platform() { return platform_; }
    Context& context() { return *context_; }
    QQuickWindow* window() const { return window_.get(); }
    QQmlEngine* engine() const { return engine_.get(); }
    Stage* stage() const { return stage_; }
    Main* main() const { return main_.get(); }

private:
    // The context's configurations, in the order they run.
    void declareConfigurations();
    void layout();
    void giveBackAfterScreenChanges();

    // Time for a screen left to go, deferred deletes and idle textures included (a few frames): short
    // enough that a player who enters a room as its countdown runs has it back before the round.
    static constexpr qint64 GIVE_BACK_DELAY_MS = 2000;

    Platform platform_;
    std::unique_ptr<ClockAnimationDriver> animationDriver_;
    std::unique_ptr<Context> context_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    Stage* stage_ = nullptr;
    std::unique_ptr<Main> main_;
    std::vector<Subscription> screenChanges_;
    Subscription loginScreenAsked_;
    bool loginScreenHeld_ = false;
    Timer giveBack_;
};

}  // namespace caldmere
