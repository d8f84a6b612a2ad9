// The kit's box against the Rectangle it stands in for: the same fill, gradient, border and corners,
// one picture for boxes alike, a new picture when a gradient stop changes, and no node of its own
// beyond its pieces for the renderer to walk each frame.

#include "support/Driver.h"
#include "ui/Stage.h"
#include "ui/kit/Box.h"

#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSGNode>
#include <functional>

using namespace caldmere;
using namespace caldmere::testing;

namespace {
// Boxes beside Rectangles given the same properties, on a dark board.
const char* const BOARD = R"(import QtQuick
import Caldmere
Rectangle {
    width: 400; height: 200; color: "#202020"
    property color stopColor: "#2050f0"
    Item {
        x: 20; y: 20
        Box { width: 160; height: 60; radius: 12; color: "#f0c020"; border.width: 3; border.color: "#c02020" }
        Box { objectName: "twin"; y: 120; width: 240; height: 60; radius: 12; color: "#f0c020"
              border.width: 3; border.color: "#c02020"; visible: false }
        Box { y: 70; width: 120; height: 40; radius: 20
              gradient: Gradient {
                  GradientStop { position: 0; color: stopColor }
                  GradientStop { position: 1; color: "#20f050" }
              } }
    }
    Item {
        x: 200; y: 20
        Rectangle { width: 160; height: 60; radius: 12; color: "#f0c020"; border.width: 3; border.color: "#c02020" }
        Rectangle { y: 70; width: 120; height: 40; radius: 20
                    gradient: Gradient {
                        GradientStop { position: 0; color: stopColor }
                        GradientStop { position: 1; color: "#20f050" }
                    } }
    }
})";

// How far apart two colours are, in the largest channel.
int distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}
}  // namespace

TEST(Box, DrawsAsTheRectangleItStandsFor) {
    Driver driver;
    driver.start();
    QQmlComponent component(driver.app().engine());
    component.setData(BOARD, QUrl());
    auto* board = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(board, nullptr) << component.errorString().toStdString();
    board->setParentItem(driver.app().stage()->screens());
    board->setZ(1000);
    driver.advance(50);
    const QPointF origin = board->mapToScene({0, 0});
    const auto pixel = [&](const QImage& shot, double x, double y) {
        return shot.pixel(QPointF(origin + QPointF(x, y)).toPoint());
    };
    const QImage shot = driver.shot(QStringLiteral("box-and-rectangle"));
    // Points inside each shape (away from the antialiased edges): fill, border, both ends of the
    // gradient (no border unless one is set), and the corner outside the radius.
    const QPointF points[] = {{60, 25}, {1.5, 45}, {80, 21.5}, {60, 90.5}, {60, 92}, {60, 127}, {1, 21}, {2, 92}};
    for (const QPointF& at : points) {
        const QRgb box = pixel(shot, 20 + at.x(), at.y()), rectangle = pixel(shot, 200 + at.x(), at.y());
        EXPECT_LE(distance(box, rectangle), 24)
            << at.x() << "," << at.y() << ": " << std::hex << box << " vs " << rectangle;
    }
    EXPECT_LE(distance(pixel(shot, 80, 45), qRgb(0xf0, 0xc0, 0x20)), 2);
    EXPECT_LE(distance(pixel(shot, 21.5, 45), qRgb(0xc0, 0x20, 0x20)), 2);
    EXPECT_LE(distance(pixel(shot, 21, 21), qRgb(0x20, 0x20, 0x20)), 8) << "the corner is cut";

    // The hidden twin holds nothing; shown, wider, it takes the plain box's picture, which is its
    // corners and a cut of its edges.
    const int cached = PictureItem::cachedPictures();
    board->findChild<QQuickItem*>(QStringLiteral("twin"))->setVisible(true);
    driver.advance(50);
    EXPECT_EQ(PictureItem::cachedPictures(), cached);
    EXPECT_LE(distance(pixel(driver.shot(QStringLiteral("box-twin")), 20 + 230, 170), qRgb(0xf0, 0xc0, 0x20)), 2);

    // A stop's new colour paints the gradient again.
    const QRgb before = pixel(driver.shot(QStringLiteral("box-gradient-before")), 80, 93);
    board->setProperty("stopColor", QColor(QRgb(0xf02020)));
    driver.advance(50);
    const QImage after = driver.shot(QStringLiteral("box-gradient-after"));
    EXPECT_GT(distance(pixel(after, 80, 93), before), 100);
    EXPECT_LE(distance(pixel(after, 80, 93), pixel(after, 260, 93)), 24);
    delete board;
}

namespace {
// The nodes of the window's scene graph, the renderer's walk each frame, counted as the frame is
// drawn by an item that leads up to its root.
class GraphCount : public QQuickItem {
public:
    GraphCount() {
        setFlag(ItemHasContents);
        setSize({1, 1});
    }
    int nodes = 0;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override {
        const QSGNode* root = data->transformNode;
        while (root->parent()) root = root->parent();
        nodes = 0;
        std::function<void(const QSGNode*)> walk = [&](const QSGNode* node) {
            ++nodes;
            for (const QSGNode* child = node->firstChild(); child; child = child->nextSibling()) walk(child);
        };
        walk(root);
        return old;
    }
};
}  // namespace

TEST(Box, IsWalkedAsItsPiecesAlone) {
    Driver driver;
    driver.start();
    auto* count = new GraphCount;
    count->setParentItem(driver.app().stage()->screens());
    const auto graph = [&] {
        count->update();
        driver.advance(50);
        return count->nodes;
    };
    driver.advance(50);
    const int without = graph();
    QQmlComponent component(driver.app().engine());
    // A small box is drawn in one piece; a large one in nine: its corners, edges and middle.
    component.setData(R"(import QtQuick
import Caldmere
Item {
    Box { width: 40; height: 40; radius: 8; color: "#f0c020" }
    Box { y: 50; width: 300; height: 150; radius: 12; color: "#f0c020"; border.width: 3; border.color: "#c02020" }
})",
                      QUrl());
    auto* board = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(board, nullptr) << component.errorString().toStdString();
    board->setParentItem(driver.app().stage()->screens());
    driver.advance(50);
    // The board's transform, and each box's transform and pieces: no node groups a box's pieces.
    EXPECT_EQ(graph() - without, 1 + (1 + 1) + (1 + 9));
    delete board;
    delete count;
}
