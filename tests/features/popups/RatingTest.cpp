// The rating prompt: each way of closing it answers once with its outcome, a press outside the
// dialog answers "Not Now" only after two seconds, a second prompt while one waits is dropped, a
// won round's prompt whose feedback answer opens the feedback popup, and the picture.

#include "../settings/SettingsDrive.h"

#include "assets/LSObject.h"
#include "core/config/PartnerConstants.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/RatingEvent.h"
#include "core/records/RoundResultDTO.h"
#include "core/util/BuildInfo.h"
#include "features/popups/views/MobileFeedbackPopupComponent.h"
#include "features/popups/views/MobileRatingPopupComponent.h"
#include "support/Finger.h"
#include "support/LiveObjects.h"
#include "ui/popups/PopupQueue.h"

#include <gtest/gtest.h>
#include <QTest>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class Rating : public ::testing::TestWithParam<FormFactor> {
protected:
    void ask(SettingsDrive& f, QStringList& answers) {
        f.bus().dispatch(std::make_shared<RatingEvent>(RatingEvent::SHOW_LOCAL_RATING_PROMPT,
                                                       [&answers](const QString& answer) { answers << answer; }));
    }
    MobileRatingPopupComponent* popup(SettingsDrive& f) {
        for (QQuickItem* item = f.driver.find(QStringLiteral("rateButton")); item; item = item->parentItem())
            if (auto* rating = qobject_cast<MobileRatingPopupComponent*>(item)) return rating;
        return nullptr;
    }
    // The live objects of the rating popup's classes and its skin's, counted since LiveObjects::start().
    static std::string ratingLeft() {
        std::string rating;
        for (const auto& [name, count] : LiveObjects::byClass())
            if (count > 0 && QString::fromStdString(name).contains(QStringLiteral("Rating")))
                rating += name + " " + std::to_string(count) + "; ";
        return rating;
    }
    // A signed-in player with the first popups closed, the rating's live objects counted from here.
    void signInAndCount(SettingsDrive& f) {
        f.login();
        f.closeFirstPopups();
        LiveObjects::start();
    }
    // Once the queue has settled: no prompt shows, the answers given were these, and nothing of the
    // popup, its skin or its command is still alive.
    void expectNothingLeft(SettingsDrive& f, const QStringList& answers, const QStringList& expected) {
        f.driver.advance(3000);
        EXPECT_EQ(popup(f), nullptr);
        EXPECT_EQ(answers, expected);
        EXPECT_EQ(ratingLeft(), "");
        EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
    }
    void pressAt(SettingsDrive& f, QPointF at) {
        QTest::mousePress(f.driver.window(), Qt::LeftButton, {}, at.toPoint());
        f.driver.advance(20);
        QTest::mouseRelease(f.driver.window(), Qt::LeftButton, {}, at.toPoint());
        f.driver.advance(300);
    }
};

TEST_P(Rating, EachButtonAnswersOnceWithItsOutcome) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    const std::vector<std::pair<const char*, QString>> buttons{{"rateButton", RatingConstants::GO_TO_RATING},
                                                               {"notNowButton", RatingConstants::NOT_NOW},
                                                               {"feedbackButton", RatingConstants::PROVIDE_FEEDBACK}};
    for (const auto& [button, outcome] : buttons) {
        QStringList answers;
        ask(f, answers);
        f.driver.advance(500);
        MobileRatingPopupComponent* rating = popup(f);
        ASSERT_NE(rating, nullptr) << button;
        EXPECT_EQ(rating->ratingTitle(), QStringLiteral("Rate ") + BuildInfo::appName());
        f.driver.tap(QString::fromLatin1(button));
        f.driver.advance(3000);
        EXPECT_EQ(popup(f), nullptr) << button;
        EXPECT_EQ(answers, QStringList{outcome}) << button;
    }
    QStringList answers;
    ask(f, answers);
    f.driver.advance(500);
    f.driver.key(Qt::Key_Escape);
    f.driver.advance(1000);
    EXPECT_EQ(answers, QStringList{RatingConstants::NOT_NOW}) << "the back key";
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

