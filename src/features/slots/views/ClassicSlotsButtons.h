#pragma once
// The slot machine's SPIN and AUTO SPIN buttons: texture buttons with two sets of faces each.
//
// The screen makes them from ButtonAssets' atlas, places them on its control deck and listens to
// `triggered`:
//   auto* spin = new ClassicSlotsSpinButton(atlas.texture(ButtonAssets::spin_button_up), ...down, ...hover,
//                                           atlas.texture(ButtonAssets::stop_button_up), ...down, ...hover);
//   spin->autoToggle = false;  // the screen drives the state: setCurrentState(STOP) / resetState()
// The auto-spin button flips itself on every tap and on `trigger()` (the screen's simulated click).
// Each face set has its caption (setCaptions), shown over the wordless faces with them.

#include "ui/gpu/kit/TextureButton.h"

namespace caldmere {

class ClassicSlotsSpinButton : public TextureButton {
    Q_OBJECT
public:
    static inline const QString SPIN = QStringLiteral("spin");
    static inline const QString STOP = QStringLiteral("stop");

    ClassicSlotsSpinButton(const GpuTexture& spinUp, const GpuTexture& spinDown, const GpuTexture& spinHover,
                           const GpuTexture& stopUp, const GpuTexture& stopDown, const GpuTexture& stopHover,
                           const GpuTexture& disabled = {}, QQuickItem* parent = nullptr);

    // When true a tap flips the state by itself.
    bool autoToggle = true;

    QString currentState() const { return state_; }
    // The same state, or a name other than the two, changes nothing; "spin" resets.
    void setCurrentState(const QString& state);
    void resetState();
    // The captions of the spin faces and of the stop faces.
    void setCaptions(const QString& spin, const QString& stop);

protected:
    void handleTriggered() override;

private:
    GpuTexture spin_[3], stop_[3];
    QString spinCaption_, stopCaption_;
    QString state_ = SPIN;
};

class ClassicSlotsAutoSpinButton : public TextureButton {
    Q_OBJECT
public:
    const QString AUTO_SPIN = QStringLiteral("autospin");
    const QString STOP = QStringLiteral("stop");

    ClassicSlotsAutoSpinButton(const GpuTexture& autoUp, const GpuTexture& autoDown, const GpuTexture& autoHover,
                               const GpuTexture& stopUp, const GpuTexture& stopDown, const GpuTexture& stopHover,
                               const GpuTexture& disabled = {}, QQuickItem* parent = nullptr);

    QString currentState() const { return state_; }
    // A known state other than the current one flips the button; anything else is ignored.
    void setCurrentState(const QString& state);
    void resetState();
    // The captions of the auto-spin faces and of the stop faces.
    void setCaptions(const QString& autoSpin, const QString& stop);

protected:
    void handleTriggered() override { flip(); }

private:
    void flip();

    GpuTexture auto_[3], stop_[3];
    QString autoCaption_, stopCaption_;
    QString state_ = AUTO_SPIN;
};

}  // namespace caldmere
