// The attribution wrapper on the fake clock: each callback runs once, after its delay, with the
// data and the player's id as they were when it was scheduled.

#include "assets/KochavaWrapper.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {

// The wrapper under test gets its clock, settings and extension from the injector, and the
// extension answers with scripted data. Callbacks note the fake time at which they run, so each
// test compares exact pairs of time and text. Three things have to come together for a login
// callback: the attribution data, a player's id and the callback itself; the tests supply them in
// different orders and check the delay that follows.
class Attribution : public ::testing::Test {
protected:
    void SetUp() override {
        // The id is part of what the extension is configured with, so it must be stored before
        // wrapper() is first called.
        settings->set(KochavaWrapper::APP_GUID_SETTING, QStringLiteral("cdbingo-android-4f2e"));
        injector.mapValue<Clock>(clock);
        injector.mapValue<Settings>(settings);
        injector.mapValue<AttributionExtension>(extension);
        // The answer comes 1000 ms after the start, and the expected times below build on that:
        // 1000 + 500 = 1500 for the data callback, 1000 + 750 = 1750 for a waiting login.
        extension->scriptAnswer(QStringLiteral("{\"network\":\"test\"}"), 1000);
    }
    // The wrapper is made on first use, which leaves a test time to change the script beforehand.
    // The injector's scope is open only while getInstance() runs; later calls return the stored
    // wrapper.
    KochavaWrapper& wrapper() {
        if (!wrapper_) {
            Injector::Scope scope(injector);
            wrapper_ = KochavaWrapper::getInstance();
        }
        return *wrapper_;
    }
    // Every call makes a new shared function. The wrapper tells callbacks apart by this pointer,
    // so a test that means "the same callback" has to keep one and pass it twice.
    KochavaWrapper::LoginCallback loginCallback() {
        return std::make_shared<const std::function<void(const QString&, const QString&)>>(
            [this](const QString& userId, const QString& data) {
                logins.push_back({clock->elapsed(), userId + u' ' + data});
            });
    }

    std::shared_ptr<Clock> clock = Clock::fake();
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    std::shared_ptr<DesktopAttributionExtension> extension = std::make_shared<DesktopAttributionExtension>(clock);
    Injector injector;
    std::shared_ptr<KochavaWrapper> wrapper_;
    std::vector<std::pair<qint64, QString>> attributions, logins;
    const QString data = QStringLiteral("{\"network\":\"test\"}");
};

}  // namespace

TEST_F(Attribution, ConfiguresTheExtensionOnceAndIsOnePerRun) {
    KochavaWrapper& made = wrapper();
    EXPECT_EQ(extension->configureCount(), 1);
    EXPECT_EQ(extension->configuredWith(),
              (QVariantMap{{AttributionExtension::ANDROID_APP_GUID, QStringLiteral("cdbingo-android-4f2e")},
                           {AttributionExtension::RETRIEVE_ATTRIBUTION, true}}));
    EXPECT_TRUE(made.awaitingAttributionData());
    {
        Injector::Scope scope(injector);
        // While the scope is open getInstance() gives back the existing wrapper, whereas making
        // one directly through the injector throws. Neither may configure the extension again.
        EXPECT_EQ(KochavaWrapper::getInstance().get(), &made);
        try {
            injector.make<KochavaWrapper>();
            ADD_FAILURE() << "a second wrapper was made";
        } catch (const std::logic_error& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), KochavaWrapper::SINGLETON_ONLY);
        }
    }
    EXPECT_EQ(extension->configureCount(), 1);
}

TEST_F(Attribution, DataBeforeTheCallbackIsHandedOverHalfASecondAfterIt) {
    wrapper();
    clock->advance(1000);
    EXPECT_FALSE(wrapper().awaitingAttributionData());
    EXPECT_EQ(wrapper().getAttribution(), data);
    // Once the data are in, the wrapper no longer listens to the extension.
    EXPECT_FALSE(extension->listening());
    clock->advance(2000);
    // The callback is set at 1000 + 2000 = 3000 ms, long after the data, so its delay counts from
    // here: 3000 + 500 = 3500.
    wrapper().setAttributionDataCallback([this](const QString& d) { attributions.push_back({clock->elapsed(), d}); });
    clock->advance(1000);
    EXPECT_EQ(attributions, (std::vector<std::pair<qint64, QString>>{{3500, data}}));
}

