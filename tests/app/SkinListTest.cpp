// The skins the game registers: every name a view may ask for is there, the renamed ones reaching
// their files.

#include "support/Driver.h"
#include "ui/Skins.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Boots the application through the test driver and then asks the skin registry for each name in a
// fixed table. The table is plain data: one loop walks it once and checks for both repeated names
// and names that have no skin. The start must come before the first lookup, since the test is
// about what the booted game has registered. After the loop, a few single lookups pin the file
// that a name leads to and the empty answer for names that are not registered. A name added to or
// dropped from the table also needs the expected count changed.
const char* const kSkins[] = {
    "UIProgressBarSkin",
    "GameManagerSkin",
    "GameSkin",
    "GameStatusSkin",
    "GameWaitPurchaseSkin",
    "PhoneCardPurchaseSkin",
    "CardSkin",
    "CardPurchaseSkin",
    "MessageWindowSkin",
    "NumberBallSkin",
    "NumberScrollSkin",
    "PowerupBarSkin",
    "WinnerListSkin",
    "BingoTournamentSkin",
    "BingoTournamentIRSkin",
    "PhoneChatSkin",
    "ChatSkin",
    "PhoneHistorySkin",
    "HistorySkin",
    "PhoneMessageWindowSkin",
    "PhonePowerupBarSkin",
    "TipComponentSkin",
    "BuyMoreTooltipSkin",
    "TrialPaySkin",
    "PhoneWinnerListSkin",
    "WaysToWinPopupSkin",
    "PayoutPanel",
    "UrgencyAnimationSkin",
    "CitySelectorSkin",
    "LobbySkin",
    "LobbySelectorSkin",
    "MockCardWindowSkin",
    "DailyTimerSkin",
    "NavigationSkin",
    "CurrencyButtonSkin",
    "BoostsCurrencyButtonSkin",
    "BillboardPopupSkin",
    "DailyBonusPopupSkin",
    "PopupSkin",
    "WelcomePopupSkin",
    "WelcomeOfferPopupSkin",
    "NotEnoughCurrencyPopupSkin",
    "NotEnoughTokensPopupSkin",
    "AchievementPopupSkin",
    "DPGPopupComponentSkin",
    "DPGSpinnerComponentSkin",
    "AlertPopupComponentSkin",
    "SendGiftPopupComponentSkin",
    "GiftsSelectorComponentSkin",
    "ErrorPopupComponentSkin",
    "BillboardDisplayPopupSkin",
    "SurveyPopupSkin",
    "SurveyAnswerIRSkin",
    "CollectionItemPopupSkin",
    "LevelUpPopupSkin",
    "TournamentResultsPopupSkin",
    "AMQPReconnectionPopupSkin",
    "FriendsPermissionsPopupSkin",
    "LinkEmailPopupSkin",
    "ProfileSkin",
    "PhoneProfileSkin",
    "CollectionsTabSkin",
    "AchievementTabSkin",
    "AchievementItemRendererSkin",
    "AccountTabSkin",
    "SubscriptionTabSkin",
    "CitiesListSkin",
    "CityItemRendererSkin",
    "BoostsAccountCurrencyButtonSkin",
    "LanguageToggleGroupSkin",
    "SettingsPopupSkin",
    "SettingsToggleButtonSkin",
    "StoreSkin",
    "CoinsTabSkin",
    "CoinsPackageIRSkin",
    "CoinsAndTokensConverterSkin",
    "CoinsAndTokensConvertPopupSkin",
    "TokensTabSkin",
    "TokensPackageIRSkin",
    "BoostsTabSkin",
    "BoostsPackageIRSkin",
    "KeysTabSkin",
    "KeysPackageIRSkin",
    "PowerUpsTabSkin",
    "PowerUpIRSkin",
    "PowerUpsPackageIRSkin",
    "PurchaseCollectionItemPopupSkin",
    "PurchaseSuccessPopupSkin",
    "FriendsDockComponentSkin",
    "FriendsDockItemRendererSkin",
    "FriendsControllerSkin",
    "InviteFriendsPopupComponentSkin",
    "PhoneFriendsDockComponentSkin",
    "FriendsProfileSkin",
    "FriendsPhoneProfileSkin",
    "FriendsCollectionsTabSkin",
    "FriendsAchievementTabSkin",
    "FriendsAchievementItemRendererSkin",
    "FriendsAccountTabSkin",
    "FriendsCitiesListSkin",
    "FriendsCityItemRendererSkin",
    "InboxItemRendererSkin",
    "InboxPopupComponentSkin",
    "InboxIconComponentSkin",
    "InboxSystemMessageSkin",
    "EOGPopupComponentSkin",
    "EOGCelebrationFrameComponentSkin",
    "EOGTreasureChestFrameComponentSkin",
    "EOGAchievementFrameComponentSkin",
    "EOGAchievementItemRendererSkin",
    "EOGLevelUpFrameComponentSkin",
    "TreasureChestIRSkin",
    "WelcomeLoginPopup",
    "MobileRatingPopupSkin",
    "MobileFeedbackPopupSkin",
    "PhoneGameManagerSkin",
    "PhoneCardSkin",
    "PhoneStoreSkin",
    "PhoneGameSkin",
    "PhoneGameStatusSkin",
    "PhoneWinnerItemRenderer",
    "PhoneWelcomePopupSkin",
    "PhoneFriendsDockSkin",
    "PhoneClassicSlotsSkin",
    "PhoneSlotsChatSkin",
    "PhoneSlotsTutorialOverlaySkin",
    "PostcardListComponentSkin",
    "PostcardItemRendererComponentSkin",
    "PostcardSkin",
    "SlotsTutorialOverlaySkin",
    "SlotsTutorialPromptSkin",
    "ClassicSlotsSkin",
    "SlotsPayTablePopupSkin",
    "SlotsGameListSkin",
    "ClassicSlotsGameIRSkin",
    "SlotsChatSkin",
};

}  // namespace

