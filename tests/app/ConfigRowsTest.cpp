// Every row that the command, mediator, model, service and singleton configurations write: present
// under its condition, absent without it, and in the order the rows must keep.

#include "app/Options.h"
#include "app/config/BootstrapConfig.h"
#include "app/config/CommandConfig.h"
#include "app/config/LocaleConfig.h"
#include "app/config/MediatorConfig.h"
#include "app/config/ModelConfig.h"
#include "app/config/ServiceConfig.h"
#include "app/config/SingletonConfig.h"
#include "app/config/StateConfig.h"
#include "app/config/WiringConditions.h"
#include "core/config/BuildConstants.h"
#include "core/config/TrackingEvents.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/util/Model.h"
#include "features/startup/Wiring.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Lifecycle.h"
#include "platform/Random.h"
#include "platform/Storage.h"
#include "platform/extensions/DeviceId.h"
#include "support/FakeHttp.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace caldmere;

namespace {

// The conditions a table row can carry. holds() turns each into a yes or no for the switches in
// force, so the tables stay plain data and one table serves every switch case. A new condition
// needs an enumerator here and a case in holds(); a row that has to appear whatever the switches
// say uses Always.
enum class When {
    Always,
    ClassicSlots,
    Tournaments,
    AnySlots,
    StoreMoney,
    StoreMoneyBingo,
    StoreMoneyBoosts,
    Partner,
    PartnerBingo,
    FirstGameTutorial,
    OtherEditions,
    RealServices,
    RealServicesTournaments,
};

// Whether the configuration model asks for mock services (the remote services are then not mapped).
bool mockServices = false;

// Tells whether a row is expected under the given conditions. The answer depends on two inputs:
// the conditions passed in and the global mockServices, which is not part of WiringConditions. It
// must therefore be called while the Configured object of the current case is alive, since that
// object's destructor sets the global back to false. In the "mock services" case Always is still
// true and RealServices is false, so IBingoService stays expected and IBillboardService must be
// unmapped.
bool holds(When when, const WiringConditions& c) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point at
    // a When value added without a case here.
    switch (when) {
        case When::Always:
            return true;
        case When::ClassicSlots:
            return c.classicSlots;
        case When::Tournaments:
            return c.tournaments;
        case When::AnySlots:
            return c.anySlots;
        // Three store conditions are asked through methods of WiringConditions instead of being
        // worked out here, so the tables follow the same combined rules that the conditions object
        // gives and do not repeat them.
        case When::StoreMoney:
            return c.storeMoney();
        case When::StoreMoneyBingo:
            return c.monitoredBoostPurchase();
        case When::StoreMoneyBoosts:
            return c.boostPurchaseService();
        case When::Partner:
            return c.partnerCurrency;
        case When::PartnerBingo:
            return c.partnerBoostPurchase();
        case When::FirstGameTutorial:
            return c.firstGameTutorial;
        // The exact opposite of FirstGameTutorial, so under any switches one of the two sets of
        // tutorial rows is expected and the other must be absent. With firstGameTutorial true,
        // TutorialJoinRoomCommand is expected and TutorialCommand is not; with it false, the
        // reverse.
        case When::OtherEditions:
            return !c.firstGameTutorial;
        // Reads the global and ignores the conditions object, because mock services are asked for
        // through the configuration model and not through a build switch.
        case When::RealServices:
            return !mockServices;
        // Both parts are needed: ITournamentService is expected unmapped when services are mocked
        // even with tournaments on, and also when tournaments are off with real services.
        case When::RealServicesTournaments:
            return !mockServices && c.tournaments;
    }
    // Reached just for a value outside the enumerators, and keeps the function returning on every
    // path. Such a row would count as not expected.
    return false;
}

// One expected row of the command map: an event type, the command it triggers and the condition
// for it. The fields are filled by position in kCommandRows, so a field added in the middle would
// shift the later values of every row. The group numbers follow the table downwards and may leave
// gaps, as from 13 to 17; the order the tests compare is the position of the rows.
struct CommandRow {
    int group;  // the group operation that writes it, in the order of the configuration
    // Compared as text with the type the command map reports, so it has to match letter for
    // letter, including doubled prefixes such as "ApplicationEvent::ApplicationEvent::exit".
    const char* type;
    const char* command;
    When when;
    // Left out in nearly all rows and then false. The row for StartupSequenceModel::complete gives
    // true as its fifth value. Both command tests compare this flag, so a row written with the
    // right command but the wrong flag fails.
    bool once = false;
};

