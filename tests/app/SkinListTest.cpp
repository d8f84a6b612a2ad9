// The skins the game has to reach: every name a view asks for, each either a compiled skin or
// named below with the work that will bring it. A skin that lands leaves the second table.

#include "support/Driver.h"
#include "ui/Skins.h"

#include <gtest/gtest.h>
#include <QHash>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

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
    "PhoneCardNumberItemRenderer",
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

// Not built yet: the name and what brings it.
const QHash<QString, QString> kNotYetBuilt = {
    {"PayoutPanel", "the bingo room (the lobby draws a PayoutPanel part of its own, not looked up by name)"},
    {"WelcomeLoginPopup", "the login screen"},
    {"PhoneCardNumberItemRenderer", "the bingo card (built under the name PhoneCardNumberItemRendererSkin)"},
    {"PhoneWinnerItemRenderer", "the winner list (built under the name PhoneWinnerItemRendererSkin)"},
};

}  // namespace

TEST(SkinList, EveryNameIsACompiledSkinOrNamedAsNotYetBuilt) {
    Driver driver;
    driver.start();
    EXPECT_EQ(std::size(kSkins), 137u);
    QStringList seen;
    for (const char* raw : kSkins) {
        const QString name = QString::fromLatin1(raw);
        EXPECT_FALSE(seen.contains(name)) << raw << " twice";
        seen << name;
        const bool compiled = !Skins::find(name).isEmpty();
        if (kNotYetBuilt.contains(name))
            EXPECT_FALSE(compiled) << raw << " is built now: take it out of the table of those to come";
        else
            EXPECT_TRUE(compiled) << raw << " has no skin and is not named as coming";
    }
    for (const QString& name : kNotYetBuilt.keys()) EXPECT_TRUE(seen.contains(name)) << name.toStdString();
}
