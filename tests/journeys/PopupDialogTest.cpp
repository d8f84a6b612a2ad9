// The generic dialog on the running application: its kinds, its buttons, the back key, and its
// picture on both layouts.

#include "assets/ResourceManager.h"
#include "support/Driver.h"
#include "support/Finger.h"
#include "support/LocaleShots.h"
#include "ui/Stage.h"
#include "ui/popups/PopupComponent.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/PopupUtil.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTest>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class ShotsPopupDialog : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsPopupDialog, ContinueCancelDialog) {
    Driver driver(GetParam());
    driver.start();
    int confirmed = 0;
    PopupComponent* dialog = PopupComponent::instance();
    dialog->openGenericContinuePopup(
        QStringLiteral("Please Confirm"),
        QStringLiteral("Are you sure you want to leave the room? Your cards will be lost."), [&] { ++confirmed; },
        true);
    driver.advance(50);
    EXPECT_EQ(dialog->currentSkinState(), PopupComponent::GENERIC_CONTINUE_CANCEL);
    EXPECT_TRUE(PopupLayer::contains(dialog));
    // Centred over the stage.
    const QSizeF stage = driver.app().stage()->size();
    EXPECT_NEAR(dialog->x() + dialog->width() / 2, stage.width() / 2, 1);
    EXPECT_NEAR(dialog->y() + dialog->height() / 2, stage.height() / 2, 1);
    driver.shot(QStringLiteral("dialog"));

    driver.tap(QStringLiteral("continueButton"));
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(PopupLayer::contains(dialog));
    EXPECT_TRUE(dialog->titleText().isEmpty());
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsPopupDialog, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

// The dialog that asks before a round is left, in the languages whose words run longest and widest.
class ShotsPopupDialogLocales : public ::testing::TestWithParam<LocaleShot> {};

TEST_P(ShotsPopupDialogLocales, ContinueCancelDialog) {
    Driver driver(GetParam().formFactor);
    driver.start();
    driver.useLocale(QString::fromLatin1(GetParam().locale));
    driver.leaveLoading();
    const ResourceManager& texts = ResourceManager::getInstance();
    PopupComponent* dialog = PopupComponent::instance();
    dialog->openGenericContinuePopup(
        texts.getString(QStringLiteral("game"), QStringLiteral("exit_room_command_please_confirm")),
        texts.getString(QStringLiteral("game"), QStringLiteral("exit_room_command_are_you_sure")), [] {}, true);
    driver.advance(50);
    driver.shot(GetParam().named("dialog"));
    if (GetParam().formFactor == FormFactor::Phone) expectReadableAndPressable(dialog, "dialog");
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsPopupDialogLocales, localeShots(), localeShotName);

// The question before tokens become coins counts each by its language's rules, and follows a change
// of language while it shows.
TEST(PopupDialog, TheConvertQuestionCountsItsTokensAndItsCoins) {
    struct Case {
        const char* locale;
        int tokens, coins;
        const char* body;
    };
    const Case cases[] = {
        {"en_US", 1, 100, "Convert 1 token into 100 coins?"},
        {"en_US", 25, 2500, "Convert 25 tokens into 2,500 coins?"},
        {"fr_FR", 1, 100, "Convertir 1 jeton en\u00a0100 pièces\u00a0?"},
        {"ru_RU", 1, 100, "Обменять 1 жетон на 100 монет?"},
        {"ru_RU", 3, 21, "Обменять 3 жетона на 21 монету?"},
        {"ru_RU", 5, 1502, "Обменять 5 жетонов на 1\u00a0502 монеты?"},
        {"es_ES", 1, 100, "¿Convertir 1 ficha en 100 monedas?"},
        {"pt_BR", 12, 1200, "Converter 12 fichas em 1.200 moedas?"},
    };
    Driver driver;
    driver.start();
    PopupComponent* dialog = PopupComponent::instance();
    for (const Case& c : cases) {
        dialog->openCovertTokenToCoinsPopup(c.tokens, c.coins, [] {});
        driver.advance(20);
        driver.useLocale(QString::fromLatin1(c.locale));
        QQuickItem* body = dialog->part(QStringLiteral("bodyLabel"));
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->property("text").toString(), QString::fromUtf8(c.body)) << c.locale << " " << c.tokens;
        dialog->close();
    }
    driver.useLocale(QStringLiteral("en_US"));
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

