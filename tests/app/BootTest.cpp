// The boot configuration, run in a context as the application runs it, and the device-id
// stand-in behind it.

#include "app/Options.h"
#include "app/config/BootstrapConfig.h"
#include "core/config/TrackingEvents.h"
#include "core/util/BuildInfo.h"
#include "core/util/Model.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Random.h"
#include "platform/Storage.h"
#include "platform/extensions/DeviceId.h"
#include "ui/buttons/UIButton.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace caldmere;

namespace {
// Model, TrackingEvents and UIButton keep their state outside any object, so the fixture puts it
// in a known condition before a test runs. boot() is a separate call, so a test decides when the
// configuration starts.
class BootTest : public ::testing::Test {
protected:
    // Both flags start false, so finding them true after boot() shows that the boot set them. The
    // two addresses are test values, which ties what the configuration model reports to these
    // settings.
    BootTest() {
        Model::resetForTesting();
        TrackingEvents::enabled = false;
        UIButton::MOBILE = false;
        settings.set(QStringLiteral("serverUrl"), QStringLiteral("http://127.0.0.1:9999/call"));
        settings.set(QStringLiteral("amqpHost"), QStringLiteral("broker.test"));
    }

    // The flag outlives the fixture, and tests that run later in the same program would otherwise
    // see buttons in mobile mode.
    ~BootTest() override { UIButton::MOBILE = false; }

    // Two calls share the clock and the folder on disk but no object, so a second call can stand
    // for a later run of the application.
    DesktopDeviceId deviceIdOnDisk() const {
        return DesktopDeviceId(clock, std::make_shared<Storage>(dir.path()), std::make_shared<Random>(7));
    }

    void boot() {
        auto& injector = context.injector();
        injector.mapValue<Settings>(std::make_shared<Settings>(settings));
        injector.mapValue<DeviceFacts>(std::make_shared<DeviceFacts>(DeviceFacts::phone()));
        injector.mapValue<DeviceId>(std::make_shared<DesktopDeviceId>(deviceIdOnDisk()));
        // The listener is added before start(), which is when the announcement comes; added
        // afterwards it would hear nothing. Reading the server inside it shows that the model was
        // already filled in when announced.
        announcements = context.bus().on(ModelUpdateEvent::CONFIGURATION_MODEL, [this](const EventPtr&) {
            ++announced;
            rpcServerWhenAnnounced = context.injector().get<IConfigurationModel>()->bingo_rpc_server();
        });
        context.configure<BootstrapConfig>();
        context.start();
    }

    // Members are destroyed in reverse order, so the subscription goes before the context and the
    // folder goes last.
    QTemporaryDir dir;
    std::shared_ptr<Clock> clock = Clock::fake();
    Settings settings = *Settings::defaults(settingsTable(), nullptr);
    Context context;
    Subscription announcements;
    int announced = 0;
    QString rpcServerWhenAnnounced;
};
}  // namespace

TEST_F(BootTest, MakesTheConfigurationModelPointedAtTheDeploymentsServersAndAnnouncesItOnce) {
    boot();
    auto configuration = context.injector().get<IConfigurationModel>();
    EXPECT_EQ(configuration.get(), context.injector().get<IConfigurationModel>().get());
    EXPECT_EQ(configuration->bingo_rpc_server(), QStringLiteral("http://127.0.0.1:9999/call"));
    EXPECT_EQ(configuration->bingo_broadcast_server(), QStringLiteral("broker.test"));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(rpcServerWhenAnnounced, QStringLiteral("http://127.0.0.1:9999/call"));
}

TEST_F(BootTest, FixesTheVersionAndStoreCodeAndTurnsTrackingOnAndButtonsToMobile) {
    boot();
    EXPECT_TRUE(UIButton::MOBILE);
    EXPECT_EQ(BuildInfo::versionNumeric(), 2013000u);
    EXPECT_EQ(BuildInfo::tollemarSku(), QStringLiteral("GOOGLE_CALDMERE"));
    EXPECT_EQ(BuildInfo::tollemarVersion(), QStringLiteral("2.13.0"));
    EXPECT_TRUE(TrackingEvents::enabled);
}

TEST_F(BootTest, TheDeviceIdArrivesLaterAndStaysTheSameAcrossRuns) {
    boot();
    EXPECT_TRUE(Model::deviceId().isNull());
    clock->runDue();
    const QString first = Model::deviceId();
    EXPECT_EQ(first.size(), 32);
    EXPECT_TRUE(Storage(dir.path()).exists(DesktopDeviceId::STORAGE_NAME));

    // A later run finds the id it kept; another salt gives another id.
    QString again, otherSalt;
    DesktopDeviceId nextRun = deviceIdOnDisk();
    nextRun.requestDeviceId(BootstrapConfig::DEVICE_ID_SALT, [&](const QString& id) { again = id; });
    nextRun.requestDeviceId(QStringLiteral("net.example.other"), [&](const QString& id) { otherSalt = id; });
    // Requests are answered through the clock, so both strings stay null until runDue(). The
    // callbacks hold references to these locals and therefore have to run before the test returns.
    EXPECT_TRUE(again.isNull());
    clock->runDue();
    EXPECT_EQ(again, first);
    EXPECT_NE(otherSalt, first);
}

TEST(BootSettings, PartnerKeysAreSettingsWithTheirBuiltInValuesAsFallbacks) {
    const Settings settings = *Settings::defaults(settingsTable(), nullptr);
    EXPECT_EQ(settings.text(QStringLiteral("tavloClientId")), QStringLiteral("B3F90E6C2A5D48B1E07C9F34D6A2E851"));
    EXPECT_EQ(settings.text(QStringLiteral("tavloTrackingId")), QStringLiteral("UA-83046197-20"));
}
