// The labels: the named styles and their filters, the shared shadow colour, style-driven shadows,
// shrinking to fit, and plain text everywhere but the HTML label.

#include "support/Driver.h"
#include "ui/Stage.h"
#include "ui/kit/KitShape.h"
#include "ui/labels/Labels.h"

#include <gtest/gtest.h>
#include <QQmlComponent>

using namespace caldmere;
using namespace caldmere::testing;

namespace {
using Kinds = QList<LabelFilter::Kind>;
Kinds kinds(const PaintedLabel& label) {
    Kinds result;
    for (const LabelFilter& filter : label.filters()) result << filter.kind;
    return result;
}
constexpr auto Glow = LabelFilter::Kind::Glow;
constexpr auto Shadow = LabelFilter::Kind::DropShadow;
}  // namespace

TEST(Labels, NamedStylesSetTypeColourAndFilters) {
    Driver driver;
    driver.start();
    BLabel::setShadowColor(BLabel::blueShadowColor);
    struct Row {
        const char* style;
        int size;
        bool shadowColoured;
        Kinds filters;
    };
    const Row rows[] = {
        {"primary", 30, false, {Glow, Shadow}}, {"secondary", 25, false, {Glow}},
        {"secondary20", 20, false, {Glow}},     {"tertiary", 20, true, {}},
        {"tertiary15", 15, true, {}},           {"number", 30, false, {}},
        {"button", 20, false, {Glow}},
    };
    for (const Row& row : rows) {
        BLabel label;
        label.setLabelStyle(QString::fromLatin1(row.style));
        label.syncFilter();
        EXPECT_EQ(label.fontSize(), row.size) << row.style;
        EXPECT_EQ(label.color(), row.shadowColoured ? BLabel::blueShadowColor : QColor(Qt::white)) << row.style;
        EXPECT_EQ(kinds(label), row.filters) << row.style;
    }

    // From primary to tertiary: the filters go at once and the text takes the shadow colour.
    BLabel label;
    label.setLabelStyle(QStringLiteral("primary"));
    label.syncFilter();
    EXPECT_EQ(label.filters().first().color, BLabel::blueShadowColor);
    BLabel::setShadowColor(BLabel::greyShadowColor);
    label.syncFilter();
    EXPECT_EQ(label.filters().first().color, BLabel::greyShadowColor);
    label.setLabelStyle(QStringLiteral("tertiary"));
    EXPECT_TRUE(label.filters().isEmpty());
    EXPECT_EQ(label.color(), BLabel::greyShadowColor);
    BLabel::setShadowColor(BLabel::blackShadowColor);
    EXPECT_EQ(label.color(), BLabel::greyShadowColor);  // a tertiary text keeps its colour

    // An unknown style removes the filters and keeps the type.
    label.setLabelStyle(QStringLiteral("primary"));
    label.syncFilter();
    label.setLabelStyle(QStringLiteral("fancy"));
    label.syncFilter();
    EXPECT_TRUE(label.filters().isEmpty());
    EXPECT_EQ(label.fontSize(), 30);

    // With filters switched off when the style is set, none come later either.
    BLabel::showFilter = false;
    label.setLabelStyle(QStringLiteral("primary"));
    BLabel::showFilter = true;
    label.syncFilter();
    EXPECT_TRUE(label.filters().isEmpty());
}

TEST(Labels, StyleDrivenShadowsFollowTheirStyles) {
    Driver driver;
    driver.start();
    DropShadowLabel drop;
    ASSERT_EQ(kinds(drop), Kinds{Shadow});
    EXPECT_EQ(drop.filters().first().angle, 270);
    drop.setStyle(QStringLiteral("shadowColor"), QColor(Qt::red));
    drop.syncFilter();
    EXPECT_EQ(drop.filters().first().color, QColor(Qt::red));

    GlowAndShadowLabel both;
    both.syncFilter();
    EXPECT_EQ(kinds(both), (Kinds{Glow, Shadow}));
    EXPECT_DOUBLE_EQ(both.filters()[1].strength, 0.35);
    EXPECT_EQ(both.color(), QColor(Qt::white));
}