// The position of a row carries meaning twice. Rows of one type must keep their order:
// "logout_reset" has ResetRatingForNewLoginCommand first and MobileLogoutCommand later. The table
// as a whole must also match the order of writing, so a new row goes where the configuration
// writes it and not at the end. A type may appear under different conditions too:
// "DPGEvent::reBuyClick" leads to DPGReBuyThirdPartyCurrencyCommand under Partner and to
// DPGReBuyCommand under StoreMoney.
const CommandRow kCommandRows[] = {
    {1, "AMQPEvent::connected", "AMQPConnectedCommand", When::Always},
    {1, "AMQPEvent::reconnection", "AMQPReconnectionPopupCommand", When::Always},
    {1, "AMQPEvent::sendPing", "SendAMQPPingCommand", When::Always},
    {1, "AMQPEvent::pingLost", "AMQPPingLostCommand", When::Always},
    {1, "ApplicationEvent::ApplicationEvent::initialize", "CancelLocalNotificationsCommand", When::Always},
    {1, "ApplicationEvent::ApplicationEvent::exit", "SetupLocalNotificationsCommand", When::Always},
    {1, "ApplicationEvent::ApplicationEvent::initialize", "BeginBackgroundMonitoringCommand", When::Always},
    {2, "UserEvent::update", "UserAwardedCommand", When::Always},
    {3, "SlotsEvent::classicSlotsConnectingState", "ConnectToClassicSlotsCommand", When::ClassicSlots},
    {3, "SlotsEvent::openPayoutsPopup", "SlotsPayoutsPopupCommand", When::ClassicSlots},
    {3, "SlotsEvent::classicSlotsSpinFinished", "SpinEndedCommand", When::ClassicSlots},
    {3, "SlotsEvent::classicSlotsStartSpin", "StartSpinCommand", When::ClassicSlots},
    // The slot machine's ledger is settled when its room is left in the middle of a spin.
    {3, "exitingRoomState", "LeaveClassicSlotsCommand", When::ClassicSlots},
    {4, "AMQPEvent::notificationReceived", "NotificationReceivedCommand", When::Always},
    {4, "achievement-received", "AchievementReceivedCommand", When::Always},
    {4, "user-leveled-up", "LevelUpReceivedCommand", When::Always},
    {4, "bingo-called", "GameCalledBingoCommand", When::Always},
    {4, "game-number-called", "NumberCalledCommand", When::Always},
    {4, "game-status", "GameStatusCommand", When::Always},
    {4, "user-received-cards", "UserReceivedCardsCommand", When::Always},
    {4, "new-inbox-message", "InboxMessageReceivedCommand", When::Always},
    {4, "user-bought-cards", "UserBoughtCardsCommand", When::Always},
    {4, "user-used-normal-power-up", "UserUsedNormalPowerUpCommand", When::Always},
    {4, "display-billboard", "BillboardDisplayCommand", When::Always},
    {4, "tournament-status", "TournamentStatusCommand", When::Tournaments},
    {4, "user-finished-tournament", "TournamentResultsPopupCommand", When::Tournaments},
    {5, "BGameEvent::popUpAchievement", "AchievementPopupCommand", When::Always},
    {5, "BGameEvent::bulkCallBingo", "BulkCallNumbersCommand", When::Always},
    {5, "BGameEvent::cardPlayAgain", "CardPlayAgainCommand", When::Always},
    {5, "BGameEvent::connectToRoom", "ConnectToRoomCommand", When::Always},
    {5, "BGameEvent::connectedToRoom", "ConnectedToRoomCommand", When::Always},
    {5, "BGameEvent::dailyTimerFinished", "DailyTimerFinishedCommand", When::Always},
    {5, "BGameEvent::end", "GameEndCommand", When::Always},
    {5, "BGameEvent::evaluateResults", "EOGPopupCommand", When::Always},
    {5, "BGameEvent::exitRoom", "ExitRoomCommand", When::Always},
    {5, "BGameEvent::goToRoom", "GoToRoomCommand", When::Always},
    {5, "BGameEvent::initialize", "GameInitializeCommand", When::Always},
    {5, "BGameEvent::roundResultSync", "SyncPayoutsCommand", When::Always},
    {5, "BGameEvent::waysToWin", "WaysToWinPopupCommand", When::Always},
    {5, "BGameEvent::getCurrentRoundState", "GetCurrentRoundStateCommand", When::Always},
    {5, "BGameEvent::fixCards", "FixCardsCommand", When::Always},
    {5, "CardEvent::purchaseCards", "CardPurchaseCommand", When::Always},
    {5, "NumberDaubEvent::click", "NumberDaubCommand", When::Always},
    {5, "PowerupEvent::target", "PowerupTargetCommand", When::Always},
    {5, "BGameEvent::inGamePowerUpsPurchase", "InGamePowerUpsPurchaseCommand", When::Always},
    {5, "BGameEvent::activateNextThreeBallsPowerUp", "ActivateNextBallsPowerUpCommand", When::Always},
    {5, "BGameEvent::activateSuperChargedPowerUp", "ActivateSuperChargedPowerUpCommand", When::Always},
    {5, "BGameEvent::navigationBack", "NavigationBackCommand", When::Always},
    {5, "BGameEvent::updateProfileWithUserVO", "UpdateProfileWithUserVOCommand", When::Always},
    {6, "check_device_id", "CheckGuestCredentialsCommand", When::Always},
    {6, "requestNewGuestAccount", "RegisterAsGuestLoginCommand", When::Always},
    {6, "logout_reset", "ResetRatingForNewLoginCommand", When::Always},
    {6, "begin_facebook_login_external", "FacebookLoginCommand", When::Always},
    {6, "get_facebook_user", "GetFacebookUserCommand", When::Always},
    {6, "TrackingEvent::track", "LogFlurryEventCommand", When::Always},
    {6, "logout_reset", "MobileLogoutCommand", When::Always},
    {6, "RatingEvent::showLocalRatingPrompt", "MobileReviewPopupCommand", When::Always},
    {6, "RatingEvent::showLocalFeedbackPrompt", "MobileFeedbackPopupCommand", When::Always},
    {6, "request_tracking_session", "FlurryStartCommand", When::Always},
    {6, "close_tracking_session", "FlurryStopCommand", When::Always},
    {6, "bingo_login_success", "InitializeRatingsSystemCommand", When::Always},
    {6, "StartupEvent::showWelcomePopup", "WelcomePopupCommand", When::Always},
    {6, "ApplicationEvent::ApplicationEvent::activate", "AutoLoginCommand", When::Always},
    {6, "init_gamethrive", "InitializeGameThriveCommand", When::Always},
    {6, "ApplicationEvent::ApplicationEvent::requestWakelock", "WakeLockChangeCommand", When::Always},
    {6, "ApplicationEvent::ApplicationEvent::removeWakelock", "WakeLockChangeCommand", When::Always},
    {7, "MusicEvent::mute", "MusicCommand", When::Always},
    {7, "MusicEvent::play", "MusicCommand", When::Always},
    {7, "MusicEvent::stop", "MusicCommand", When::Always},
    {7, "MusicEvent::unmute", "MusicCommand", When::Always},
    {7, "MusicEvent::mute_temporary", "MusicCommand", When::Always},
    {7, "MusicEvent::unmute_temporary", "MusicCommand", When::Always},
    {8, "StoreEvent::convertTokens", "ConvertTokensPopupCommand", When::Always},
    {8, "StoreEvent::notEnoughCoins", "NotEnoughCoinsPopupCommand", When::Always},
    {8, "StoreEvent::purchaseCollectionItem", "PurchaseCollectionItemCommand", When::Always},
    {8, "StoreEvent::purchaseKey", "PurchaseKeysCommand", When::Always},
    {8, "StoreEvent::purchasePowerups", "PurchasePowerupsCommand", When::Always},
    {8, "StoreEvent::giveawayProduct", "GiveawayProductCommand", When::Always},
    {8, "BillboardEvent::purchaseProduct", "BillboardPurchaseProductCommand", When::Always},
    {8, "BillboardEvent::giveawayProduct", "BillboardGiveawayProductCommand", When::Always},
    {8, "StoreEvent::purchaseCoins", "MonitoredPurchaseCoinsCommand", When::StoreMoney},
    {8, "StoreEvent::purchaseTokens", "MonitoredPurchaseTokensCommand", When::StoreMoney},
    {8, "StoreEvent::purchasePromo", "MonitoredPurchasePromoCommand", When::StoreMoney},
    {8, "StoreEvent::purchaseBoosts", "MonitoredPurchaseBoostsCommand", When::StoreMoneyBingo},
    {8, "StoreEvent::purchaseCoins", "ExternalCurrencyRequiredPopupCommand", When::Partner},
    {8, "StoreEvent::purchaseTokens", "ExternalCurrencyRequiredPopupCommand", When::Partner},
    {8, "StoreEvent::purchasePromo", "ExternalCurrencyRequiredPopupCommand", When::Partner},
    {8, "StoreEvent::dpgRebuyWithExternalCurrency", "ExternalCurrencyRequiredPopupCommand", When::Partner},
    {8, "StoreEvent::purchaseBoosts", "ExternalCurrencyRequiredPopupCommand", When::PartnerBingo},
    {8, "StoreEvent::purchaseExternalCurrency", "MonitoredPurchaseExternalCurrencyCommand", When::Partner},
    {8, "StoreEvent::thirdPartyCurrencyAvailableConfirmedPurchase", "ExternalCurrencyRequiredConfirmedUserPopupCommand",
     When::Partner},
    {8, "StartupEvent::checkForUnfinishedTransactions", "TransactionMonitorStartupCheckCommand", When::Always},
    {8, "REQUEST_TRANSACTION_RECEIPT", "MonitoredTransactionProgressCommand", When::Always},
    {8, "CHECK_BALANCE_UPDATE", "MonitoredTransactionProgressCommand", When::Always},
    {8, "REQUEST_ARBITRARY_RECEIPT", "ArbitraryReceiptProcessingCommand", When::Always},
    {9, "ServiceEvent::loadStorePackages", "BatchedLoadStorePackagesCommand", When::Always},
    {9, "ServiceEvent::loadUserStaticData", "BatchedLoadUserStaticDataCommand", When::Always},
    {9, "ServiceEvent::loadLevelAndProfile", "BatchedLoadLevelsAndProfileCommand", When::Always},
    {9, "ServiceEvent::batchedLoadFriendData", "BatchedLoadFriendDataCommand", When::Always},
    {9, "ServiceEvent::getFriends", "GetFriendsServiceCommand", When::Always},
    {9, "ServiceEvent::getOnlineFriendIds", "GetOnlineFriendIdsServiceCommand", When::Always},
    {9, "ServiceEvent::getProfile", "GetProfileServiceCommand", When::Always},
    {9, "ServiceEvent::skipTutorial", "SkipTutorialServiceCommand", When::Always},
    {9, "ServiceEvent::completeTutorial", "CompleteTutorialServiceCommand", When::Always},
    {9, "ServiceEvent::getMessages", "GetMessagesServiceCommand", When::Always},
    {9, "ServiceEvent::sendGift", "SendGiftServiceCommand", When::Always},
    {9, "ServiceEvent::notifySuccessFBSendGift", "NotifySuccessFBSendGiftServiceCommand", When::Always},
    {9, "ServiceEvent::notifySuccessAcceptAndSendGift", "NotifySuccessAcceptAndThankGiftServiceCommand", When::Always},
    {9, "ServiceEvent::acceptGiftAndThank", "AcceptGiftAndThankServiceCommand", When::Always},
    {9, "ServiceEvent::requestGift", "RequestGiftServiceCommand", When::Always},
    {9, "ServiceEvent::acceptGift", "AcceptGiftServiceCommand", When::Always},
    {9, "ServiceEvent::shareVerse", "ShareVerseServiceCommand", When::Always},
    {9, "ServiceEvent::registerFriendsInvite", "RegisterFriendsInviteServiceCommand", When::Always},
    {9, "ServiceEvent::inviteFriends", "InviteFacebookFriendsServiceCommand", When::Always},
    {9, "ServiceEvent::buyCollectionItem", "BuyCollectionItemServiceCommand", When::Always},
    {9, "ServiceEvent::loginAsFacebookUser", "LoginAsMobileFacebookUserServiceCommand", When::Always},
    {9, "ServiceEvent::loginAsGuestUser", "LoginAsGuestUserServiceCommand", When::Always},
    {9, "ServiceEvent::loginAsStandaloneUser", "LoginAsStandaloneUserServiceCommand", When::Always},
    {9, "ServiceEvent::dailyTimerClaimRewards", "ClaimDailyRewardsCommand", When::Always},
    {9, "ServiceEvent::callBingo", "CallBingoServiceCommand", When::Always},
    {9, "ServiceEvent::chat", "ChatServiceCommand", When::Always},
    {9, "ServiceEvent::evaluateResults", "EvaluateResultServiceCommand", When::Always},
    {9, "ServiceEvent::getLobbies", "GetLobbiesServiceCommand", When::Always},
    {9, "ServiceEvent::getSettings", "GetSettingsServiceCommand", When::Always},
    {9, "ServiceEvent::saveSettings", "SaveSettingsServiceCommand", When::Always},
    {9, "ServiceEvent::getCities", "GetCitiesServiceCommand", When::Always},
    {9, "ServiceEvent::exitRoom", "ExitRoomServiceCommand", When::Always},
    {9, "ServiceEvent::exitGame", "ExitGameServiceCommand", When::Always},
    {9, "ServiceEvent::freeEntry", "FreeEntryServiceCommand", When::Always},
    {9, "ServiceEvent::fixCard", "FixCardServiceCommand", When::Always},
    {9, "ServiceEvent::getRightDaubs", "FixCardsServiceCommand", When::Always},
    {9, "ServiceEvent::joinCity", "JoinCityServiceCommand", When::Always},
    {9, "ServiceEvent::joinSlotsCity", "ClassicSlotsJoinCityServiceCommand", When::Always},
    {9, "ServiceEvent::joinRoom", "JoinRoomServiceCommand", When::Always},
    {9, "ServiceEvent::openTreasureChests", "OpenChestsServiceCommand", When::Always},
    {9, "ServiceEvent::purchaseCards", "PurchaseCardsServiceCommand", When::Always},
    {9, "ServiceEvent::usePowerUp", "UsePowerUpServiceCommand", When::Always},
    {9, "ServiceEvent::usePowerup", "UserRacePowerupServiceCommand", When::Always},
    {9, "ServiceEvent::getCurrentRoundState", "GetCurrentRoundStateServiceCommand", When::Always},
    {9, "dpg:getGame", "DPGGetGameServiceCommand", When::Always},
    {9, "dpg:play", "DPGPlayServiceCommand", When::Always},
    {9, "DPGEvent::spinClick", "DPGPlayCommand", When::Always},
    {9, "DPGEvent::reBuyClick", "DPGReBuyThirdPartyCurrencyCommand", When::Partner},
    {9, "DPGEvent::reBuyClick", "DPGReBuyCommand", When::StoreMoney},
    {9, "ServiceEvent::ping", "HeartbeatServiceCommand", When::Always},
    {9, "ServiceEvent::convertTokensToCoins", "ConvertTokensToCoinsServiceCommand", When::Always},
    {9, "ServiceEvent::getDailyBonusStatus", "GetDailyBonusStatusServiceCommand", When::Always},
    {9, "ServiceEvent::systemSendSupportEmail", "SendMobileSupportEmailServiceCommand", When::Always},
    {9, "WebServiceEvent::postOpenGraph", "OpengraphServiceCommand", When::Always},
    {9, "LogEvent::log", "LogCommand", When::Always},
    {9, "BillboardEvent::trigger", "ClientSideBillboardCommand", When::Always},
    {9, "ServiceEvent::updateEmail", "UpdateEmailServiceCommand", When::Always},
    {9, "ServiceEvent::startSurvey", "StartSurveyServiceCommand", When::Always},
    {9, "ServiceEvent::answerSurvey", "AnswerSurveyServiceCommand", When::Always},
    {9, "ServiceEvent::slotsSpin", "SpinServiceCommand", When::Always},
    {9, "ServiceEvent::getTournamentLeaderboard", "GetTournamentLeaderboardServiceCommand", When::Tournaments},
    {10, "ServiceResultEvent::levelsLoaded", "ProcessGetLevelsResultCommand", When::Always},
    {10, "ServiceResultEvent::profileLoaded", "ProcessGetProfileResultCommand", When::Always},
    {10, "ServiceResultEvent::powerUpsLoaded", "ProcessGetGiftablePowerupsCommand", When::Always},
    {10, "ServiceResultEvent::achievementsLoaded", "ProcessGetAchievementsResultCommand", When::Always},
    {10, "ServiceResultEvent::giftsLoaded", "ProcessGetGiftsResultCommand", When::Always},
    {10, "ServiceResultEvent::messagesLoaded", "ProcessGetMessagesResultCommand", When::Always},
    {10, "ServiceResultEvent::cityCollectionsLoaded", "ProcessGetCityCollectionsResultCommand", When::Always},
    {10, "ServiceResultEvent::friendsLoaded", "ProcessGetFriendsResultCommand", When::Always},
    {10, "ServiceResultEvent::billboardsLoaded", "ProcessGetBillboardsResultCommand", When::Always},
    {10, "ServiceResultEvent::dpgGameLoaded", "ProcessGetDPGGameResultCommand", When::Always},
    {10, "ServiceResultEvent::settingsLoaded", "ProcessGetSettingsResultCommand", When::Always},
    {10, "ServiceResultEvent::keyPackagesLoaded", "ProcessGetKeysPackagesResultCommand", When::Always},
    {10, "ServiceResultEvent::powerUpsPackagesLoaded", "ProcessGetPowerUpPackagesResultCommand", When::Always},
    {10, "ServiceResultEvent::bingoPowerUpsPackagesLoaded", "ProcessGetOrvinPowerUpPackagesResultCommand",
     When::Always},
    {10, "ServiceResultEvent::coinPackagesLoaded", "ProcessGetCoinPackagesResultCommand", When::Always},
    {10, "ServiceResultEvent::tokenPackagesLoaded", "ProcessGetTokenPackagesResultCommand", When::Always},
    {10, "ServiceResultEvent::promoPackagesLoaded", "ProcessGetPromoPackagesResultCommand", When::Always},
    {10, "ServiceResultEvent::boostPackagesLoaded", "ProcessGetBoostPackagesResultCommand", When::Always},
    {10, "ServiceResultEvent::thirdPartyCurrencyPackagesLoaded", "ProcessGet3rdPartyCurrencyPackagesResultCommand",
     When::Partner},
    {10, "ServiceResultEvent::friendProfileLoaded", "ProcessFriendProfileResultCommand", When::Always},
    {10, "ServiceResultEvent::friendAchievementsLoaded", "ProcessFriendAchievementsResultCommand", When::Always},
    {10, "ServiceResultEvent::friendCollectionsLoaded", "ProcessFriendCollectionsResultCommand", When::Always},
    {11, "TutorialStateEvent::stepCompleted", "TutorialChangeStateCommand", When::Always},
    {11, "TutorialStateEvent::joinTutorialRoom", "TutorialJoinRoomCommand", When::FirstGameTutorial},
    {11, "TutorialStateEvent::showBingoBall", "TutorialShowBingoBallCommand", When::FirstGameTutorial},
    {11, "endOfGameShowTutorialState", "TutorialShowEOGCommand", When::FirstGameTutorial},
    {11, "TutorialStateEvent::showBoughtCards", "TutorialShowBoughtCardsCommand", When::FirstGameTutorial},
    {11, "TutorialEvent::stepCompleted", "TutorialCommand", When::OtherEditions},
    {11, "activateSlotsTutorialTutorialState", "ActivateSlotsTutorialCommand", When::OtherEditions},
    {11, "TutorialStateEvent::checkSlotsTutorialAvailability", "CheckSlotsTutorialAvailabilityCommand",
     When::OtherEditions},
    {11, "TutorialStateEvent::skipTutorial", "TutorialSkipCommand", When::Always},
    {12, "StartupSequenceModel::complete", "StartupSequenceCompleteCommand", When::Always, true},
    {12, "StartupEvent::showWelcomeOffer", "WelcomeOfferCommand", When::Always},
    {12, "StartupEvent::startupManagerFinished", "StartupManagerFinishedCommand", When::Always},
    {12, "LobbyEvent::lobbyChange", "LobbyChangeCommand", When::Always},
    {13, "BGameEvent::showErrorPopup", "ErrorPopupCommand", When::Always},
    {13, "PostImageEvent::post", "PostPostcardImageCommand", When::Always},
    {13, "SettingsEvent::open", "SettingsPopupCommand", When::Always},
    {13, "DailyBonusEvent::displayPopup", "DailyBonusPopupCommand", When::Always},
    {13, "FriendsEvent::showInviteFriends", "InviteFriendsPopupCommand", When::Always},
    {13, "FriendsEvent::sendInvitation", "InviteFriendsPopupCommand", When::Always},
    {13, "FriendsEvent::inboxIconClick", "InboxPopupCommand", When::Always},
    {13, "FriendsEvent::sendGiftPopupClick", "SendGiftPopupCommand", When::Always},
    {13, "LobbyEvent::showLearnMore", "LearnMorePopupCommand", When::Always},
    {13, "DPGEvent::displayPopup", "DPGPopupCommand", When::Always},
    {13, "DPGEvent::updateModelWithWinnings", "DPGUpdateModelWithWinningsCommand", When::Always},
    {13, "PostcardEvent::selected", "CollectionItemPopupCommand", When::Always},
    {13, "BGameEvent::displayLinkEmailPopup", "LinkEmailPopupCommand", When::Always},
    {13, "BGameEvent::displaySurveyPopup", "SurveyPopupCommand", When::Always},
    {13, "BGameEvent::displayStorePopup", "StorePopupCommand", When::Always},
    {13, "BGameEvent::displayProfilePopup", "ProfilePopupCommand", When::Always},
    {13, "BGameEvent::displayFriendsPermissionsPopup", "FriendsPermissionsPopupCommand", When::Always},
    {13, "BGameEvent::displayLevelUpPopup", "LevelUpPopupCommand", When::AnySlots},
    {17, "BGameEvent::activateFriendsFunctionality", "ActivateFriendsFunctionCommand", When::Always},
    {17, "BGameEvent::tryInviteFriends", "CheckIfHaveFacebookFriendsPermissionCommand", When::Always},
    {17, "BGameEvent::facebookAskFriendsPermissions", "FacebookAskFriendsPermissionsCommand", When::Always},
    {18, "PurchaseResultEvent::success", "PurchaseSuccessPopupCommand", When::Always},
    {18, "CityEvent::changeComplete", "CityChangeCommand", When::Always},
    {18, "CityEvent::changeNext", "CityChangeCommand", When::Always},
    {18, "CityEvent::changePrev", "CityChangeCommand", When::Always},
    {18, "CityEvent::changeForLevel", "CityChangeCommand", When::Always},
    {18, "CityEvent::changeHighest", "CityChangeCommand", When::Always},
    {18, "NavigationEvent::cityForLevel", "NavigateToCityForLevelCommand", When::Always},
    {18, "RaceRoomsListEvent::joinRoom", "JoinRaceRoomCommand", When::Always},
    {18, "BGameEvent::preloadCollectionItems", "PreloadCollectionItemsCommand", When::Always},
    {18, "BGameEvent::preloadClassicSlotAssets", "PreloadClassicSlotAssetsCommand", When::Always},
    {18, "BGameEvent::preloadNextLevelRoomAssets", "PreloadNextLevelRoomAssetsCommand", When::Always},
    {19, "RewardedActivityEvent::video_availability_update", "RewardedVideoAvailabilityCommand", When::Always},
    {19, "RewardedActivityEvent::watch_video_request", "WatchRewardedVideoCommand", When::Always},
    {19, "RewardedActivityEvent::check_video_availability", "RewardedVideoAvailabilityCheckCommand", When::Always},
    {19, "RewardedActivityEvent::video_reward_received", "RewardedVideoReceivedCommand", When::Always},
    {20, "CheckStatus", "KochavaStartCommand", When::Always},
    {20, "ServiceEvent::attributionTracking", "NotifyAttributionDataServiceCommand", When::Always},
};

