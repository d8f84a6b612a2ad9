// The login on the running application with the dev server in memory: the login screen and the
// guest registration (pictures on both layouts), a first guest, a restart, a logout and the
// background time-out. The start-up manager, its sequence, the application object's answer to the
// interface requests and the loading screen's overlay layer belong to start-up; until they are in
// the application, the stand-ins below do what those are asked to do, through the same contracts.

#include "assets/FormFactorInfo.h"
#include "assets/LSObject.h"
#include "core/contracts/IMainApplication.h"
#include "core/contracts/IPreloaderOverlays.h"
#include "core/contracts/ISessionModel.h"
#include "core/contracts/IStartupManager.h"
#include "core/contracts/IStartupSequenceModel.h"
#include "core/events/ApplicationEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/StartupEvent.h"
#include "core/models/AbstractModel.h"
#include "core/records/SessionDTO.h"
#include "core/util/SymbolRegistry.h"
#include "devserver/lib/DevServer.h"
#include "features/startup/commands/LoginServiceCommands.h"
#include "features/startup/models/LastLogin.h"
#include "features/startup/views/GuestLoginPopup.h"
#include "features/startup/views/PrimaryLoginMediator.h"
#include "framework/MediatorMap.h"
#include "platform/Lifecycle.h"
#include "support/Driver.h"
#include "support/Symbols.h"
#include "ui/Stage.h"

#include <gtest/gtest.h>
#include <QQuickItem>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Lays each overlay over the screens, fitted to its design rectangle; the popups stay above them,
// as the guest popup above its background.
class StageOverlays : public IPreloaderOverlays {
public:
    explicit StageOverlays(Stage* stage) : stage_(stage) {}
    void addOverlay(QQuickItem* overlay, quint32, double opacity, const QRectF& bounds, QQuickItem*) override {
        overlay->setParentItem(stage_->screens());
        overlay->setZ(1000);
        overlay->setOpacity(opacity);
        const double scale = std::min(stage_->width() / bounds.width(), stage_->height() / bounds.height());
        overlay->setTransformOrigin(QQuickItem::TopLeft);
        overlay->setScale(scale);
        overlay->setPosition(
            QPointF((stage_->width() - bounds.width() * scale) / 2, (stage_->height() - bounds.height() * scale) / 2));
        shown_ << overlay;
    }
    void removeOverlay(QQuickItem* overlay) override {
        if (!shown_.contains(overlay)) return;
        shown_.removeAll(overlay);
        overlay->setParentItem(nullptr);
    }
    bool hasOverlay(QQuickItem* overlay) const override { return shown_.contains(overlay); }

private:
    Stage* stage_;
    QList<QPointer<QQuickItem>> shown_;
};

