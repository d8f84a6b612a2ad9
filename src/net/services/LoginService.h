#pragma once
// The game server's login service. The logins that need the launch globals read them when they
// run, so a token or device id set after start-up is the one sent.

#include "core/contracts/ILoginService.h"
#include "net/AbstractRPCService.h"

namespace caldmere {

class LoginService : public AbstractRPCService, public ILoginService {
public:
    LoginService();

    void loginAsFacebookUser(RequestId requestId, const Json& extraValues, ResultHandler onResult,
                             FaultHandler onFault) override;
    void loginAsQebUser(RequestId requestId, ResultHandler onResult, FaultHandler onFault) override;
    void loginAsZurvoUser(RequestId requestId, ResultHandler onResult, FaultHandler onFault) override;
    void loginAsZurvoMobileUser(RequestId requestId, const QString& first, const QString& second, const QString& third,
                                ResultHandler onResult, FaultHandler onFault) override;
    void loginAsStandaloneUser(RequestId requestId, ResultHandler onResult, FaultHandler onFault) override;
    void getAccountForDeviceID(RequestId requestId, ResultHandler onResult, FaultHandler onFault) override;
    void loginAsGuest(RequestId requestId, const QString& userName, qint32 avatarId, ResultHandler onResult,
                      FaultHandler onFault) override;
    void pairWithSecondaryDevice(RequestId requestId, const QString& first, const QString& second,
                                 ResultHandler onResult, FaultHandler onFault) override;
};

}  // namespace caldmere
