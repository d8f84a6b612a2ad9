// The login on the running application with the dev server in memory: the login screen and the
// guest registration (pictures on both layouts), a first guest through to the lobby, a restart, a
// logout and the background time-out.

#include "app/Main.h"
#include "app/MobileMainMediator.h"
#include "assets/EmbeddedFonts.h"
#include "assets/LSObject.h"
#include "core/contracts/ISessionModel.h"
#include "core/contracts/IStartupManager.h"
#include "core/contracts/IStartupSequenceModel.h"
#include "core/events/ServiceEvent.h"
#include "core/events/StartupEvent.h"
#include "core/util/Model.h"
#include "devserver/lib/DevServer.h"
#include "features/startup/models/LastLogin.h"
#include "features/startup/views/BingoPreloader.h"
#include "features/startup/views/GuestLoginPopup.h"
#include "platform/Lifecycle.h"
#include "support/Driver.h"
#include "support/FakeHttp.h"
#include "support/Finger.h"
#include "support/Languages.h"
#include "support/Welcome.h"
#include "ui/Stage.h"
#include "ui/labels/Fonts.h"
#include "ui/labels/PaintedLabel.h"

#include <gtest/gtest.h>
#include <QFontDatabase>
#include <QFontInfo>
#include <QQuickItem>
#include <QRawFont>
#include <QRegularExpression>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// The logins the start-up manager reports, in order.
struct LoginResults {
    explicit LoginResults(Driver& driver) {
        Bus& bus = driver.app().context().bus();
        for (const QString& type : {StartupEvent::BINGO_LOGIN_SUCCESS, StartupEvent::BINGO_LOGIN_FAIL})
            subscriptions.push_back(bus.on(type, [this, type](const EventPtr&) { seen << type; }));
    }
    QStringList seen;
    std::vector<Subscription> subscriptions;
};

// The login screen the application object made last.
QQuickItem* loginClip(Driver& driver) {
    auto mediator = driver.app().context().mediatorMap().mediatorOf<MobileMainMediator>(driver.app().main());
    return mediator ? mediator->loginUI() : nullptr;
}

QQuickItem* loginScreen(const Driver& driver) { return driver.find(QStringLiteral("facebookButton")); }

void typeName(Driver& driver, const QString& name) {
    driver.find(QStringLiteral("userName"))->setProperty("text", name);
    driver.advance(0);
}

class ShotsLogin : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsLogin, TheLoginScreenAndTheGuestRegistration) {
    Driver driver(GetParam());
    startAtLoginScreen(driver);
    ASSERT_NE(loginScreen(driver), nullptr);
    ASSERT_NE(driver.find(QStringLiteral("guestButton")), nullptr);
    ASSERT_NE(driver.find(QStringLiteral("FBPromptLabel")), nullptr);
    driver.shot(QStringLiteral("login"));
    // The skyline runs to the window's right edge: the last columns at its foot are buildings, not
    // the sky behind them.
    const QImage screen = driver.window()->grabWindow();
    for (int x = screen.width() - 3; x < screen.width(); ++x)
        for (int y : {screen.height() - 4, screen.height() - 40}) {
            EXPECT_LT(qGray(screen.pixel(x, y)), 110) << "the sky shows at (" << x << ", " << y << ") of a "
                                                      << screen.width() << "x" << screen.height() << " window";
        }