TEST(Labels, CaptionsShrinkToFitAndShowPlainText) {
    Driver driver;
    driver.start();
    auto* caption = new OutlinedLabel(driver.app().stage()->screens());
    caption->setFontSize(24);
    caption->setText(QStringLiteral("A caption far too long for its box"));
    const double natural = caption->implicitWidth();
    caption->setFit(true);
    caption->setWidth(natural / 2);
    EXPECT_LT(caption->shownFontSize(), 24);
    EXPECT_GE(caption->shownFontSize(), caption->minimumFontSize());
    caption->setWidth(natural + 10);
    EXPECT_EQ(caption->shownFontSize(), 24);
    // What leaves the room alone leaves the type; a wider outline takes room from the text.
    caption->setColor(Qt::red);
    EXPECT_EQ(caption->shownFontSize(), 24);
    caption->setOutlineWidth(10);
    EXPECT_LT(caption->shownFontSize(), 24);
    caption->setOutlineWidth(0);
    EXPECT_EQ(caption->shownFontSize(), 24);
    caption->setFontFamily(QStringLiteral("MikadoUltra"));
    caption->setFontSize(30);
    EXPECT_LT(caption->shownFontSize(), 30);

    // Wrapped text shrinks until every line fits the height, not only the width.
    auto* wrapped = new OutlinedLabel(driver.app().stage()->screens());
    wrapped->setFontSize(21);
    wrapped->setWordWrap(true);
    wrapped->setFit(true);
    wrapped->setText(QStringLiteral("A new game in about 30 seconds\nYour cards are ready for the next round."));
    wrapped->setSize(QSizeF(200, 60));
    EXPECT_LT(wrapped->shownFontSize(), 21) << "its lines are narrow enough at 21, but three do not fit in 60";
    EXPECT_GT(wrapped->shownFontSize(), wrapped->minimumFontSize());
    wrapped->setSize(QSizeF(600, 200));
    EXPECT_EQ(wrapped->shownFontSize(), 21);
    delete wrapped;

    // Markup from outside is shown as it is written.
    PaintedLabel plain;
    plain.setText(QStringLiteral("Hi"));
    const double bare = plain.implicitWidth();
    plain.setText(QStringLiteral("<b>Hi</b>"));
    EXPECT_GT(plain.implicitWidth(), bare * 2);
    HtmlLabel html;
    html.setText(QStringLiteral("<b>Hi</b> there"));
    EXPECT_EQ(html.plainText(), QStringLiteral("Hi there"));
    delete caption;
}

// Labels and shapes that draw the same thing share one picture; a hidden one holds none and paints
// again when it shows.
TEST(Labels, ItemsAlikeShareOnePictureAndHiddenOnesHoldNone) {
    Driver driver;
    driver.start();
    driver.advance(500);
    QQuickItem* screens = driver.app().stage()->screens();
    auto* board = new QQuickItem(screens);
    board->setZ(1000);
    const int cached = PictureItem::cachedPictures(), used = PictureItem::picturesInUse();
    auto label = [&](const QString& text, double x) {
        auto* item = new OutlinedLabel(board);
        item->setFontSize(24);
        item->setOutlineWidth(2);
        item->setText(text);
        item->setPosition(QPointF(x, 40));
        item->setSize(QSizeF(160, 40));
        return item;
    };
    PaintedLabel* first = label(QStringLiteral("Daub 42"), 20);
    PaintedLabel* same = label(QStringLiteral("Daub 42"), 220);
    label(QStringLiteral("Daub 43"), 420);
    for (double x : {20.0, 220.0}) {
        auto* burst = new KitShape(board);
        burst->setPosition(QPointF(x, 120));
        burst->setSize(QSizeF(80, 80));
    }
    driver.advance(50);
    EXPECT_EQ(PictureItem::cachedPictures() - cached, 3) << "two label pictures and one burst for five items";
    EXPECT_EQ(PictureItem::picturesInUse() - used, 3);

    // The shared picture shows alike in both places, and shows at all.
    const QImage shown = driver.shot(QStringLiteral("labels-shared"));
    const auto area = [&](const QImage& image, PaintedLabel* item) {
        return image.copy(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect());
    };
    EXPECT_EQ(area(shown, first), area(shown, same));
    board->setVisible(false);
    driver.advance(50);
    EXPECT_NE(area(shown, first), area(driver.shot(QStringLiteral("labels-hidden")), first));
    EXPECT_EQ(PictureItem::picturesInUse() - used, 0) << "hidden items give their pictures up";

    board->setVisible(true);
    driver.advance(50);
    EXPECT_EQ(PictureItem::picturesInUse() - used, 3);
    EXPECT_EQ(area(driver.shot(QStringLiteral("labels-again")), first), area(shown, first));

    // Once a screen has gone, the pictures no item shows go too; those shown stay, and a hidden
    // item paints its picture anew when it shows.
    board->setVisible(false);
    driver.advance(50);
    PictureItem::dropUnusedPictures();
    EXPECT_EQ(PictureItem::cachedPictures(), PictureItem::picturesInUse());
    board->setVisible(true);
    driver.advance(50);
    EXPECT_EQ(PictureItem::picturesInUse() - used, 3);
    EXPECT_EQ(PictureItem::cachedPictures(), PictureItem::picturesInUse());
    EXPECT_EQ(area(driver.shot(QStringLiteral("labels-painted-anew")), first), area(shown, first));
    delete board;
}