// What start-up is asked to do here: the login entries, the game-server login and its result,
// the logout's restart at the login, the answers to the interface requests, and the lifecycle.
class StartupStandIn : public IStartupManager,
                       public IMainApplication,
                       public AbstractModel,
                       public IStartupSequenceModel {
public:
    StartupStandIn(Application& app, std::shared_ptr<Bus> bus) : app_(app), bus_(std::move(bus)) {}

    QStringList loginResults;
    QPointer<QQuickItem> loginClip;

    void install() {
        Injector& injector = app_.context().injector();
        auto self = std::shared_ptr<StartupStandIn>(this, [](StartupStandIn*) {});
        injector.mapValue<IStartupManager>(self);
        injector.mapValue<IStartupSequenceModel>(self);
        injector.mapValue<IMainApplication>(self);
        injector.mapValue<IPreloaderOverlays>(std::make_shared<StageOverlays>(app_.stage()));
        auto registry = std::static_pointer_cast<SymbolRegistryImpl>(injector.get<SymbolRegistry>());
        defineCompiledSymbols(*registry, app_.engine());
        subscriptions_.push_back(
            bus_->on(StartupEvent::REQUEST_LOGIN_INTERFACE, [this](const EventPtr&) { showLoginScreen(); }));
        subscriptions_.push_back(bus_->on(StartupEvent::REQUEST_GUEST_LOGIN_INTERFACE, [this](const EventPtr&) {
            auto* popup = new GuestLoginPopup();
            auto* status = static_cast<QQmlParserStatus*>(popup);
            status->classBegin();
            status->componentComplete();
            popup->open(app_.stage());
        }));
        // The start-up manager itself answers the lifecycle and has posted the initialize event.
    }

    // The login decision of a start, for the guest's part of it.
    void decide() {
        auto last = app_.context().injector().get<LastLoginStore>();
        if (last->logoutType() != LastLogin::LOGOUT_EXPLICIT && last->loginType() == LastLogin::GUEST_TYPE &&
            LSObject::instance().getObject(LSObject::GUEST_USER).isValid()) {
            beginExplicitLoginGuest();
            return;
        }
        beginExplicitLogin();
    }

    void showLoginScreen() {
        if (!loginClip) {
            const QString name = FormFactorInfo().isPhone() ? "BLoginPopUpPhone" : "BLoginPopUp";
            auto registry = app_.context().injector().get<SymbolRegistry>();
            registry->requestDefinition(name, this, [this](const std::shared_ptr<SymbolEvent>& answer) {
                if (!loginClip) loginClip = qobject_cast<QQuickItem*>(answer->definition->create());
            });
            registry->removeRequest(name, this);
        }
        app_.context().mediatorMap().mediate<PrimaryLoginMediator>(loginClip);
    }

    // The start-up manager.
    void setExitOnBackKey(bool) override {}
    Bus* eventDispatcher() const override { return bus_.get(); }
    void init() override {}
    void onGetProfileEI() override {}
    void ignoreMusicActivationReset(bool) override {}
    void beginExplicitLogin() override {
        bus_->dispatchNew<StartupEvent>(StartupEvent::CHECK_DEVICE_ID);
        bus_->dispatchNew<StartupEvent>(StartupEvent::REQUEST_LOGIN_INTERFACE);
    }
    void beginExplicitLoginGuest() override {
        const QVariantMap guest = LSObject::instance().getObject(LSObject::GUEST_USER).toMap();
        if (guest.isEmpty()) {
            bus_->dispatchNew<StartupEvent>(StartupEvent::REQUEST_GUEST_LOGIN_INTERFACE);
            return;
        }
        beginBingoLoginAsGuest(guest.value("userName").toString(), guest.value("avatarId").toInt());
    }
    void beginExternalLogin(const QString& type) override { bus_->dispatchNew<StartupEvent>(type); }
    void registerFaceBookLoginStatus(bool success) override {
        bus_->dispatchNew<StartupEvent>(success ? StartupEvent::FACEBOOK_LOGIN_SUCCESS
                                                : StartupEvent::FACEBOOK_LOGIN_FAIL);
    }
    void registerTavloLoginStatus(bool) override {}
    void registerZurvoLoginStatus(bool) override {}
    void registerGuestLoginStatus(bool success) override {
        bus_->dispatchNew<StartupEvent>(success ? StartupEvent::GUEST_LOGIN_SUCCESS : StartupEvent::GUEST_LOGIN_FAIL);
    }
    void beginBingoLoginAsGuest(const QString& userName, qint32 avatarId) override {
        bus_->dispatchNew<StartupEvent>(StartupEvent::BEGIN_BINGO_LOGIN);
        bus_->dispatch(std::make_shared<ServiceEvent>(
            ServiceEvent::LOGIN_AS_GUEST_USER, Json{{"userName", toStd(userName)}, {"avatarId", avatarId}},
            [this](const Json& reply) { onLoginResult(reply); },
            [](const ServiceFault&) { return QStringLiteral("Silent fail."); }));
    }
    void beginBingoLoginAsQEBUser() override {}
    void beginBingoLoginAsZurvoUser() override {}
    void beginBingoLoginAsFaceBookUser() override {}
    void beginBingoLoginAsTavloUser() override {}
    void beginBingoLoginAsStandaloneUser() override {}
    void onGameDebug() override {}
    void onOpenTokenStoreEI() override {}
    void onOpenBillboardEI() override {}
    void onOpenGiftViewEI() override {}
    void onGameCovered() override {}
    void onGameUncovered() override {}
    void onLoginResult(const Json& reply) override {
        if (AbstractLoginCommand::errorCode(reply) != 0 || !reply.contains("result")) {
            loginResults << StartupEvent::BINGO_LOGIN_FAIL;
            return;
        }
        auto session = std::make_shared<SessionDTO>();
        session->sessionId = toQString(reply["result"]["sessionId"]);
        session->userId = toQString(reply["result"]["user"]["id"]);
        app_.context().injector().get<ISessionModel>()->setSession(session);
        loginResults << StartupEvent::BINGO_LOGIN_SUCCESS;
    }
    void dispatchServiceEvent(const QString&, ServiceEvent::ResultCallback, ServiceEvent::FaultCallback,
                              std::any) override {}
    bool isDefaultProfile() const override { return false; }
    void onProfileResult(const Json&) override {}
    void setupHeartbeatService() override {}
    void exitApplication() override {}
    void onBackgroundProcessingChange(bool) override {}
    void onExitViaBackKey(KeyPress&) override {}
    void onApplicationExit() override {}

    // The application object.
    void restartAtFBLogin() override {
        beginExplicitLogin();
        app_.stage()->screens()->setVisible(true);
    }

    // The start-up sequence.
    quint32 progress() const override { return 0; }
    QString currentState() const override { return {}; }
    void setStateChangeCallback(std::function<void(const QString&)>) override {}
    void setProgressCallback(std::function<void(quint32)>) override {}
    void addVisualAssetLoadItem(const std::shared_ptr<PackageLoader>&, const std::shared_ptr<DefinitionSpace>&,
                                const std::shared_ptr<SymbolLibrary>&, const std::shared_ptr<const EmbeddedPackage>&,
                                bool, const QUrl&) override {}
    void addAudioAssetLoadItem(const std::shared_ptr<PackageLoader>&, const std::shared_ptr<DefinitionSpace>&,
                               const std::shared_ptr<ISoundPlayer>&, const std::shared_ptr<const EmbeddedPackage>&,
                               bool, const QUrl&) override {}
    void forceImmediateAssetLoads() override {}
    void registerStartupServiceSuccess() override {}
    void requestLogoutAndReset(bool isExplicit) override {
        app_.context().injector().get<LastLoginStore>()->saveLogoutType(isExplicit ? LastLogin::LOGOUT_EXPLICIT
                                                                                   : LastLogin::LOGOUT_IMPLICIT);
        bus_->dispatchNew<StartupEvent>(StartupEvent::LOGOUT_AND_RESET);
    }

private:
    Application& app_;
    std::shared_ptr<Bus> bus_;
    std::vector<Subscription> subscriptions_;
};

