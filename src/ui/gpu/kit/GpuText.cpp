#include "ui/gpu/kit/GpuText.h"

#include "ui/labels/Fonts.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QXmlStreamReader>

namespace caldmere {
namespace {

QHash<QString, QString>& faces() {
    static QHash<QString, QString> table;  // face name -> embedded face or theme role
    return table;
}

}  // namespace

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
    if (text == text_) return;
    text_ = text;
    fit();
    update();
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

void GpuText::setAutoSize(bool on) {
    autoSize_ = on;
    fit();
}

QSizeF GpuText::textSize() const {
    const QFontMetricsF metrics(BitmapFonts::font(face_, size_));
    const double pad = glow_.isValid() ? glowRadius_ * 2 : 0;
    return {metrics.horizontalAdvance(text_) + pad, metrics.height() + pad};
}

void GpuText::fit() {
    if (autoSize_) setSize(textSize());
}

void GpuText::paint(QPainter* painter) {
    if (text_.isEmpty()) return;
    const QFont font = BitmapFonts::font(face_, size_);
    const QFontMetricsF metrics(font);
    const double w = metrics.horizontalAdvance(text_);
    double x = 0;
    if (hAlign_ & Qt::AlignRight) x = width() - w;
    if (hAlign_ & Qt::AlignHCenter) x = (width() - w) / 2;
    double y = metrics.ascent();
    if (vAlign_ & Qt::AlignBottom) y = height() - metrics.descent();
    if (vAlign_ & Qt::AlignVCenter) y = (height() - metrics.height()) / 2 + metrics.ascent();
    QPainterPath path;
    path.addText(QPointF(x, y), font, text_);
    painter->setRenderHint(QPainter::Antialiasing);
    if (glow_.isValid()) {
        // A halo of widening strokes, fainter outward.
        for (int step = 3; step >= 1; --step) {
            QColor c = glow_;
            c.setAlphaF(glow_.alphaF() * (0.9 / step));
            painter->strokePath(path,
                                QPen(c, glowRadius_ * step * 2 / 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
    }
    painter->fillPath(path, colour_);
}

}  // namespace caldmere
