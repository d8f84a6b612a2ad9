// The build's switches and constants, and the configuration model that answers the edition flags.

#include "core/config/BuildConstants.h"
#include "core/config/Constants.h"
#include "core/config/PartnerConstants.h"
#include "core/config/ServerConstants.h"
#include "core/config/TrackingEvents.h"
#include "core/models/ConfigurationModel.h"
#include "framework/Context.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {
// Starts from the shipped switches, so only the edition and the classic slots differ. In the
// edition, the leading true is what fennBehavior reads and the 3 is the publisher id.
BuildSwitches fennEdition() {
    BuildSwitches build = BuildSwitches::shipped();
    build.edition = Edition{true, false, false, false, 3};
    build.features.isClassicSlotsEnabled = false;
    return build;
}
}  // namespace

TEST(ModelsBuild, ShippedBuildAndAnOtherEditionBothReachTheirReaders) {
    // The shipped build has one kind of slots enabled, the classic ones: switching just those off
    // in fennEdition() brings the count from 1 to 0.
    const BuildConstants& shipped = BuildConstants::current();
    EXPECT_TRUE(shipped.anySlotsEnabled());
    EXPECT_EQ(shipped.slotsEnabledCount(), 1u);
    EXPECT_FALSE(shipped.hasThirdPartyCurrency);
    EXPECT_EQ(shipped.thirdPartyCurrencyID, QStringLiteral("N/A"));
    EXPECT_FALSE(VariantInfo::current().isClassicSlots);
    EXPECT_FALSE(ThirdPartyConstants::current().THIRD_PARTY_UI_ENABLED);
    EXPECT_FALSE(AgeCheqConstants::current().IS_VALID_PLATFORM);
    {
        // The override holds as long as this object lives, so the braces set its reach. The
        // readers are asked through current() again after each change, because the build in force
        // is looked up at that moment.
        BuildSwitches::Override fenn(fennEdition());
        EXPECT_FALSE(BuildConstants::current().anySlotsEnabled());
        EXPECT_EQ(BuildConstants::current().slotsEnabledCount(), 0u);
        EXPECT_TRUE(Edition::current().fennBehavior);
        {
            BuildSwitches::Override shippedAgain(BuildSwitches::shipped());
            EXPECT_TRUE(Edition::current().orvinBehavior);
        }
        // Ending the inner override brings back the one around it, the Fenn edition, and not the
        // shipped build; that returns only when the outer block ends.
        EXPECT_FALSE(Edition::current().orvinBehavior);
    }
    EXPECT_TRUE(Edition::current().orvinBehavior);
    EXPECT_EQ(BuildConstants::current().slotsEnabledCount(), 1u);
}

TEST(ModelsBuild, OnlyTheVariablePriceStoreLacksFixedPackages) {
    // Only the purchasing name decides, and it has to match exactly: the lower-case
    // "fortumoandroid" is not taken for the variable price store and so keeps fixed packages.
    const std::pair<QString, bool> stores[] = {
        {AppStore::GOOGLE_PLAY, true}, {AppStore::FORTUMO_ANDROID, false}, {AppStore::FORTUMO, true},
        {AppStore::AMAZON, true},      {AppStore::ITUNES, true},           {QStringLiteral("fortumoandroid"), true},
    };
    for (const auto& [name, fixed] : stores) {
        AppStore store;
        store.InAppPurchasingName = name;
        EXPECT_EQ(store.hasFixedPackages(), fixed) << name.toStdString();
    }
    EXPECT_EQ(AppStore::current().appStoreName, QStringLiteral("Google Play"));
    EXPECT_TRUE(AppStore::current().hasFixedPackages());
    EXPECT_EQ(AppStore::invalidVelkaReceiptCode, -719);
}

