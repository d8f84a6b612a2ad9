#pragma once
// Analytics and install attribution: the analytics session opened at start and closed at exit,
// every tracking event sent on, and the attribution data handed to the game server once a run.
// Plain commands: none is recorded as the last command executed.

#include "core/events/TrackingEvent.h"
#include "framework/Command.h"
#include "framework/Injector.h"

namespace caldmere {

class Analytics;
class Settings;

struct FlurryConstants {
    // The Android build's API key; empty: no session.
    static inline QString APP_KEY;
    static void useSettings(const Settings& settings);
};

class FlurryStartCommand : public Command {
public:
    void execute() override;

private:
    Inject<Analytics> analytics;
};

class FlurryStopCommand : public Command {
public:
    void execute() override;

private:
    Inject<Analytics> analytics;
};

class LogFlurryEventCommand : public Command {
public:
    void execute() override;

private:
    InjectEvent<TrackingEvent> event;
    Inject<Analytics> analytics;
};

class KochavaStartCommand : public Command {
public:
    // Whether it has run in this run.
    static inline bool started = false;
    void execute() override;
};

}  // namespace caldmere