TEST_F(Attribution, ALoginWaitingForTheDataRunsSevenHundredFiftyMillisecondsAfterThem) {
    wrapper().setAttributionDataCallback([this](const QString& d) { attributions.push_back({clock->elapsed(), d}); });
    wrapper().setAttributionUser(QStringLiteral("1001"));
    wrapper().setUserLoginCallback(loginCallback());
    // At 600 ms the id and the callback are known but the data are not, so the login has to wait.
    clock->advance(600);
    EXPECT_TRUE(logins.empty());
    clock->advance(2000);
    EXPECT_EQ(attributions, (std::vector<std::pair<qint64, QString>>{{1500, data}}));
    EXPECT_EQ(logins, (std::vector<std::pair<qint64, QString>>{{1750, QStringLiteral("1001 ") + data}}));
}

TEST_F(Attribution, ALoginCallbackSetOnceBothAreKnownRunsTwoHundredMillisecondsLater) {
    wrapper().setAttributionUser(QStringLiteral("1001"));
    clock->advance(1000);
    // Data and id are both there at 1000 ms, so the shorter delay applies: 1000 + 200 = 1200.
    wrapper().setUserLoginCallback(loginCallback());
    clock->advance(1000);
    EXPECT_EQ(logins, (std::vector<std::pair<qint64, QString>>{{1200, QStringLiteral("1001 ") + data}}));
}

TEST_F(Attribution, TheFirstLoginRunsTheWaitingCallbackAndALaterOneNothing) {
    wrapper().setUserLoginCallback(loginCallback());
    clock->advance(1500);
    EXPECT_TRUE(logins.empty());
    // An empty id does not count as a login; if it did, the waiting callback would be used up with
    // no id in its text.
    wrapper().setAttributionUser(QString());  // no id yet
    wrapper().setAttributionUser(QStringLiteral("1001"));
    clock->advance(100);
    wrapper().setAttributionUser(QStringLiteral("2002"));  // it keeps the id it was scheduled with
    clock->advance(1000);
    // The id came at 1500 ms, so the callback runs at 1700. The second id, set at 1600, falls
    // inside that delay: it changes attributionUser() but neither the scheduled text nor the
    // number of runs.
    EXPECT_EQ(logins, (std::vector<std::pair<qint64, QString>>{{1700, QStringLiteral("1001 ") + data}}));
    EXPECT_EQ(wrapper().attributionUser(), "2002");
}

TEST_F(Attribution, TheSameLoginCallbackTwiceRunsOnce) {
    const auto callback = loginCallback();
    // Setting the same pointer again is ignored both while it waits and after it has run, so the
    // count stays at one.
    wrapper().setUserLoginCallback(callback);
    wrapper().setUserLoginCallback(callback);
    wrapper().setAttributionUser(QStringLiteral("1001"));
    clock->advance(2000);
    wrapper().setUserLoginCallback(callback);  // already run
    clock->advance(1000);
    EXPECT_EQ(logins.size(), 1u);
    // Another callback is another matter.
    wrapper().setUserLoginCallback(loginCallback());
    clock->advance(1000);
    EXPECT_EQ(logins.size(), 2u);
}

TEST_F(Attribution, WithoutDataNothingRuns) {
    // This replaces the answer scripted in SetUp() and comes before the first wrapper() call,
    // which is what configures the extension.
    extension->scriptNoAnswer();
    wrapper().setAttributionDataCallback([this](const QString& d) { attributions.push_back({clock->elapsed(), d}); });
    wrapper().setAttributionUser(QStringLiteral("1001"));
    wrapper().setUserLoginCallback(loginCallback());
    clock->advance(60000);
    EXPECT_TRUE(wrapper().awaitingAttributionData());
    EXPECT_EQ(wrapper().getAttribution(), QString());
    EXPECT_TRUE(attributions.empty());
    EXPECT_TRUE(logins.empty());
}

TEST_F(Attribution, PendingCallbacksGoWithTheWrapper) {
    wrapper().setAttributionDataCallback([this](const QString& d) { attributions.push_back({clock->elapsed(), d}); });
    // The data came at 1000 ms and the callback is due at 1500, so at 1200 it is scheduled but has
    // not run.
    clock->advance(1200);
    // The fixture's pointer and the injector's mapping both have to go; with the mapping left in
    // place getInstance() could hand back the old wrapper.
    wrapper_.reset();
    injector.unmap<KochavaWrapper>();
    clock->advance(1000);
    EXPECT_TRUE(attributions.empty());
    // The next run makes its own.
    wrapper();
    EXPECT_EQ(extension->configureCount(), 2);
}
