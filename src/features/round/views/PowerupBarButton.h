#pragma once
// The power-up bar's button. Its symbol is the bar's timeline, whose frame is the bar's to set, so
// the button never moves it: not on a press, not when its symbol loads, not when it joins or
// leaves the window. A press sinks the button instead.

#include "ui/buttons/UIButton.h"

namespace caldmere {

class PowerupBarButton : public UIButton {
    Q_OBJECT
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
public:
    explicit PowerupBarButton(QQuickItem* parent = nullptr);

    bool pressed() const { return pressed_; }
    // Wherever the bar left it.
    int restingFrame() const override;

Q_SIGNALS:
    void pressedChanged();

protected:
    void onBackgroundLoaded() override;
    void addedToStage() override;
    void removedFromStage() override;
    void onMouseDown() override { setPressed(true); }
    void onMouseUp() override { setPressed(false); }
    void onRollOut() override { setPressed(false); }

private:
    void setPressed(bool on);
    bool pressed_ = false;
};

}  // namespace caldmere
