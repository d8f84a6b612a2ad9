/*
 * Switches two buttons between their idle faces and their stop faces, keeping state name, textures
 * and caption in step. A state set by name and a tap that toggles end in the same lines, which
 * write all three together, and resetState is the way back to idle in both classes. Captions are
 * stored apart from the state, so they can be replaced without changing it.
 */
#include "features/slots/views/ClassicSlotsButtons.h"

namespace caldmere {

ClassicSlotsSpinButton::ClassicSlotsSpinButton(const GpuTexture& spinUp, const GpuTexture& spinDown,
                                               const GpuTexture& spinHover, const GpuTexture& stopUp,
                                               const GpuTexture& stopDown, const GpuTexture& stopHover,
                                               const GpuTexture& disabled, QQuickItem* parent)
    : TextureButton(spinUp, spinDown, spinHover, disabled, parent),
      spin_{spinUp, spinDown, spinHover},
      stop_{stopUp, stopDown, stopHover} {
    setObjectName(QStringLiteral("slotsSpinButton"));
}

void ClassicSlotsSpinButton::setCurrentState(const QString& state) {
    if (state == state_ || (state != SPIN && state != STOP)) return;
    if (state == SPIN) {
        resetState();
        return;
    }
    state_ = STOP;
    setTextures(stop_[0], stop_[1], stop_[2]);
    setCaption(stopCaption_);
}

// Applies the spin set whatever the current state is; a second call writes the same values again.
void ClassicSlotsSpinButton::resetState() {
    state_ = SPIN;
    setTextures(spin_[0], spin_[1], spin_[2]);
    setCaption(spinCaption_);
}

void ClassicSlotsSpinButton::setCaptions(const QString& spin, const QString& stop) {
    spinCaption_ = spin;
    stopCaption_ = stop;
    // The caption of the current state shows at once; the other waits in its field until the state
    // changes.
    setCaption(state_ == SPIN ? spin : stop);
}

void ClassicSlotsSpinButton::handleTriggered() {
    // With autoToggle off a tap leaves the faces alone, and the owner changes them through
    // setCurrentState or resetState.
    if (autoToggle) setCurrentState(state_ == SPIN ? STOP : SPIN);
}

ClassicSlotsAutoSpinButton::ClassicSlotsAutoSpinButton(const GpuTexture& autoUp, const GpuTexture& autoDown,
                                                       const GpuTexture& autoHover, const GpuTexture& stopUp,
                                                       const GpuTexture& stopDown, const GpuTexture& stopHover,
                                                       const GpuTexture& disabled, QQuickItem* parent)
    : TextureButton(autoUp, autoDown, autoHover, disabled, parent),
      auto_{autoUp, autoDown, autoHover},
      stop_{stopUp, stopDown, stopHover} {
    setObjectName(QStringLiteral("slotsAutoSpinButton"));
}

void ClassicSlotsAutoSpinButton::setCurrentState(const QString& state) {
    // With two states, a known name that differs from the current one can only mean the other, so
    // flip() needs no argument.
    if (state != state_ && (state == AUTO_SPIN || state == STOP)) flip();
}

void ClassicSlotsAutoSpinButton::resetState() {
    state_ = AUTO_SPIN;
    setTextures(auto_[0], auto_[1], auto_[2]);
    setCaption(autoCaption_);
}

void ClassicSlotsAutoSpinButton::setCaptions(const QString& autoSpin, const QString& stop) {
    autoCaption_ = autoSpin;
    stopCaption_ = stop;
    setCaption(state_ == AUTO_SPIN ? autoSpin : stop);
}

void ClassicSlotsAutoSpinButton::flip() {
    if (state_ == AUTO_SPIN) {
        state_ = STOP;
        setTextures(stop_[0], stop_[1], stop_[2]);
        setCaption(stopCaption_);
    } else {
        resetState();
    }
}

}  // namespace caldmere
