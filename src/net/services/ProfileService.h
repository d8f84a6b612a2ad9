/*
 * Declares the client side of the profile operations, which callers reach through IProfileService
 * while the sending is inherited from AbstractRPCService. Each operation takes a request id first
 * and a result and a fault handler last, with its own arguments between them. None returns a
 * value, so an outcome can reach the caller only through the handlers.
 */
#pragma once
// The game server's profile service: one server method per operation, the arguments in the
// order of its name table.

#include "core/contracts/IProfileService.h"
#include "net/AbstractRPCService.h"

namespace caldmere {

// The class adds no data members of its own; whatever state a call needs lives in the base class
// or travels in the arguments. Every operation is marked override, so a signature that drifts from
// IProfileService fails to compile instead of quietly becoming a new overload.
class ProfileService : public AbstractRPCService, public IProfileService {
public:
    ProfileService();

    void getProfile(RequestId requestId, const QString& userId, ResultHandler onResult, FaultHandler onFault) override;
    void getMessages(RequestId requestId, const QString& userId, ResultHandler onResult, FaultHandler onFault) override;
    void getDailyBonusStatus(RequestId requestId, const QString& userId, ResultHandler onResult,
                             FaultHandler onFault) override;
    void claimDailyBonus(RequestId requestId, const QString& userId, ResultHandler onResult,
                         FaultHandler onFault) override;
    void getAchievements(RequestId requestId, const QString& userId, ResultHandler onResult,
                         FaultHandler onFault) override;
    void getCityCollections(RequestId requestId, const QString& userId, ResultHandler onResult,
                            FaultHandler onFault) override;
    void getLevels(RequestId requestId, const QString& userId, ResultHandler onResult, FaultHandler onFault) override;
    // The limit counts only when it is above zero; any other value sends the user id alone.
    void getFriends(RequestId requestId, const QString& userId, qint32 limit, ResultHandler onResult,
                    FaultHandler onFault) override;
    void registerFriendsInvite(RequestId requestId, const QStringList& invitedFacebookIds,
                               const QString& facebookRequestId, ResultHandler onResult, FaultHandler onFault) override;
    // The user id has three meanings here: null, empty and filled ids each produce a different
    // argument list, so callers should not treat QString() and "" as the same.
    void getPowerups(RequestId requestId, const QString& userId, ResultHandler onResult, FaultHandler onFault) override;
    void skipTutorial(RequestId requestId, const QString& tutorialType, const QString& userId, ResultHandler onResult,
                      FaultHandler onFault) override;
    void completeTutorial(RequestId requestId, const QString& tutorialType, const QString& userId,
                          ResultHandler onResult, FaultHandler onFault) override;
    void getOnlineFriendIds(RequestId requestId, const QString& userId, ResultHandler onResult,
                            FaultHandler onFault) override;
    void getStories(RequestId requestId, const QString& userId, ResultHandler onResult, FaultHandler onFault) override;
    void updateEmail(RequestId requestId, const QString& email, const QString& userId, ResultHandler onResult,
                     FaultHandler onFault) override;
    void getSettings(RequestId requestId, const QString& userId, ResultHandler onResult, FaultHandler onFault) override;
    // The settings are passed on unchanged, with no check of their shape, so the caller must
    // supply them in the form the server expects.
    void saveSettings(RequestId requestId, const Json& settings, const QString& userId, ResultHandler onResult,
                      FaultHandler onFault) override;
};

}  // namespace caldmere
