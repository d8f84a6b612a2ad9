// The survey from the dev server: three questions to the reward, which the close pays; a survey of
// one question; going back; replies that fail, come early or come late; the pictures.

#include "../settings/SettingsDrive.h"

#include "core/contracts/IProfileModel.h"
#include "core/events/BGameEvent.h"
#include "features/popups/views/SurveyPopup.h"
#include "support/LocaleShots.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// As QML makes a component, so that its skin comes.
void complete(SurveyPopup& popup) {
    // The two calls go through the base interface in the order the QML engine uses. A SurveyPopup
    // made in plain C++ gets neither by itself, and until they are made a start reply is not
    // shown.
    auto* status = static_cast<QQmlParserStatus*>(&popup);
    status->classBegin();
    status->componentComplete();
}

// Each test of this fixture runs once for the phone and once for the tablet. The fixture holds no
// state: a test makes its own SettingsDrive and hands it to the helpers, so nothing carries over
// from one test to the next.
class Survey : public ::testing::TestWithParam<FormFactor> {
protected:
    // The survey's id travels as the event's payload. The wait leaves time for the server's reply,
    // and nothing is checked here because an unknown id is opened this way too.
    void open(SettingsDrive& f, const QString& id) {
        f.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_SURVEY_POPUP, id));
        f.driver.advance(1500);
    }
    // Found from the inside out: from the list of answers up through its parents to the first
    // SurveyPopup. The list is there even with no answers in it, so an empty popup is found as
    // well. Null means that no survey is open, and so after a close the tests ask again instead of
    // using the pointer they kept.
    SurveyPopup* popup(SettingsDrive& f) {
        for (QQuickItem* item = f.driver.find(QStringLiteral("answersList")); item; item = item->parentItem())
            if (auto* survey = qobject_cast<SurveyPopup*>(item)) return survey;
        return nullptr;
    }
    // Rows count from 0, so row 2 taps "answer2". The pick must come first, since the button is
    // disabled until an answer is selected; the longer wait covers the reply and the change to the
    // next question or the thanks.
    void pickAndContinue(SettingsDrive& f, int row) {
        f.driver.tap(QStringLiteral("answer") + QString::number(row));
        f.driver.advance(200);
        f.driver.tap(QStringLiteral("actionButton"));
        f.driver.advance(1500);
    }
};