// Which configuration has to write a mapping. The values double as indexes into marks, so their
// order must follow the order of the configurations in kDeclared: Models is 0 and covers the
// mappings from marks[0] up to marks[1], Services is 1 and covers marks[1] up to marks[2],
// Singletons is 2 and covers marks[2] up to marks[3]. Moving an enumerator would make the mapping
// test search the wrong stretch.
enum class By { Models, Services, Singletons };

// One expected mapping of the injector. A row asks for more than the key: the implementation must
// match as well, and the mapping must have been written by the configuration named in the last
// field. The same class moved from the service configuration to the singleton configuration
// therefore fails until its row says so.
struct MappingRow {
    const char* key;
    // The class name the injector records for the key. A class mapped as itself repeats the key
    // here, as ErrorUtil does, and so does IAssetItemLoader, which is mapped as a value.
    const char* impl;
    When when;
    // The model rows come first in the table and leave this out. A service or singleton row that
    // forgets it is looked for among the models and reported as not made.
    By by = By::Models;
};

// The models, then the services, then the singletons. Only the configuration that makes a row
// matters: nothing is made before it is first asked for.
const MappingRow kMappings[] = {
    {"IAchievementModel", "AchievementModel", When::Always},
    {"IApplicationStateModel", "ApplicationStateModel", When::Always},
    // The assets library makes the loader and maps it as a value.
    {"IAssetItemLoader", "IAssetItemLoader", When::Always},
    {"IBillboardModel", "BillboardModel", When::Always},
    {"ICalledNumbersModel", "CalledNumbersModel", When::Always},
    {"ICollectionModel", "CollectionModel", When::Always},
    {"IConnectivityModel", "ConnectivityModel", When::Always},
    {"IDPGModel", "DPGModel", When::Always},
    {"IFlashVarsModel", "FlashVarsModel", When::Always},
    {"IFriendsModel", "FriendsModel", When::Always},
    {"IFriendProfileModel", "FriendProfileModel", When::Always},
    {"IFriendCollectionModel", "FriendCollectionModel", When::Always},
    {"IFriendAchievementModel", "FriendAchievementModel", When::Always},
    {"IGameCardsModel", "GameCardsModel", When::Always},
    {"IGameRulesModel", "GameRulesModel", When::Always},
    {"IGameRoomModel", "GameRoomModel", When::Always},
    {"ISlotsGameModel", "SlotsGameModel", When::Always},
    {"IBingoStateModel", "BingoStateModel", When::Always},
    {"ILevelModel", "LevelModel", When::Always},
    {"ILobbyModel", "LobbyModel", When::Always},
    {"IPostcardModel", "PostcardModel", When::Always},
    {"IPowerupModel", "PowerupModel", When::Always},
    {"IProfileModel", "ProfileModel", When::Always},
    {"ISessionModel", "SessionModel", When::Always},
    {"IStartupSequenceModel", "StartupSequenceModel", When::Always},
    {"IStoreModel", "StoreModel", When::Always},
    {"IWinnerModel", "WinnerModel", When::Always},
    {"IAchievementsQueueModel", "AchievementsQueueModel", When::Always},
    {"ILevelUpQueueModel", "LevelUpQueueModel", When::Always},
    {"IRewardedActivityModel", "RewardedActivityModel", When::Always},
    {"IDailyBonusModel", "DailyBonusModel", When::Always},
    {"ITournamentModel", "TournamentModel", When::Always},
    {"IBoostsModel", "BoostsModel", When::Always},
    {"IVelkaPlatformService", "VelkaPlatformService", When::Always, By::Services},
    {"IBroadcastServer", "BroadcastServer", When::Always, By::Services},
    {"IBingoService", "LegacyPlatformService", When::Always, By::Services},
    {"ILogService", "LogglyPlatformService", When::Always, By::Services},
    {"IOpenGraphService", "OpenGraphService", When::Always, By::Services},
    {"IBillboardService", "BillboardService", When::RealServices, By::Services},
    {"ICurrencyModel", "CurrencyModel", When::RealServices, By::Services},
    {"IDPGService", "DPGService", When::RealServices, By::Services},
    {"IGameRoomService", "GameRoomService", When::RealServices, By::Services},
    {"IRaceGameRoomService", "RaceGameRoomService", When::RealServices, By::Services},
    {"IHeartBeatService", "HeartBeatService", When::RealServices, By::Services},
    {"ILoginService", "LoginService", When::RealServices, By::Services},
    {"IPaymentService", "PaymentService", When::RealServices, By::Services},
    {"IProfileService", "ProfileService", When::RealServices, By::Services},
    {"IStoreService", "StoreService", When::RealServices, By::Services},
    {"IBatchedCallService", "BatchedCallService", When::RealServices, By::Services},
    {"IBatchService", "BatchService", When::RealServices, By::Services},
    {"IGiftService", "GiftService", When::RealServices, By::Services},
    {"IFeedpostService", "FeedpostService", When::RealServices, By::Services},
    {"ISurveyService", "SurveyService", When::RealServices, By::Services},
    {"ISlotsService", "SlotsService", When::RealServices, By::Services},
    {"ITournamentService", "TournamentService", When::RealServicesTournaments, By::Services},
    {"ISystemService", "SystemService", When::RealServices, By::Services},
    {"IKochavaService", "KochavaService", When::RealServices, By::Services},
    {"IFacebookService", "MobileFacebookService", When::Always, By::Services},
    {"ITokenPurchaseService", "GoogleTokenPurchaseService", When::StoreMoney, By::Services},
    {"ICoinPurchaseService", "GoogleCoinPurchaseService", When::StoreMoney, By::Services},
    {"IPromoPurchaseService", "GooglePromoPurchaseService", When::StoreMoney, By::Services},
    {"IBoostPurchaseService", "GoogleBoostPurchaseService", When::StoreMoneyBoosts, By::Services},
    {"IDPGPurchaseService", "GoogleDPGPurchaseService", When::StoreMoney, By::Services},
    {"IExternalCurrencyPurchaseService", "GoogleExternalCurrencyPurchaseService", When::Partner, By::Services},
    {"ITransactionMonitor", "TransactionMonitor", When::Always, By::Services},
    {"IMobileReceiptValidationService", "MobileReceiptValidationService", When::Always, By::Services},
    {"ErrorUtil", "ErrorUtil", When::Always, By::Singletons},
    {"PopupQueue", "PopupQueue", When::Always, By::Singletons},
    {"IStateMachine", "StateMachine", When::Always, By::Singletons},
    {"IStartupManager", "StartupManagerImpl", When::Always, By::Singletons},
    {"IStartupHelper", "StartupHelper", When::Always, By::Singletons},
    {"VoiceManager", "VoiceManager", When::Always, By::Singletons},
    {"IAMQPConnectionVerifier", "AMQPConnectionVerifier", When::Always, By::Singletons},
    {"DaubAlertManager", "DaubAlertManager", When::Always, By::Singletons},
    {"AutoBingoManager", "AutoBingoManager", When::Always, By::Singletons},
};