// The prompt speaks the player's language, and follows a change while it is open.
TEST_P(Rating, ThePromptIsInThePlayersLanguage) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    QStringList answers;
    ask(f, answers);
    f.driver.advance(500);
    MobileRatingPopupComponent* rating = popup(f);
    ASSERT_NE(rating, nullptr);
    EXPECT_EQ(rating->ratingPrompt(), QStringLiteral("If you enjoy playing ") + BuildInfo::appName() +
                                          QStringLiteral(", would you mind taking a moment to rate it?\nThanks for "
                                                         "your support!"));
    f.driver.useLocale(QStringLiteral("ru_RU"));
    EXPECT_EQ(rating->ratingTitle(), QStringLiteral("Оцените ") + BuildInfo::appName());
    QQuickItem* button = f.driver.find(QStringLiteral("rateButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->property("label").toString(), QStringLiteral("Оценить ") + BuildInfo::appName());
    EXPECT_TRUE(rating->ratingPrompt().startsWith(QStringLiteral("Нравится играть в ")));
    f.driver.useLocale(QStringLiteral("en_US"));
}

TEST_P(Rating, APressOutsideAnswersNotNowOnlyAfterTwoSeconds) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    QStringList answers, second;
    ask(f, answers);
    f.driver.advance(100);
    ask(f, second);
    f.driver.advance(100);
    MobileRatingPopupComponent* rating = popup(f);
    ASSERT_NE(rating, nullptr);
    const QPointF outside(5, f.driver.window()->height() - 5);
    f.driver.advance(1500);
    pressAt(f, outside);
    EXPECT_EQ(popup(f), rating) << "the shade does nothing before the two seconds";
    EXPECT_TRUE(answers.isEmpty());
    // Inside the dialog, on the stars, nothing either.
    QQuickItem* stars = f.driver.find(QStringLiteral("stars"));
    ASSERT_NE(stars, nullptr);
    pressAt(f, stars->mapToScene(QPointF(0, 5)));
    EXPECT_TRUE(rating->outsidePressArmed());
    EXPECT_EQ(popup(f), rating);
    pressAt(f, outside);
    f.driver.advance(1000);
    EXPECT_EQ(popup(f), nullptr);
    EXPECT_EQ(answers, QStringList{RatingConstants::NOT_NOW});
    f.driver.advance(3000);
    EXPECT_EQ(popup(f), nullptr) << "the second prompt was dropped";
    EXPECT_TRUE(second.isEmpty());
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

// Prompts asked for while one shows are refused, and nothing of them stays: once the one shown is
// answered, no rating popup and no part of its skin is left.
TEST_P(Rating, APromptAskedForAgainWhileOneShowsLeavesNothingBehind) {
    SettingsDrive f(GetParam());
    signInAndCount(f);
    QStringList answers;
    ask(f, answers);
    f.driver.advance(500);
    ASSERT_NE(popup(f), nullptr);
    ask(f, answers);
    ask(f, answers);
    f.driver.advance(500);
    f.driver.tap(QStringLiteral("notNowButton"));
    expectNothingLeft(f, answers, QStringList{RatingConstants::NOT_NOW});
}

// A prompt still waiting when the queue is emptied (a failed start-up, the lobby's return) never
// opens: nothing of it stays, popup, skin or command.
TEST_P(Rating, APromptWaitingWhenTheQueueIsEmptiedLeavesNothingBehind) {
    SettingsDrive f(GetParam());
    signInAndCount(f);
    QStringList answers;
    PopupQueue& queue = *f.get<PopupQueue>();
    queue.lock();
    ask(f, answers);
    f.driver.advance(500);
    ASSERT_EQ(queue.passivePopups().length(), 1) << "the prompt waits behind the lock";
    EXPECT_EQ(popup(f), nullptr);
    queue.closeActivePopupAndEmptyQueue(false);
    queue.unlock();
    expectNothingLeft(f, answers, {});
}

// The whole course, as a won round starts it: the rating driver asks half a second later, the
// dialog's feedback answer stores the refusal for this version and the feedback popup follows the
// dialog at once; a later won round of the same run asks nothing more.
TEST_P(Rating, AWonRoundAsksAndTheFeedbackAnswerOpensTheFeedbackPopup) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    const auto wonRound = [&f] {
        auto result = std::make_shared<RoundResultDTO>();
        result->rankArray.push_back(BingoRank{1});
        f.get<IGameRoomModel>()->setRoundResultDTO(result);
        f.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::CHECK_FOR_RATING));
    };
    wonRound();
    f.driver.advance(400);
    EXPECT_EQ(popup(f), nullptr) << "the driver waits half a second";
    f.driver.advance(1000);
    ASSERT_NE(popup(f), nullptr) << "the won round asks for a rating";
    f.driver.tap(QStringLiteral("feedbackButton"));
    f.driver.advance(1000);
    EXPECT_EQ(popup(f), nullptr);
    QQuickItem* email = f.driver.find(QStringLiteral("emailInput"));
    MobileFeedbackPopupComponent* feedback = nullptr;
    for (QQuickItem* item = email; item && !feedback; item = item->parentItem())
        feedback = qobject_cast<MobileFeedbackPopupComponent*>(item);
    ASSERT_NE(feedback, nullptr) << "the feedback answer opens the feedback popup";
    EXPECT_TRUE(feedback->isOpen());
    const QVariantList history = LSObject::instance().getObject(LSObject::RATINGS_HISTORY).toList();
    ASSERT_FALSE(history.isEmpty());
    EXPECT_EQ(history.first().toMap().value(QStringLiteral("version")).toUInt(), BuildInfo::versionNumeric());
    EXPECT_TRUE(history.first().toMap().value(QStringLiteral("ratingRefused")).toBool());

    f.driver.key(Qt::Key_Escape);
    f.driver.advance(1000);
    wonRound();
    f.driver.advance(3000);
    EXPECT_EQ(popup(f), nullptr) << "answered for this version";
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rating, Rating, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

