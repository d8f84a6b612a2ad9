#pragma once
// The advert networks' build settings: whether each network is used on this platform, and the
// application's keys there (from the settings; never written to a log).

#include <QString>

namespace caldmere {

class Settings;

struct ApplovinConstants {
    static inline bool IS_VALID_PLATFORM = true;
    static inline QString SDK_KEY;
};

struct ChartboostConstants {
    static inline bool IS_VALID_PLATFORM = true;
    static inline QString APP_ID;
    static inline QString APP_KEY;
};

struct VungleConstants {
    static inline bool IS_VALID_PLATFORM = true;
    static inline QString SDK_KEY;
};

struct SuperSonicConstants {
    static inline QString APP_KEY;
    // On only where the device reports Android API level 11 or more; decided once.
    static bool isValidPlatform();
};

// Reads the keys from the settings, at boot.
void useAdvertSettings(const Settings& settings);

}  // namespace caldmere