// One expected row of the mediator map. Unlike the command rows, most of these hold under any
// switches, so the condition comes last and may be left out, while the removal flag has no default
// and is written out in every row.
struct MediatorRow {
    const char* view;
    const char* mediator;
    // Compared along with the two names. False marks a mediator that is kept when its view goes;
    // failure messages show it as ", kept".
    bool removeWithView;
    When when = When::Always;
};

// Listed in the order in which the rows are made. The same view may have several rows: Stage has
// three, one for the game area and two for the tutorials, and none of them is removed with the
// view. The two tutorial placements are the conditional rows; where a condition is false its row
// drops out and the rows from SurveyPopup onwards move up one place, which the index-by-index
// comparison allows for by filtering first.
const MediatorRow kMediatorRows[] = {
    {"AbstractMain", "MobileMainMediator", true},
    {"WelcomeLoginPopup", "PrimaryLoginMediator", true},
    {"GuestLoginPopup", "GuestLoginMediator", true},
    {"AchievementTabComponent", "AchievementTabComponentMediator", true},
    {"AchievementItemRenderer", "AchievementItemRendererMediator", true},
    {"AccountTabComponent", "AccountTabComponentMediator", true},
    {"CollectionsTabComponent", "CollectionsTabComponentMediator", true},
    {"ProfileComponent", "ProfileComponentMediator", false},  // made once and kept for the run
    {"CityItemRendererComponent", "CityItemRendererComponentMediator", true},
    {"CitiesListComponent", "CitiesListComponentMediator", true},
    {"DPGPopupComponent", "DPGPopupComponentMediator", true},
    {"DPGSpinnerComponent", "DPGSpinnerComponentMediator", true},
    {"EOGPopupComponent", "EOGPopupMediator", true},
    {"EOGAchievementFrameComponent", "EOGAchievementFrameMediator", true},
    {"EOGAchievementItemRenderer", "EOGAchievementItemRendererMediator", true},
    {"EOGCelebrationFrameComponent", "EOGCelebrationFrameMediator", true},
    {"EOGLevelUpFrameComponent", "EOGLevelUpFrameMediator", true},
    {"EOGTreasureChestFrameComponent", "EOGTreasureChestFrameMediator", true},
    {"TreasureChestIR", "TreasureChestIRMediator", true},
    {"RaceEOGPopupComponent", "RaceEOGPopupMediator", true},
    {"RaceEOGCelebrationFrameComponent", "RaceEOGCelebrationFrameMediator", true},
    {"RaceEOGAchievementFrameComponent", "RaceEOGAchievementFrameMediator", true},
    {"QuibAvatarSelector", "QuibAvatarSelectorMediator", true},
    {"FriendsAchievementTabComponent", "FriendsAchievementTabComponentMediator", true},
    {"FriendsAccountTabComponent", "FriendsAccountTabComponentMediator", true},
    {"FriendsCollectionsTabComponent", "FriendsCollectionsTabComponentMediator", true},
    {"FriendsCityItemRendererComponent", "FriendsCityItemRendererComponentMediator", true},
    {"FriendsCitiesListComponent", "FriendsCitiesListComponentMediator", true},
    {"FriendsProfileComponent", "FriendsProfileComponentMediator", false},  // made once and kept for the run
    {"FriendsDockComponent", "FriendsDockComponentMediator", true},
    {"FriendsDockItemRenderer", "FriendsDockItemRendererMediator", true},
    {"FriendsControllerComponent", "FriendsControllerMediator", true},
    {"InviteFriendsPopupComponent", "InviteFriendsPopupComponentMediator", true},
    {"CardComponent", "CardComponentMediator", true},
    {"CardPurchaseComponent", "CardPurchaseComponentMediator", true},
    {"ChatComponent", "ChatComponentMediator", true},
    {"GameComponent", "GameComponentMediator", true},
    // The stage places the game area once it is made.
    {"Stage", "GameManagerPlacement", false},
    {"GameManagerComponent", "GameManagerComponentMediator", false},  // made once and kept for the run
    {"GameStatusComponent", "GameStatusComponentMediator", true},
    {"GameWaitPurchaseComponent", "GameWaitPurchaseComponentMediator", true},
    {"RaceGameProgressComponent", "RaceGameProgressComponentMediator", true},
    {"HistoryComponent", "HistoryComponentMediator", true},
    {"MessageWindowComponent", "MessageWindowComponentMediator", true},
    {"RaceMessageWindowComponent", "RaceMessageWindowComponentMediator", true},
    {"RacePowerupTargetSelectorComponent", "RacePowerupTargetSelectorComponentMediator", true},
    {"NumberScrollComponent", "NumberScrollComponentMediator", true},
    {"PowerupBarComponent", "PowerupBarComponentMediator", true},
    {"WinnerListComponent", "WinnerListComponentMediator", true},
    {"TrialPayComponent", "TrialPayComponentMediator", true},
    {"TipComponent", "TipComponentMediator", true},
    {"UrgencyAnimationComponent", "UrgencyAnimationComponentMediator", true},
    {"BuyMoreTooltip", "BuyMoreTooltipMediator", true},
    {"BingoTournamentComponent", "BingoTournamentMediator", true},
    {"InboxIconComponent", "InboxIconComponentMediator", true},
    {"InboxPopupComponent", "InboxPopupComponentMediator", true},
    {"InboxSystemMessage", "InboxSystemMessageMediator", true},
    {"GiftsSelectorComponent", "GiftsSelectorComponentMediator", true},
    {"SendGiftPopupComponent", "SendGiftPopupComponentMediator", true},
    {"LobbyComponent", "LobbyComponentMediator", false},
    {"LobbySelectorComponent", "LobbySelectorComponentMediator", false},
    {"CitySelectorComponent", "CitySelectorComponentMediator", false},
    {"LearnMorePopupComponent", "LearnMorePopupComponentMediator", true},
    {"RaceRoomsList", "RaceRoomsListMediator", true},
    {"RaceRoomListIR", "RaceRoomListIRMediator", true},
    {"RaceListHeaderIR", "RaceListHeaderMediator", true},
    {"NavigationComponent", "NavigationMediator", true},
    {"SettingsPopupComponent", "SettingsPopupComponentMediator", true},
    {"LanguageToggleGroupComponent", "LanguageToggleGroupComponentMediator", true},
    {"DailyTimerComponent", "DailyTimerComponentMediator", true},
    {"DailyBonusButton", "DailyBonusButtonMediator", true},
    {"BoostsCurrencyButton", "BoostsCurrencyButtonMediator", true},
    {"StoreComponent", "StoreComponentMediator", false},  // made once and kept for the run
    {"CoinsTabComponent", "CoinsTabComponentMediator", true},
    {"CoinsPackageIR", "CoinsPackageIRMediator", true},
    {"TokensTabComponent", "TokensTabComponentMediator", true},
    {"TokensPackageIR", "TokensPackageIRMediator", true},
    {"PowerupsTabComponent", "PowerupsTabComponentMediator", true},
    {"PowerUpIR", "PowerUpIRMediator", true},
    {"PowerUpsPackageIR", "PowerUpsPackageIRMediator", true},
    {"KeysTabComponent", "KeysTabMediator", true},
    {"KeysPackageIR", "KeysPackageIRMediator", true},
    {"BoostsTabComponent", "BoostsTabComponentMediator", true},
    {"BaseBoostsPackageIR", "BoostsPackageIRMediator", true},
    {"DailyBonusBlock", "DailyBonusBlockMediator", true},
    {"PostcardComponent", "PostcardComponentMediator", true},
    {"CollectionItemListComponent", "CollectionItemListMediator", true},
    {"CollectionItemRenderer", "PostcardItemRendererComponentMediator", true},
    {"TutorialOverlayComponent", "TutorialOverlayComponentMediator", true},
    {"TutorialPromptComponent", "TutorialPromptComponentMediator", true},
    {"TutorialClass2PromptComponent", "TutorialClass2PromptComponentMediator", true},
    {"SlotsTutorialOverlayComponent", "SlotsTutorialOverlayComponentMediator", true},
    {"SlotsTutorialPromptComponent", "SlotsTutorialPromptMediator", true},
    {"Stage", "TutorialPlacement", false, When::FirstGameTutorial},
    {"Stage", "SlotsTutorialPlacement", false, When::ClassicSlots},
    {"SurveyPopup", "SurveyPopupMediator", true},
    {"SurveyAnswerIRComponent", "SurveyAnswerIRMediator", true},
    {"ClassicSlotsGpuComponent", "ClassicSlotsGpuComponentMediator", true},
    {"SlotsGameListComponent", "SlotsGameListMediator", true},
    {"ClassicSlotsGameIRComponent", "ClassicSlotsGameIRMediator", true},
    // Skins are QML: the debug card window's skin mediator serves its component.
    {"MockCardWindowComponent", "MockCardWindowSkinMediator", true},
    {"AlertPopupComponent", "AlertPopupComponentMediator", true},
    {"ConnectivityAlertPopup", "ConnectivityAlertMediator", false},
};