    driver.tap(QStringLiteral("guestButton"));
    driver.advance(100);
    EXPECT_EQ(loginScreen(driver), nullptr);
    ASSERT_NE(driver.find(QStringLiteral("avatarList")), nullptr);
    typeName(driver, QStringLiteral("Ann_1"));
    driver.advance(100);
    // The registration stands on the login screen's evening and skyline: the lower part of the
    // window beside and below the popup is the login's.
    QQuickItem* popup = driver.find(QStringLiteral("avatarList"));
    while (popup && !qobject_cast<GuestLoginPopup*>(popup)) popup = popup->parentItem();
    ASSERT_NE(popup, nullptr);
    const QRectF covered = onScreen(popup).adjusted(-12, -12, 12, 12);
    // Under the popup's cover, however dark it makes them, the login's buildings are darker than
    // the sky between them.
    const QImage guest = driver.window()->grabWindow();
    ASSERT_EQ(guest.size(), screen.size());
    double buildings = 0, sky = 0;
    int buildingPixels = 0, skyPixels = 0;
    for (int y = guest.height() * 6 / 10; y < guest.height(); y += 2)
        for (int x = 0; x < guest.width(); x += 2) {
            if (covered.contains(QPointF(x, y) / guest.devicePixelRatio())) continue;
            const int login = qGray(screen.pixel(x, y));
            if (login < 90) {
                buildings += qGray(guest.pixel(x, y));
                ++buildingPixels;
            } else if (login > 130) {
                sky += qGray(guest.pixel(x, y));
                ++skyPixels;
            }
        }
    ASSERT_GT(buildingPixels, 50);
    ASSERT_GT(skyPixels, 50);
    EXPECT_LT(buildings / buildingPixels, 0.7 * sky / skyPixels)
        << "beside the popup: where the login has buildings " << buildings / buildingPixels
        << ", where it has sky and lit windows " << sky / skyPixels;
    driver.shotInLanguages(QStringLiteral("guest"));
}

// A caption as the player reads it: shown, in LOCALE and in no other language where it differs,
// drawn whole at 12 px or more inside BOX.
void expectCaptionIn(QQuickItem* item, const QString& locale, const QRectF& box, const std::string& what) {
    auto* label = qobject_cast<PaintedLabel*>(item);
    ASSERT_NE(label, nullptr) << what << " is not shown";
    const QString text = label->text();
    const std::string said = what + " \"" + text.toStdString() + '"';
    EXPECT_TRUE(isTranslationIn(locale, text)) << said;
    if (locale != QStringLiteral("en_US")) {
        EXPECT_FALSE(isTranslationIn(QStringLiteral("en_US"), text)) << said << " is English";
    }
    EXPECT_GE(shownPixelSize(label), 11.99) << said;
    EXPECT_EQ(label->shownText(), text) << said << " is cut";
    const QRectF ink = inkOf(label);
    EXPECT_FALSE(ink.isEmpty()) << said;
    EXPECT_TRUE(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink)) << said << " leaves its place";
}