class ShotsRatingPopup : public Rating {};

TEST_P(ShotsRatingPopup, TheDialogWithItsThreeAnswers) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    QStringList answers;
    ask(f, answers);
    f.driver.advance(1000);
    ASSERT_NE(popup(f), nullptr);
    EXPECT_FALSE(f.driver.shotInLanguages(QStringLiteral("rating")).isNull());
    // Under a finger the answers are 40 units high and every caption 12 px or more, in the languages
    // that write them longest and widest.
    if (GetParam() == FormFactor::Phone)
        for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("fr_FR"), QStringLiteral("ru_RU")}) {
            f.driver.useLocale(locale);
            f.driver.advance(100);
            expectReadableAndPressable(popup(f), locale.toStdString());
        }
    // On a tablet it reads beside the room's panels: its title as large as a panel's title, its
    // request and answers as large as their lines, each drawn whole.
    if (GetParam() == FormFactor::Tablet)
        for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("fr_FR"), QStringLiteral("ru_RU")}) {
            f.driver.useLocale(locale);
            f.driver.advance(100);
            const std::pair<const char*, double> floors[] = {{"titleLabel", 22},
                                                             {"promptLabel", 14},
                                                             {"rateButton", 16},
                                                             {"notNowButton", 16},
                                                             {"feedbackButton", 16}};
            for (const auto& [name, floor] : floors) {
                QQuickItem* part = f.driver.find(QString::fromLatin1(name));
                ASSERT_NE(part, nullptr) << name;
                // An answer's size is its label's.
                for (QQuickItem* child : part->childItems())
                    if (child->objectName() == QLatin1String("labelDisplay")) part = child;
                EXPECT_GE(shownPixelSize(part), floor) << locale.toStdString() << " " << name;
            }
            expectReadableAndPressable(popup(f), locale.toStdString());
        }
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsRatingPopup, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