// A started application with the stand-ins in place.
struct StartedRun {
    explicit StartedRun(Driver& driver)
        : standIn(std::make_unique<StartupStandIn>(driver.app(), driver.app().context().injector().get<Bus>())) {
        standIn->install();
    }
    std::unique_ptr<StartupStandIn> standIn;
};

QQuickItem* loginScreen(const Driver& driver) { return driver.find(QStringLiteral("facebookButton")); }

void typeName(Driver& driver, const QString& name) {
    driver.find(QStringLiteral("userName"))->setProperty("text", name);
    driver.advance(0);
}

class ShotsLogin : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsLogin, TheLoginScreenAndTheGuestRegistration) {
    Driver driver(GetParam());
    driver.useDevServer();
    driver.start();
    StartedRun run(driver);
    run.standIn->decide();
    driver.advance(100);
    ASSERT_NE(loginScreen(driver), nullptr);
    ASSERT_NE(driver.find(QStringLiteral("guestButton")), nullptr);
    ASSERT_NE(driver.find(QStringLiteral("FBPromptLabel")), nullptr);
    driver.shot(QStringLiteral("login"));

    driver.tap(QStringLiteral("guestButton"));
    driver.advance(100);
    EXPECT_EQ(loginScreen(driver), nullptr);
    ASSERT_NE(driver.find(QStringLiteral("avatarList")), nullptr);
    typeName(driver, QStringLiteral("Ann_1"));
    driver.shot(QStringLiteral("guest"));
}

