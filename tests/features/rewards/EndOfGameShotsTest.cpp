// Pictures of the end-of-game popup: the celebration of a won round with its trophies and award,
// and the chest frame with four of five chests opened, two of them power-ups.

#include "EndOfGameFixture.h"

#include "support/Finger.h"
#include "support/Languages.h"
#include "ui/labels/PaintedLabel.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class ShotsEndOfGame : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsEndOfGame, Celebration) {
    EndOfGame f(GetParam());
    f.profile()->setKeys(2);
    f.evaluate(wonRound(5));
    f.driver.advance(4000);
    const QImage picture = f.driver.shot(QStringLiteral("celebration"));
    EXPECT_FALSE(picture.isNull());
    f.expectAtItsOwnSize();
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

TEST_P(ShotsEndOfGame, Chests) {
    EndOfGame f(GetParam());
    // Each power-up prize shows its own badge.
    f.openChests(4, 5, {{{"0", 250}}, {{"1", 3}}, {{"2", 1012}}, {{"2", 1016}}});
    const QImage picture = f.driver.shotInLanguages(QStringLiteral("chests"));
    EXPECT_FALSE(picture.isNull());
    f.expectAtItsOwnSize();
    // Each chest's caption stands apart from its neighbour's in every language: a gap of a letter's
    // height at least between them, so that two never read as one line.
    for (const QString& locale : gameLocales()) {
        f.driver.useLocale(locale);
        f.driver.advance(300);
        QRectF before;
        for (int i = 0; i < 4; ++i) {
            QQuickItem* chest = f.driver.find(QStringLiteral("treasureChest%1").arg(i));
            ASSERT_NE(chest, nullptr) << i;
            PaintedLabel* caption = nullptr;
            const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
                if (item->objectName() == QStringLiteral("valueLabel")) caption = qobject_cast<PaintedLabel*>(item);
                for (QQuickItem* child : item->childItems()) walk(child);
            };
            walk(chest);
            ASSERT_NE(caption, nullptr) << i;
            const QRectF ink = inkOf(caption);
            ASSERT_FALSE(ink.isEmpty()) << locale.toStdString() << ", chest " << i;
            // The chests stay open through the change: each caption reads in the language just chosen.
            EXPECT_TRUE(isTranslationIn(locale, caption->shownText()))
                << locale.toStdString() << ", chest " << i << ": \"" << caption->shownText().toStdString() << "\"";
            if (i > 0) {
                EXPECT_GE(ink.left() - before.right(), shownPixelSize(caption))
                    << locale.toStdString() << ": \"" << caption->shownText().toStdString() << "\" from " << ink.left()
                    << ", the caption before it to " << before.right() << ", at " << shownPixelSize(caption) << " px";
            }
            before = ink;
        }
    }
    f.driver.useLocale(QStringLiteral("en_US"));
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

// A single chest is drawn at its largest: its prize, risen out of it, stands clear of the frame's
// title in every language.
TEST_P(ShotsEndOfGame, OneChestsPrizeClearOfTheTitle) {
    EndOfGame f(GetParam());
    f.openChests(1, 1, {{{"0", 250}}});
    f.driver.shotInLanguages(QStringLiteral("chests-one"));
    for (const QString& locale : gameLocales()) {
        f.driver.useLocale(locale);
        f.driver.advance(300);
        auto* title = qobject_cast<PaintedLabel*>(f.driver.find(QStringLiteral("chestsLabel")));
        QQuickItem* chest = f.driver.find(QStringLiteral("treasureChest0"));
        ASSERT_TRUE(title && chest) << locale.toStdString();
        QQuickItem* prize = nullptr;
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName() == QStringLiteral("group")) prize = item;
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(chest);
        ASSERT_TRUE(prize && prize->isVisible()) << locale.toStdString() << ": the prize is not shown";
        const QRectF ink = inkOf(title);
        const QRectF shown = onScreen(prize);
        EXPECT_GE(shown.top(), ink.bottom() + 2)
            << locale.toStdString() << ": the prize from " << shown.top() << " under the title \""
            << title->shownText().toStdString() << "\" down to " << ink.bottom();
    }
    f.driver.useLocale(QStringLiteral("en_US"));
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsEndOfGame, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