// A new player meets the name step knowing what to do: the empty field says so in their language,
// and a name the rule refuses (an accented or a Cyrillic letter) is refused with what a name may
// hold. The log-in button shows only for a name the rule takes.
TEST_P(ShotsLogin, TheGuestPopupTellsANewPlayerWhatANameMayHold) {
    Driver driver(GetParam());
    startAtLoginScreen(driver);
    openGuestPopup(driver);
    const auto fieldBox = [&] { return onScreen(driver.find(QStringLiteral("userName"))->parentItem()); };
    const auto popupBox = [&] {
        QQuickItem* item = driver.find(QStringLiteral("userName"));
        while (item && !qobject_cast<GuestLoginPopup*>(item)) item = item->parentItem();
        return item ? onScreen(item) : QRectF();
    };
    // As it first shows: the hint, no tip and no button.
    ASSERT_NE(driver.find(QStringLiteral("userNameHint")), nullptr);
    EXPECT_EQ(driver.find(QStringLiteral("userNameError"))->property("text"), "");
    EXPECT_EQ(driver.find(QStringLiteral("userNameRule")), nullptr);
    driver.shotInLanguages(QStringLiteral("guest-first"));
    for (const QString& locale : gameLocales()) {
        SCOPED_TRACE(locale.toStdString());
        driver.useLocale(locale);
        driver.advance(100);
        typeName(driver, QString());
        expectCaptionIn(driver.find(QStringLiteral("userNameHint")), locale, fieldBox(), "the empty field's hint");
        EXPECT_EQ(driver.find(QStringLiteral("loginButton")), nullptr);
        for (const QString& refused : {QStringLiteral("Zoé"), QStringLiteral("Иван")}) {
            typeName(driver, refused);
            EXPECT_EQ(driver.find(QStringLiteral("userNameHint")), nullptr) << "the hint goes once a name is typed";
            EXPECT_TRUE(
                isTranslationIn(locale, driver.find(QStringLiteral("userNameError"))->property("text").toString()));
            expectCaptionIn(driver.find(QStringLiteral("userNameRule")), locale, popupBox(), "what a name may hold");
            EXPECT_EQ(driver.find(QStringLiteral("loginButton")), nullptr);
        }
        typeName(driver, QStringLiteral("Ann_1"));
        EXPECT_EQ(driver.find(QStringLiteral("userNameRule")), nullptr);
        EXPECT_NE(driver.find(QStringLiteral("loginButton")), nullptr);
    }
    driver.useLocale(QStringLiteral("en_US"));
    typeName(driver, QStringLiteral("Zoé"));
    driver.advance(100);
    driver.shotInLanguages(QStringLiteral("guest-refused"));
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

// The labels the login screen has laid over its clip, by name.
QStringList loginLabels(QQuickItem* clip) {
    QStringList names;
    for (QQuickItem* child : clip ? clip->childItems() : QList<QQuickItem*>())
        if (child->isVisible() && child->objectName().contains(QStringLiteral("Label"))) names << child->objectName();
    names.sort();
    return names;
}

// After a logout the screen comes back as it first showed: its background picture over the whole
// window, and one label of each, also after the language changed on the first screen and on this one.
TEST_P(ShotsLogin, ALogoutBringsTheFirstScreenBackWithItsBackgroundAndOneLabelOfEach) {
    Driver driver(GetParam());
    startAtLoginScreen(driver);
    const QStringList labels{QStringLiteral("FBLabel"), QStringLiteral("FBPromptLabel"), QStringLiteral("guestLabel")};
    ASSERT_EQ(loginLabels(loginClip(driver)), labels);
    driver.switchLanguage(QStringLiteral("fr_FR"), QStringLiteral("the first login screen"));
    driver.advance(100);
    EXPECT_EQ(loginLabels(loginClip(driver)), labels);
    driver.switchLanguage(QStringLiteral("en_US"), QStringLiteral("the first login screen"));
    driver.advance(100);
    const QImage first = driver.window()->grabWindow();

    loginNewGuest(driver, QStringLiteral("Ann_1"));
    collectDailyBonus(driver);
    closeWelcome(driver);
    ASSERT_EQ(loginScreen(driver), nullptr);
    driver.app().context().injector().get<IStartupSequenceModel>()->requestLogoutAndReset(true);
    driver.advance(2000);
    ASSERT_NE(loginScreen(driver), nullptr);
    QQuickItem* background = driver.find(QStringLiteral("backgroundShape"));
    ASSERT_NE(background, nullptr) << "the background comes back with the screen";
    const QRectF covered = background->mapRectToScene(background->boundingRect());
    EXPECT_LE(covered.left(), 0);
    EXPECT_GE(covered.right(), driver.window()->width());
    EXPECT_EQ(driver.find(QStringLiteral("overlayBackground")), nullptr) << "no flat fill in its place";
    driver.advance(100);
    EXPECT_EQ(loginLabels(loginClip(driver)), labels);
    // The screen looks as it did at first (a button lit by the pointer aside).
    const QImage again = driver.shot(QStringLiteral("logout-login"));
    ASSERT_EQ(again.size(), first.size());
    qint64 differing = 0;
    for (int y = 0; y < again.height(); ++y)
        for (int x = 0; x < again.width(); ++x) {
            const QRgb a = again.pixel(x, y), b = first.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 48)
                ++differing;
        }
    EXPECT_LT(double(differing) / (again.width() * again.height()), 0.03);

    driver.shotInLanguages(QStringLiteral("logout-login"));
    driver.advance(100);
    EXPECT_EQ(loginLabels(loginClip(driver)), labels);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

// Every Cyrillic text on the screen in view: its label's name, and the family the label's font
// resolves to (what the platform draws it in) if that family lacks one of its letters or is not
// `face`.
QStringList cyrillicOffFace(QQuickItem* root, const QString& face) {
    QStringList off;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible()) return;
        auto* label = qobject_cast<PaintedLabel*>(item);
        if (label && label->text().contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}")))) {
            const QFont font = Fonts::font(label->fontFamily(), label->fontSize());
            const QString drawn = QFontInfo(font).family();
            const QRawFont raw = QRawFont::fromFont(font, QFontDatabase::Cyrillic);
            bool whole = raw.isValid();
            for (const QChar c : label->text())
                if (c.script() == QChar::Script_Cyrillic && !raw.supportsCharacter(c)) whole = false;
            if (drawn != face || !whole) off << item->objectName() + u':' + label->fontFamily() + u'=' + drawn;
        }
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(root);
    return off;
}