// The age step, shown as a build with the consent steps would show it: the wheels give the age in
// words, 13 years to the day goes on to the name, a day younger to the parental step.
TEST_P(ShotsLogin, TheAgeStepOfTheGuestRegistration) {
    Driver driver(GetParam());
    driver.useDevServer();
    driver.start();
    StartedRun run(driver);
    run.standIn->decide();
    driver.advance(100);
    driver.tap(QStringLiteral("guestButton"));
    driver.advance(100);
    GuestLoginPopup* popup = nullptr;
    for (QQuickItem* item = driver.find(QStringLiteral("avatarList")); item && !popup; item = item->parentItem())
        popup = qobject_cast<GuestLoginPopup*>(item);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(driver.find(QStringLiteral("ageGateControlSet")), nullptr) << "the name step shows first";

    popup->showStep(GuestLoginPopup::AGE_STEP);
    driver.advance(0);
    ASSERT_NE(driver.find(QStringLiteral("ageGateControlSet")), nullptr);
    EXPECT_EQ(driver.find(QStringLiteral("loginControlSet")), nullptr);
    const QDate today = popup->maximumBirthDate();
    const auto turn = [&](const QDate& birth) {
        driver.find(QStringLiteral("dayWheel"))->setProperty("currentIndex", birth.day() - 1);
        driver.find(QStringLiteral("monthWheel"))->setProperty("currentIndex", birth.month() - 1);
        driver.find(QStringLiteral("yearWheel"))->setProperty("currentIndex", birth.year() - today.year() + 100);
        driver.advance(200);
    };
    EXPECT_EQ(driver.find(QStringLiteral("ageField"))->property("text").toString(), "") << "0 years reads nothing";
    turn(today.addYears(-1));
    EXPECT_EQ(driver.find(QStringLiteral("ageField"))->property("text").toString(), "1 year old");
    turn(today.addYears(-13));
    EXPECT_EQ(driver.find(QStringLiteral("ageField"))->property("text").toString(), "13 years old");
    driver.advance(2000);
    driver.shot(QStringLiteral("guest-age"));
    driver.tap(QStringLiteral("submitButton"));
    EXPECT_EQ(popup->step(), GuestLoginPopup::NAME_STEP);

    popup->showStep(GuestLoginPopup::AGE_STEP);
    turn(today.addYears(-13).addDays(1));
    EXPECT_EQ(driver.find(QStringLiteral("ageField"))->property("text").toString(), "12 years old");
    driver.tap(QStringLiteral("submitButton"));
    EXPECT_EQ(popup->step(), GuestLoginPopup::PARENTAL_STEP);
}

