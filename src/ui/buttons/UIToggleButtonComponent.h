#pragma once
// An on/off switch (the settings toggles). Each press flips `selected` and sends
// "UIButton::uiClick"; a selected toggle shows frame 1 and an unselected one frame 2.

#include "ui/buttons/UIButton.h"

namespace caldmere {

class UIToggleButtonComponent : public UIButton {
    Q_OBJECT
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool autoFrameChange READ autoFrameChange WRITE setAutoFrameChange)
public:
    explicit UIToggleButtonComponent(QQuickItem* parent = nullptr);

    int restingFrame() const override { return selected_ ? 1 : 2; }

    bool selected() const { return selected_; }
    void setSelected(bool on);
    bool autoFrameChange() const { return autoFrameChange_; }
    void setAutoFrameChange(bool on) { autoFrameChange_ = on; }
    // Shows the frame of the current state, when it is not the one this step showed last.
    Q_INVOKABLE void gotoSelectedFrame();

Q_SIGNALS:
    void selectedChanged();

protected:
    void pointerPress() override;
    void pointerRelease() override {}
    void pointerEnter() override {}
    void pointerLeave() override {}
    bool showsHover() const override { return false; }
    void removedFromStage() override;
    void updatePolish() override;

private:
    bool selected_ = false;
    bool autoFrameChange_ = true;
    int shownFrame_ = 0;
};

}  // namespace caldmere
