#pragma once
// The watchdog of the live room channel: when the next expected message is overdue it pings the
// player's own routing pattern and waits for the echo.

namespace caldmere {

class IAMQPConnectionVerifier {
public:
    virtual ~IAMQPConnectionVerifier() = default;

    // While active: the ping is due 8 s after this number.
    virtual void bingoNumberCalled() = 0;
    // While active: the ping is due 4 s after the countdown's end.
    virtual void bingoCountdownUpdate() = 0;
    // Cancels the pending ping timer.
    virtual void reset() = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
};

}  // namespace caldmere
