/*
 * Measures text, works out how far it must shrink to fit, and paints it as filled glyph outlines.
 * Setters store a property, call fit() where that property can change the measured size, and ask
 * for a repaint. paint() gathers the properties into a Look and passes it to the static
 * paintText(), which needs no item and so serves other callers too. Painting and shownFontSize()
 * both go through fitScale(), so the size reported is the size drawn. Face names are resolved
 * through a single table that registerFont() fills.
 */
#include "ui/gpu/kit/GpuText.h"

#include "platform/ErrorBarrier.h"
#include "ui/labels/Fonts.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QXmlStreamReader>
#include <algorithm>

namespace caldmere {
namespace {

QHash<QString, QString>& faces() {
    static QHash<QString, QString> table;  // face name -> embedded face or theme role
    return table;
}

}  // namespace

// The two elements are matched by name at whatever depth they stand, and the last one of each kind
// wins. Both the face and its source must be present, or the table stays as it was. Registering a
// face again replaces its source.
QString BitmapFonts::registerFont(const QString& descriptionPath) {
    QFile file(descriptionPath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    QString face, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("info")) face = xml.attributes().value(QLatin1String("face")).toString();
        if (xml.name() == QLatin1String("glyphs")) source = xml.attributes().value(QLatin1String("source")).toString();
    }
    if (face.isEmpty() || source.isEmpty()) return {};
    faces().insert(face, source);
    return face;
}

bool BitmapFonts::isRegistered(const QString& face) { return faces().contains(face); }

// The table is consulted once: a registered face gives its source, and an unregistered name is
// passed on to Fonts as it is.
QFont BitmapFonts::font(const QString& face, int pixelSize) {
    return Fonts::font(faces().value(face, face), pixelSize);
}

GpuText::GpuText(double width, double height, const QString& text, const QString& face, int size, QColor colour,
                 QQuickItem* parent)
    : PictureItem(parent), text_(text), face_(face), size_(size), colour_(colour) {
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::NoButton);
    setSize({width, height});
}

void GpuText::setText(const QString& text) {
    // An unchanged text costs no measuring or repaint and sends no signal.
    if (text == text_) return;
    text_ = text;
    // The size is settled before textChanged() goes out, so a listener that reads it gets the size
    // for the new text.
    fit();
    update();
    Q_EMIT textChanged();
}

void GpuText::setColour(QColor colour) {
    colour_ = colour;
    update();
}

void GpuText::setHAlign(Qt::Alignment align) {
    hAlign_ = align;
    update();
}

void GpuText::setVAlign(Qt::Alignment align) {
    vAlign_ = align;
    update();
}

void GpuText::setGlow(QColor colour, double radius) {
    glow_ = colour;
    glowRadius_ = radius;
    fit();
    update();
}

void GpuText::setOutline(QColor colour, double width) {
    outline_ = colour;
    outlineWidth_ = width;
    fit();
    update();
}

void GpuText::setShrinkToFit(bool on) {
    shrinkToFit_ = on;
    update();
}

// Turning this on replaces the current size at once; turning it off leaves the field at the size
// it last took.
void GpuText::setAutoSize(bool on) {
    autoSize_ = on;
    fit();
}

QSizeF GpuText::textSize() const {
    const QFontMetricsF metrics(BitmapFonts::font(face_, size_));
    // The glow reaches its radius beyond the glyphs on both sides, while the outline's stroke lies
    // half outside them. A glow of 4 with an outline of 3 adds 8 + 3 = 11 to the width and to the
    // height.
    const double pad = (glow_.isValid() ? glowRadius_ * 2 : 0) + (outline_.isValid() ? outlineWidth_ : 0);
    const QStringList lines = text_.split(u'\n');
    double w = 0;
    for (const QString& line : lines) w = std::max(w, metrics.horizontalAdvance(line));
    // With several lines the step from one to the next is the font's pixel size: three lines at 20
    // pixels take 40 plus one line height. A single line has no step, so only the metrics' height
    // counts, and an empty text is still one line high.
    const double step = lines.size() > 1 ? BitmapFonts::font(face_, size_).pixelSize() * 1.0 : metrics.height();
    return {w + pad, step * double(lines.size() - 1) + metrics.height() + pad};
}

void GpuText::fit() {
    if (autoSize_) setSize(textSize());
}

