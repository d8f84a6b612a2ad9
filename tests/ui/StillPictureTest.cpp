// The still picture against the same items drawn as themselves: once the window has drawn them it
// shows them as one picture, alike to the pixel's rounding, at the scale they take on screen; the
// items stay in the tree, hidden; a new key shows them again and takes a new picture.

#include "support/Driver.h"
#include "ui/PictureItem.h"
#include "ui/Stage.h"
#include "ui/kit/StillPicture.h"

#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQuickItem>

using namespace caldmere;
using namespace caldmere::testing;

namespace {
// The same items twice, as themselves on the left and held by a still picture on the right, both
// stretched as a symbol's picture is.
// What both sides hold.
const char* const FACE = R"(
        Box { anchors.fill: parent; radius: 12; color: "#f0c020"; border.width: 3; border.color: "#c02020" }
        Rectangle { x: 20.4; y: 30.7; width: 60; height: 50; color: "#2050f0"; opacity: 0.5; rotation: 20 }
        BLabel {
            objectName: "label"
            x: 10.8; y: 80.3; width: 120; height: 40
            text: word; fontSize: 26; color: "white"
            horizontalAlignment: Text.AlignHCenter
        })";

// The faces as themselves and in still pictures: one, or two shared alike.
QByteArray board(bool shared = false) {
    const QByteArray still = QByteArray(R"(
        StillPicture {
            width: 140; height: 150
            key: word)") + (shared ? "\n            shared: true" : "") +
                             FACE + R"(
        })";
    return QByteArray(R"(import QtQuick
import Caldmere
Rectangle {
    width: 600; height: 180; color: "#203040"
    property string word: "12"
    Item {
        x: 6; y: 7
        scale: 0.8; transformOrigin: Item.TopLeft
        Item {
            width: 140; height: 150)") +
           FACE + R"(
        }
        Item { x: 200; width: 140; height: 150; )" +
           QByteArray(still).replace("StillPicture {", "StillPicture { objectName: \"still\";") + R"( }
        Item { x: 400; width: 140; height: 150; visible: )" +
           (shared ? "true" : "false") + still + R"( }
    }
})";
}

int distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The largest and the mean distance between the left face and the right one, in window pixels.
std::pair<int, double> apart(const QImage& shot, QPointF origin, int step = 160) {
    const int left = qRound(origin.x() + 6), top = qRound(origin.y() + 7);
    int worst = 0;
    qint64 total = 0, count = 0;
    for (int y = top; y < top + 120; ++y)
        for (int x = left; x < left + 112; ++x) {
            const int d = distance(shot.pixel(x, y), shot.pixel(x + step, y));
            worst = std::max(worst, d);
            total += d;
            ++count;
        }
    return {worst, double(total) / count};
}
}  // namespace

TEST(StillPicture, ShowsWhatItHoldsAsOnePictureAndTakesItAgainForANewKey) {
    Driver driver;
    driver.start();
    QQmlComponent component(driver.app().engine());
    component.setData(board(), QUrl());
    auto* board = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(board, nullptr) << component.errorString().toStdString();
    board->setParentItem(driver.app().stage()->screens());
    board->setZ(1000);
    auto* still = board->findChild<StillPicture*>(QStringLiteral("still"));
    ASSERT_NE(still, nullptr);
    auto* held = still->findChild<QQuickItem*>(QStringLiteral("label"));
    ASSERT_NE(held, nullptr) << "the items stay in the tree";
    driver.advance(100);
    const QPointF origin = board->mapToScene({0, 0});
    ASSERT_TRUE(still->isStill());
    EXPECT_FALSE(still->contentItem()->isVisible()) << "the picture stands for the items";
    EXPECT_EQ(still->pictureSize(), QSize(112, 120)) << "taken at its size on screen";
    auto [worst, mean] = apart(driver.shot(QStringLiteral("still-picture")), origin);
    EXPECT_LE(worst, 12) << "the worst pixel";
    EXPECT_LT(mean, 0.2);

    // A new key: the items show at once, with what they show now, and the next picture holds it.
    board->setProperty("word", QStringLiteral("475"));
    EXPECT_FALSE(still->isStill());
    EXPECT_TRUE(still->contentItem()->isVisible());
    driver.advance(100);
    ASSERT_TRUE(still->isStill());
    std::tie(worst, mean) = apart(driver.shot(QStringLiteral("still-picture-again")), origin);
    EXPECT_LE(worst, 12) << "the worst pixel";
    EXPECT_LT(mean, 0.2);
    delete board;
}

TEST(StillPicture, StillPicturesAlikeThatShareHoldOnePictureBetweenThem) {
    Driver driver;
    driver.start();
    driver.advance(100);
    // What a board adds to the pictures items show, once its pictures stand.
    const auto show = [&](bool shared) {
        const qint64 before = PictureItem::shownPictureBytes();
        QQmlComponent component(driver.app().engine());
        component.setData(board(shared), QUrl());
        auto* made = qobject_cast<QQuickItem*>(component.create());
        EXPECT_NE(made, nullptr) << component.errorString().toStdString();
        if (made) {
            made->setParentItem(driver.app().stage()->screens());
            made->setZ(1000);
        }
        driver.advance(100);
        return std::pair{made, PictureItem::shownPictureBytes() - before};
    };
    // The faces and one still picture.
    auto [one, alone] = show(false);
    ASSERT_NE(one, nullptr);
    delete one;
    driver.advance(100);

    auto [board, added] = show(true);
    ASSERT_NE(board, nullptr);
    const QList<StillPicture*> stills = board->findChildren<StillPicture*>();
    ASSERT_EQ(stills.size(), 2);
    for (StillPicture* still : stills) {
        ASSERT_TRUE(still->isStill());
        EXPECT_FALSE(still->contentItem()->isVisible());
    }
    EXPECT_EQ(added, alone) << "the second still picture holds no picture of its own";
    const QPointF origin = board->mapToScene({0, 0});
    const QImage shot = driver.shot(QStringLiteral("still-pictures-shared"));
    for (int step : {160, 320}) {
        auto [worst, mean] = apart(shot, origin, step);
        EXPECT_LE(worst, 12) << "the worst pixel, " << step << " to the right";
        EXPECT_LT(mean, 0.2);
    }

    // A new key: both show what their items show now, again from one picture.
    const qint64 before = PictureItem::shownPictureBytes();
    board->setProperty("word", QStringLiteral("475"));
    driver.advance(100);
    for (StillPicture* still : stills) ASSERT_TRUE(still->isStill());
    EXPECT_EQ(PictureItem::shownPictureBytes(), before) << "one new picture in place of the one before";
    for (int step : {160, 320}) {
        auto [worst, mean] = apart(driver.shot(QStringLiteral("still-pictures-shared-again")), origin, step);
        EXPECT_LE(worst, 12) << "the worst pixel, " << step << " to the right";
        EXPECT_LT(mean, 0.2);
    }
    delete board;
}
