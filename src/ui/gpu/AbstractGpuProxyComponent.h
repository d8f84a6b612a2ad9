#pragma once
// A view of the component layout that stands for GPU-drawn content: when its skin is attached it
// adds its content to the GPU layer beneath the components, when the skin goes it removes it. While
// content of an accelerating view is shown the stage runs at ACCELERATED_FRAME_RATE, and at 24 once
// the last one has gone. Subclasses fill addGpuDisplay, removeGpuDisplay and handleVisibilitySwitch.

#include "ui/AbstractSkinnableComponent.h"

#include <QPointer>

namespace caldmere {

class Clock;
class ScreenNavigator;

class AbstractGpuProxyComponent : public AbstractSkinnableComponent {
    Q_OBJECT
public:
    static constexpr int STANDARD_FRAME_RATE = 24;
    static inline quint32 ACCELERATED_FRAME_RATE = 30;

    explicit AbstractGpuProxyComponent(QQuickItem* parent = nullptr);
    ~AbstractGpuProxyComponent() override;

    // The skin found by name and form factor, or the plain empty skin, which is then hidden.
    QUrl skinClass() const final;

    bool autoAccelerate = true;

    // Applied only when it differs from the current visibility, then handleVisibilitySwitch runs.
    void setGpuVisible(bool visible);

    // The navigators of the GPU layer, shared by every such view; null until first needed.
    static ScreenNavigator* screenNavigator();
    static ScreenNavigator* backgroundScreenNavigator();
    // The views whose content holds the frame rate up.
    static const QList<QPointer<AbstractGpuProxyComponent>>& frameRateAccelerationStack();

protected:
    virtual void addGpuDisplay();
    virtual void removeGpuDisplay();
    virtual void handleVisibilitySwitch(bool) {}

    // Makes the foreground navigator on top of the GPU layer's root when it is missing.
    static ScreenNavigator* ensureScreenNavigator();
    // Makes the background navigator at the bottom of the root, sized by the design size.
    static ScreenNavigator* ensureBackgroundScreenNavigator(double maxWidth, double maxHeight);

    void skinAttached() override;
    void skinDetached() override;

    // Whether the looked-up skin existed (otherwise the empty one stands in).
    bool namedSkinFound() const { return namedSkinFound_; }
    const std::shared_ptr<Clock>& stage() const { return stage_; }

private:
    void setFrameRate(int rate, const char* note);

    std::shared_ptr<Clock> clock_;
    std::shared_ptr<Clock> stage_;
    mutable bool namedSkinFound_ = false;
};

}  // namespace caldmere