GpuText::Look GpuText::look() const {
    Look look;
    look.hAlign = hAlign_;
    look.vAlign = vAlign_;
    look.fill = colour_;
    look.outline = outline_;
    look.outlineWidth = outlineWidth_;
    look.glow = glow_;
    look.glowRadius = glowRadius_;
    look.shrinkToFit = shrinkToFit_;
    return look;
}

void GpuText::paint(QPainter* painter) {
    guard(QStringLiteral("paint"), [&] {
        if (text_.isEmpty()) return;
        paintText(painter, boundingRect(), text_, BitmapFonts::font(face_, size_), look());
    });
}

double GpuText::fitScale(const QSizeF& area, const QString& text, const QFont& font, const Look& look) {
    if (!look.shrinkToFit || text.isEmpty()) return 1;
    const QFontMetricsF metrics(font);
    const QStringList lines = text.split(u'\n');
    // The room the glow and outline need on each side. It is taken off unscaled, though both are
    // drawn at the fitting scale, so shrunken text keeps slightly more margin than it needs.
    const double edge =
        (look.glow.isValid() ? look.glowRadius : 0) + (look.outline.isValid() ? look.outlineWidth / 2 : 0);
    double widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    const double step = lines.size() > 1 ? font.pixelSize() * 1.0 : metrics.height();
    const double tall = step * double(lines.size() - 1) + metrics.height();
    // A text whose lines have no width, such as one of line breaks alone, would otherwise divide
    // by zero below.
    if (widest <= 0) return 1;
    return std::max(0.05, std::min({1.0, (area.width() - 2 * edge) / widest, (area.height() - 2 * edge) / tall}));
}

double GpuText::shownFontSize() const {
    return size_ * fitScale(size(), text_, BitmapFonts::font(face_, size_), look());
}

void GpuText::paintText(QPainter* painter, const QRectF& area, const QString& text, const QFont& font,
                        const Look& look) {
    if (text.isEmpty() || area.isEmpty()) return;
    const QFontMetricsF metrics(font);
    const QStringList lines = text.split(u'\n');
    // Lines of a caption stand close, a font size apart, as on a button's face.
    const double step = lines.size() > 1 ? font.pixelSize() * 1.0 : metrics.height();
    const double tall = step * double(lines.size() - 1) + metrics.height();
    const double fit = fitScale(area.size(), text, font, look);
    // The block of lines in the area's own units, then drawn at the fitting scale about its corner.
    const double w = area.width() / fit, h = area.height() / fit;
    // Top alignment is the case left when neither flag below is set.
    double top = 0;
    if (look.vAlign & Qt::AlignBottom) top = h - tall;
    if (look.vAlign & Qt::AlignVCenter) top = (h - tall) / 2;
    QPainterPath path;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double lw = metrics.horizontalAdvance(lines[i]);
        double x = 0;
        if (look.hAlign & Qt::AlignRight) x = w - lw;
        if (look.hAlign & Qt::AlignHCenter) x = (w - lw) / 2;
        // addText() places text by its baseline, hence the ascent on top of the line's upper edge.
        const double y = top + step * double(i) + metrics.ascent();
        // All lines go into one path, so the glow and outline of one line cannot cover the fill of
        // another.
        path.addText(QPointF(x, y), font, lines[i]);
    }
    painter->save();
    painter->translate(area.topLeft());
    // An area 100 wide at a scale of 0.5 was laid out as 200 units, which this brings back to 100.
    painter->scale(fit, fit);
    painter->setRenderHint(QPainter::Antialiasing);
    if (look.glow.isValid()) {
        // A halo of widening strokes, fainter outward.
        for (int step = 3; step >= 1; --step) {
            QColor c = look.glow;
            // The widest stroke goes down first and the stronger, narrower ones over it. For a
            // radius of 6 the widths are 12, 8 and 4, with 0.3, 0.45 and 0.9 of the glow's alpha.
            c.setAlphaF(look.glow.alphaF() * (0.9 / step));
            painter->strokePath(path,
                                QPen(c, look.glowRadius * step * 2 / 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
    }
    // The width is tested as well because a pen of width 0 still draws a hairline in Qt.
    if (look.outline.isValid() && look.outlineWidth > 0)
        painter->strokePath(path, QPen(look.outline, look.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The fill comes last and covers the inner half of the outline, leaving half its width visible
    // around the glyphs.
    painter->fillPath(path, look.fill);
    painter->restore();
}

}  // namespace caldmere
