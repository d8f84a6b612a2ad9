#pragma once
// The iOS device's model and system version, read from the runtime's operating-system text
// ("iPhone OS 9.2 iPhone8,1"). Only the analytics start asks, and only on iOS; asking anywhere
// else is a programming error.

#include <QString>
#include <stdexcept>

namespace caldmere {

class IOSInfo {
public:
    static inline const QString NOT_IOS = QStringLiteral("IOSInfo should only be queried on iOS platforms");

    // The installed device's facts, worked out on first use; throws std::logic_error off iOS.
    static const IOSInfo& get();
    // The facts of an operating-system text; throws std::logic_error when it is not iOS's.
    static IOSInfo parse(const QString& osText);

    bool isIPad = false;
    bool isIPod = false;
    bool isIPhone = false;
    bool isSimulator = false;
    QString iOSVersion;
    uint iOSVersionMajor = 0;
    QString hwMachine;
    QString deviceType;
    QString deviceVersion;
    QString deviceVersionName;
    uint ramMB = 0;
};

}  // namespace caldmere
