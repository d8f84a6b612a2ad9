// The skyline's one picture against the rectangles and boxes it stands for, laid one by one: the
// same pixels on both layouts' buildings, with buildings that overlap, a narrow one that holds a
// single window a row, and one too low for a row.

#include "support/Driver.h"
#include "ui/PictureItem.h"
#include "ui/Stage.h"
#include "ui/kit/Skyline.h"

#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQuickItem>

using namespace caldmere;
using namespace caldmere::testing;

namespace {
// The buildings on a dark board, as rectangles with a box for each window or as a skyline.
QByteArray board(const char* buildings, int width, int height, bool asSkyline) {
    const QByteArray laid = asSkyline ? QByteArray(R"(
        Skyline {
            objectName: "skyline"
            y: highestRoof
            width: parent.width
            height: parent.height - highestRoof
            buildings: board.buildings
        })")
                                      : QByteArray(R"(
        Repeater {
            model: board.buildings
            Rectangle {
                x: modelData[0]; y: modelData[1]; width: modelData[2]; height: modelData[3]
                color: "#3A2466"
                Repeater {
                    model: Math.floor(parent.height / 26)
                    Row {
                        x: 8; y: 12 + index * 26; spacing: 10
                        Repeater {
                            model: Math.max(1, Math.floor((parent.parent.width - 10) / 18))
                            Box { width: 8; height: 10; radius: 1; color: "#FFD36B"; opacity: (index + 1) % 3 ? 0.85 : 0.25 }
                        }
                    }
                }
            }
        })");
    return QByteArray(
               "import QtQuick\nimport Caldmere\nRectangle {\n    id: board\n    color: \"#202040\"\n    width: ") +
           QByteArray::number(width) + "; height: " + QByteArray::number(height) +
           "\n    clip: true\n    property var buildings: " + buildings + laid + "\n}\n";
}

struct Case {
    const char* name;
    const char* buildings;
    int width;
    int height;
};
}  // namespace

TEST(Skyline, PaintsThePixelsOfItsBuildingsLaidOneByOne) {
    const Case cases[] = {
        {"tablet",
         "[[0, 560, 70, 140], [64, 520, 54, 180], [112, 590, 90, 110], [196, 540, 60, 160], [250, 600, 110, 100], "
         "[354, 500, 48, 200], [396, 575, 96, 125], [486, 530, 64, 170], [544, 610, 120, 90], [658, 515, 58, 185], "
         "[710, 570, 84, 130], [788, 545, 72, 155]]",
         860, 700},
        {"phone",
         "[[0, 380, 70, 100], [64, 350, 54, 130], [112, 400, 90, 80], [196, 365, 60, 115], [250, 410, 110, 70], "
         "[354, 340, 48, 140], [396, 390, 96, 90], [486, 360, 64, 120], [544, 415, 120, 65], [658, 345, 58, 135], "
         "[710, 385, 90, 95]]",
         800, 480},
        // Overlapping walls, one window a row in a narrow one, no row in a low one.
        {"odd", "[[10, 40, 120, 150], [100, 20, 30, 170], [150, 170, 80, 20], [240, 60, 61, 130]]", 320, 190},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        Driver driver;
        driver.start();
        QImage shots[2];
        QPoint origin;
        for (const bool asSkyline : {false, true}) {
            QQmlComponent component(driver.app().engine());
            component.setData(board(one.buildings, one.width, one.height, asSkyline), QUrl());
            auto* item = qobject_cast<QQuickItem*>(component.create());
            ASSERT_NE(item, nullptr) << component.errorString().toStdString();
            // Laid at the window's own scale, over everything else.
            item->setParentItem(driver.window()->contentItem());
            item->setZ(1000);
            driver.advance(50);
            if (asSkyline) {
                auto* skyline = item->findChild<Skyline*>(QStringLiteral("skyline"));
                ASSERT_NE(skyline, nullptr);
                EXPECT_GT(skyline->height(), 0);
                EXPECT_TRUE(item->findChildren<QQuickItem*>().size() == 1) << "one item for the whole skyline";
            }
            origin = item->mapToScene({0, 0}).toPoint();
            shots[asSkyline] = driver.shot(QStringLiteral("skyline-%1-%2").arg(QLatin1String(one.name)).arg(asSkyline));
            delete item;
        }
        int differing = 0, lit = 0;
        for (int y = 0; y < one.height; ++y)
            for (int x = 0; x < one.width; ++x) {
                const QRgb old = shots[0].pixel(origin + QPoint(x, y)), now = shots[1].pixel(origin + QPoint(x, y));
                if (old != now) ++differing;
                if (qRed(old) > 0xC0) ++lit;
            }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(lit, 100) << "the windows show";
    }
}

// A skyline taken out of the window (the login screen kept for later once the lobby shows) gives its
// picture up and is counted as holding none; put back, it paints again the same; hidden and shown
// again, the same.
TEST(Skyline, OutOfTheWindowItHoldsNoPictureAndPaintsTheSameWhenBack) {
    Driver driver;
    driver.start();
    const qint64 before = PictureItem::shownPictureBytes();
    QQmlComponent component(driver.app().engine());
    component.setData(
        board("[[0, 560, 70, 140], [64, 520, 54, 180], [354, 500, 48, 200], [788, 545, 72, 155]]", 860, 700, true),
        QUrl());
    auto* item = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(item, nullptr) << component.errorString().toStdString();
    const auto lay = [&] {
        item->setParentItem(driver.window()->contentItem());
        item->setZ(1000);
        driver.advance(50);
        return driver.shot(QStringLiteral("skyline-back"));
    };
    const QImage first = lay();
    const qint64 picture = 860 * 200 * 4;
    EXPECT_GE(PictureItem::shownPictureBytes() - before, picture);

    item->setParentItem(nullptr);
    driver.advance(50);
    EXPECT_LT(PictureItem::shownPictureBytes() - before, picture) << "counted while out of the window";
    PictureItem::dropUnusedPictures();
    EXPECT_EQ(PictureItem::cachedPictures(), PictureItem::picturesInUse()) << "nothing holds the picture";
    EXPECT_EQ(lay(), first);

    item->setVisible(false);
    driver.advance(50);
    EXPECT_LT(PictureItem::shownPictureBytes() - before, picture);
    item->setVisible(true);
    driver.advance(50);
    EXPECT_EQ(driver.shot(QStringLiteral("skyline-shown-again")), first);
    delete item;
}
