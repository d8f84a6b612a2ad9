#pragma once
// The application's lifecycle as a device reports it, read off the desktop window: minimising is
// going to the background, restoring is coming back, closing is "exiting", Esc is the back key.
// Losing focus is not going to the background.

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

namespace caldmere {

struct KeyPress {
    int key = 0;
    bool defaultPrevented = false;  // a listener cancels the key's default action (leaving, for back)
    bool stopped = false;           // no listener after this one hears the key
    void preventDefault() { defaultPrevented = true; }
    void stopImmediatePropagation() { stopped = true; }
};

class Lifecycle : public QObject {
    Q_OBJECT
public:
    static constexpr int BackKey = Qt::Key_Escape;

    Lifecycle();
    ~Lifecycle() override;

    void watch(QWindow* window);
    bool active() const { return active_; }

    // Key listeners run by priority (highest first), then by the order they were added.
    using KeyListener = std::function<void(KeyPress&)>;
    std::shared_ptr<void> onKeyDown(int priority, KeyListener listener);

    // The stand-ins for the device's own notices; the window and tests call them.
    void deactivate();
    void activate();
    void exiting();
    void keyDown(int key);
    // Asks the application to end, as the device's exit does.
    void requestExit();

Q_SIGNALS:
    void deactivated();
    void activated();
    void exitingNow();
    void exitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        int priority;
        quint64 order;
        std::weak_ptr<KeyListener> listener;
    };
    QPointer<QWindow> window_;
    bool active_ = true;
    bool exited_ = false;
    quint64 nextOrder_ = 0;
    std::vector<Entry> keyListeners_;
};

}  // namespace caldmere
