#pragma once
// Calls back when a skin's button goes down. A button part is any item with a "pressed" signal
// (a MouseArea, or a button of the kit); the callback runs on the press, not on the release.

#include <QObject>
#include <functional>

class QQuickItem;

namespace caldmere {

class PressRelay : public QObject {
    Q_OBJECT
public:
    // Connects the part's press to the callback for as long as both live; false when the part
    // has no press signal.
    static bool connect(QObject* part, QObject* context, std::function<void()> callback);
    // Ends every press connection made for this context on that part.
    static void disconnect(QObject* part, QObject* context);

public Q_SLOTS:
    void fire();

private:
    PressRelay(QObject* context, std::function<void()> callback);
    QObject* context_;
    std::function<void()> callback_;
};

}  // namespace caldmere