TEST_P(Survey, ThreeQuestionsRunToTheRewardThatTheClosePays) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    auto profile = f.get<IProfileModel>();
    // Read before the survey opens, as the amount both later checks start from: the same while the
    // thanks show, 500 more after the close.
    const qint32 coins = profile->coin();
    open(f, QStringLiteral("1"));
    SurveyPopup* survey = popup(f);
    ASSERT_NE(survey, nullptr);
    EXPECT_TRUE(survey->isActive());
    EXPECT_EQ(survey->pageNumberTxt(), QStringLiteral("Question 1 of 3"));
    // The progress is the question's number over the total, in percent: 1 of 3 gives 33.33, 2 of 3
    // gives 66.67 and 3 of 3 gives 100. The tolerance takes up the rounding in the expected
    // values.
    EXPECT_NEAR(survey->progress(), 33.3, 0.1);
    // An assertion that stops the test, because the next line reads the first answer by index.
    ASSERT_EQ(survey->answers().size(), 4u);
    EXPECT_EQ(survey->answers()[0]->text, QStringLiteral("5 Love it")) << "a rate answer shows its value first";
    EXPECT_FALSE(survey->actionEnabled()) << "nothing picked yet";
    EXPECT_EQ(f.driver.find(QStringLiteral("backButton")), nullptr) << "no way back from the first question";

    pickAndContinue(f, 0);
    EXPECT_EQ(survey->pageNumberTxt(), QStringLiteral("Question 2 of 3"));
    EXPECT_NEAR(survey->progress(), 66.7, 0.1);
    ASSERT_NE(f.driver.find(QStringLiteral("backButton")), nullptr);

    // Back shows the first question again a moment later, with nothing picked.
    f.driver.tap(QStringLiteral("answer1"));
    f.driver.advance(100);
    EXPECT_TRUE(survey->actionEnabled());
    f.driver.tap(QStringLiteral("backButton"));
    // Going back has two steps: by now the old answers are gone, and the first question comes only
    // in the wait after the check.
    f.driver.advance(100);
    EXPECT_TRUE(survey->answers().empty());
    f.driver.advance(200);
    EXPECT_EQ(survey->pageNumberTxt(), QStringLiteral("Question 1 of 3"));
    EXPECT_EQ(survey->answers().size(), 4u);
    EXPECT_FALSE(survey->actionEnabled());
    EXPECT_EQ(survey->selectedAnswer(), nullptr);

    // Going back undid the step forward, so two more answers lead to the last question: 1 to 2,
    // then 2 to 3.
    pickAndContinue(f, 1);
    pickAndContinue(f, 2);
    EXPECT_EQ(survey->pageNumberTxt(), QStringLiteral("Question 3 of 3"));
    EXPECT_NEAR(survey->progress(), 100, 0.1);
    EXPECT_EQ(survey->actionButtonLabel(), QStringLiteral("Finish"));
    // Its count and button follow a change of language while the question shows, and so do the
    // thanks (the reward's name is the server's).
    f.driver.checkEveryLanguage(QStringLiteral("the survey's last question"));
    // The last answer turns the same popup into its thanks, so the pointer to it stays good.
    pickAndContinue(f, 0);
    EXPECT_EQ(survey->currentSkinState(), SurveyPopup::SURVEY_FINISHED);
    EXPECT_TRUE(survey->hasReward());
    // An English text, so the language check before it has to end in English.
    EXPECT_EQ(survey->rewardText(), QStringLiteral("Thank you! You earned 500 Coins."));
    EXPECT_EQ(survey->actionButtonLabel(), QStringLiteral("Continue"));
    EXPECT_EQ(profile->coin(), coins) << "the reward waits for the close";
    if (GetParam() == FormFactor::Tablet) {
        EXPECT_FALSE(f.driver.shot(QStringLiteral("survey-reward")).isNull());
    }
    f.driver.checkEveryLanguage(QStringLiteral("the survey's thanks"));

    // The button that sent the answers now closes the popup, and this close is what pays the 500
    // coins.
    f.driver.tap(QStringLiteral("actionButton"));
    f.driver.advance(1000);
    EXPECT_EQ(popup(f), nullptr);
    EXPECT_EQ(profile->coin(), coins + 500);
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

// With one question the first answer leads straight to the thanks. This survey brings no reward,
// so the thanks name no amount and the close leaves the coins as they were.
TEST_P(Survey, ASurveyOfOneQuestionFinishesWithThanks) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    auto profile = f.get<IProfileModel>();
    const qint32 coins = profile->coin();
    open(f, QStringLiteral("2"));
    SurveyPopup* survey = popup(f);
    ASSERT_NE(survey, nullptr);
    EXPECT_EQ(survey->actionButtonLabel(), QStringLiteral("Continue")) << "the first question is never the last";
    pickAndContinue(f, 0);
    EXPECT_EQ(survey->currentSkinState(), SurveyPopup::SURVEY_FINISHED);
    EXPECT_FALSE(survey->hasReward());
    EXPECT_EQ(survey->rewardText(), QStringLiteral("Thank you for taking our survey!"));
    f.driver.tap(QStringLiteral("actionButton"));
    f.driver.advance(1000);
    EXPECT_EQ(popup(f), nullptr);
    EXPECT_EQ(profile->coin(), coins);
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

TEST_P(Survey, AnAnswerWhoseReplyComesAfterTheCloseChangesNothing) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    open(f, QStringLiteral("1"));
    SurveyPopup* survey = popup(f);
    ASSERT_NE(survey, nullptr);
    f.driver.tap(QStringLiteral("answer0"));
    f.driver.advance(100);
    // No time passes between this tap and the Escape key, so the popup closes before the reply can
    // be handled.
    f.driver.tap(QStringLiteral("actionButton"));
    // Closed with the answer still on its way.
    f.driver.key(Qt::Key_Escape);
    // Longer than the wait an answered question gets elsewhere, so the late reply arrives within
    // it and meets a closed popup.
    f.driver.advance(2000);
    EXPECT_EQ(popup(f), nullptr);
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

// The popup opens even though the server knows no such survey; it stays without survey and
// answers, and Escape still closes it.
TEST_P(Survey, AnUnknownSurveyLeavesThePopupEmptyToBeClosed) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    open(f, QStringLiteral("99"));
    SurveyPopup* survey = popup(f);
    ASSERT_NE(survey, nullptr);
    EXPECT_EQ(survey->survey(), nullptr);
    EXPECT_TRUE(survey->answers().empty());
    f.driver.key(Qt::Key_Escape);
    f.driver.advance(1000);
    EXPECT_EQ(popup(f), nullptr);
}

