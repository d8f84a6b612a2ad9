/*
 * Paints a stylised picture of a city, chosen by its key. A table gives each known key its colours
 * and a function that draws its landmark. paint() scales a fixed canvas to the item and lays down
 * sky, sun or moon, clouds or stars, far skyline, landmark and near skyline, each over the last.
 * The buildings, clouds and stars come from random generators seeded with the key's hash, so a
 * repaint gives the same picture. The drawing helpers leave their pen and brush on the painter,
 * and later shapes often build on that.
 */
#include "features/lobby/views/CityArt.h"
#include "platform/ErrorBarrier.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>
#include <functional>

namespace caldmere {

namespace {

using Draw = std::function<void(QPainter&, const QColor&)>;

// The table in looks() fills these fields by position, so a field added or moved here means
// changing each row there. An empty draw is allowed: paint() tests it and then shows no landmark.
struct Look {
    QColor skyTop, skyBottom, glow;  // the sky, and the sun or moon low in it
    QColor far, near;                // the two skylines
    QColor landmark;
    bool night = false;
    Draw draw;
};

// Y grows downwards, so a smaller y is higher up. A block whose top is at 640 and which reaches
// the ground is BASE - 640 = 282 units high.
constexpr double BASE = 922;  // the landmark stands on the canvas's bottom edge, behind the near skyline
constexpr double MID = 520;   // and in the middle of the free sky, right of the city's name

// The painter closes the outline by itself, so callers do not repeat the first point.
QPolygonF polygon(std::initializer_list<QPointF> points) { return QPolygonF(QList<QPointF>(points)); }

// Leaves the pen off and the colour as the brush. Landmark functions count on this when they set
// just a brush afterwards and draw more shapes without an outline.
void fill(QPainter& p, const QPainterPath& path, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
}

void fill(QPainter& p, const QPolygonF& shape, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(shape);
}

// Takes a width and a height, not a second corner, which is why shapes standing on the ground pass
// BASE - y as the height.
void rect(QPainter& p, double x, double y, double w, double h, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRect(QRectF(x, y, w, h));
}

// Places dots of radius 3 from x1 on, and the last may fall short of x2. From MID - 54 to MID + 54
// in steps of 14 there are eight dots, the last at MID + 44.
void lights(QPainter& p, double x1, double y, double x2, const QColor& color, double step = 18) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (double x = x1; x <= x2; x += step) p.drawEllipse(QPointF(x, y), 3, 3);
}

// A lattice tower: legs that meet towards the top, with a few platforms.
void eiffel(QPainter& p, const QColor& c) {
    // The outline goes up the left leg, across the top, down the right leg and back between the
    // feet. That last curve has its controls at 830 but peaks at 0.25 * 922 + 0.75 * 830 = 853,
    // which leaves a low arch open under the tower.
    QPainterPath tower;
    tower.moveTo(MID - 170, BASE);
    tower.cubicTo(MID - 90, 760, MID - 30, 560, MID - 10, 360);
    tower.lineTo(MID + 10, 360);
    tower.cubicTo(MID + 30, 560, MID + 90, 760, MID + 170, BASE);
    tower.lineTo(MID + 90, BASE);
    tower.cubicTo(MID + 60, 830, MID - 60, 830, MID - 90, BASE);
    tower.closeSubpath();
    fill(p, tower, c);
    // The mast ends at 362, two units below the tower's top at 360, so no gap shows between them.
    rect(p, MID - 4, 300, 8, 62, c);
    rect(p, MID - 62, 700, 124, 16, c.darker(130));
    rect(p, MID - 34, 560, 68, 12, c.darker(130));
    lights(p, MID - 54, 708, MID + 54, QColor(255, 224, 140), 14);
    lights(p, MID - 28, 566, MID + 28, QColor(255, 224, 140), 14);
    // Uses the light brush and the switched-off pen that lights() left behind, so this row must
    // stay after those calls.
    for (double y = 380; y < 700; y += 26) p.drawEllipse(QPointF(MID, y), 2.5, 2.5);
}

// Cable, hangers and deck come first and the towers last, so the towers stand in front. The cable
// and the deck start and end beyond the sides of the picture to look as if they go on.
void goldenGate(QPainter& p, const QColor& c) {
    const double left = MID - 210, right = MID + 170, deck = 760;
    QPen cable(c, 6);
    p.setPen(cable);
    // Without this the painter would also fill the area enclosed by the open cable path.
    p.setBrush(Qt::NoBrush);
    QPainterPath span;
    span.moveTo(-40, 700);
    span.quadTo((-40 + left) / 2, deck - 10, left, 430);
    span.quadTo((left + right) / 2, deck - 40, right, 430);
    span.quadTo(right + 200, deck - 10, 900, 690);
    p.drawPath(span);
    p.setPen(QPen(c, 2));
    // Hangers are a fixed 40 units long and do not follow the curve of the cable.
    for (double x = -20; x < 880; x += 22) p.drawLine(QPointF(x, deck), QPointF(x, deck - 40));
    rect(p, -40, deck, 940, 20, c.darker(120));
    for (double x : {left, right}) {
        // Each tower is two legs of 14 units, from x - 22 to x - 8 and from x + 8 to x + 22, and
        // its crossbeams span the full 44.
        rect(p, x - 22, 420, 14, BASE - 420, c);
        rect(p, x + 8, 420, 14, BASE - 420, c);
        for (double y : {470.0, 560.0, 650.0}) rect(p, x - 22, y, 44, 14, c);
    }
}

void pyramids(QPainter& p, const QColor& c) {
    fill(p, polygon({{MID - 260, BASE}, {MID - 40, 520}, {MID + 180, BASE}}), c);
    // The shaded side is a second triangle over the first. It shares the apex and the right foot,
    // so those points must move together in both polygons.
    fill(p, polygon({{MID - 40, 520}, {MID + 180, BASE}, {MID + 40, BASE}}), c.darker(125));
    fill(p, polygon({{MID + 60, BASE}, {MID + 220, 640}, {MID + 380, BASE}}), c.lighter(110));
    fill(p, polygon({{MID + 220, 640}, {MID + 380, BASE}, {MID + 280, BASE}}), c.darker(120));
    fill(p, polygon({{MID - 380, BASE}, {MID - 280, 720}, {MID - 180, BASE}}), c.lighter(105));
    // A palm at the foot of the great pyramid.
    p.setPen(QPen(c.darker(170), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(MID - 300, BASE), QPointF(MID - 290, 700));
    p.setPen(Qt::NoPen);
    p.setBrush(c.darker(170));
    // Five leaves turn about the top of the trunk, at -150, -90, -30, 30 and 90 degrees, where -90
    // points straight up. Saving and restoring the painter keeps one leaf's shift and turn from
    // adding to the next.
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(MID - 290, 700);
        p.rotate(-150 + i * 60);
        p.drawEllipse(QRectF(0, -10, 70, 20));
        p.restore();
    }
}

void redeemer(QPainter& p, const QColor& c) {
    QPainterPath hill;
    hill.moveTo(MID - 330, BASE);
    // The two curves meet at the summit, y 560. The figure above ends at 440 + 122 = 562, so it
    // stands slightly inside the hill, and moving the summit means moving the figure too.
    hill.cubicTo(MID - 200, 720, MID - 60, 560, MID, 560);
    hill.cubicTo(MID + 80, 560, MID + 200, 720, MID + 380, BASE);
    hill.closeSubpath();
    fill(p, hill, c.darker(115));
    rect(p, MID - 14, 440, 28, 122, c.lighter(140));
    rect(p, MID - 90, 458, 180, 18, c.lighter(140));
    p.setBrush(c.lighter(140));
    p.drawEllipse(QPointF(MID, 428), 14, 16);
    fill(p, polygon({{MID - 18, 560}, {MID + 18, 560}, {MID + 12, 500}, {MID - 12, 500}}), c.lighter(140));
    // Sugarloaf beside it.
    QPainterPath loaf;
    loaf.moveTo(MID + 190, BASE);
    loaf.cubicTo(MID + 200, 700, MID + 300, 640, MID + 350, 700);
    loaf.cubicTo(MID + 380, 760, MID + 400, 840, MID + 420, BASE);
    loaf.closeSubpath();
    fill(p, loaf, c);
}

// Six blocks, each narrower than the one below, make the tower. Each reaches 10 units into the
// block beneath, such as 540 + 110 = 650 against a top of 640, so smooth edges leave no seam.
void empireState(QPainter& p, const QColor& c) {
    rect(p, MID - 90, 640, 180, BASE - 640, c);
    rect(p, MID - 64, 540, 128, 110, c);
    rect(p, MID - 44, 460, 88, 90, c);
    rect(p, MID - 26, 410, 52, 60, c);
    rect(p, MID - 10, 360, 20, 60, c);
    rect(p, MID - 3, 300, 6, 70, c);
    p.setBrush(QColor(255, 226, 150));
    // Windows sit on a regular grid. Below y 650 they fill the wide base; higher up they keep
    // within 60 units of the middle, and within 40 from y 550 upwards. The remainder leaves some
    // dark without chance: at y 470 the sums for x 500 and 520 leave 1 and 0 and are lit, while x
    // 540 leaves 2 and is dark.
    for (double y = 470; y < BASE; y += 26)
        for (double x = MID - 80; x < MID + 80; x += 20)
            if ((y > 650 || std::abs(x - MID) < 50 + (y > 550 ? 10 : -10)) && std::fmod(x + y, 3) < 2)
                p.drawRect(QRectF(x, y, 7, 11));
    // Liberty's torch beside it, small against the tower.
    fill(p, polygon({{MID + 190, BASE}, {MID + 206, 720}, {MID + 232, 720}, {MID + 248, BASE}}), c.lighter(120));
    rect(p, MID + 214, 660, 10, 62, c.lighter(120));
    p.setBrush(QColor(255, 198, 41));
    p.drawEllipse(QPointF(MID + 219, 650), 10, 14);
}

void burjKhalifa(QPainter& p, const QColor& c) {
    fill(p,
         polygon({{MID - 80, BASE},
                  {MID - 60, 760},
                  {MID - 40, 620},
                  {MID - 22, 480},
                  {MID - 10, 360},
                  {MID - 3, 300},
                  {MID + 3, 300},
                  {MID + 10, 360},
                  {MID + 22, 480},
                  {MID + 40, 620},
                  {MID + 60, 760},
                  {MID + 80, BASE}}),
         c);
    // The right half is painted again in a darker shade from the centre line outwards. Its points
    // repeat the right edge of the outline above, so a change to one needs the same change in the
    // other.
    fill(p,
         polygon({{MID, 330},
                  {MID + 10, 360},
                  {MID + 22, 480},
                  {MID + 40, 620},
                  {MID + 60, 760},
                  {MID + 80, BASE},
                  {MID, BASE}}),
         c.darker(125));
    lights(p, MID - 30, 640, MID + 30, QColor(255, 232, 170), 12);
    lights(p, MID - 16, 500, MID + 16, QColor(255, 232, 170), 12);
    // The sail hotel by the sea.
    QPainterPath sail;
    // The mast side is straight and the other side bulges, because the curve's controls lie to the
    // right of the top.
    sail.moveTo(MID + 200, BASE);
    sail.lineTo(MID + 200, 620);
    sail.cubicTo(MID + 300, 660, MID + 330, 800, MID + 320, BASE);
    sail.closeSubpath();
    fill(p, sail, c.lighter(115));
}

void bigBen(QPainter& p, const QColor& c) {
    rect(p, MID - 46, 520, 92, BASE - 520, c);
    rect(p, MID - 56, 500, 112, 24, c.darker(120));
    fill(p, polygon({{MID - 46, 500}, {MID, 360}, {MID + 46, 500}}), c);
    rect(p, MID - 2, 320, 4, 44, c);
    p.setBrush(QColor(255, 244, 210));
    p.setPen(QPen(c.darker(160), 4));
    p.drawEllipse(QPointF(MID, 580), 32, 32);
    // The dial's outline pen gives way to a round-capped one for the hands, which start at the
    // dial's centre, 580. The next rect() switches the pen off again.
    p.setPen(QPen(c.darker(180), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(MID, 580), QPointF(MID, 558));
    p.drawLine(QPointF(MID, 580), QPointF(MID + 16, 586));
    // Parliament's long front.
    rect(p, MID + 46, 760, 300, BASE - 760, c.darker(110));
    // Small spikes, 16 wide and 30 high, stand every 40 units on the roof line at 760.
    for (double x = MID + 60; x < MID + 340; x += 40)
        fill(p, polygon({{x, 760}, {x + 8, 730}, {x + 16, 760}}), c.darker(110));
}

void tokyoTower(QPainter& p, const QColor& c) {
    QPainterPath fuji;
    fuji.moveTo(MID - 420, BASE);
    fuji.lineTo(MID - 160, 620);
    fuji.lineTo(MID - 100, 620);
    fuji.lineTo(MID + 160, BASE);
    // The mountain has its own colour instead of the landmark's, and is half transparent, so the
    // sky and the far skyline show through.
    fill(p, fuji, QColor(120, 110, 170, 150));
    // The snow cap shares the summit's two corners and ends in a zigzag lower edge.
    fill(p,
         polygon({{MID - 185, 656},
                  {MID - 160, 620},
                  {MID - 100, 620},
                  {MID - 75, 656},
                  {MID - 110, 646},
                  {MID - 130, 662},
                  {MID - 150, 646}}),
         QColor(255, 255, 255, 200));
    QPainterPath tower;
    tower.moveTo(MID + 40, BASE);
    tower.cubicTo(MID + 120, 720, MID + 150, 520, MID + 160, 380);
    tower.lineTo(MID + 180, 380);
    tower.cubicTo(MID + 190, 520, MID + 220, 720, MID + 300, BASE);
    tower.closeSubpath();
    fill(p, tower, c);
    rect(p, MID + 166, 320, 8, 64, c);
    // Both platforms are centred on the tower's axis at MID + 170. At 520 the left edge is 110 and
    // the width 120; at 700 they are 74 and 192, and 110 + 60 and 74 + 96 both give 170.
    for (double y : {520.0, 700.0}) rect(p, MID + 110 + (y - 520) * -0.2, y, 120 - (520 - y) * 0.4, 18, Qt::white);
}

void aztecPyramid(QPainter& p, const QColor& c) {
    double w = 520, y = BASE;
    // Six steps of 60 units carry y from 922 up to 562, while the width shrinks by 70 each time,
    // from 520 to 170. The temple and the stairs below use the y the loop ends with.
    for (int i = 0; i < 6; ++i) {
        const double h = 60;
        rect(p, MID - w / 2, y - h, w, h, i % 2 ? c : c.darker(112));
        y -= h;
        w -= 70;
    }
    rect(p, MID - 50, y - 60, 100, 60, c.darker(130));
    fill(p, polygon({{MID - 40, BASE}, {MID + 40, BASE}, {MID + 18, y}, {MID - 18, y}}), c.lighter(120));
}

void colosseum(QPainter& p, const QColor& c) {
    QPainterPath wall;
    wall.moveTo(MID - 300, BASE);
    wall.lineTo(MID - 300, 640);
    wall.quadTo(MID, 600, MID + 220, 610);
    wall.lineTo(MID + 300, 700);
    wall.lineTo(MID + 300, BASE);
    wall.closeSubpath();
    fill(p, wall, c);
    p.setBrush(c.darker(150));
    for (int row = 0; row < 3; ++row)
        for (double x = MID - 280; x < MID + 280; x += 46) {
            const double top = 660 + row * 80;
            // The top row stops short because the wall slopes down from MID + 220, and an arch
            // there would hang in the open sky. The lower rows run on, and their last arch ends at
            // 272 + 28 = 300, the wall's right edge.
            if (row == 0 && x > MID + 200) continue;
            QPainterPath arch;
            arch.addRoundedRect(QRectF(x, top, 28, 56), 14, 14);
            p.drawPath(arch);
        }
}

void stratosphere(QPainter& p, const QColor& c) {
    fill(p, polygon({{MID - 30, BASE}, {MID - 14, 460}, {MID + 14, 460}, {MID + 30, BASE}}), c);
    p.setBrush(c.lighter(120));
    p.drawEllipse(QRectF(MID - 60, 410, 120, 56));
    rect(p, MID - 4, 340, 8, 74, c);
    // A neon sign with a star.
    QPainterPath sign;
    sign.addRoundedRect(QRectF(MID + 110, 640, 200, 110), 40, 40);
    fill(p, sign, QColor(255, 80, 170));
    // A fresh path is needed: adding the inner box to the old one would paint both outlines
    // together. The inner box is 10 units smaller on each side, which leaves a pink rim.
    sign = QPainterPath();
    sign.addRoundedRect(QRectF(MID + 120, 650, 180, 90), 34, 34);
    fill(p, sign, QColor(40, 10, 80));
    rect(p, MID + 200, 750, 16, BASE - 750, c);
    lights(p, MID + 140, 700, MID + 280, QColor(255, 230, 90), 20);
    QPolygonF star;
    // Ten corners, 36 degrees apart, alternate between radius 28 and radius 12. The start at minus
    // 90 degrees points the first tip upwards.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 12 : 28, a = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(MID + 210 + r * std::cos(a), 610 + r * std::sin(a));
    }
    fill(p, star, QColor(255, 198, 41));
}

void operaHouse(QPainter& p, const QColor& c) {
    rect(p, MID - 280, 840, 560, BASE - 840, c.darker(120));
    const QColor shell = QColor(250, 250, 245);
    for (int i = 0; i < 5; ++i) {
        // The shells are tallest in the middle: h runs 150, 190, 230, 190, 150. They start 100
        // units apart but are 120 wide, so each overlaps the one before, and the alternating shade
        // keeps them distinct.
        const double x = MID - 250 + i * 100, h = 230 - std::abs(i - 2) * 40;
        QPainterPath s;
        s.moveTo(x, 840);
        s.quadTo(x + 10, 840 - h, x + 120, 840 - h - 20);
        s.quadTo(x + 90, 840 - h * 0.5, x + 110, 840);
        s.closeSubpath();
        fill(p, s, i % 2 ? shell : shell.darker(108));
    }
    // The harbour bridge's arch behind.
    p.setPen(QPen(c, 10));
    // Only the stroke is wanted; a brush would fill the space under the arch.
    p.setBrush(Qt::NoBrush);
    QPainterPath arch;
    arch.moveTo(MID - 460, 830);
    arch.quadTo(MID - 320, 560, MID - 180, 830);
    p.drawPath(arch);
}

void sagradaFamilia(QPainter& p, const QColor& c) {
    rect(p, MID - 200, 740, 400, BASE - 740, c);
    // These are y positions of the tips, so the smallest numbers, in the middle, make the tallest
    // spires. The list is mirrored, and with 72 units between spires they run evenly from MID -
    // 180 to MID + 180.
    const double heights[] = {520, 440, 380, 380, 440, 520};
    for (int i = 0; i < 6; ++i) {
        const double x = MID - 180 + i * 72, top = heights[i];
        QPainterPath spire;
        // Each spire starts at 760, 20 units below the top of the front wall, so it grows out of
        // the wall without a gap.
        spire.moveTo(x - 24, 760);
        spire.cubicTo(x - 20, 600, x - 10, top + 60, x, top);
        spire.cubicTo(x + 10, top + 60, x + 20, 600, x + 24, 760);
        spire.closeSubpath();
        fill(p, spire, c.lighter(100 + i * 4));
        p.setBrush(QColor(255, 198, 41));
        p.drawEllipse(QPointF(x, top - 6), 6, 6);
    }
    p.setBrush(c.darker(150));
    for (double x = MID - 160; x < MID + 170; x += 80) p.drawRoundedRect(QRectF(x, 800, 40, 80), 20, 20);
}

void spaceNeedle(QPainter& p, const QColor& c) {
    fill(p, polygon({{MID - 60, BASE}, {MID - 10, 500}, {MID + 10, 500}, {MID + 60, BASE}}), c);
    // The darker inner shape leaves the first colour visible only along the edges, which makes one
    // solid shape read as two legs.
    fill(p, polygon({{MID - 30, BASE}, {MID - 4, 520}, {MID + 4, 520}, {MID + 30, BASE}}), c.darker(130));
    QPainterPath saucer;
    saucer.moveTo(MID - 110, 470);
    // The curve's control is at 420 but its top is at 445, so the deck drawn from 430 to 446 rests
    // on it.
    saucer.quadTo(MID, 420, MID + 110, 470);
    saucer.lineTo(MID + 60, 500);
    saucer.lineTo(MID - 60, 500);
    saucer.closeSubpath();
    fill(p, saucer, c.lighter(120));
    rect(p, MID - 40, 430, 80, 16, c);
    rect(p, MID - 3, 360, 6, 72, c);
    lights(p, MID - 80, 478, MID + 80, QColor(255, 232, 170), 16);
    // Mount Rainier far behind.
    fill(p, polygon({{MID + 80, BASE}, {MID + 290, 640}, {MID + 330, 630}, {MID + 520, BASE}}),
         QColor(140, 160, 200, 140));
    // The snow shares the two summit points with the mountain above, and they must be changed
    // together.
    fill(p, polygon({{MID + 262, 680}, {MID + 290, 640}, {MID + 330, 630}, {MID + 356, 672}, {MID + 310, 660}}),
         QColor(255, 255, 255, 210));
}

void pagoda(QPainter& p, const QColor& c) {
    QPainterPath stupa;
    stupa.moveTo(MID - 150, BASE);
    stupa.cubicTo(MID - 120, 760, MID - 40, 700, MID - 30, 600);
    stupa.lineTo(MID - 6, 380);
    stupa.lineTo(MID + 6, 380);
    stupa.lineTo(MID + 30, 600);
    stupa.cubicTo(MID + 40, 700, MID + 120, 760, MID + 150, BASE);
    stupa.closeSubpath();
    fill(p, stupa, c);
    for (double y : {620.0, 700.0, 780.0, 850.0}) {
        // The bands widen with the body: at 620, 700, 780 and 850 the half width is 40, 80, 120
        // and 155.
        const double half = 30 + (y - 600) * 0.5;
        rect(p, MID - half, y, half * 2, 10, QColor(255, 198, 41));
    }
    // Tiered roofs of a temple beside it.
    for (int i = 0; i < 3; ++i) {
        const double y = 720 + i * 50, half = 90 + i * 30;
        fill(p, polygon({{MID + 260 - half, y + 40}, {MID + 260, y}, {MID + 260 + half, y + 40}}), c.darker(115));
    }
    // The walls begin where the lowest roof ends, at 820 + 40 = 860.
    rect(p, MID + 190, 860, 140, BASE - 860, c.darker(130));
}

void prague(QPainter& p, const QColor& c) {
    rect(p, MID - 90, 600, 180, BASE - 600, c);
    for (double x : {MID - 70, MID + 70}) {
        rect(p, x - 26, 520, 52, 100, c);
        fill(p, polygon({{x - 30, 524}, {x, 380}, {x + 30, 524}}), c.darker(115));
        // The small turrets sit on the tower's two edges, since the tower is 52 wide and these
        // offsets are half of that.
        for (double dx : {-26.0, 26.0})
            fill(p, polygon({{x + dx - 8, 530}, {x + dx, 470}, {x + dx + 8, 530}}), c.darker(115));
        p.setBrush(QColor(255, 198, 41));
        p.drawEllipse(QPointF(x, 374), 5, 5);
    }
    fill(p, polygon({{MID - 90, 604}, {MID, 560}, {MID + 90, 604}}), c.darker(115));
    p.setBrush(QColor(255, 226, 150));
    for (double y = 640; y < 880; y += 60)
        for (double x = MID - 60; x < MID + 70; x += 40) p.drawRoundedRect(QRectF(x, y, 16, 30), 8, 8);
    // The bridge below the castle.
    rect(p, MID - 420, 860, 840, 16, c.darker(125));
    p.setBrush(c.darker(125));
    for (double x = MID - 400; x < MID + 420; x += 120) p.drawRect(QRectF(x, 860, 20, 62));
}

void amsterdam(QPainter& p, const QColor& c) {
    // The houses have their own colours; the landmark colour goes to the windmill alone.
    const QColor fronts[] = {QColor(170, 70, 60), QColor(60, 90, 140), QColor(140, 110, 60), QColor(70, 120, 90),
                             QColor(150, 80, 110)};
    for (int i = 0; i < 5; ++i) {
        // Houses are 80 wide and 86 apart, which leaves a 6-unit gap, and their tops alternate
        // between 620 and 660.
        const double x = MID - 300 + i * 86, top = 620 + (i % 2) * 40;
        rect(p, x, top, 80, BASE - top, fronts[i]);
        fill(p,
             polygon({{x, top},
                      {x + 14, top},
                      {x + 14, top - 30},
                      {x + 40, top - 56},
                      {x + 66, top - 30},
                      {x + 66, top},
                      {x + 80, top}}),
             fronts[i]);
        p.setBrush(QColor(255, 236, 180));
        for (double y = top + 20; y < 860; y += 60) {
            p.drawRect(QRectF(x + 14, y, 18, 28));
            p.drawRect(QRectF(x + 48, y, 18, 28));
        }
    }
    // A windmill on the right.
    const QPointF hub(MID + 260, 560);
    fill(p, polygon({{hub.x() - 50, BASE}, {hub.x() - 24, hub.y()}, {hub.x() + 24, hub.y()}, {hub.x() + 50, BASE}}), c);
    p.setPen(QPen(c.lighter(160), 12, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        // Starting at 45 degrees sets the four sails as a cross on its side. The hub is painted
        // after them to cover the point where they meet.
        const double a = M_PI / 4 + i * M_PI / 2;
        p.drawLine(hub, hub + QPointF(150 * std::cos(a), 150 * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c.darker(130));
    p.drawEllipse(hub, 14, 14);
}

void hongKong(QPainter& p, const QColor& c) {
    // Roof positions, not heights: the third tower, at 400, is the tallest, and it alone gets the
    // pointed roof and mast below.
    const double tops[] = {560, 470, 400, 520, 610, 450, 580};
    for (int i = 0; i < 7; ++i) {
        const double x = MID - 300 + i * 86;
        rect(p, x, tops[i], 70, BASE - tops[i], i % 2 ? c : c.lighter(115));
        if (i == 2) {
            fill(p, polygon({{x, tops[i]}, {x + 35, tops[i] - 60}, {x + 70, tops[i]}}), c.lighter(115));
            rect(p, x + 33, tops[i] - 120, 4, 64, c);
        }
        p.setBrush(QColor(255, 226, 150));
        // A remainder below 3 lights a window. In the first tower's top row, at y 576, the three
        // columns give 1, 0 and 4, so two are lit and one is dark. Rows are 30 apart, a multiple
        // of 5, so a column stays lit or dark all the way down.
        for (double y = tops[i] + 16; y < BASE; y += 30)
            for (double dx = 10; dx < 62; dx += 18)
                if (std::fmod(y + dx * 3 + i * 7, 5) < 3) p.drawRect(QRectF(x + dx, y, 8, 12));
    }
    // A red-sailed junk on the harbour.
    rect(p, MID - 380, 880, 150, 24, QColor(90, 50, 30));
    for (double s = 0; s < 2; ++s)
        fill(p,
             polygon({{MID - 360 + s * 64, 876},
                      {MID - 360 + s * 64, 760 + s * 20},
                      {MID - 300 + s * 64, 790 + s * 20},
                      {MID - 300 + s * 64, 876}}),
             QColor(210, 60, 50));
}

void berlin(QPainter& p, const QColor& c) {
    // The television tower behind the gate.
    rect(p, MID + 190, 440, 16, BASE - 440, c.lighter(110));
    p.setBrush(c.lighter(125));
    p.drawEllipse(QPointF(MID + 198, 460), 36, 36);
    rect(p, MID + 195, 330, 6, 100, c.lighter(110));
    // The gate: columns under an attic, the chariot on top.
    rect(p, MID - 240, 660, 400, 46, c);
    rect(p, MID - 250, 706, 420, 18, c.darker(115));
    // The last of the six columns ends at MID + 168, just inside the slab's edge at MID + 170.
    // They start at 724, where the slab ends.
    for (int i = 0; i < 6; ++i) rect(p, MID - 232 + i * 74, 724, 30, BASE - 724, c);
    fill(p, polygon({{MID - 100, 660}, {MID - 40, 610}, {MID + 20, 660}}), c.darker(110));
    p.setBrush(QColor(200, 160, 60));
    p.drawEllipse(QRectF(MID - 64, 586, 48, 30));
}

void monteCarlo(QPainter& p, const QColor& c) {
    rect(p, MID - 220, 700, 440, BASE - 700, c);
    p.setBrush(c.darker(110));
    p.drawEllipse(QRectF(MID - 80, 600, 160, 140));
    // The corner towers mirror each other: one covers MID - 200 to MID - 160, the other MID + 160
    // to MID + 200.
    for (double x : {MID - 200, MID + 160}) {
        rect(p, x, 640, 40, 80, c);
        p.setBrush(c.darker(110));
        p.drawEllipse(QRectF(x - 4, 610, 48, 50));
    }
    p.setBrush(QColor(255, 226, 150));
    for (double x = MID - 190; x < MID + 200; x += 50) p.drawRoundedRect(QRectF(x, 760, 24, 60), 12, 12);
    // Yachts in the harbour.
    for (int i = 0; i < 3; ++i) {
        const double x = MID - 420 + i * 120;
        fill(p, polygon({{x, 880}, {x + 90, 880}, {x + 76, 904}, {x + 10, 904}}), QColor(250, 250, 250));
        fill(p, polygon({{x + 44, 876}, {x + 44, 790}, {x + 80, 872}}), QColor(240, 240, 250));
    }
}

void washington(QPainter& p, const QColor& c) {
    // The obelisk far left of the dome.
    fill(p, polygon({{MID - 300, BASE}, {MID - 286, 420}, {MID - 278, 400}, {MID - 270, 420}, {MID - 256, BASE}}),
         c.lighter(125));
    rect(p, MID - 200, 760, 420, BASE - 760, c);
    rect(p, MID - 110, 690, 220, 80, c);
    for (double x = MID - 100; x < MID + 110; x += 30) rect(p, x, 700, 12, 60, c.lighter(125));
    QPainterPath dome;
    dome.moveTo(MID - 100, 690);
    // With its controls at 560 the dome peaks at about 592, so the lantern, drawn from 560 to 600,
    // reaches down into it.
    dome.cubicTo(MID - 100, 560, MID + 100, 560, MID + 100, 690);
    dome.closeSubpath();
    fill(p, dome, c.lighter(115));
    rect(p, MID - 14, 560, 28, 40, c.lighter(115));
    p.setBrush(c.lighter(115));
    p.drawEllipse(QPointF(MID, 548), 10, 14);
}

const QHash<QString, Look>& looks() {
    // Built once, on the first call, so the references that paint() takes into it stay valid. Keys
    // match exactly, in lower case and without spaces.
    static const QHash<QString, Look> table = {
        {"sanfrancisco", {"#5BA3E8", "#FFC78A", "#FFE9B0", "#8FA7C8", "#3E4F7A", "#D8452C", false, goldenGate}},
        {"cairo", {"#F59A4C", "#FFE0A0", "#FFF3C4", "#C99B6A", "#7A4E2E", "#E0B46A", false, pyramids}},
        {"rio", {"#2E9BE0", "#9EE3F0", "#FFFBD0", "#3D8F74", "#1D5A48", "#4B8A5E", false, redeemer}},
        {"paris", {"#5B3A9C", "#F3A0B8", "#FFE2A0", "#9A7BC4", "#3D2766", "#3A2262", false, eiffel}},
        {"newyork", {"#1B3A7A", "#F3906A", "#FFD9A0", "#5A6FA8", "#1E2750", "#2A3566", false, empireState}},
        {"dubai", {"#2C6FB8", "#F8D8A0", "#FFF4D0", "#C3A57E", "#6E5A44", "#4A6C94", false, burjKhalifa}},
        {"london", {"#4A5F8F", "#C9B7C9", "#FFEFD0", "#6F7C9C", "#2E3552", "#5A4A3A", false, bigBen}},
        {"tokyo", {"#F28AA0", "#FFE0C8", "#FFFFFF", "#C58AA8", "#5C3050", "#E2402E", false, tokyoTower}},
        {"mexicocity", {"#E86A3A", "#FFD36E", "#FFF0B0", "#C67848", "#6E3A20", "#B27A48", false, aztecPyramid}},
        {"rome", {"#E89A5A", "#FFE7B8", "#FFF6D8", "#C9A07A", "#6E4A34", "#D9A870", false, colosseum}},
        {"lasvegas", {"#160A3C", "#7A2C90", "#FF7AD0", "#4A2A80", "#1A0E40", "#8C7AB8", true, stratosphere}},
        {"sydney", {"#2F8FE0", "#8FE0F8", "#FFFFFF", "#4A8AB8", "#1E4E7A", "#5A6F88", false, operaHouse}},
        {"barcelona", {"#F2A25A", "#FFE3B0", "#FFF7DA", "#D09A6A", "#6E4628", "#C8925A", false, sagradaFamilia}},
        {"seattle", {"#4A7AA8", "#BFD8E8", "#FFFFFF", "#6A8AA8", "#263E58", "#D8DDE4", false, spaceNeedle}},
        {"bangkok", {"#E8783A", "#FFD29A", "#FFF0C0", "#B97A58", "#5A2E22", "#D8A040", false, pagoda}},
        {"prague", {"#3A4A8A", "#E8A8A0", "#FFE0B8", "#6A6A9A", "#2A2A50", "#4A3A5A", false, prague}},
        {"amsterdam", {"#5AA0E0", "#CBE8F8", "#FFFFFF", "#7AA0C0", "#2A4A6A", "#5A4A3A", false, amsterdam}},
        {"hongkong", {"#0E1A4A", "#6A3A8A", "#FFB0E0", "#2A3A7A", "#0A1030", "#3A4A8A", true, hongKong}},
        {"berlin", {"#6A8AC0", "#E8D0B0", "#FFF3D8", "#8A92A8", "#343A50", "#C8B890", false, berlin}},
        {"montecarlo", {"#2A6AC8", "#F8C8A8", "#FFEFD0", "#A08AA8", "#3E3450", "#E8D8B8", false, monteCarlo}},
        {"washington", {"#3A6AB0", "#F0C0A0", "#FFEED8", "#8A96B0", "#2E3A58", "#D8DCE4", false, washington}},
    };
    return table;
}

// A row of buildings with a ragged top from the key's own numbers, so each city has its own.
void skyline(QPainter& p, quint32 seed, double top, double spread, const QColor& color, const QColor* windows) {
    // The seed fixes the whole row, as long as the draws keep their order. Adding or moving one,
    // the window draws included, changes the buildings that follow.
    QRandomGenerator random(seed);
    double x = -20;
    // The row starts 20 units left of the canvas and runs past its right edge, so no sky shows at
    // the sides.
    while (x < CityArt::CANVAS_WIDTH + 20) {
        const double w = 40 + random.bounded(70);
        // This is the y of the roof, not a height. The bound is exclusive: with top 640 and spread
        // 90 roofs lie between 640 and 729, and a larger number is a lower building.
        const double h = top + random.bounded(int(spread));
        rect(p, x, h, w - 3, BASE - h, color);
        // About one building in four gets a thin mast.
        if (random.bounded(4) == 0) rect(p, x + w / 2 - 3, h - 24, 6, 24, color);
        // A null pointer gives a plain silhouette, as for the far row. Otherwise about two windows
        // in three are lit.
        if (windows) {
            p.setBrush(*windows);
            for (double y = h + 14; y < BASE - 8; y += 22)
                for (double wx = x + 8; wx < x + w - 14; wx += 16)
                    if (random.bounded(3) > 0) p.drawRect(QRectF(wx, y, 7, 10));
        }
        x += w;
    }
}

void cloud(QPainter& p, double x, double y, double size, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // Three flattened ovals form the puffs, and the rounded bar below joins them into one base.
    p.drawEllipse(QPointF(x, y), size, size * 0.62);
    p.drawEllipse(QPointF(x + size * 0.9, y + size * 0.12), size * 0.75, size * 0.5);
    p.drawEllipse(QPointF(x - size * 0.9, y + size * 0.16), size * 0.6, size * 0.42);
    p.drawRoundedRect(QRectF(x - size * 1.4, y + size * 0.05, size * 2.9, size * 0.5), size * 0.25, size * 0.25);
}

}  // namespace

CityArt::CityArt(QQuickItem* parent) : PictureItem(parent) {
    setImplicitSize(CANVAS_WIDTH, CANVAS_HEIGHT);
    setAntialiasing(true);
}

void CityArt::setCityKey(const QString& key) {
    if (key == cityKey_) return;
    // The key is stored before the signal goes out, so a handler that reads it gets the new one.
    // An unchanged key causes neither a repaint nor a signal.
    cityKey_ = key;
    update();
    Q_EMIT cityKeyChanged();
}

bool CityArt::knows(const QString& key) { return looks().contains(key); }

// The order is the hash table's own, so callers should not rely on it.
QStringList CityArt::keys() { return looks().keys(); }

void CityArt::paint(QPainter* painter) {
    guard(QStringLiteral("paint"), [&] {
        QPainter& p = *painter;
        p.setRenderHint(QPainter::Antialiasing);
        // Width and height scale separately, so the picture fills the item and stretches when the
        // proportions differ.
        p.scale(width() / CANVAS_WIDTH, height() / CANVAS_HEIGHT);
        static const Look plain{"#3D8BF0", "#BFE0FF", "#FFFFFF", "#7A9AC8", "#2A4A7A", "#2A4A7A", false, {}};
        // An unknown or empty key still gets a picture, with plain blue colours and no landmark.
        const Look& look = looks().contains(cityKey_) ? looks()[cityKey_] : plain;
        const quint32 seed = qHash(cityKey_);

        QLinearGradient sky(0, 0, 0, CANVAS_HEIGHT);
        sky.setColorAt(0.0, look.skyTop.darker(120));
        sky.setColorAt(0.35, look.skyTop);
        sky.setColorAt(0.85, look.skyBottom);
        p.fillRect(QRectF(0, 0, CANVAS_WIDTH, CANVAS_HEIGHT), sky);

        // The sun, or the moon and stars at night, with a soft halo.
        const QPointF sun(look.night ? 700 : 640, look.night ? 380 : 600);
        QRadialGradient halo(sun, 260);
        QColor haloColor = look.glow;
        haloColor.setAlpha(150);
        // The outer stop keeps the colour and drops only the opacity, so the halo fades out into
        // the sky.
        halo.setColorAt(0, haloColor);
        halo.setColorAt(1, QColor(haloColor.red(), haloColor.green(), haloColor.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(sun, 260, 260);
        p.setBrush(look.glow);
        p.drawEllipse(sun, look.night ? 44 : 90, look.night ? 44 : 90);
        // A changed seed keeps the stars and clouds from following the same numbers as the far
        // skyline, which uses the plain one.
        QRandomGenerator random(seed ^ 0x5a5a);
        if (look.night) {
            p.setBrush(QColor(255, 255, 255, 200));
            for (int i = 0; i < 60; ++i)
                p.drawEllipse(QPointF(random.bounded(CANVAS_WIDTH), 240 + random.bounded(400)), 1.8, 1.8);
        } else {
            for (int i = 0; i < 3; ++i)
                cloud(p, 120 + random.bounded(640), 330 + random.bounded(180), 34 + random.bounded(26),
                      QColor(255, 255, 255, 150 + random.bounded(60)));
        }

        QColor far = look.far;
        far.setAlpha(210);
        skyline(p, seed, 640, 90, far, nullptr);
        // The landmark goes between the two skylines. Near roofs lie between 780 and 849, so the
        // near row hides nearly everything below that and the landmark's foot needs little detail.
        if (look.draw) look.draw(p, look.landmark);
        const QColor windows = look.night ? QColor(255, 210, 120) : QColor(255, 234, 170, 170);
        // A different seed gives the near row its own outline, and unsigned arithmetic wraps on
        // overflow, which is fine for a seed.
        skyline(p, seed * 31 + 7, 780, 70, look.near, &windows);
    });
}

}  // namespace caldmere
