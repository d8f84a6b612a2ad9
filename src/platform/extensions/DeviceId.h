#pragma once
// The device-id extension: asked once with a salt, it answers the device's id later through a
// callback. The desktop stand-in makes a random id on first use, keeps it in storage, and answers
// on the clock like the native one.

#include <QString>
#include <functional>
#include <memory>

namespace caldmere {

class Clock;
class Random;
class Storage;

class DeviceId {
public:
    using Answer = std::function<void(const QString& deviceId)>;
    virtual ~DeviceId() = default;
    virtual void requestDeviceId(const QString& salt, Answer answer) = 0;
};

class DesktopDeviceId : public DeviceId {
public:
    // Where the stand-in keeps the id it made, under the data directory.
    static inline const QString STORAGE_NAME = QStringLiteral("device/id");

    DesktopDeviceId(std::shared_ptr<Clock> clock, std::shared_ptr<Storage> storage, std::shared_ptr<Random> random);
    // The salted id, as the next turn of the clock.
    void requestDeviceId(const QString& salt, Answer answer) override;

private:
    QString storedOrNewId() const;

    std::shared_ptr<Clock> clock_;
    std::shared_ptr<Storage> storage_;
    std::shared_ptr<Random> random_;
};

}  // namespace caldmere