// The checks in here are all EXPECTs, so one bad name does not hide the others: the loop runs to
// the end of the table and reports each failure by name.
TEST(SkinList, EveryNameIsRegisteredOnceAndTheRenamedOnesReachTheirFiles) {
    Driver driver;
    driver.start();
    // Pins the length of the table itself, so that an entry lost or added in an edit is noticed
    // even when every remaining name still resolves.
    EXPECT_EQ(std::size(kSkins), 136u);
    QStringList seen;
    for (const char* raw : kSkins) {
        const QString name = QString::fromLatin1(raw);
        // The name is looked up before it is appended, so the first occurrence passes and a second
        // one fails. Together with the count above, this means 136 different names.
        EXPECT_FALSE(seen.contains(name)) << raw << " twice";
        seen << name;
        // An empty result is how the lookup reports an unknown name; nothing is loaded here, so
        // this shows that a name has an address, not that its QML file works.
        EXPECT_FALSE(Skins::find(name).isEmpty()) << raw << " has no skin";
    }
    // The names that are not their file's.
    EXPECT_TRUE(Skins::find("PhoneFriendsDockComponentSkin").path().endsWith("/FriendsDockComponentSkin.qml"));
    // The leading slash makes the comparison cover the whole file name. Without it, a path ending
    // in "/PhoneFriendsDockComponentSkin.qml" would also satisfy the check for
    // "FriendsDockComponentSkin.qml" above.
    EXPECT_TRUE(Skins::find("PayoutPanel").path().endsWith("/PayoutPanel.qml"));
    // Like the one before it, this name has no "Skin" at its end, and neither does its file.
    EXPECT_TRUE(Skins::find("WelcomeLoginPopup").path().endsWith("/WelcomeLoginPopup.qml"));
    // Names that no skin of this build answers.
    EXPECT_TRUE(Skins::find("DailyBonusButtonSkin").isEmpty());
    // These two lookups give the emptiness check in the loop its meaning: if unknown names got
    // some fallback address instead, the loop would pass for any table.
    EXPECT_TRUE(Skins::find("JackpotTickerSkin").isEmpty());
}
