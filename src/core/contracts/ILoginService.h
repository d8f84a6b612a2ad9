#pragma once
// Logging in to the game server, one operation per kind of login.

#include "core/contracts/ServiceHandlers.h"

namespace caldmere {

class ILoginService {
public:
    virtual ~ILoginService() = default;

    // With the stored Facebook session; a non-empty list of extra values is sent after it.
    virtual void loginAsFacebookUser(RequestId requestId, const Json& extraValues, ResultHandler onResult,
                                     FaultHandler onFault) = 0;
    // With the partner portal's session.
    virtual void loginAsQebUser(RequestId requestId, ResultHandler onResult, FaultHandler onFault) = 0;
    // With the partner web portal's session.
    virtual void loginAsZurvoUser(RequestId requestId, ResultHandler onResult, FaultHandler onFault) = 0;
    // The partner's mobile login; the three texts are sent in order.
    virtual void loginAsZurvoMobileUser(RequestId requestId, const QString& first, const QString& second,
                                        const QString& third, ResultHandler onResult, FaultHandler onFault) = 0;
    // With the standalone session id, login type and affiliate campaign id of the launch globals.
    virtual void loginAsStandaloneUser(RequestId requestId, ResultHandler onResult, FaultHandler onFault) = 0;
    // The account known for this device's id.
    virtual void getAccountForDeviceID(RequestId requestId, ResultHandler onResult, FaultHandler onFault) = 0;
    // The implementation adds the device id.
    virtual void loginAsGuest(RequestId requestId, const QString& userName, qint32 avatarId, ResultHandler onResult,
                              FaultHandler onFault) = 0;
    // Device pairing; the two texts are sent in order.
    virtual void pairWithSecondaryDevice(RequestId requestId, const QString& first, const QString& second,
                                         ResultHandler onResult, FaultHandler onFault) = 0;
};

}  // namespace caldmere