TEST(ModelsBuild, ValidTrackingEventsAreTwentyThreeFreshCopies) {
    QStringList first = TrackingEvents::validEvents();
    // Stops the test on a wrong size, since first() and last() below must not be called on an
    // empty list.
    ASSERT_EQ(first.size(), 23);
    EXPECT_EQ(first.first(), TrackingEvents::CHOSE_FACEBOOK_LOGIN);
    EXPECT_EQ(first.last(), TrackingEvents::RECEIVED_DAILY_BONUS);
    // These six events exist as constants but are not in the valid list, so having a constant does
    // not make an event valid.
    for (const QString& left : {TrackingEvents::CHOSE_ZURVO_LOGIN, TrackingEvents::CHOSE_TAVLO_LOGIN,
                                TrackingEvents::LOGGED_IN_VIA_QEB, TrackingEvents::LOGGED_IN_VIA_ZURVO,
                                TrackingEvents::LOGGED_IN_VIA_TAVLO, TrackingEvents::BOUGHT_EXTERNAL_CURRENCY})
        EXPECT_FALSE(first.contains(left)) << left.toStdString();
    // Emptying the returned list must not reach the next caller, who still gets all 23.
    first.clear();
    EXPECT_EQ(TrackingEvents::validEvents().size(), 23);
    EXPECT_EQ(TrackingEvents::DAUBED_NUMBERS, QStringLiteral("Daubbed Numbers"));
}

TEST(ModelsBuild, DerivedConstantsAndTexts) {
    EXPECT_EQ(InterstitialLocationConstants::DEFAULT_CACHE_LOCATION, QStringLiteral("playClick"));
    EXPECT_EQ(RatingConstants::ratingPrompt(QStringLiteral("Caldmere Bingo")), QStringLiteral("Rate Caldmere Bingo"));
    EXPECT_EQ(RatingConstants::ratingRequest(QStringLiteral("Caldmere Bingo")),
              QStringLiteral("If you enjoy Caldmere Bingo, please rate it 5 stars!"));
    // Unset and empty are different answers here: the app id is null, while the alternate address
    // is an empty text even for a null name. Comparing with "" would accept both, hence the
    // isNull() checks.
    EXPECT_TRUE(RatingConstants::appID.isNull());
    EXPECT_EQ(ServerConstants::getAlternateRpcUrl(QStringLiteral("slots")), QStringLiteral(""));
    EXPECT_FALSE(ServerConstants::getAlternateRpcUrl(QString()).isNull());
}

TEST(ModelsBuild, ServerAndPartnerSettingsComeFromTheDeployment) {
    Settings settings;
    // The port and the path are there on purpose: the RPC address keeps both, while the redirect
    // built from the same setting keeps the port and drops "/bingo/".
    settings.set(QStringLiteral("serverUrl"), QStringLiteral("https://games.example:8443/bingo/"));
    settings.set(QStringLiteral("amqpHost"), QStringLiteral("broker.example"));
    settings.set(QStringLiteral("tavloClientId"), QStringLiteral("B3F90E6C2A5D48B1E07C9F34D6A2E851"));
    EXPECT_EQ(ServerConstants::rpcUrl(settings), QStringLiteral("https://games.example:8443/bingo/"));
    EXPECT_EQ(ServerConstants::messagingUrl(settings), QStringLiteral("broker.example"));

    const TavloConstants tavlo = TavloConstants::fromSettings(settings);
    EXPECT_EQ(tavlo.CLIENT_ID, QStringLiteral("B3F90E6C2A5D48B1E07C9F34D6A2E851"));
    // Scheme, host and port come from serverUrl, and the path is replaced as a whole, not appended
    // to "/bingo/".
    EXPECT_EQ(tavlo.OAUTH2_REDIRECT, QStringLiteral("https://games.example:8443/tavlo/oauth-redirect"));
    EXPECT_TRUE(tavlo.OAUTH2_AUTH_ENDPOINT.endsWith(QStringLiteral("/oauth/auth")));
    EXPECT_TRUE(tavlo.OAUTH2_TOKEN_ENDPOINT.endsWith(QStringLiteral("/oauth/v2/token")));
    EXPECT_EQ(tavlo.OAUTH2_SCOPES, QStringLiteral("profile invite miniblog payment topup credit"));
    // A setting the deployment lacks stays unset.
    EXPECT_TRUE(tavlo.GA_TRACKING_ID.isNull());
}

