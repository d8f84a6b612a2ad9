#pragma once
// The canned server replies and room messages that stand in for the game server during the
// first-game tutorial's one round. Every read builds a fresh object, so a caller may change what it
// gets; evaluateResults() and openChests() hold what the last createEvaluateResults() built.

#include "core/records/Json.h"

namespace caldmere {

class TutorialMocks {
public:
    static inline const QString ROUND_ID = QStringLiteral("city:4:room:0:round:17885");
    static inline const QString CARD_ID = ROUND_ID + QStringLiteral(":cards:345929:0");
    static inline const QString ROOM_ID = QStringLiteral("city:4:room:0");

    // Off in this build. On, every player counts as new for the tutorial and the skip is answered here.
    static inline bool TEST_MODE = false;

    // Server replies.
    static Json skipTutorial();
    static Json initialRoomState();
    // Null before the first createEvaluateResults().
    static Json evaluateResults();
    static Json openChests();

    // Room messages, each with its type and data.
    static Json eyesDownState();
    static Json userReceivedCards();
    static Json number1Called();
    static Json number2Called();
    static Json number3Called();
    static Json userUsedNormalPowerUp();
    static Json bingoCalled();
    static Json finishingGameState();

    // From the server's complete-tutorial reply: the bingo award's items, the chest's coins and the user.
    static void createEvaluateResults(const Json& reply);

private:
    static inline Json evaluateResults_;
    static inline Json openChests_;
};

}  // namespace caldmere
