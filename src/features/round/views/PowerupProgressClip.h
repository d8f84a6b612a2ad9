#pragma once
// The timeline of the power-up bar, 582 frames drawn as a function of the frame: it charges from
// frame 1 to the full bar at 47, holds one ready frame per power-up from 48 (each labelled with
// the power-up's display name, "null" for none), and drains from 118 to 582 during a cooldown.
// Its stops follow the charge steps: 10 and 22 in a normal room, 15 in a super-charged one, whose
// run on to 47 asks the bar to hold it there ("showPowerup", bubbling). The symbols of both skins
// are this clip with their own drawing bound to look().

#include "ui/Clip.h"

namespace caldmere {

class PowerupProgressClip : public Clip {
    Q_OBJECT
    Q_PROPERTY(bool superCharge READ superCharge WRITE setSuperCharge NOTIFY superChargeChanged)
    Q_PROPERTY(double fill READ fill NOTIFY currentFrameChanged)
    Q_PROPERTY(double flash READ flash NOTIFY currentFrameChanged)
    Q_PROPERTY(int readyKind READ readyKind NOTIFY currentFrameChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY currentFrameChanged)
    Q_PROPERTY(bool cooling READ cooling NOTIFY currentFrameChanged)
public:
    static inline const QString SHOW_POWERUP = QStringLiteral("showPowerup");
    static constexpr int TOTAL_FRAMES = 582;
    static constexpr int FULL_FRAME = 47;
    static constexpr int FIRST_READY_FRAME = 48;
    static constexpr int READY_FRAMES = 7;
    static constexpr int COOLDOWN_FRAME = 118;
    // The kinds of the ready frames in order, one block of seven frames each; -1 is "null".
    static constexpr int READY_KINDS[] = {1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, -1};

    // What a frame shows.
    struct Look {
        double fill = 0;     // the charge drawn, 0..1
        double flash = 0;    // the white flash of a charge step or of the full bar, 0..1
        int readyKind = -1;  // the power-up of a ready frame, -1 elsewhere
        bool ready = false;  // a ready frame, "null" included
        bool cooling = false;
    };
    static Look lookAt(int frame);

    explicit PowerupProgressClip(QQuickItem* parent = nullptr);

    bool superCharge() const { return superCharge_; }
    void setSuperCharge(bool on);
    double fill() const { return lookAt(currentFrame()).fill; }
    double flash() const { return lookAt(currentFrame()).flash; }
    int readyKind() const { return lookAt(currentFrame()).readyKind; }
    bool ready() const { return lookAt(currentFrame()).ready; }
    bool cooling() const { return lookAt(currentFrame()).cooling; }

Q_SIGNALS:
    void superChargeChanged();

private:
    bool superCharge_ = false;
};

}  // namespace caldmere