using Step = void (*)(Context&);
// Makes a plain function out of a configuration type, so that different types can stand in one
// list of function pointers. The same type may stand there more than once, which is how Mark gets
// its four places.
template <class C>
void step(Context& context) {
    // Adds the configuration to the context's list. Its configure() runs later, when the context
    // starts.
    context.configure<C>();
}
// Notes how many mappings stand written when it runs, between two configurations.
std::vector<std::size_t> marks;
// Writes no mapping of its own, so placing it between two configurations leaves the list it
// measures unchanged. The entry it adds is both the end of the stretch before it and the start of
// the stretch after it. If the four entries were 12, 45, 79 and 88, the models would own positions
// 12 to 44 of the written list, the services 45 to 78 and the singletons 79 to 87.
struct Mark : Config {
    void configure() override { marks.push_back(injector->written().size()); }
};
// As a developer's settings may ask, before the services are mapped.
struct AskForMockServices : Config {
    // Takes its place after BootstrapConfig, which makes the configuration model asked for here,
    // and before ServiceConfig, whose mappings depend on the answer. Any other place would either
    // find no model or come too late for the services.
    void configure() override {
        // With the flag false the model is not touched, so the other cases run with whatever the
        // boot configuration left in it.
        if (mockServices) injector->get<IConfigurationModel>()->setMock_services(true);
    }
};
// The order in which the configurations run. The first Mark stands after BootstrapConfig and
// LocaleConfig so that their mappings are not counted as models, and the last stands directly
// after SingletonConfig so that nothing written later counts as a singleton. The mapping test
// relies on exactly four marks around these three configurations; one inserted here needs a
// matching value in By and a new expected count. CommandConfig, MediatorConfig and StateConfig are
// checked through their own maps and need no marks.
const std::vector<Step> kDeclared{&step<BootstrapConfig>, &step<AskForMockServices>,
                                  &step<LocaleConfig>,    &step<Mark>,
                                  &step<ModelConfig>,     &step<Mark>,
                                  &step<ServiceConfig>,   &step<Mark>,
                                  &step<SingletonConfig>, &step<Mark>,
                                  &step<CommandConfig>,   &step<MediatorConfig>,
                                  &step<StateConfig>};

