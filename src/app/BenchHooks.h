#pragma once
// What the benchmark (./dev bench) reads from a running client beside its frames: when the lobby
// shows, every called number (and whether the ball strip shows it) and every daub as the client
// handles them, and the answers to its
// questions about where things are on the screen. Installed by the entry only while the
// benchmark's switch is on (platform/BenchProbe.h); the journeys never carry it.

namespace caldmere {

class Application;

void installBenchHooks(Application& application);

}  // namespace caldmere
