/*
 * Holds the analytics event texts as shared constants, together with one program-wide on/off flag
 * and a list of the accepted names. The flag and the list are independent: validEvents() returns
 * the same names whether tracking is on or off, so a sender has to consult both. Declaring a
 * constant here does not make it accepted; it must also be entered in that list.
 */
#pragma once
// The analytics event names and the switch that lets tracking through.

#include <QStringList>

namespace caldmere {

struct TrackingEvents {
    // Off until the boot configuration turns it on; every tracking send is skipped while off.
    static inline bool enabled = false;

    // The text on the right is what ends up in the list of accepted names, so rewording it changes
    // the event itself, whereas renaming the constant does not.
    static inline const QString CHOSE_FACEBOOK_LOGIN = QStringLiteral("Chose Facebook log-in");
    static inline const QString CHOSE_GUEST_LOGIN = QStringLiteral("Chose Guest log-in");
    static inline const QString CHOSE_ZURVO_LOGIN = QStringLiteral("Chose Zurvo log-in");
    static inline const QString CHOSE_TAVLO_LOGIN = QStringLiteral("Chose Tavlo log-in");
    static inline const QString LOGGED_IN_VIA_FACEBOOK = QStringLiteral("Logged in through Facebook");
    // Left out of validEvents(), as are the Zurvo and Tavlo logins around it, although the
    // Facebook and guest logins are in.
    static inline const QString LOGGED_IN_VIA_QEB = QStringLiteral("Logged in through QEB");
    static inline const QString LOGGED_IN_VIA_ZURVO = QStringLiteral("Logged in through Zurvo");
    static inline const QString LOGGED_IN_VIA_TAVLO = QStringLiteral("Logged in through Tavlo");
    static inline const QString LOGGED_IN_AS_GUEST = QStringLiteral("Logged in as a guest");
    static inline const QString ENTERED_THE_LOBBY = QStringLiteral("Entered the Lobby");
    static inline const QString SCROLLED_CITY_SELECTOR = QStringLiteral("Scrolled through the City Selector");
    static inline const QString ENTERED_A_CITY = QStringLiteral("Entered a City");
    static inline const QString BOUGHT_CARDS = QStringLiteral("Bought Cards");
    // Identifier and text differ here: a search for the event "Cards Loaded" leads to
    // CARDS_DISPLAYED.
    static inline const QString CARDS_DISPLAYED = QStringLiteral("Cards Loaded");
    static inline const QString DAUBED_NUMBERS = QStringLiteral("Daubbed Numbers");
    static inline const QString POWER_UPS_USED = QStringLiteral("Power-Ups used");
    static inline const QString TREASURE_CHESTS_OPENED = QStringLiteral("Treasure Chests Opened");
    static inline const QString BOUGHT_POWER_UPS = QStringLiteral("Bought Power-Ups");
    static inline const QString BOUGHT_KEYS = QStringLiteral("Bought Keys");
    static inline const QString BOUGHT_COLLECTION_ITEM = QStringLiteral("Bought Collection Item");
    static inline const QString BOUGHT_TOKENS = QStringLiteral("Bought Tokens");
    static inline const QString BOUGHT_COINS = QStringLiteral("Bought Coins");
    static inline const QString BOUGHT_BOOST = QStringLiteral("Bought Boost");
    // The one purchase event that validEvents() omits; tokens, coins, boosts, keys, power-ups,
    // cards and collection items are all listed.
    static inline const QString BOUGHT_EXTERNAL_CURRENCY = QStringLiteral("Bought External Currency");
    static inline const QString CONVERTED_TOKENS_TO_COINS = QStringLiteral("Converted Tokens to Coins");
    static inline const QString CHATTED = QStringLiteral("Chatted");
    static inline const QString RECEIVED_WELCOME_POPUP = QStringLiteral("Received a Welcome pop-up");
    static inline const QString CLOSED_WELCOME_POPUP = QStringLiteral("Closed the Welcome pop-up");
    static inline const QString RECEIVED_DAILY_BONUS = QStringLiteral("Received Daily Bonus");

    // The names the analytics service accepts, in order: no partner login and no partner
    // currency. A new list at every call.
    static QStringList validEvents() {
        // Holds 23 of the 29 names above. The six left out are CHOSE_ZURVO_LOGIN,
        // CHOSE_TAVLO_LOGIN, the QEB, Zurvo and Tavlo forms of LOGGED_IN_VIA, and
        // BOUGHT_EXTERNAL_CURRENCY. Nothing ties the list to the constants at compile time, so a
        // new event has to be added in both places.
        return {CHOSE_FACEBOOK_LOGIN,
                CHOSE_GUEST_LOGIN,
                LOGGED_IN_VIA_FACEBOOK,
                LOGGED_IN_AS_GUEST,
                ENTERED_THE_LOBBY,
                SCROLLED_CITY_SELECTOR,
                ENTERED_A_CITY,
                BOUGHT_CARDS,
                CARDS_DISPLAYED,
                DAUBED_NUMBERS,
                POWER_UPS_USED,
                TREASURE_CHESTS_OPENED,
                BOUGHT_POWER_UPS,
                BOUGHT_KEYS,
                BOUGHT_COLLECTION_ITEM,
                BOUGHT_TOKENS,
                BOUGHT_COINS,
                BOUGHT_BOOST,
                CONVERTED_TOKENS_TO_COINS,
                CHATTED,
                RECEIVED_WELCOME_POPUP,
                CLOSED_WELCOME_POPUP,
                RECEIVED_DAILY_BONUS};
    }
};

}  // namespace caldmere