// The application's configurations on a context of their own, under the switches in force.
class Configured {
public:
    // Clears what an earlier configuration left behind, maps the platform values, then adds the
    // configurations and starts the context. All of that happens in the constructor body, after
    // the members exist, so the injector scope is already in force when the first configuration is
    // made. Once the constructor returns, the three maps can be read.
    Configured() {
        // The marks are global and a case adds four. Without this the second case would end with
        // eight, and its mappings would be measured with the positions of the first.
        marks.clear();
        // Static state that a context does not own. It is put back so that a case starts from the
        // same point whatever ran before it in the program.
        Model::resetForTesting();
        TrackingEvents::enabled = false;
        // As the application does before its context configures.
        startup::addClasses();
        // A reference to the context's own injector: the mappings have to land there for the
        // configurations to find them.
        auto& injector = context.injector();
        injector.mapValue<Settings>(std::make_shared<Settings>(*Settings::defaults(settingsTable(), nullptr)));
        injector.mapValue<DeviceFacts>(std::make_shared<DeviceFacts>(DeviceFacts::tablet()));
        injector.mapValue<Clock>(clock);
        injector.mapValue<Random>(std::make_shared<Random>(3));
        injector.mapValue<Http>(std::make_shared<caldmere::testing::FakeHttp>(clock));
        injector.mapValue<Lifecycle>(std::make_shared<Lifecycle>());
        // Keeps its file in this object's temporary folder, so no id passes from one case to
        // another. It has a random generator of its own, apart from the mapped one, so drawing an
        // id does not change the numbers that other code gets. The fixed seed makes both repeat
        // from run to run.
        injector.mapValue<DeviceId>(std::make_shared<DesktopDeviceId>(clock, std::make_shared<Storage>(dir.path()),
                                                                      std::make_shared<Random>(3)));
        // This loop just lists the configurations in the order of kDeclared; start() then makes
        // and runs them in that order.
        for (Step each : kDeclared) each(context);
        context.start();
    }
    // The next configuration asks for the real services again unless its case says otherwise.
    ~Configured() { mockServices = false; }