// In Russian the login screen and the guest popup draw their words in the language's title face,
// the face of every other Russian screen, not in whatever the platform falls back to.
TEST_P(ShotsLogin, InRussianTheLoginScreenAndTheGuestPopupDrawTheLanguagesTitleFace) {
    Driver driver(GetParam());
    startAtLoginScreen(driver);
    driver.useLocale(QStringLiteral("ru_RU"));
    driver.advance(100);
    const QString face = EmbeddedFonts::font(EmbeddedFonts::HEAVY, 20).family();
    ASSERT_EQ(face, QStringLiteral("Roboto"));
    QQuickItem* root = driver.window()->contentItem();
    ASSERT_NE(loginScreen(driver), nullptr);
    ASSERT_NE(driver.find(QStringLiteral("FBPromptLabel")), nullptr);
    EXPECT_EQ(cyrillicOffFace(root, face), QStringList());
    // The logo keeps its own face, the one English draws it in.
    const QString logoFace = EmbeddedFonts::face(EmbeddedFonts::MIKADO_BLACK).family;
    int logo = 0;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        auto* label = qobject_cast<PaintedLabel*>(item);
        if (label && item->isVisible() && label->objectName().startsWith(QStringLiteral("logo"))) {
            ++logo;
            EXPECT_EQ(QFontInfo(label->shownFont()).family(), logoFace) << label->text().toStdString();
        }
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(root);
    EXPECT_EQ(logo, 6) << "the name and its five balls";
    driver.tap(QStringLiteral("guestButton"));
    driver.advance(100);
    ASSERT_NE(driver.find(QStringLiteral("userPromptLabel")), nullptr);
    EXPECT_EQ(cyrillicOffFace(root, face), QStringList());
}

