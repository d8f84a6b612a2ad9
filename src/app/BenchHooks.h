#pragma once
// What the benchmark (./dev bench) reads from a running client beside its frames: when the lobby
// shows, every called number (and whether the ball strip shows it) and every daub as the client
// handles them, and the answers to its
// questions about where things are on the screen. Installed by the entry only while the
// benchmark's switch is on (platform/BenchProbe.h); the journeys never carry it.

#include <QPointF>
#include <optional>

class QQuickItem;

namespace caldmere {

class Application;

void installBenchHooks(Application& application);

// The item a left press at the scene point goes to first, as the window hands presses out: the
// topmost shown, enabled item under the point that takes the button (its own shape decides what
// is under the point, so a shade with holes lets presses through them); on a card's picture, the
// square under the point, which the picture hands the press to. None when nothing takes it.
QQuickItem* pressTarget(QQuickItem* root, QPointF scenePoint);

// A scene point where a press reaches the item (it or one of its parts takes it): the centre
// when it does, else the nearest such point of a grid over the item; none when the item is
// covered all over. The bench taps there, as a player taps the part of a button that shows.
std::optional<QPointF> pressablePoint(QQuickItem* root, QQuickItem* item);

}  // namespace caldmere