    // Declared first and so destroyed last: the folder is still there while the context and
    // whatever it holds are torn down.
    QTemporaryDir dir;
    std::shared_ptr<Clock> clock = Clock::fake();
    Context context;
    // Needs the context's injector, so it has to be declared after context. It is also destroyed
    // first, which ends the scope while the injector still exists.
    Injector::Scope scope{context.injector()};
};

// The rows of each type, in the order written (only rows of one type have an order that shows).
using ByType = std::map<QString, std::vector<std::pair<QString, bool>>>;

// Filters the table by the conditions and gathers the rows under their type, keeping the table's
// order within a type. For "logout_reset" the result is ResetRatingForNewLoginCommand, then
// MobileLogoutCommand, both with false. A type gets an entry when its first row holds, so a type
// whose rows are all ruled out is absent from the result, and a row written for it is then
// reported as unexpected.
ByType expectedCommands(const WiringConditions& when) {
    ByType rows;
    for (const CommandRow& row : kCommandRows)
        if (holds(row.when, when)) rows[row.type].emplace_back(row.command, row.once);
    return rows;
}

// Commands that both command tests skip, since kCommandRows does not list them. They are matched
// by their full names, so TutorialChangeStateCommand stays in the comparison although its name is
// similar. A further state command has to be added here or to the table, or the tests report it as
// an extra row.
const QStringList kStateCommands{"ChangeLoadStateCommand", "ChangeLobbyStateCommand", "ChangeGameRoomStateCommand",
                                 "ChangeGameRoundStateCommand"};

// One set of switches to check the rows under. The name goes into the failure messages, which is
// how a failure can be told apart from the same row failing in another case.
struct SwitchCase {
    const char* name;
    // Edits a fresh copy of the shipped switches, so a case states just what differs from them. A
    // plain function pointer is enough because the lambdas in the table capture nothing.
    void (*change)(BuildSwitches&);
    // Kept apart from change because it is not a build switch: it reaches the configuration
    // through the model, by way of AskForMockServices. The "mock services" case therefore has an
    // empty change and sets this instead.
    bool mockServices = false;
};
// The shipped switches, six variations of the switches and one case with mock services. Most
// variations change a single switch, so a failure under one name points at one condition. A
// condition in When is checked in both directions if some case here makes it true and another
// makes it false, which is the thing to look at when adding one.
const SwitchCase kSwitchCases[] = {
    {"shipped", [](BuildSwitches&) {}},
    {"partner currency", [](BuildSwitches& s) { s.features.hasThirdPartyCurrency = true; }},
    {"partner currency, not the bingo game",
     [](BuildSwitches& s) {
         // Two switches are changed together here, because the rows under PartnerBingo differ from
         // those under Partner by a condition of their own, and turning the partner currency on
         // alone is already the case above.
         s.features.hasThirdPartyCurrency = true;
         s.features.isBingoGame = false;
     }},
    {"no boosts", [](BuildSwitches& s) { s.features.isBoostEnabled = false; }},
    {"no slot machine", [](BuildSwitches& s) { s.features.isClassicSlotsEnabled = false; }},
    {"no tournaments", [](BuildSwitches& s) { s.features.isTournamentEnabled = false; }},
    {"tie-in edition", [](BuildSwitches& s) { s.edition.fennBehavior = true; }},
    {"mock services", [](BuildSwitches&) {}, true},
};

// Runs a check once under each set of switches, with a context configured under them.
template <class Check>
void underEverySwitchCase(Check check) {
    for (const SwitchCase& each : kSwitchCases) {
        // Starts from the shipped values in every pass, so a change made for one case does not
        // leak into the next.
        BuildSwitches switches = BuildSwitches::shipped();
        each.change(switches);
        // Declared before the Configured object and so destroyed after it. The switches stay in
        // force while the context is configured, while the check works out its expectations with
        // WiringConditions::current(), and while the context is torn down. Expected and written
        // rows are thereby judged under the same switches.
        BuildSwitches::Override override(switches);
        // Has to be set before the next line, because AskForMockServices reads it while the
        // constructor runs and holds() reads it again during the check.
        mockServices = each.mockServices;
        // A new context for every case, made inside the loop: its end resets mockServices and
        // removes its folder before the next case begins.
        Configured configured;
        // A failed ASSERT in a check returns from that check alone, so the remaining cases still
        // run and report.
        check(each, configured);
    }
}

}  // namespace

// Compares per type, in both directions. The first loop finds types without rows and types whose
// rows differ in command, order or once flag; the second finds types that are not expected at all.
// Rows of different types may change places without failing here, since that order does not show
// in behaviour; the next test holds the order of the whole list.
TEST(ConfigRows, EveryCommandRowIsWrittenUnderItsConditionAndTheRowsOfATypeKeepTheirOrder) {
    underEverySwitchCase([&](const SwitchCase& each, Configured& configured) {
        ByType written;
        // Grouped in the order of writing, so the rows of a type line up with those from
        // expectedCommands(). The once flag travels along and is part of the comparison.
        for (const auto& row : configured.context.commandMap().rowsInWriteOrder())
            if (!kStateCommands.contains(row.command)) written[row.type].emplace_back(row.command, row.once);
        // Worked out inside the check, while this case's switches are in force. Done once outside
        // the loop it would describe a single case.
        const ByType expected = expectedCommands(WiringConditions::current());
        for (const auto& [type, rows] : expected) {
            const auto found = written.find(type);
            // A missing type is reported and skipped, because there is no entry to compare and
            // reading through the end iterator would be undefined. The loop goes on, so one run
            // names all the missing types.
            if (found == written.end()) {
                ADD_FAILURE() << each.name << ": no row for " << type.toStdString();
                continue;
            }
            // Compares the full lists, so a surplus row of a known type fails here as well; the
            // loop below needs to look at the types alone.
            EXPECT_EQ(found->second, rows) << each.name << ": " << type.toStdString();
        }
        // The lists in this map are made by adding a row to them, so none is empty and front() has
        // something to read for the message.
        for (const auto& [type, rows] : written)
            EXPECT_TRUE(expected.count(type)) << each.name << ": an unexpected row for " << type.toStdString() << " to "
                                              << rows.front().first.toStdString();
    });
}