// A label laid out in a hidden group paints its picture ahead (the login screen's labels wait there
// before they move into the clip): the frame that shows it in its place paints nothing and shows the
// very pixels a label made in that place shows, at a scaled place as at a plain one.
TEST(Labels, ALabelPaintedAheadShowsInItsFrameWhatItWouldHavePaintedThere) {
    Driver driver;
    driver.start();
    driver.advance(500);
    QQuickItem* screens = driver.app().stage()->screens();
    const auto group = [&](bool visible) {
        auto* item = new QQuickItem(screens);
        item->setVisible(visible);
        item->setZ(1000);
        item->setPosition(QPointF(30, 50));
        item->setTransformOrigin(QQuickItem::TopLeft);
        return item;
    };
    QQuickItem* waiting = group(false);
    QQuickItem* place = group(true);
    const auto label = [](QQuickItem* parent, double scale) {
        auto* item = new DropShadowLabel(parent);
        item->setFontFamily(QStringLiteral("MikadoBlack"));
        item->setFontSize(26);
        item->setText(QStringLiteral("Play as a guest"));
        item->setHorizontalAlignment(Qt::AlignHCenter);
        item->setVerticalAlignment(Qt::AlignVCenter);
        item->setPosition(QPointF(20, 40));
        item->setSize(QSizeF(312, 40));
        item->setTransformOrigin(QQuickItem::TopLeft);
        item->setScale(scale);
        return item;
    };
    const auto area = [&](const QImage& image, PaintedLabel* item) {
        return image.copy(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect());
    };
    for (const auto& [groupScale, labelScale] : {std::pair{1.0, 1.0}, std::pair{1.25, 0.85}}) {
        waiting->setScale(groupScale);
        place->setScale(groupScale);
        // Made in its place and painted in its frame there.
        PictureItem::clearCache();
        PaintedLabel* there = label(place, labelScale);
        driver.advance(50);
        const QImage painted = area(driver.shot(QStringLiteral("labels-painted-there")), there);
        delete there;
        driver.advance(50);
        PictureItem::clearCache();

        PaintedLabel* ahead = label(waiting, labelScale);
        driver.advance(50);
        const int before = PictureItem::cachedPictures();
        ahead->paintAhead();
        const int made = PictureItem::cachedPictures();
        EXPECT_EQ(made - before, 1) << "at " << groupScale << " x " << labelScale;
        ahead->setParentItem(place);
        driver.advance(50);
        EXPECT_EQ(PictureItem::cachedPictures(), made) << "the frame painted again at " << groupScale;
        EXPECT_TRUE(area(driver.shot(QStringLiteral("labels-painted-ahead")), ahead) == painted)
            << "at " << groupScale << " x " << labelScale;
        delete ahead;
        driver.advance(50);
    }
    delete waiting;
    delete place;
}

// A clock's label shows a new face every second and none twice: its faces are not kept once the
// next replaces them, where a label alike that keeps its pictures holds every one, and both look
// the same.
TEST(Labels, AClockThatKeepsNoPicturesLeavesNoFacesBehind) {
    Driver driver;
    driver.start();
    driver.advance(500);
    auto* board = new QQuickItem(driver.app().stage()->screens());
    board->setZ(1000);
    auto clock = [&](bool keeps) {
        auto* item = new OutlinedLabel(board);
        item->setFontSize(15);
        item->setKeepsPictures(keeps);
        item->setPosition(QPointF(20, 40));
        item->setSize(QSizeF(112, 16));
        return item;
    };
    PaintedLabel* passing = clock(false);
    PaintedLabel* kept = clock(true);
    const auto area = [&](const QImage& image, PaintedLabel* item) {
        return image.copy(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect());
    };
    for (const bool keeps : {false, true}) {
        PaintedLabel* label = keeps ? kept : passing;
        PaintedLabel* other = keeps ? passing : kept;
        other->setVisible(false);
        label->setVisible(true);
        driver.advance(50);
        const int cached = PictureItem::cachedPictures();
        for (int second = 59; second >= 30; --second) {
            label->setText(QStringLiteral("00 : %1").arg(second));
            driver.advance(20);
        }
        EXPECT_EQ(PictureItem::cachedPictures() - cached, keeps ? 30 : 0) << (keeps ? "kept" : "passing");
    }
    const QImage keptFace = area(driver.shot(QStringLiteral("labels-clock-kept")), kept);
    kept->setVisible(false);
    passing->setVisible(true);
    driver.advance(50);
    EXPECT_EQ(passing->text(), kept->text());
    EXPECT_EQ(area(driver.shot(QStringLiteral("labels-clock-passing")), passing), keptFace)
        << "the same face either way";
    delete board;
}

