#pragma once
// The sub-calls that the start-up and friend batches are made of. `requestId` is the sub-call's id,
// under which its reply comes back; the user id is sent as text.

#include "core/records/BatchedRPCElement.h"

namespace caldmere {

struct BatchRequestBuilder {
    static BatchedRPCElement getAchievementsRequest(const QString& userId, const QString& requestId);
    static BatchedRPCElement getGiftsRequest(const QString& requestId);
    static BatchedRPCElement getMessagesRequest(const QString& userId, const QString& requestId);
    static BatchedRPCElement getCityCollectionsRequest(const QString& userId, const QString& requestId);
    static BatchedRPCElement getFriendsRequest(const QString& userId, qint32 limit, const QString& requestId);
    static BatchedRPCElement getBillboardsRequest(const QString& userId, const QString& requestId);
    static BatchedRPCElement getDPGGameRequest(const QString& userId, const QString& requestId);
    // The group id goes first; an empty service name asks the store service.
    static BatchedRPCElement getPackagesRequest(const QString& userId, const QString& groupPackageID,
                                                const QString& requestId, const QString& serviceName = QString());
    // The flag is not used.
    static BatchedRPCElement getBoostPackagesRequest(const QString& userId, const QString& requestId,
                                                     bool flag = false);
    static BatchedRPCElement getLevelsRequest(const QString& userId, const QString& requestId);
    static BatchedRPCElement getClientSettingsRequest(const QString& userId, const QString& requestId);
    static BatchedRPCElement getProfileRequest(const QString& userId, const QString& requestId);
    static BatchedRPCElement getPowerUpsRequest(const QString& userId, const QString& requestId);
    // No batch of this build asks for the jackpot.
    static BatchedRPCElement getJackpotStatusRequest(const QString& requestId);
};

}  // namespace caldmere
