#include "features/round/views/PowerupProgressClip.h"

#include "core/events/AbstractEvent.h"
#include "ui/AbstractSkinnableComponent.h"

#include <QtMath>

namespace caldmere {

namespace {
// The charge drawn at each stop of the charging run; straight between them.
struct Stop {
    int frame;
    double fill;
};
constexpr Stop chargeStops[] = {{1, 0.0}, {10, 1.0 / 3}, {15, 0.5}, {22, 2.0 / 3}, {47, 1.0}};
}  // namespace

PowerupProgressClip::Look PowerupProgressClip::lookAt(int frame) {
    frame = std::clamp(frame, 1, TOTAL_FRAMES);
    Look look;
    if (frame <= FULL_FRAME) {
        for (size_t i = 1; i < std::size(chargeStops); ++i) {
            const Stop& from = chargeStops[i - 1];
            const Stop& to = chargeStops[i];
            if (frame > to.frame) continue;
            const double t = double(frame - from.frame) / (to.frame - from.frame);
            look.fill = from.fill + t * (to.fill - from.fill);
            // A shine runs along the bar between two stops and is gone where it rests.
            look.flash = std::sin(M_PI * t);
            break;
        }
    } else if (frame < COOLDOWN_FRAME) {
        const int block = (frame - FIRST_READY_FRAME) / READY_FRAMES;
        look.ready = true;
        look.readyKind = block < int(std::size(READY_KINDS)) ? READY_KINDS[block] : -1;
        look.fill = look.readyKind == -1 ? 0.0 : 1.0;
    } else {
        look.cooling = true;
        look.fill = 1.0 - double(frame - COOLDOWN_FRAME) / (TOTAL_FRAMES - COOLDOWN_FRAME);
    }
    return look;
}

PowerupProgressClip::PowerupProgressClip(QQuickItem* parent) : Clip(parent) {
    setTotalFrames(TOTAL_FRAMES);
    addFrameScript(1, [this] {
        stop();
        setSuperCharge(false);
    });
    addFrameScript(10, [this] {
        if (!superCharge_) stop();
    });
    addFrameScript(15, [this] {
        if (superCharge_) stop();
    });
    addFrameScript(22, [this] {
        if (!superCharge_) stop();
    });
    // Only a run into the frame asks: the bar's answer goes to the frame again, stopped.
    addFrameScript(FULL_FRAME, [this] {
        if (playing()) AbstractSkinnableComponent::bubbleViewEvent(this, std::make_shared<AbstractEvent>(SHOW_POWERUP));
    });
    for (int frame = FIRST_READY_FRAME; frame < COOLDOWN_FRAME; frame += READY_FRAMES)
        addFrameScript(frame, [this] { stop(); });
    addFrameScript(COOLDOWN_FRAME, [this] { stop(); });
}

void PowerupProgressClip::setSuperCharge(bool on) {
    if (superCharge_ == on) return;
    superCharge_ = on;
    Q_EMIT superChargeChanged();
}

}  // namespace caldmere
