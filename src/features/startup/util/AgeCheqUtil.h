#pragma once
// The front of the outside parental-consent service and of the consent PIN kept on the device.
// Class-wide only. With the service switched off by its build setting every flag reads false.

#include "core/records/Json.h"

#include <QString>
#include <functional>

namespace caldmere::startup {

class AgeCheqUtil {
public:
    AgeCheqUtil() = delete;

    static inline const QString NOT_SUPPORTED = QStringLiteral("This plaform is not yet supported for AgeCheq");

    static bool isRelevant();
    static bool startupCheckInvalid();
    static void setStartupCheckInvalid(bool value);
    static bool isApplicable();
    static void setIsApplicable(bool value);
    static bool remoteOnlyGuestAccount();
    static void setRemoteOnlyGuestAccount(bool value);
    static inline bool wasBlockedRepeatCheck = false;

    // The PIN lives in protected storage; the date of the last good check in the local store.
    static QString retrieveACPIN();
    static void storeACPIN(const QString& pin);

    // Hands the service's answer text to the callback.
    static void checkPIN(const QString& pin, std::function<void(const QString& answer)> callback);
    static void performRepeatLoginCheck(const QString& pin, std::function<void()> success, std::function<void()> fail);

    // Each reads an answer given as its JSON text (or parsed); an answer that is not JSON is a failure.
    static bool isSuccessfulResponse(const Json& answer);
    static bool parentIsVerfied(const Json& answer);
    static bool isAuthorizedResponse(const Json& answer);
    static bool isBlockedResponse(const Json& answer);
    static Json parse(const QString& answerText);

    // Back to the first values, for a new application in the same process.
    static void reset();

private:
    static inline bool startupCheckInvalid_ = false;
    static inline bool isApplicable_ = true;
    static inline bool remoteOnlyGuestAccount_ = false;
};

}  // namespace caldmere::startup
