/*
 * Compares the constants of the service and Javascript tables with spellings written out by hand,
 * so a constant that changes by accident fails the comparison. Every pair goes through one loop of
 * non-fatal checks, and a single run therefore reports all the mismatches.
 */
#include "core/contracts/BillboardServiceAPI.h"
#include "core/contracts/DPGServiceAPI.h"
#include "core/contracts/GiftServiceAPI.h"
#include "core/contracts/JavascriptAPI.h"
#include "core/contracts/PaymentServiceAPI.h"
#include "core/contracts/StoreServiceAPI.h"

#include <gtest/gtest.h>

using namespace caldmere;

// The names travel to the server and the host page as they are, misspellings and all.
TEST(ServiceAPI, TablesHoldTheNamesOnTheWire) {
    // The C++ name does not always predict the string: SEND_GIFT is "send" and SEND_GIFT_BY_FB_ID
    // is "sendByExternalIds". The same string may also stand under two services, as getPackages
    // does for store and payment, and each constant has its own row. The reference member lets a
    // row refer to the constant without copying it.
    const std::pair<const QString&, const char*> names[] = {
        {BillboardServiceAPI::SERVICE_NAME, "BillboardService"},
        {BillboardServiceAPI::GET_CLIENTSIDE_BILLBOARDS, "getClientsideBillboards"},

        {DPGServiceAPI::SERVICE_NAME, "DailyPrizeGameService"},
        {DPGServiceAPI::GET_GAME, "getGame"},
        {DPGServiceAPI::PLAY, "play"},

        {StoreServiceAPI::SERVICE_NAME, "StoreService"},
        {StoreServiceAPI::BUY_COLLECTION, "buyCollection"},
        {StoreServiceAPI::BUY_KEYS, "buyKeys"},
        {StoreServiceAPI::BUY_POWER_UPS, "buyPowerUps"},
        {StoreServiceAPI::CONVERT_TOKEN_TO_COIN, "convertTokenToCoin"},
        {StoreServiceAPI::GET_PACKAGES, "getPackages"},
        {StoreServiceAPI::GET_BOOST_PACKAGES, "getBoostPackages"},
        {StoreServiceAPI::BUY_PACKAGE, "buyPackage"},

        {GiftServiceAPI::SERVICE_NAME, "GiftService"},
        {GiftServiceAPI::GET_GIFTS, "getGifts"},
        {GiftServiceAPI::SEND_GIFT, "send"},
        {GiftServiceAPI::ACCEPT, "accept"},
        {GiftServiceAPI::ACCEPT_AND_THANK, "acceptAndThank"},
        {GiftServiceAPI::SEND_GIFT_BY_FB_ID, "sendByExternalIds"},

        {PaymentServiceAPI::SERVICE_NAME, "PaymentService"},
        {PaymentServiceAPI::GET_PACKAGES, "getPackages"},
        {PaymentServiceAPI::GET_BOOST_PACKAGES, "getBoostPackages"},

        {JavascriptAPI::VELKA_APP_FLASH_CALL, "velka.app.flashCall"},
        {JavascriptAPI::UI_FUNCTION, "FB.ui"},
        {JavascriptAPI::API_FUNCTION, "FB.api"},
        {JavascriptAPI::ASK_FRIENDS_PERMISSIONS, "velka.facebook.askFriendsPermissions"},
        {JavascriptAPI::LOG_SIMPLE_EVENT, "eventtracking.app.logSimpleEvent"},
        {JavascriptAPI::LOG_ENTER_CITY, "eventtracking.app.logEnterCity"},
        {JavascriptAPI::LOG_FIRST_PLAY, "eventtracking.app.logFirstPlay"},
        {JavascriptAPI::LOG_INITIATE_PURCHASE, "eventtracking.app.logInitiatePurchase"},
        {JavascriptAPI::LOG_LEVEL_UP, "eventtracking.app.logLevelUp"},
        {JavascriptAPI::LOG_NOT_ENOUGH_TOKENS, "eventtracking.app.logNotEnoughTokens"},
        {JavascriptAPI::LOG_CARD_PURCHASE, "eventtracking.app.logCardPurchase"},
        {JavascriptAPI::LOG_SKIP_TUTORIAL, "eventtracking.app.logSkipTutorial"},
    };
    // The comparison is case-sensitive, so "GetGame" would not pass for "getGame". fromLatin1
    // loses nothing because the spellings are plain ASCII.
    for (const auto& [constant, expected] : names) EXPECT_EQ(constant, QString::fromLatin1(expected));
}
