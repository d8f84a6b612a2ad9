// The feedback popup: its send button waits for a real address and message, the send reaches the
// dev server as a support message with the suggestion's body, a close sends nothing, the rating
// prompt's feedback answer leads to it through the rating course's event, and the picture.

#include "../settings/SettingsDrive.h"

#include "core/events/RatingEvent.h"
#include "features/popups/views/MobileFeedbackPopupComponent.h"

#include <gtest/gtest.h>
#include <QTest>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// As the keyboard types it, key by key.
void typeText(QWindow* window, const QString& text) {
    // The keys go to the window, which passes them to the item with focus, so a field must be
    // tapped first. The text has to stay within Latin-1, as toLatin1 gives 0 for other characters.
    for (const QChar c : text) QTest::keyClick(window, c.toLatin1());
}

TEST(FeedbackTest, TheAddressPatternIsFoundAnywhereButNotBehindFourLabels) {
    // An address inside a longer sentence counts, and at least one dot with a label behind it must
    // follow the at sign. The four-label case shows that the beginning of a longer address is not
    // accepted in its place.
    const std::vector<std::pair<const char*, bool>> cases{{"ann@example.com", true},
                                                          {"Ann.B+c@mail.example.com", true},
                                                          {"write to ann@example.com please", true},
                                                          {"ann@a.b.example", true},  // three labels after the at sign
                                                          {"ann@a.b.c.example", false},  // four
                                                          {"ann@example", false},
                                                          {"ann@example.", false},
                                                          {"example.com", false}};
    // A static check, so it needs neither an app nor an open popup.
    for (const auto& [text, matches] : cases)
        EXPECT_EQ(MobileFeedbackPopupComponent::emailMatches(QString::fromLatin1(text)), matches) << text;
}

// Holds the helpers and the callback count, while each test builds its own SettingsDrive from the
// form factor. That drive is local to the test body, so it is gone before the fixture its callback
// points to.
class Feedback : public ::testing::TestWithParam<FormFactor> {
protected:
    // Goes in through the rating event rather than creating the popup directly, and counts each
    // answer given to that event. Returns null if the popup is not showing after the second has
    // passed.
    MobileFeedbackPopupComponent* open(SettingsDrive& f) {
        f.bus().dispatch(std::make_shared<RatingEvent>(RatingEvent::SHOW_LOCAL_FEEDBACK_PROMPT,
                                                       [this](const QString&) { ++callbacks; }));
        f.driver.advance(1000);
        return popup(f);
    }
    // Finds the popup by climbing from its address field, so a null result also serves as the
    // check that it has closed.
    MobileFeedbackPopupComponent* popup(SettingsDrive& f) {
        for (QQuickItem* item = f.driver.find(QStringLiteral("emailInput")); item; item = item->parentItem())
            if (auto* feedback = qobject_cast<MobileFeedbackPopupComponent*>(item)) return feedback;
        return nullptr;
    }
    // The tap must come before the typing to give the field focus. The final advance of 0 runs the
    // driver once more before the caller reads the popup's state.
    void type(SettingsDrive& f, const char* field, const QString& text) {
        f.driver.tap(QString::fromLatin1(field));
        f.driver.advance(300);
        typeText(f.driver.window(), text);
        f.driver.advance(0);
    }
    int callbacks = 0;
};

TEST_P(Feedback, AValidAddressAndMessageGoToTheSupportTeam) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    MobileFeedbackPopupComponent* feedback = open(f);
    ASSERT_NE(feedback, nullptr);
    // An untouched field returns its prompt as its text, so the send button must tell a prompt
    // from typed input.
    EXPECT_EQ(feedback->emailText(), MobileFeedbackPopupComponent::getEmailPrompt());
    EXPECT_FALSE(feedback->sendEnabled()) << "both fields hold their prompts";
    type(f, "emailInput", QStringLiteral("ann@example.com"));
    EXPECT_FALSE(feedback->sendEnabled()) << "no message yet";
    type(f, "messageContent", QStringLiteral("Hi"));
    EXPECT_TRUE(feedback->sendEnabled());
    // Two backspaces for the two letters of "Hi" empty the message, and the button has to be
    // disabled again.
    QTest::keyClick(f.driver.window(), Qt::Key_Backspace);
    QTest::keyClick(f.driver.window(), Qt::Key_Backspace);
    f.driver.advance(0);
    EXPECT_FALSE(feedback->sendEnabled()) << "the message was deleted";
    // No new tap is needed, as the message field still has focus.
    typeText(f.driver.window(), QStringLiteral("Hi"));
    f.driver.advance(0);
    ASSERT_TRUE(feedback->sendEnabled());
    // Down again, out of the keyboard's way, before the send.
    f.driver.tapAt(QPointF(5, f.driver.window()->height() - 5));
    f.driver.advance(300);
    f.driver.tap(QStringLiteral("sendButton"));
    f.driver.advance(3000);
    EXPECT_EQ(popup(f), nullptr);
    // Asserted, not just expected, because the next line reads the first element.
    ASSERT_EQ(f.driver.server().supportMessages().size(), 1u);
    const auto& message = f.driver.server().supportMessages()[0];
    EXPECT_EQ(message.from, QStringLiteral("ann@example.com"));
    EXPECT_TRUE(message.subject.startsWith(QStringLiteral("Feedback about ")));
    // The typed text must sit between the heading and the dashed line; whatever comes after that
    // is not compared.
    EXPECT_TRUE(
        message.body.startsWith(QStringLiteral("My Suggestions for improvement are:\nHi\n-------------------\n")))
        << message.body.toStdString();
    EXPECT_EQ(callbacks, 0) << "the feedback popup never answers the rating course";
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