TEST(PopupDialog, ButtonsOfTheKinds) {
    Driver driver;
    driver.start();
    PopupComponent* dialog = PopupComponent::instance();
    int calls = 0;

    // With a callback and cancel: cancel only closes.
    dialog->openGenericPopup(
        QStringLiteral("Title"), QStringLiteral("Body"), [&] { ++calls; }, true);
    EXPECT_EQ(dialog->currentSkinState(), PopupComponent::GENERIC_SUBMIT_CANCEL);
    driver.advance(20);
    driver.tap(QStringLiteral("cancelButton"));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(PopupLayer::contains(dialog));

    // A label without cancel names the submit button; submit runs the callback and closes.
    dialog->openGenericContinuePopup(
        QStringLiteral("T"), QStringLiteral("B"), [&] { ++calls; }, false, QStringLiteral("Reconnect"));
    EXPECT_EQ(dialog->currentSkinState(), PopupComponent::GENERIC_SUBMIT);
    EXPECT_EQ(dialog->submitLabel(), QStringLiteral("Reconnect"));
    driver.advance(20);
    driver.tap(QStringLiteral("submitButton"));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(dialog->submitLabel().isEmpty());

    // A second opening while it shows keeps one dialog and one cover.
    dialog->openGenericPopup(QStringLiteral("One"), QStringLiteral("Body"));
    dialog->openGenericPopup(QStringLiteral("Two"), QStringLiteral("Body"));
    EXPECT_EQ(dialog->currentSkinState(), PopupComponent::GENERIC);
    EXPECT_EQ(dialog->titleText(), QStringLiteral("Two"));
    int covers = 0;
    for (QQuickItem* child : PopupLayer::layer()->childItems()) covers += child->objectName() == "modalCover";
    EXPECT_EQ(covers, 1);
    EXPECT_EQ(PopupUtil::getAllPopups(true).size(), 1);
    // The plain kind hides the button row; a kind with buttons, opened over it or after it, shows it.
    for (bool closeFirst : {false, true}) {
        dialog->openGenericPopup(QStringLiteral("Plain"), QStringLiteral("Body"));
        if (closeFirst) dialog->close();
        dialog->openGenericPopup(
            QStringLiteral("Ask"), QStringLiteral("Body"), [] {}, true);
        driver.advance(20);
        for (const char* name : {"submitButton", "cancelButton"}) {
            QQuickItem* button = dialog->part(QString::fromLatin1(name));
            ASSERT_NE(button, nullptr) << name;
            EXPECT_TRUE(button->isVisible()) << name << (closeFirst ? " after a close" : " over the plain kind");
        }
    }
    dialog->openGenericPopup(QStringLiteral("Two"), QStringLiteral("Body"));

    // The close button closes on the press alone.
    driver.advance(20);
    QQuickItem* close = dialog->part(QStringLiteral("closeButton"));
    ASSERT_NE(close, nullptr);
    // Closing drops the skin, and the button with it: take the point first.
    const QPoint closePoint = close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint();
    QTest::mousePress(driver.window(), Qt::LeftButton, {}, closePoint);
    EXPECT_FALSE(PopupLayer::contains(dialog));
    QTest::mouseRelease(driver.window(), Qt::LeftButton, {}, closePoint);

    // The back key closes the top popup, once the start-up manager answers it 25 ms later.
    dialog->openGenericPopup(QStringLiteral("Back"), QStringLiteral("Body"));
    driver.key(Qt::Key_Escape);
    driver.advance(25);
    EXPECT_FALSE(PopupLayer::contains(dialog));
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

}  // namespace
