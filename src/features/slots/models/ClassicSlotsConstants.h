#pragma once
// The slot machine's timings, in seconds, shared by the spin cycle, the host view and the screen.

#include <QtGlobal>

namespace caldmere {

struct ClassicSlotsConstants {
    // The least a spin turns before its result lands; shorter while auto spin runs.
    static constexpr double NORMAL_SPIN_ANIMATION_DURATION = 0.6;
    static constexpr double AUTO_SPIN_ANIMATION_DURATION = 0.5;
    // Between one reel's stop and the next, and between setting the targets and telling the reels
    // that the answer is in.
    static constexpr double STOPPING_SPIN_ANIMATION_DURATION = 0.45;
    static constexpr double STOPPING_AUTO_SPIN_ANIMATION_DURATION = 0.45;
    // The count-up of the win display and of a big win's amount.
    static constexpr double AWARD_USER_ANIMATION_DURATION = 0.5;
    // Before the reels start turning.
    static constexpr double INITIAL_SPIN_DELAY = 0.25;
    // After a winning spin, before the next free or auto spin.
    static constexpr double DEFAULT_WIN_ANIMATION_DURATION = 1.5;
    // The reel speed handed to the reel engine.
    static constexpr quint32 SPEED = 4000;
};

}  // namespace caldmere
