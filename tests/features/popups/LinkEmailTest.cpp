// The e-mail link popup on the dev server: the address test, the send that links the address and
// thanks the player, a refused address that leaves the popup to send again, the moves clear of
// the soft keyboard, and the pictures.

#include "../settings/SettingsDrive.h"

#include "core/contracts/IProfileModel.h"
#include "core/events/BGameEvent.h"
#include "features/popups/views/LinkEmailPopupComponent.h"
#include "features/popups/views/SoftKeyboardMover.h"

#include <gtest/gtest.h>
#include <QTest>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// As the keyboard types it, key by key.
void typeText(QWindow* window, const QString& text) {
    for (const QChar c : text) QTest::keyClick(window, c.toLatin1());
}

TEST(LinkEmailTest, TheAddressTestLooksForALowerCaseAddressAnywhere) {
    const std::vector<std::pair<const char*, bool>> cases{
        {"ann@example.com", true},
        {"ann.b_c-d@mail.example.info", true},
        {"a@b.cd", true},
        {"  ann@example.com  ", true},
        {"Ann@example.com", true},     // capitals early in the name do not matter
        {"ann@example.comCOM", true},  // nor after the two letters past the dot
        {"ann@example.museum", true},  // five letters still hold two to four
        {"annA@example.com", false},   // a capital just before the at sign
        {"ann@Example.com", false},
        {"ann@example.Com", false},
        {"ann@examplecom", false},
        {"ann@example.c", false},
        {"ann.example.com", false},
        {"", false}};
    for (const auto& [text, passes] : cases)
        EXPECT_EQ(LinkEmailPopupComponent::passesEmailTest(QString::fromLatin1(text)), passes) << text;
}

class LinkEmail : public ::testing::TestWithParam<FormFactor> {
protected:
    LinkEmailPopupComponent* open(SettingsDrive& f) {
        f.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_LINK_EMAIL_POPUP));
        f.driver.advance(1000);
        for (QQuickItem* item = f.driver.find(QStringLiteral("emailTextInput")); item; item = item->parentItem())
            if (auto* popup = qobject_cast<LinkEmailPopupComponent*>(item)) return popup;
        return nullptr;
    }
    void type(SettingsDrive& f, const QString& text) {
        f.driver.tap(QStringLiteral("emailTextInput"));
        f.driver.advance(300);
        typeText(f.driver.window(), text);
        f.driver.advance(0);
    }
    std::optional<devserver::Account> account(SettingsDrive& f) {
        return f.driver.server().store().account(f.get<IProfileModel>()->userId().toLongLong());
    }
};

TEST_P(LinkEmail, ATypedAddressIsLinkedAndThanked) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    LinkEmailPopupComponent* popup = open(f);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isActive());
    EXPECT_EQ(popup->currentSkinState(), LinkEmailPopupComponent::ENTER_EMAIL);
    EXPECT_EQ(popup->enterEmailText(), QStringLiteral("Add your e-mail address to keep your progress safe and never "
                                                      "miss a bonus."))
        << "a guest reads the text for players without Facebook";
    EXPECT_EQ(popup->emailText(), QStringLiteral("your@email.com"));
    EXPECT_FALSE(popup->sendEnabled()) << "the prompt would pass the test, but the player has typed nothing";

    type(f, QStringLiteral("ann@example"));
    EXPECT_TRUE(popup->emailText().startsWith(QStringLiteral("ann@"))) << "the prompt went with the focus";
    EXPECT_FALSE(popup->sendEnabled());
    typeText(f.driver.window(), QStringLiteral(".com"));
    f.driver.advance(0);
    EXPECT_TRUE(popup->sendEnabled());
    QTest::keyClick(f.driver.window(), Qt::Key_Backspace);
    QTest::keyClick(f.driver.window(), Qt::Key_Backspace);
    f.driver.advance(0);
    EXPECT_FALSE(popup->sendEnabled()) << "one letter after the dot";
    typeText(f.driver.window(), QStringLiteral("om"));
    f.driver.advance(0);
    ASSERT_TRUE(popup->sendEnabled());

    f.driver.tap(QStringLiteral("actionButton"));
    f.driver.advance(1500);
    EXPECT_EQ(popup->currentSkinState(), LinkEmailPopupComponent::SUCCESS_EMAIL_UPDATE);
    EXPECT_TRUE(popup->isEnabled());
    ASSERT_TRUE(account(f));
    EXPECT_EQ(account(f)->email, QStringLiteral("ann@example.com"));
    EXPECT_EQ(f.driver.find(QStringLiteral("actionButton")), nullptr) << "the entry has gone";

    f.driver.key(Qt::Key_Escape);
    f.driver.advance(1000);
    EXPECT_EQ(f.driver.find(QStringLiteral("emailTextInput")), nullptr);
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

TEST_P(LinkEmail, ARefusedAddressLeavesThePopupToSendAgain) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    LinkEmailPopupComponent* popup = open(f);
    ASSERT_NE(popup, nullptr);
    // Passes the popup's test, which looks anywhere in the text, but not the server's.
    type(f, QStringLiteral("my ann@example.com"));
    ASSERT_TRUE(popup->sendEnabled());
    f.driver.tap(QStringLiteral("actionButton"));
    f.driver.advance(20000);
    EXPECT_EQ(popup->currentSkinState(), LinkEmailPopupComponent::ENTER_EMAIL);
    EXPECT_TRUE(popup->isEnabled());
    EXPECT_EQ(popup->emailText(), QStringLiteral("my ann@example.com"));
    EXPECT_TRUE(account(f)->email.isEmpty());
    f.driver.key(Qt::Key_Escape);
    f.driver.advance(1000);
}

