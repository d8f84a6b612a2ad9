#pragma once
// The device's idle mode: keep-awake while the slot machine spins by itself, normal otherwise. The
// desktop stand-in has no screen to keep lit; it holds the mode so that the rest behaves as on a
// device.

#include <QString>

namespace caldmere {

class WakeLock {
public:
    virtual ~WakeLock() = default;
    virtual void setKeepAwake(bool keepAwake) = 0;
    virtual bool keepsAwake() const = 0;
};

class DesktopWakeLock : public WakeLock {
public:
    void setKeepAwake(bool keepAwake) override { keepAwake_ = keepAwake; }
    bool keepsAwake() const override { return keepAwake_; }

private:
    bool keepAwake_ = false;
};

}  // namespace caldmere