// What the popup makes of start replies: failures and replies without their result leave it empty,
// and a reply before the skin is kept until the skin is there.
TEST(SurveyReplies, OnlyAGoodStartReplyFillsThePopup) {
    // Declared first and so destroyed last, after each popup made below.
    SettingsDrive f;
    // The smallest reply that fills the popup: return code 0, and a result with both the survey
    // and its first question. The total of 2 gives "Question 1 of 2".
    const Json good = Json::parse(R"({"_returnCode": 0, "result": {
        "survey": {"id": "1", "totalQuestions": 2},
        "firstQuestion": {"id": 1, "text": "Q", "answers": [{"id": "a", "text": "A", "number": 1}]}}})");
    // Both copies keep the complete result and differ from the good reply only in their code, so a
    // popup that looked at the result alone would fill itself and fail the test.
    Json badCode = good;
    badCode["_returnCode"] = -1;
    Json badError = good;
    badError["error"] = {{"code", -3}, {"message", "no"}};
    const std::vector<std::pair<const char*, Json>> failures{
        {"a non-zero return code", badCode},
        {"a non-zero error code", badError},
        {"no result", Json{{"_returnCode", 0}}},
        {"no first question", Json::parse(R"({"result": {"survey": {"id": "1"}}})")}};
    const auto made = [] {
        auto popup = std::make_unique<SurveyPopup>();
        complete(*popup);
        return popup;
    };
    for (const auto& [name, reply] : failures) {
        auto popup = made();
        // Without a skin the survey would be null for a good reply too, so this makes sure that
        // the reply is what leaves the popup empty.
        ASSERT_NE(popup->skin(), nullptr);
        popup->onStartResult(reply);
        EXPECT_EQ(popup->survey(), nullptr) << name;
        EXPECT_TRUE(popup->answers().empty()) << name;
    }
    // The counterpart to the failures: a popup made the same way is filled by the good reply.
    auto popup = made();
    popup->onStartResult(good);
    ASSERT_NE(popup->survey(), nullptr);
    EXPECT_EQ(popup->total(), 2);
    EXPECT_EQ(popup->pageNumberTxt(), QStringLiteral("Question 1 of 2"));

    // The order is turned round here: the reply comes first, and completing the popup then shows
    // it without a second reply.
    SurveyPopup early;
    early.onStartResult(good);
    EXPECT_EQ(early.survey(), nullptr) << "no skin yet";
    complete(early);
    ASSERT_NE(early.survey(), nullptr) << "kept for the skin";
    EXPECT_EQ(early.answers().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Survey, Survey, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

// A suite of its own, so that the picture tests can be run or left out by name. It takes over the
// helpers but not the parameters, which it gets from its own instantiation below.
class ShotsSurvey : public Survey {};

TEST_P(ShotsSurvey, TheFirstQuestionWithAnAnswerPicked) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    open(f, QStringLiteral("1"));
    ASSERT_NE(popup(f), nullptr);
    f.driver.tap(QStringLiteral("answer1"));
    f.driver.advance(300);
    // Taken before the language check, so the picture shows the language the application started
    // in.
    EXPECT_FALSE(f.driver.shot(QStringLiteral("survey")).isNull());
    f.driver.checkEveryLanguage(QStringLiteral("the survey"));
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

class ShotsSurveyLocales : public ::testing::TestWithParam<LocaleShot> {};

TEST_P(ShotsSurveyLocales, TheFirstQuestionInTheLongerLanguages) {
    SettingsDrive f(GetParam().formFactor);
    f.login();
    f.closeFirstPopups();
    // Set before the survey opens, so the popup is built in this language and not switched to it
    // while it shows.
    f.driver.useLocale(QString::fromLatin1(GetParam().locale));
    // This fixture does not derive from Survey and has no open(), so it sends the event itself.
    f.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_SURVEY_POPUP, QStringLiteral("1")));
    f.driver.advance(1500);
    f.driver.tap(QStringLiteral("answer1"));
    f.driver.advance(300);
    EXPECT_FALSE(f.driver.shot(GetParam().named("survey")).isNull());
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsSurveyLocales, localeShots(), localeShotName);

INSTANTIATE_TEST_SUITE_P(Shots, ShotsSurvey, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