// The age step, shown as a build with the consent steps would show it: the wheels give the age in
// words, 13 years to the day goes on to the name, a day younger to the parental step.
TEST_P(ShotsLogin, TheAgeStepOfTheGuestRegistration) {
    Driver driver(GetParam());
    startAtLoginScreen(driver);
    openGuestPopup(driver);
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
    startAtLoginScreen(driver);
    openGuestPopup(driver);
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

// The calls the client has posted to the game server so far, in order.
std::vector<Json> postedCalls(Driver& driver) {
    std::vector<Json> calls;
    for (const HttpRequest& request : driver.http().requests()) {
        const Json body = Json::parse(request.body.toStdString(), nullptr, false);
        if (body.is_object() && body.contains("methodName")) calls.push_back(body);
    }
    return calls;
}

QStringList methodsOf(const std::vector<Json>& calls) {
    QStringList methods;
    for (const Json& call : calls)
        methods << loose::toText(call.value("serviceName", Json(""))) + u'.' +
                       loose::toText(call.value("methodName", Json("")));
    return methods;
}

TEST(Login, AFirstGuestRegistersAndARestartLogsInWithoutTheScreenUntilALogout) {
    Driver driver;
    driver.useDevServer();
    driver.start();
    auto results = std::make_unique<LoginResults>(driver);
    driver.advance(2000);
    ASSERT_NE(loginScreen(driver), nullptr) << "a first start shows the login screen";
    driver.tap(QStringLiteral("guestButton"));
    driver.advance(100);
    // Before anything is typed there is no button to press, and no error tip either.
    EXPECT_EQ(driver.find(QStringLiteral("loginButton")), nullptr);
    EXPECT_EQ(driver.find(QStringLiteral("userNameError"))->property("text"), "");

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
    QStringList batches;
    std::vector<Subscription> batchSpies;
    for (const QString& type : {ServiceEvent::BATCHED_LOAD_LEVELS_AND_PROFILE,
                                ServiceEvent::BATCHED_LOAD_USER_STATIC_DATA, ServiceEvent::BATCHED_LOAD_STORE_PACKAGES})
        batchSpies.push_back(driver.app().context().bus().on(type, [&, type](const EventPtr&) { batches << type; }));
    const auto before = postedCalls(driver).size();
    driver.tap(QStringLiteral("loginButton"));
    driver.advance(10000);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], (Json{{"userName", "Ann_1"}, {"avatarId", 10}}));
    EXPECT_EQ(results->seen, QStringList{StartupEvent::BINGO_LOGIN_SUCCESS});
    EXPECT_EQ(driver.find(QStringLiteral("avatarList")), nullptr) << "the popup goes with the success";
    const QVariantMap guest = LSObject::instance().getObject(LSObject::GUEST_USER).toMap();
    EXPECT_EQ(guest.value("userName"), "Ann_1");
    EXPECT_EQ(guest.value("avatarId"), 10);
    const std::vector<Json> all = postedCalls(driver);
    const std::vector<Json> calls(all.begin() + qsizetype(before), all.end());
    const QStringList after = methodsOf(calls);
    ASSERT_FALSE(after.isEmpty());
    EXPECT_EQ(after.first(), "LoginService.loginAsGuest") << after.join(' ').toStdString();
    const Json parameters = calls.front()["parameters"];
    ASSERT_EQ(parameters.size(), 3u);
    EXPECT_EQ(parameters[0], "Ann_1");
    EXPECT_FALSE(loose::toText(parameters[1]).isEmpty()) << "the device id";
    EXPECT_EQ(parameters[2], 10);
    EXPECT_EQ(after.indexOf("GameRoomService.getLobbies"), 1) << after.join(" ").toStdString();
    // The levels and profile, then the player's static data; the store's packages follow them once
    // the store maps its package model.
    EXPECT_EQ(batches.mid(0, 2), (QStringList{ServiceEvent::BATCHED_LOAD_LEVELS_AND_PROFILE,
                                              ServiceEvent::BATCHED_LOAD_USER_STATIC_DATA}));
    EXPECT_GE(after.count("BatchService.request"), 2) << after.join(' ').toStdString();

    // The loading screen has gone, and the lobby shows under the bar.
    EXPECT_EQ(driver.app().main()->preloader()->parentItem(), nullptr);
    ASSERT_NE(driver.find(QStringLiteral("lobbyComponent")), nullptr);
    EXPECT_TRUE(driver.find(QStringLiteral("lobbyComponent"))->isVisible());
    EXPECT_NE(driver.app().main()->navigationBar(), nullptr);

    // A restart logs the stored guest in without the login screen.
    results.reset();
    driver.restart();
    results = std::make_unique<LoginResults>(driver);
    driver.advance(10000);
    EXPECT_EQ(results->seen, QStringList{StartupEvent::BINGO_LOGIN_SUCCESS});
    EXPECT_EQ(loginScreen(driver), nullptr);
    EXPECT_EQ(driver.app().main()->preloader()->parentItem(), nullptr);

    // A logout brings the screen back, and so does the next start.
    driver.app().context().injector().get<IStartupSequenceModel>()->requestLogoutAndReset(true);
    driver.advance(2000);
    EXPECT_NE(loginScreen(driver), nullptr);
    EXPECT_EQ(driver.app().context().injector().get<ISessionModel>()->session(), nullptr);
    results.reset();
    driver.restart();
    results = std::make_unique<LoginResults>(driver);
    driver.advance(2000);
    EXPECT_NE(loginScreen(driver), nullptr);
    EXPECT_TRUE(results->seen.isEmpty());
}

// A device whose guest the server already holds, reinstalled: its first launch asks the server before
// the login screen's guest button is pressed, and the button then logs in to that guest at once.
// The guest name's tip is in the player's language, and follows a change of language while it shows.
TEST(Login, TheGuestNameTipIsInThePlayersLanguage) {
    Driver driver;
    startAtLoginScreen(driver);
    driver.useLocale(QStringLiteral("ru_RU"));
    driver.tap(QStringLiteral("guestButton"));
    driver.advance(100);
    const auto tip = [&] { return driver.find(QStringLiteral("userNameError"))->property("text").toString(); };
    EXPECT_EQ(tip(), QString());
    typeName(driver, QStringLiteral("ab"));
    EXPECT_EQ(tip(), QStringLiteral("Недопустимое имя, измените его"));
    typeName(driver, QString());
    EXPECT_EQ(tip(), QStringLiteral("Недопустимое имя, введите что-нибудь"));
    driver.useLocale(QStringLiteral("fr_FR"));
    EXPECT_EQ(tip(), QStringLiteral("Nom invalide, veuillez saisir quelque chose"));
    typeName(driver, QStringLiteral("a b"));
    EXPECT_EQ(tip(), QStringLiteral("Nom invalide, veuillez le modifier"));
    typeName(driver, QStringLiteral("Ann_1"));
    EXPECT_EQ(tip(), QString());
    driver.useLocale(QStringLiteral("es_ES"));
    EXPECT_EQ(tip(), QString()) << "a good name shows no tip in any language";
}