// Listens on two channels at once: the context's bus, where the model announces that it was
// updated, and the model's own bindings, which name the property that changed. Tests compare the
// two to tell loud settings from quiet ones. The subscriptions come after the members their
// handlers use, so they are destroyed first.
class ModelsConfiguration : public ::testing::Test {
protected:
    int announcements() const { return announced_; }

    Context context;
    Injector::Scope scope{context.injector()};
    ConfigurationModel model;
    QStringList notices;

private:
    int announced_ = 0;
    Subscription onUpdate_ =
        context.bus().on(ModelUpdateEvent::CONFIGURATION_MODEL, [this](const EventPtr&) { ++announced_; });
    Subscription onNotice_ = model.bindings().on(PropertyChangeEvent::PROPERTY_CHANGE, [this](const EventPtr& event) {
        // The cast is not checked at run time; it relies on PROPERTY_CHANGE events being
        // PropertyChangeEvent objects.
        notices << std::static_pointer_cast<PropertyChangeEvent>(event)->property;
    });
};

TEST_F(ModelsConfiguration, AFreshModel) {
    // The flags are joined with "or", so a single one that starts on fails the check, though the
    // failure does not say which.
    EXPECT_FALSE(model.autoDaub() || model.debug() || model.mock_services() || model.isNewUser() ||
                 model.musicMuted() || model.tutorialEnabled() || model.isSubscriptionFeatureEnabled());
    EXPECT_FALSE(model.fennBehavior() || model.corraBehavior() || model.oxuBehavior());
    EXPECT_TRUE(model.orvinBehavior());
    // The publisher id belongs to the edition, like the four behaviour flags, so it changes when
    // another build is put in force.
    EXPECT_EQ(model.publisherId(), 9);
    EXPECT_EQ(model.dynamicAssetBasePath(), QStringLiteral("assets/"));
    EXPECT_TRUE(model.cityCollection().isEmpty());
    // The servers start out null, which keeps "not yet set" apart from an empty address.
    EXPECT_TRUE(model.bingo_rpc_server().isNull());
    EXPECT_TRUE(model.bingo_broadcast_server().isNull());
    EXPECT_TRUE(model.appHost().startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(model.isValid());
    EXPECT_EQ(model.updateEventConstant(), QStringLiteral("ModelUpdateEvent::configurationModel"));
}

TEST_F(ModelsConfiguration, EditionFlagsFollowTheBuildInForce) {
    // The model was built by the fixture before this override, yet it answers with the new
    // edition: the flags are read at each call and not stored at construction.
    BuildSwitches::Override fenn(fennEdition());
    EXPECT_TRUE(model.fennBehavior());
    EXPECT_FALSE(model.orvinBehavior());
    EXPECT_EQ(model.publisherId(), 3);
}

TEST_F(ModelsConfiguration, PlayerSwitchesAnnounceAndQuietSettingsDoNot) {
    model.setMusicMuted(false);  // equal: nothing at all
    model.setAutoDaub(false);
    EXPECT_EQ(announcements(), 0);
    EXPECT_TRUE(notices.isEmpty());

    // Each real change announces once, so switching on and back off counts as two, even though the
    // value ends where it began.
    model.setEffectsMuted(true);
    model.setEffectsMuted(false);
    EXPECT_EQ(announcements(), 2);
    model.setTutorialCompletionState(4);
    model.setTutorialCompletionState(5);
    EXPECT_EQ(announcements(), 4);

    // The next four writes change their values and send binding notices, but the bus stays silent,
    // so the count remains 4. Code that waits for the model's update event will not hear of them.
    model.setBingo_rpc_server(QStringLiteral("https://games.example/bingo/"));
    model.setSplit_key(QStringLiteral("TEST12_WELCOMEBOOST"));
    model.setCardsMidGameProcessingCount(3);
    model.setIsNewUser(true);
    EXPECT_EQ(announcements(), 4);
    // Eight changes give eight notices in the order of the writes, with repeats kept, against four
    // announcements. The two equal writes at the start left no trace.
    EXPECT_EQ(notices,
              (QStringList{"effectsMuted", "effectsMuted", "tutorialCompletionState", "tutorialCompletionState",
                           "bingo_rpc_server", "split_key", "cardsMidGameProcessingCount", "isNewUser"}));
}
