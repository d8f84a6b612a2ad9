#include "ui/buttons/UIToggleButtonComponent.h"
#include "platform/ErrorBarrier.h"

namespace caldmere {

UIToggleButtonComponent::UIToggleButtonComponent(QQuickItem* parent) : UIButton(parent) {}

void UIToggleButtonComponent::setSelected(bool on) {
    const bool changed = on != selected_;
    selected_ = on;
    // The properties pass shows the frame.
    if (autoFrameChange_) polish();
    if (changed) Q_EMIT selectedChanged();
}

void UIToggleButtonComponent::pointerPress() {
    selected_ = !selected_;
    if (autoFrameChange_) {
        polish();
        gotoSelectedFrame();
    }
    Q_EMIT selectedChanged();
    announce(UI_CLICK);
}

void UIToggleButtonComponent::gotoSelectedFrame() {
    const int frame = selected_ ? 1 : 2;
    if (frame == shownFrame_) return;
    showFrame(frame);
    shownFrame_ = frame;
}

// Without the automatic frames the owner of the toggle draws them, and nothing here moves them.
void UIToggleButtonComponent::removedFromStage() {
    UIButton::removedFromStage();
    if (autoFrameChange_) gotoSelectedFrame();
}

void UIToggleButtonComponent::updatePolish() {
    guard(QStringLiteral("updatePolish"), [&] {
        UIButton::updatePolish();
        if (autoFrameChange_) gotoSelectedFrame();
    });
}

}  // namespace caldmere