TEST(Login, AReinstalledDeviceFindsItsGuestOnTheServerAtItsFirstLaunch) {
    Driver driver;
    startAtLoginScreen(driver);
    ASSERT_NE(loginScreen(driver), nullptr);
    EXPECT_TRUE(methodsOf(postedCalls(driver)).contains("LoginService.getAccount"));
    // An earlier installation on this device made its guest.
    const Json made =
        driver.server().call(devserver::Headers{{QStringLiteral("X-TOLLEMAR-VERSION"), QStringLiteral("2.13.0")}},
                             Json{{"id", 1},
                                  {"serviceName", "LoginService"},
                                  {"methodName", "loginAsGuest"},
                                  {"parameters", {"Pat_9", toStd(Model::deviceId()), 4}}});
    ASSERT_EQ(made["_returnCode"], 0) << made.dump();

    // The new installation: nothing stored, a new process on the same device.
    LSObject::instance().clear();
    Model::resetForTesting();
    const auto before = postedCalls(driver).size();
    driver.restart();
    auto results = std::make_unique<LoginResults>(driver);
    driver.advance(2000);
    ASSERT_NE(loginScreen(driver), nullptr);
    const std::vector<Json> all = postedCalls(driver);
    EXPECT_EQ(methodsOf(std::vector<Json>(all.begin() + qsizetype(before), all.end())).count("LoginService.getAccount"),
              1);
    EXPECT_EQ(LSObject::instance().getObject(LSObject::GUEST_USER).toMap(),
              (QVariantMap{{"userName", "Pat_9"}, {"avatarId", 1}}));
    driver.tap(QStringLiteral("guestButton"));
    driver.advance(100);
    EXPECT_EQ(driver.find(QStringLiteral("avatarList")), nullptr) << "no registration for a known guest";
    driver.advance(10000);
    EXPECT_EQ(results->seen, QStringList{StartupEvent::BINGO_LOGIN_SUCCESS});
}

TEST(Login, SixtySecondsInTheBackgroundLogOutAndComingBackLogsInAgain) {
    Driver driver;
    driver.useDevServer();
    driver.start();
    LoginResults results(driver);
    LSObject::instance().add(LSObject::GUEST_USER, QVariantMap{{"userName", "Ann_1"}, {"avatarId", 10}});
    driver.app().context().injector().get<IStartupManager>()->beginExplicitLoginGuest();
    driver.advance(10000);
    ASSERT_EQ(results.seen.value(0), StartupEvent::BINGO_LOGIN_SUCCESS);
    const auto logins = results.seen.size();
    auto sessions = driver.app().context().injector().get<ISessionModel>();
    Lifecycle& lifecycle = *driver.app().platform().lifecycle;

    lifecycle.deactivate();
    driver.advance(59000);
    lifecycle.activate();
    driver.advance(100);
    EXPECT_NE(sessions->session(), nullptr);
    EXPECT_EQ(results.seen.size(), logins);

    lifecycle.deactivate();
    driver.advance(60000);
    EXPECT_EQ(sessions->session(), nullptr);
    EXPECT_EQ(LastLoginStore().logoutType(), "logoutImplicit");
    EXPECT_TRUE(driver.app().stage()->screens()->isVisible()) << "the logout shows the application again";
    lifecycle.activate();
    driver.advance(10000);
    EXPECT_EQ(results.seen.size(), logins + 1);
    EXPECT_EQ(results.seen.last(), StartupEvent::BINGO_LOGIN_SUCCESS);
    EXPECT_NE(sessions->session(), nullptr);
    // The screen that the logout asked for stays hidden while the guest logs in again.
    if (QQuickItem* screen = loginClip(driver)) {
        EXPECT_FALSE(screen->isVisible() && screen->parentItem());
    }
}

}  // namespace
