/*
 * Each request is a pure virtual method that returns nothing: the request id goes first, the
 * result and fault handlers last, and the answer can reach the caller only through those handlers.
 * The interface keeps no state, so the player, limit or tutorial a call concerns has to be passed
 * in every time. A caller that needs one answer before making the next request has to make that
 * next request from the first one's handler.
 */
#pragma once
// The player's profile, inbox, friends, power-ups, tutorials and settings on the game server.

#include "core/contracts/ServiceHandlers.h"

#include <QStringList>

namespace caldmere {

class IProfileService {
public:
    // Virtual so that deleting an implementation through a pointer to this interface runs its own
    // destructor.
    virtual ~IProfileService() = default;

    virtual void getProfile(RequestId requestId, const QString& userId, ResultHandler onResult,
                            FaultHandler onFault) = 0;
    virtual void getMessages(RequestId requestId, const QString& userId, ResultHandler onResult,
                             FaultHandler onFault) = 0;
    virtual void getDailyBonusStatus(RequestId requestId, const QString& userId, ResultHandler onResult,
                                     FaultHandler onFault) = 0;
    // Takes the same parameters as getDailyBonusStatus, so the compiler accepts either call in
    // place of the other.
    virtual void claimDailyBonus(RequestId requestId, const QString& userId, ResultHandler onResult,
                                 FaultHandler onFault) = 0;
    virtual void getAchievements(RequestId requestId, const QString& userId, ResultHandler onResult,
                                 FaultHandler onFault) = 0;
    virtual void getCityCollections(RequestId requestId, const QString& userId, ResultHandler onResult,
                                    FaultHandler onFault) = 0;
    virtual void getLevels(RequestId requestId, const QString& userId, ResultHandler onResult,
                           FaultHandler onFault) = 0;
    // A limit above 0 shortens the list (10 for the short list, else 0).
    virtual void getFriends(RequestId requestId, const QString& userId, qint32 limit, ResultHandler onResult,
                            FaultHandler onFault) = 0;
    // Records the invitations sent by one Facebook request.
    virtual void registerFriendsInvite(RequestId requestId, const QStringList& invitedFacebookIds,
                                       const QString& facebookRequestId, ResultHandler onResult,
                                       FaultHandler onFault) = 0;
    // An empty user id sends no user id.
    virtual void getPowerups(RequestId requestId, const QString& userId, ResultHandler onResult,
                             FaultHandler onFault) = 0;
    // The tutorial type comes before the user id. Both are strings, so swapped arguments still
    // compile; completeTutorial shares this order and signature.
    virtual void skipTutorial(RequestId requestId, const QString& tutorialType, const QString& userId,
                              ResultHandler onResult, FaultHandler onFault) = 0;
    virtual void completeTutorial(RequestId requestId, const QString& tutorialType, const QString& userId,
                                  ResultHandler onResult, FaultHandler onFault) = 0;
    virtual void getOnlineFriendIds(RequestId requestId, const QString& userId, ResultHandler onResult,
                                    FaultHandler onFault) = 0;
    // The stories of the scripture-themed edition.
    virtual void getStories(RequestId requestId, const QString& userId, ResultHandler onResult,
                            FaultHandler onFault) = 0;
    // The new address precedes the user id, unlike the calls that take the user id straight after
    // the request id; both are strings, so the compiler does not notice a swap.
    virtual void updateEmail(RequestId requestId, const QString& email, const QString& userId, ResultHandler onResult,
                             FaultHandler onFault) = 0;
    virtual void getSettings(RequestId requestId, const QString& userId, ResultHandler onResult,
                             FaultHandler onFault) = 0;
    // The settings are the sound switches.
    virtual void saveSettings(RequestId requestId, const Json& settings, const QString& userId, ResultHandler onResult,
                              FaultHandler onFault) = 0;
};

}  // namespace caldmere