// A label that QML sets up property by property is measured once it is whole: what QML reads of it
// from then on (a binding on its size, the handlers run at completion) is what a label measured at
// every step reads, the type it shrinks to included.
TEST(Labels, ALabelMadeByQmlIsMeasuredWholeByTheTimeItsCompletionIsSeen) {
    Driver driver;
    driver.start();
    driver.advance(500);
    QQmlComponent component(driver.app().engine());
    component.setData(QByteArrayLiteral(R"(import QtQuick
import QtQml as QQ
import Caldmere
Item {
    width: label.implicitWidth; height: label.implicitHeight
    property real seenWidth: -1
    property int seenSize: -1
    OutlinedLabel {
        id: label
        objectName: "label"
        fontFamily: "MikadoBlack"; fontSize: 30; outlineWidth: 2
        fit: true; width: 120
        text: "Collect the prize"
    }
    QQ.Component.onCompleted: { seenWidth = label.implicitWidth; seenSize = label.shownFontSize }
})"),
                      QUrl());
    std::unique_ptr<QQuickItem> board(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(board, nullptr) << component.errorString().toStdString();
    OutlinedLabel stepByStep;
    stepByStep.setWidth(120);
    stepByStep.setFit(true);
    stepByStep.setOutlineWidth(2);
    stepByStep.setFontFamily(QStringLiteral("MikadoBlack"));
    stepByStep.setFontSize(30);
    stepByStep.setText(QStringLiteral("Collect the prize"));
    ASSERT_GT(stepByStep.implicitWidth(), 120) << "the text is wider than the label: it shrinks";
    ASSERT_LT(stepByStep.shownFontSize(), 30);
    auto* label = board->findChild<PaintedLabel*>(QStringLiteral("label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->implicitWidth(), stepByStep.implicitWidth());
    EXPECT_EQ(label->implicitHeight(), stepByStep.implicitHeight());
    EXPECT_EQ(label->shownFontSize(), stepByStep.shownFontSize());
    EXPECT_EQ(board->width(), stepByStep.implicitWidth());
    EXPECT_EQ(board->height(), stepByStep.implicitHeight());
    EXPECT_EQ(board->property("seenWidth").toDouble(), stepByStep.implicitWidth());
    EXPECT_EQ(board->property("seenSize").toInt(), stepByStep.shownFontSize());
}

// A long text in a short scroller, as the chat's history: the picture holds only the lines in view,
// and the lines that scroll in are painted.
TEST(Labels, ALongTextInAScrollerPaintsOnlyWhatShows) {
    Driver driver;
    driver.start();
    driver.advance(500);
    QStringList lines;
    for (int i = 0; i < 100; ++i) lines << QStringLiteral("<p>Line %1 of the history</p>").arg(i);
    QQmlComponent component(driver.app().engine());
    component.setData(QStringLiteral(R"(import QtQuick
import Caldmere
Rectangle {
    width: 240; height: 80; color: "#202040"
    property alias scroller: scroller
    Flickable {
        id: scroller
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: area.height
        HtmlLabel {
            id: area
            objectName: "area"
            width: parent.width
            height: implicitHeight
            color: "white"
            shownArea: Qt.rect(0, scroller.contentY, width, scroller.height)
            text: "%1"
        }
    }
})")
                          .arg(lines.join(QString()))
                          .toUtf8(),
                      QUrl());
    auto* board = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(board, nullptr) << component.errorString().toStdString();
    board->setParentItem(driver.app().stage()->screens());
    board->setZ(1000);
    const qint64 before = PictureItem::shownPictureBytes();
    driver.advance(50);
    auto* area = board->findChild<HtmlLabel*>(QStringLiteral("area"));
    ASSERT_GT(area->height(), 1000);
    EXPECT_LE(PictureItem::shownPictureBytes() - before, 240 * 81 * 4) << "the view's lines only";

    const QRect view = board->mapRectToScene(QRectF(0, 0, 240, 80)).toRect();
    const QImage top = driver.shot(QStringLiteral("labels-scroller-top")).copy(view);
    auto* scroller = board->property("scroller").value<QQuickItem*>();
    scroller->setProperty("contentY", area->height() - 80);
    driver.advance(50);
    const QImage end = driver.shot(QStringLiteral("labels-scroller-end")).copy(view);
    EXPECT_NE(top, end);
    EXPECT_LE(PictureItem::shownPictureBytes() - before, 240 * 81 * 4);
    int lit = 0;
    for (int y = 0; y < end.height(); ++y)
        for (int x = 0; x < end.width(); ++x) lit += qGray(end.pixel(x, y)) > 160;
    EXPECT_GT(lit, 200) << "the last lines show";
    delete board;
}