TEST_P(LinkEmail, TheFieldLiftsThePopupAndAPressOutsidePutsItBack) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    LinkEmailPopupComponent* popup = open(f);
    ASSERT_NE(popup, nullptr);
    QQuickItem* skin = popup->skin();
    ASSERT_NE(skin, nullptr);
    f.driver.window()->grabWindow();
    QQuickItem* field = f.driver.find(QStringLiteral("emailTextInput"));
    const QPointF inField = field->mapToScene(QPointF(field->width() / 2, field->height() / 2));
    QTest::mousePress(f.driver.window(), Qt::LeftButton, {}, inField.toPoint());
    f.driver.advance(50);
    QTest::mouseRelease(f.driver.window(), Qt::LeftButton, {}, inField.toPoint());
    f.driver.advance(100);
    EXPECT_EQ(skin->y(), 0) << "the lift waits 120 ms after the release";
    f.driver.advance(50);
    EXPECT_LT(skin->y(), 0);
    EXPECT_NEAR(skin->mapToScene(QPointF(0, 0)).y(), 0, 1) << "the top of the popup meets the top of the stage";
    EXPECT_TRUE(popup->emailText().isEmpty());

    // A press and a release outside: one move back, 200 ms after the press, with the prompt.
    f.driver.tapAt(QPointF(5, f.driver.window()->height() - 5));
    EXPECT_EQ(popup->keyboardMover().pending(), SoftKeyboardMover::Move::Recenter);
    f.driver.advance(120);
    EXPECT_LT(skin->y(), 0);
    f.driver.advance(40);
    EXPECT_EQ(skin->y(), 0);
    EXPECT_EQ(popup->keyboardMover().pending(), SoftKeyboardMover::Move::None);
    EXPECT_EQ(popup->emailText(), QStringLiteral("your@email.com"));
    f.driver.key(Qt::Key_Escape);
    f.driver.advance(1000);
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

TEST(LinkEmailReplies, AReplyWithoutItsResultTakesTheFailurePath) {
    SettingsDrive f;
    auto popup = std::make_unique<LinkEmailPopupComponent>();
    auto* status = static_cast<QQmlParserStatus*>(popup.get());
    status->classBegin();
    status->componentComplete();
    const std::vector<std::pair<const char*, Json>> failures{
        {"a non-zero return code", Json{{"_returnCode", -1}, {"result", Json::object()}}},
        {"a non-zero error code", Json{{"error", {{"code", 3}}}, {"result", Json::object()}}},
        {"no result", Json{{"_returnCode", 0}}}};
    for (const auto& [name, reply] : failures) {
        popup->setEnabled(false);
        popup->onUpdateResult(reply);
        EXPECT_TRUE(popup->isEnabled()) << name;
        EXPECT_EQ(popup->currentSkinState(), LinkEmailPopupComponent::ENTER_EMAIL) << name;
    }
    popup->onUpdateResult(Json{{"_returnCode", 0}, {"result", Json::object()}});
    EXPECT_EQ(popup->currentSkinState(), LinkEmailPopupComponent::SUCCESS_EMAIL_UPDATE);
}

// The field's prompt follows a change of language while the popup is open and still makes way for
// the address.
TEST_P(LinkEmail, ThePromptInTheLanguageChosenWhileOpenStillMakesWayForTheAddress) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    LinkEmailPopupComponent* popup = open(f);
    ASSERT_NE(popup, nullptr);
    f.driver.useLocale(QStringLiteral("ru_RU"));
    EXPECT_EQ(popup->emailText(), LinkEmailPopupComponent::getEmailPrompt());
    type(f, QStringLiteral("ann@example.com"));
    EXPECT_EQ(popup->emailText(), QStringLiteral("ann@example.com"));
    EXPECT_TRUE(popup->sendEnabled());
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(LinkEmail, LinkEmail, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

class ShotsLinkEmail : public LinkEmail {};

// Each page follows a change of language while it shows: the prompt in the empty field, the
// request with an address typed, and the thanks.
TEST_P(ShotsLinkEmail, AnAddressReadyToSend) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    LinkEmailPopupComponent* popup = open(f);
    ASSERT_NE(popup, nullptr);
    f.driver.checkEveryLanguage(QStringLiteral("the e-mail request"));
    type(f, QStringLiteral("ann@example.com"));
    // Back in place, as once the keyboard has gone.
    f.driver.tapAt(QPointF(5, f.driver.window()->height() - 5));
    f.driver.advance(300);
    EXPECT_FALSE(f.driver.shotInLanguages(QStringLiteral("link-email")).isNull());
    EXPECT_EQ(popup->emailText(), QStringLiteral("ann@example.com")) << "a typed address is the player's";
    popup->onUpdateResult(Json{{"_returnCode", 0}, {"result", Json::object()}});
    f.driver.advance(300);
    EXPECT_FALSE(f.driver.shotInLanguages(QStringLiteral("link-email-thanks")).isNull());
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsLinkEmail, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