// The prompts follow a change of language while the popup is open, and the new ones still make way
// for what the player types and never count as input.
TEST_P(Feedback, PromptsInTheLanguageChosenWhileOpenStillMakeWayForTheTyping) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    MobileFeedbackPopupComponent* feedback = open(f);
    ASSERT_NE(feedback, nullptr);
    // The language changes while both fields are still untouched. The prompts are fetched again
    // afterwards, so the comparisons below use the French texts.
    f.driver.useLocale(QStringLiteral("fr_FR"));
    EXPECT_EQ(feedback->emailText(), MobileFeedbackPopupComponent::getEmailPrompt());
    EXPECT_EQ(feedback->messageText(), MobileFeedbackPopupComponent::getEntryPrompt());
    type(f, "emailInput", QStringLiteral("ann@example.com"));
    // Full equality shows that nothing of the prompt is left around the typed address.
    EXPECT_EQ(feedback->emailText(), QStringLiteral("ann@example.com"));
    EXPECT_FALSE(feedback->sendEnabled()) << "the message field holds its prompt";
    type(f, "messageContent", QStringLiteral("Hi"));
    EXPECT_EQ(feedback->messageText(), QStringLiteral("Hi"));
    EXPECT_TRUE(feedback->sendEnabled());
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

TEST_P(Feedback, AClosedPopupSendsNothing) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    ASSERT_NE(open(f), nullptr);
    // Both fields are filled so that sending would be possible; otherwise an empty server list
    // could come from a disabled button instead of the close.
    type(f, "emailInput", QStringLiteral("ann@example.com"));
    type(f, "messageContent", QStringLiteral("Hi"));
    // Escape closes the popup, and the advance gives a message sent by mistake time to reach the
    // server before the list is read.
    f.driver.key(Qt::Key_Escape);
    f.driver.advance(1000);
    EXPECT_EQ(popup(f), nullptr);
    EXPECT_TRUE(f.driver.server().supportMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(Feedback, Feedback, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

// A suite of its own, so the pictures run under the Shots prefix. It inherits the helpers but not
// the tests, which GoogleTest registers for Feedback alone.
class ShotsFeedback : public Feedback {};

TEST_P(ShotsFeedback, ASuggestionReadyToSend) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    ASSERT_NE(open(f), nullptr);
    // Has to run before the typing, while both fields still show their prompts.
    f.driver.checkEveryLanguage(QStringLiteral("the feedback's prompts"));
    type(f, "emailInput", QStringLiteral("ann@example.com"));
    type(f, "messageContent", QStringLiteral("More cities with night skies, please!"));
    f.driver.tapAt(QPointF(5, f.driver.window()->height() - 5));
    f.driver.advance(300);
    const QImage picture = f.driver.shotInLanguages(QStringLiteral("feedback"));
    ASSERT_FALSE(picture.isNull());
    // Each field is one cream plate up to its rounded edge, at any scale the popup is shown at: a
    // row through the part of it no words reach meets no seam of the panel behind.
    for (auto [name, down] : {std::pair{"emailInput", 0.5}, {"messageContent", 0.9}}) {
        const QQuickItem* input = f.driver.find(QString::fromLatin1(name));
        ASSERT_TRUE(input && input->parentItem()) << name;
        // The plate measured is the input's parent item. Its scene coordinates are used directly
        // as picture coordinates, which holds only while the picture has one pixel per scene unit.
        const QRectF field = input->parentItem()->mapRectToScene(input->parentItem()->boundingRect());
        // The address field is read at half its height and the message field at nine tenths, below
        // its text: a plate starting at 100 and 200 high is read at 280.
        const int y = int(field.top() + field.height() * down);
        // Starts right of the words and stops short of the rounded edge: a plate from 100 to 400
        // is read from 280 to 395.
        for (int x = int(field.left() + field.width() * 0.6); x < int(field.right() - 4); ++x) {
            const QColor seen = picture.pixelColor(x, y);
            // The differences of the three channels are added up: 8 off in each makes 24 and
            // passes, 9 in each makes 27 and fails. An expectation rather than an assertion, so
            // every pixel out of range is reported.
            EXPECT_LE(std::abs(seen.red() - 0xFF) + std::abs(seen.green() - 0xF8) + std::abs(seen.blue() - 0xE3), 24)
                << name << " at " << x << "," << y << ": " << seen.name().toStdString();
        }
    }
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsFeedback, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
