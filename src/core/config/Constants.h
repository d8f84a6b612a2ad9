#pragma once
// The small vocabularies that several features compare against.

#include <QString>

namespace caldmere {

// Split-test keys, compared with the player's split key.
struct SplitTestConst {
    static inline const QString TIPS_KEY = QStringLiteral("TEST5_TIPS");
    static inline const QString TRIALPAY_KEY = QStringLiteral("TEST13_TRIALPAY");
    // A new player in this group gets no welcome offer.
    static inline const QString WELCOMEBOOST_KEY = QStringLiteral("TEST12_WELCOMEBOOST");
    static inline const QString IAP_STORE_V12_KEY = QStringLiteral("IAP_STORE_V12");
    static inline const QString SLOT_TUTORIAL_NO_ACTIONS = QStringLiteral("SLOT_TUTORIAL_NO_ACTIONS");
    static inline const QString SLOTS_TEST_DIRECT_TO_GAME = QStringLiteral("SLOTS_TEST_DIRECT_TO_GAME");
};

struct PromotionConstants {
    // The tag of the promotion package offered as the welcome offer.
    static inline const QString WELCOME_BOOST = QStringLiteral("welcome-boost");
};

struct StoreConstants {
    // What one dollar buys at the standard rate.
    static constexpr quint32 STANDARD_COINS_RATE_PER_DOLLAR = 1000;
    static constexpr quint32 STANDARD_TOKENS_RATE_PER_DOLLAR = 10;
};

// Reasons carried as `reason` in the data of the exit-room event.
struct ExitRoomParams {
    static inline const QString REASON_LEVELLING_UP = QStringLiteral("levellingUp");
    static inline const QString REASON_MANUAL_EXIT = QStringLiteral("manualExit");
};

// Placement names handed to the interstitial mediation.
struct InterstitialLocationConstants {
    static inline const QString PLAY_CLICK = QStringLiteral("playClick");
    static inline const QString EXIT_ROOM = QStringLiteral("exitRoom");
    static inline const QString CARD_PURCHASE = QStringLiteral("cardPurchase");
    // Where a network pre-caches: the play button's placement. Declared after it so that it is
    // initialised from a value that already stands.
    static inline const QString DEFAULT_CACHE_LOCATION = PLAY_CLICK;
};

// Seconds of the first-game tutorial's pauses.
struct TutorialDelays {
    static constexpr double BINGO_BALLS_PROMPT_DELAY = 1.5;
    static constexpr double BALL_1_SHOW_DELAY = 1.5;
    static constexpr double BALL_HIGHLIGHT_DELAY = 1.5;
    static constexpr double BALL_2_SHOW_DELAY = 1.5;
    static constexpr double BALL_3_SHOW_DELAY = 1.5;
    static constexpr double FIND_BUBBLE_PROMPT_DELAY = 1.5;
    static constexpr double BUBBLE_POPS_ANIMATION_DELAY = 2.5;
    static constexpr double POWER_UP_ACTION_DELAY = 1.5;
    static constexpr double CALL_BINGO_ACTION_DELAY = 1.5;
    static constexpr double SINGLE_DAUB_APPEAR_DELAY = 1.5;
};

}  // namespace caldmere
