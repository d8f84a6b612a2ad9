#pragma once
// The game server's store service: purchases paid with the coins the player holds, the
// token-to-coin conversion and the coin-priced package groups. It keeps no state.

#include "core/contracts/IStoreService.h"
#include "net/AbstractRPCService.h"

namespace caldmere {

class StoreService : public AbstractRPCService, public IStoreService {
public:
    StoreService();

    void buyPackage(RequestId requestId, const QString& userId, const QString& packageId, ResultHandler onResult,
                    FaultHandler onFault) override;
    void buyPowerUps(RequestId requestId, const QString& userId, const QString& packageId, ResultHandler onResult,
                     FaultHandler onFault) override;
    void buyKeys(RequestId requestId, const QString& userId, const QString& packageId, ResultHandler onResult,
                 FaultHandler onFault) override;
    void convertTokenToCoin(RequestId requestId, const QString& userId, qint32 tokenAmount, ResultHandler onResult,
                            FaultHandler onFault) override;
    void buyCollection(RequestId requestId, const QString& userId, const QString& gameId, qint32 itemId,
                       ResultHandler onResult, FaultHandler onFault) override;
    void getPackages(RequestId requestId, const QString& packageGroupId, const QString& userId, ResultHandler onResult,
                     FaultHandler onFault) override;

    // A product id as the server numbers its packages: the whole number it spells, 0 for any other text.
    static qint64 packageNumber(const QString& packageId);
};

}  // namespace caldmere
