#pragma once
// The server's promotional billboards, and the host page's record of what the player did with the
// web page's own billboard.

#include "core/contracts/ServiceHandlers.h"

namespace caldmere {

class IBillboardService {
public:
    // What the host page is told about the web page's billboard.
    static constexpr int BILLBOARD_SHOW = 1;
    static constexpr int BILLBOARD_CLICK = 2;
    static constexpr int BILLBOARD_CLOSE = 3;

    virtual ~IBillboardService() = default;

    // The player's client-side billboards; the login batch asks for the same list itself.
    virtual void getClientsideBillboards(RequestId requestId, const QString& userId, ResultHandler onResult,
                                         FaultHandler onFault) = 0;
    // Reports an action on the current billboard to the host page; nothing without a page.
    virtual void instrument(int action) = 0;
    // Asks the web platform whether a billboard waits; nothing where the platform has no address.
    virtual void checkForAvailableBillboard(ResultHandler onResult, FaultHandler onFault) = 0;
    // Pictures come through the shared content cache instead; kept for the web page's callers.
    virtual void requestBillboardAsset(const QString& url, ResultHandler onResult, FaultHandler onFault) = 0;
};

}  // namespace caldmere