// Beyond what shows in behaviour: the groups are written in their order and each group's rows in
// the table's order, under every set of switches.
TEST(ConfigRows, TheCommandRowsAreWrittenGroupByGroupInTheTablesOrder) {
    // Stricter than the test above: the filtered table and the written rows must agree position by
    // position. If the first two rows, AMQPConnectedCommand and AMQPReconnectionPopupCommand, were
    // written the other way round, the test above would pass, as their types differ, and this one
    // would stop at row 0.
    underEverySwitchCase([&](const SwitchCase& each, Configured& configured) {
        std::vector<CommandMap::Listed> expected;
        // Filtering keeps the table's order and closes the gaps. The seven rows of group 1 and the
        // one of group 2 take positions 0 to 7. With classicSlots true the five rows of group 3
        // follow at 8 to 12; with it false NotificationReceivedCommand of group 4 stands at 8.
        for (const CommandRow& row : kCommandRows)
            if (holds(row.when, WiringConditions::current())) expected.push_back({row.type, row.command, row.once});
        // The state commands are left out before counting, so they affect neither the sizes nor
        // the positions, wherever they were written.
        std::vector<CommandMap::Listed> written;
        for (const auto& row : configured.context.commandMap().rowsInWriteOrder())
            if (!kStateCommands.contains(row.command)) written.push_back(row);
        // Equal sizes are required first, which keeps the indexes below within both lists.
        ASSERT_EQ(written.size(), expected.size()) << each.name;
        // Stops at the first difference. After one row in the wrong place the ones behind it are
        // likely to be shifted as well, and their messages would hide the place where the order
        // broke.
        for (std::size_t i = 0; i < written.size(); ++i)
            ASSERT_EQ(written[i], expected[i])
                << each.name << ": row " << i << " is " << written[i].type.toStdString() << " to "
                << written[i].command.toStdString() << ", expected " << expected[i].type.toStdString() << " to "
                << expected[i].command.toStdString();
    });
}

// Goes through the table and treats the two outcomes differently. A row that holds must be found
// with its key and implementation in the stretch of its own configuration. A row that does not
// hold must have its key mapped nowhere, whichever configuration or implementation it might come
// from. The loop runs over the table, so a mapping is covered once it has a row there.
TEST(ConfigRows, EveryModelServiceAndSingletonIsMappedByItsConfigurationUnderItsGuard) {
    underEverySwitchCase([&](const SwitchCase& each, Configured& configured) {
        // One entry for each Mark in kDeclared. It is an ASSERT because the loop reads up to
        // marks[3], the end of the singletons, and fewer entries would mean reading past the
        // vector.
        ASSERT_EQ(marks.size(), 4u);
        const WiringConditions when = WiringConditions::current();
        // Held in a local so that the iterators taken below all belong to one list and stay valid
        // for the whole loop.
        const auto written = configured.context.injector().written();
        for (const MappingRow& row : kMappings) {
            // The row's enumerator picks the stretch: for a Services row, value 1, it runs from
            // marks[1] up to but not including marks[2]. By is a scoped enum and needs the cast to
            // become an index, and iterator arithmetic takes a signed offset.
            const auto first = written.begin() + std::ptrdiff_t(marks[std::size_t(row.by)]);
            const auto last = written.begin() + std::ptrdiff_t(marks[std::size_t(row.by) + 1]);
            // An empty stretch gives false, so a configuration that wrote nothing makes its
            // expected rows fail and does not slip through.
            const bool made = std::any_of(first, last, [&](const Injector::Written& w) {
                return w.key == QLatin1String(row.key) && w.impl == QLatin1String(row.impl);
            });
            // Searches the whole list and ignores the implementation. With a guard off, finding
            // the key under another class or from another configuration would still be a mapping
            // that should not be there.
            const bool keyMapped = std::any_of(written.begin(), written.end(), [&](const Injector::Written& w) {
                return w.key == QLatin1String(row.key);
            });
            // Both branches use EXPECT, so one run lists every wrong mapping of the case and not
            // just the first.
            if (holds(row.when, when))
                EXPECT_TRUE(made) << each.name << ": " << row.key << " to " << row.impl;
            else
                EXPECT_FALSE(keyMapped) << each.name << ": " << row.key << " is mapped";
        }
    });
}

// Every row, group by group and in each group's order, under every set of switches: a row made that
// the table does not list fails as a listed row that is not made.
TEST(ConfigRows, TheMediatorRowsAreMadeGroupByGroupInTheTablesOrder) {
    // The list is compared in three steps: the part that both sides have, then rows made beyond
    // the table, then table rows that were not made. A missing or extra row in the middle shows up
    // in the first step as a difference at its index; the later loops catch what is left over at
    // the end.
    underEverySwitchCase([&](const SwitchCase& each, Configured& configured) {
        const WiringConditions when = WiringConditions::current();
        // The same three values the mediator map reports, filled by position: view, mediator and
        // the removal flag. A row with the right classes but the wrong flag therefore counts as
        // different.
        std::vector<MediatorMap::Listed> expected;
        for (const MediatorRow& row : kMediatorRows)
            if (holds(row.when, when)) expected.push_back({row.view, row.mediator, row.removeWithView});
        const std::vector<MediatorMap::Listed> made = configured.context.mediatorMap().rows();
        // The shorter length bounds the common part. With five rows made and four expected it is
        // 4: indexes 0 to 3 are compared, and the fifth row, index 4, is reported as unlisted.
        // With the numbers the other way round, index 4 is reported as not made.
        const std::size_t both = std::min(made.size(), expected.size());
        // Being an ASSERT, it ends the check for this case at the first difference, so the two
        // loops below run just when the common part agrees and their leftovers really are at the
        // end.
        for (std::size_t i = 0; i < both; ++i)
            ASSERT_EQ(made[i], expected[i])
                << each.name << ": row " << i << " is " << made[i].view.toStdString() << " to "
                << made[i].mediator.toStdString() << ", expected " << expected[i].view.toStdString();
        // At most one of these two loops has anything to do, since one list is the shorter or both
        // are of equal length. They report without stopping, so all the leftover rows are named.
        for (std::size_t i = both; i < made.size(); ++i)
            ADD_FAILURE() << each.name << ": an unlisted row " << made[i].view.toStdString() << " to "
                          << made[i].mediator.toStdString() << (made[i].removeWithView ? "" : ", kept");
        for (std::size_t i = both; i < expected.size(); ++i)
            ADD_FAILURE() << each.name << ": no row " << expected[i].view.toStdString() << " to "
                          << expected[i].mediator.toStdString();
    });
}

// The order of these rows shows nowhere but among the stage's placements.
TEST(ConfigRows, EveryMediatorRowIsMadeWithItsRemoval) {
    // Made without an override and outside the loop over the cases, so it looks at the switches as
    // they stand. mockServices is false here, because it starts so and every Configured resets it.
    Configured configured;
    const auto written = configured.context.mediatorMap().rows();
    for (const MediatorRow& row : kMediatorRows) {
        // Rows ruled out by the switches are passed over. That they are truly absent is settled by
        // the test above, where an extra row fails the comparison.
        if (!holds(row.when, WiringConditions::current())) continue;
        const MediatorMap::Listed listed{row.view, row.mediator, row.removeWithView};
        // Looks for an equal row anywhere in the list, so the position does not matter but the
        // removal flag does: ProfileComponent made with removal on would not be found. The message
        // spells out the row, since a failed comparison of iterators says nothing readable about
        // it.
        EXPECT_NE(std::find(written.begin(), written.end(), listed), written.end())
            << row.view << " to " << row.mediator << (row.removeWithView ? "" : ", kept");
    }
    // The application's and the login rows come first; the second login view's row has the class
    // that the class registry holds under its name.
    ASSERT_GE(written.size(), 3u);
    // Positions are fixed for these three rows. The size is asserted beforehand, so the indexes
    // exist even if the configuration made too few rows.
    EXPECT_EQ(written[0].view, "AbstractMain");
    EXPECT_EQ(written[1].view, "WelcomeLoginPopup");
    EXPECT_EQ(written[2].view, "GuestLoginPopup");
    // The jackpot ticker's row is never made.
    EXPECT_TRUE(std::none_of(written.begin(), written.end(), [](const MediatorMap::Listed& row) {
        return row.view == QLatin1String("JackpotTickerComponent");
    }));
}