// A soft keyboard over the name field lifts the popup until the field clears it; a press outside the
// field puts the popup back and the keyboard away.
TEST(Login, TheSoftKeyboardLiftsTheNameFieldClearOfIt) {
    Driver driver(FormFactor::Phone);
    driver.useDevServer();
    driver.start();
    StartedRun run(driver);
    run.standIn->decide();
    driver.advance(100);
    driver.tap(QStringLiteral("guestButton"));
    driver.advance(100);
    QQuickItem* field = driver.find(QStringLiteral("userName"));
    ASSERT_NE(field, nullptr);
    GuestLoginPopup* popup = nullptr;
    for (QQuickItem* item = field; item && !popup; item = item->parentItem())
        popup = qobject_cast<GuestLoginPopup*>(item);
    ASSERT_NE(popup, nullptr);
    const double restY = popup->y();
    const QSizeF screen = field->window()->size();
    // A keyboard reaching up to the middle of the field.
    const double top = field->mapRectToScene(field->boundingRect()).center().y();
    const QRectF keyboard(0, top, screen.width(), screen.height() - top);

    field->forceActiveFocus();
    popup->keyboardRaised(keyboard, field);
    const double s = popup->mapRectToScene(QRectF(0, 0, 0, 1)).height();
    EXPECT_LE(field->mapRectToScene(field->boundingRect()).bottom(), keyboard.top() - 10 * s + 0.5);
    EXPECT_LT(popup->y(), restY);

    driver.tapAt(field->mapToScene(QPointF(field->width() / 2, field->height() / 2)));
    EXPECT_LT(popup->y(), restY) << "a press on the field keeps the keyboard";
    driver.tapAt(QPointF(4, 4));
    EXPECT_DOUBLE_EQ(popup->y(), restY);
    EXPECT_FALSE(field->hasActiveFocus());
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsLogin, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

TEST(Login, AFirstGuestRegistersAndARestartLogsInWithoutTheScreenUntilALogout) {
    Driver driver;
    driver.useDevServer();
    driver.start();
    auto run = std::make_unique<StartedRun>(driver);
    run->standIn->decide();
    driver.advance(100);
    driver.tap(QStringLiteral("guestButton"));
    driver.advance(100);

    // Two letters are not a name: the log-in button goes.
    typeName(driver, QStringLiteral("ab"));
    EXPECT_EQ(driver.find(QStringLiteral("loginButton")), nullptr);
    EXPECT_EQ(driver.find(QStringLiteral("userNameError"))->property("text"), "Invalid name, please change");

    typeName(driver, QStringLiteral("Ann_1"));
    driver.find(QStringLiteral("avatarList"))->setProperty("currentIndex", 9);
    std::vector<Json> posted;
    auto spy = driver.app().context().bus().on(ServiceEvent::LOGIN_AS_GUEST_USER, [&](const EventPtr& event) {
        posted.push_back(*std::static_pointer_cast<ServiceEvent>(event)->record());
    });
    driver.tap(QStringLiteral("loginButton"));
    driver.advance(2000);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], (Json{{"userName", "Ann_1"}, {"avatarId", 10}}));
    EXPECT_EQ(run->standIn->loginResults, QStringList{StartupEvent::BINGO_LOGIN_SUCCESS});
    EXPECT_EQ(driver.find(QStringLiteral("avatarList")), nullptr) << "the popup goes with the success";
    const QVariantMap guest = LSObject::instance().getObject(LSObject::GUEST_USER).toMap();
    EXPECT_EQ(guest.value("userName"), "Ann_1");
    EXPECT_EQ(guest.value("avatarId"), 10);

    // A restart logs the stored guest in without the login screen.
    run.reset();
    driver.restart();
    run = std::make_unique<StartedRun>(driver);
    run->standIn->decide();
    driver.advance(2000);
    EXPECT_EQ(run->standIn->loginResults, QStringList{StartupEvent::BINGO_LOGIN_SUCCESS});
    EXPECT_EQ(loginScreen(driver), nullptr);

    // A logout brings the screen back, and so does the next start.
    run->standIn->requestLogoutAndReset(true);
    driver.advance(100);
    EXPECT_NE(loginScreen(driver), nullptr);
    EXPECT_EQ(driver.app().context().injector().get<ISessionModel>()->session(), nullptr);
    run.reset();
    driver.restart();
    run = std::make_unique<StartedRun>(driver);
    run->standIn->decide();
    driver.advance(100);
    EXPECT_NE(loginScreen(driver), nullptr);
    EXPECT_TRUE(run->standIn->loginResults.isEmpty());
}

TEST(Login, SixtySecondsInTheBackgroundLogOutAndComingBackLogsInAgain) {
    Driver driver;
    driver.useDevServer();
    driver.start();
    StartedRun run(driver);
    LSObject::instance().add(LSObject::GUEST_USER, QVariantMap{{"userName", "Ann_1"}, {"avatarId", 10}});
    run.standIn->beginExplicitLoginGuest();
    driver.advance(2000);
    ASSERT_EQ(run.standIn->loginResults, QStringList{StartupEvent::BINGO_LOGIN_SUCCESS});
    auto sessions = driver.app().context().injector().get<ISessionModel>();
    Lifecycle& lifecycle = *driver.app().platform().lifecycle;

    lifecycle.deactivate();
    driver.advance(59000);
    lifecycle.activate();
    driver.advance(100);
    EXPECT_NE(sessions->session(), nullptr);
    EXPECT_EQ(run.standIn->loginResults.size(), 1);

    lifecycle.deactivate();
    driver.advance(60000);
    EXPECT_EQ(sessions->session(), nullptr);
    EXPECT_EQ(LastLoginStore().logoutType(), "logoutImplicit");
    EXPECT_TRUE(driver.app().stage()->screens()->isVisible()) << "the logout shows the application again";
    lifecycle.activate();
    driver.advance(2000);
    EXPECT_EQ(run.standIn->loginResults.size(), 2);
    EXPECT_NE(sessions->session(), nullptr);
    // The screen that the logout asked for stays hidden while the guest logs in again.
    if (QQuickItem* screen = run.standIn->loginClip) {
        EXPECT_FALSE(screen->isVisible() && screen->parentItem());
    }
}

}  // namespace
