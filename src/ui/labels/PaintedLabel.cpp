/*
 * Lays out the label's text, shrinks it to fit, and renders outline, fill and filters into one
 * image. A setter that changes the look stores the value and calls invalidate(), which marks the
 * picture dirty, measures again and asks Qt for a layout and a paint. The layout pass,
 * updatePolish(), then syncs the filters, measures and picks the texture size, in that order,
 * because the margin follows from the filters and the shown type size from the margin. paint() and
 * rasterize() both end in render(), which relies on the size measure() left in shownSize_.
 * updatePaintNode() closes the round: it clears the dirty flag and records the scale that the next
 * layout pass compares against.
 */
#include "ui/labels/PaintedLabel.h"

#include "platform/ErrorBarrier.h"
#include "ui/Skins.h"
#include "ui/labels/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtMath>
#include <cmath>

namespace caldmere {
namespace {
// One pass of a box blur over the alpha values, along rows or columns.
void boxBlur(std::vector<int>& alpha, int width, int height, int radius, bool rows) {
    // A radius of 0 leaves the values as they are. Otherwise both dimensions must be at least 1,
    // or the clamps below have no valid index; render() makes sure of that by never making an
    // image smaller than one pixel.
    if (radius <= 0) return;
    const int length = rows ? width : height, lines = rows ? height : width;
    std::vector<int> line(length);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> int& { return rows ? alpha[l * width + i] : alpha[i * width + l]; };
        // The line is copied first because results are written back in place, while the sliding
        // sum still needs the unblurred values behind it.
        for (int i = 0; i < length; ++i) line[i] = at(i);
        int sum = 0;
        // The window for index 0 reaches past the start, so the edge value is repeated there, and
        // likewise past the end.
        for (int i = -radius; i <= radius; ++i) sum += line[std::clamp(i, 0, length - 1)];
        const int span = 2 * radius + 1;
        for (int i = 0; i < length; ++i) {
            at(i) = sum / span;
            sum += line[std::min(i + radius + 1, length - 1)] - line[std::max(i - radius, 0)];
        }
    }
}

// The filter's coloured, blurred and strengthened copy of the picture's alpha, drawn under it.
QImage applyFilter(const QImage& source, const LabelFilter& filter, double scale) {
    const int w = source.width(), h = source.height();
    std::vector<int> alpha(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < w; ++x) alpha[y * w + x] = qAlpha(row[x]);
    }
    // More passes make the box blur smoother and wider; below 1 there would be no blur at all, and
    // 3 bounds the cost.
    const int passes = std::clamp(filter.quality, 1, 3);
    // The blur is given in label units and spans both sides, hence the half. A blurX of 4 at scale
    // 2 gives a radius of 4 pixels, a window of 9.
    const int rx = qRound(filter.blurX * scale / 2), ry = qRound(filter.blurY * scale / 2);
    for (int pass = 0; pass < passes; ++pass) {
        boxBlur(alpha, w, h, rx, true);
        boxBlur(alpha, w, h, ry, false);
    }
    QImage effect(w, h, QImage::Format_ARGB32_Premultiplied);
    const QColor c = filter.color;
    const double opacity = filter.kind == LabelFilter::Kind::DropShadow ? filter.alpha : filter.alpha;
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(effect.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Strength multiplies the blurred alpha before the cut at 255, so a strong filter
            // turns solid near the letters and fades only at its rim: at strength 6 and full
            // opacity, 85 becomes 510 and is cut to 255, while 20 becomes 120.
            const int a = std::clamp(static_cast<int>(alpha[y * w + x] * filter.strength * opacity), 0, 255);
            // The image format holds premultiplied colour, so the channels must be scaled by alpha
            // here or faint pixels would come out too bright.
            row[x] = qPremultiply(qRgba(c.red(), c.green(), c.blue(), a));
        }
    }
    // The result has the size of the source, so blur or shadow that reaches past the edge is cut
    // off. margin() is what reserves the space for it.
    QImage result(w, h, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPointF offset;
    if (filter.kind == LabelFilter::Kind::DropShadow) {
        const double radians = qDegreesToRadians(filter.angle);
        // The y axis points down, so 90 degrees moves the shadow straight down. Distance 4 at 45
        // degrees and scale 2 shifts it by about 5.7 pixels each way.
        offset = QPointF(std::cos(radians), std::sin(radians)) * filter.distance * scale;
    }
    PictureItem::paintOn(result, [&](QPainter& painter) {
        painter.drawImage(offset, effect);
        painter.drawImage(0, 0, source);
    });
    return result;
}
}  // namespace

PaintedLabel::PaintedLabel(QQuickItem* parent) : PictureItem(parent) {
    setAntialiasing(true);
    // Gives a new label an implicit size at once; empty text still counts as one line high.
    measure();
}

void PaintedLabel::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    // The signal goes out before the new measure, so a handler that reads the implicit size here
    // still sees that of the old text. The other setters keep the same order.
    Q_EMIT textChanged();
    invalidate();
}

void PaintedLabel::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    Q_EMIT colorChanged();
    invalidate();
}

void PaintedLabel::setFontFamily(const QString& family) {
    if (family == family_) return;
    family_ = family;
    Q_EMIT fontChanged();
    invalidate();
}

void PaintedLabel::setFontSize(int size) {
    // A size of zero or less is ignored and the former size stays.
    if (size == size_ || size <= 0) return;
    size_ = size;
    Q_EMIT fontChanged();
    invalidate();
}

void PaintedLabel::setFit(bool on) {
    if (on == fit_) return;
    fit_ = on;
    Q_EMIT layoutChanged();
    invalidate();
}

void PaintedLabel::setKeepsPictures(bool on) {
    if (on == keepsPictures_) return;
    keepsPictures_ = on;
    // Only the keeping of pictures changes, not their content or the layout, so a repaint is
    // enough and nothing is measured.
    update();
    Q_EMIT layoutChanged();
}

void PaintedLabel::setOwnFace(bool on) {
    if (on == ownFace_) return;
    ownFace_ = on;
    Q_EMIT fontChanged();
    invalidate();
}

void PaintedLabel::setMinimumFontSize(int size) {
    if (size == minimumSize_) return;
    minimumSize_ = std::max(size, 1);
    Q_EMIT layoutChanged();
    invalidate();
}

void PaintedLabel::setWordWrap(bool on) {
    if (on == wordWrap_) return;
    wordWrap_ = on;
    Q_EMIT layoutChanged();
    invalidate();
}

void PaintedLabel::setElide(bool on) {
    if (on == elide_) return;
    elide_ = on;
    Q_EMIT layoutChanged();
    invalidate();
}

void PaintedLabel::setHorizontalAlignment(int align) {
    if (align == hAlign_) return;
    hAlign_ = align;
    Q_EMIT layoutChanged();
    invalidate();
}

void PaintedLabel::setVerticalAlignment(int align) {
    if (align == vAlign_) return;
    vAlign_ = align;
    Q_EMIT layoutChanged();
    invalidate();
}

void PaintedLabel::setOutlineColor(const QColor& color) {
    if (color == outlineColor_) return;
    outlineColor_ = color;
    Q_EMIT layoutChanged();
    invalidate();
}

void PaintedLabel::setOutlineWidth(double width) {
    if (width == outlineWidth_) return;
    outlineWidth_ = std::max(width, 0.0);
    Q_EMIT layoutChanged();
    invalidate();
}

void PaintedLabel::setStyle(const QString& name, const QVariant& value) {
    // The value is stored before styleChanged() runs, so an override can read the whole map with
    // the new value in it. There is no test for an equal value: each call invalidates.
    styles_.insert(name, value);
    styleChanged(name, value);
    Q_EMIT stylesChanged();
    invalidate();
}

void PaintedLabel::mergeStyles(const QVariantMap& styles) {
    // Names missing from the given map keep their earlier values, so assigning `styles` adds to
    // the map rather than replacing it. stylesChanged is emitted once per name.
    for (auto it = styles.begin(); it != styles.end(); ++it) setStyle(it.key(), it.value());
}

void PaintedLabel::styleChanged(const QString& name, const QVariant& value) {
    // A plain number is read as 0xRRGGBB and always gives an opaque colour, since QColor drops the
    // alpha of a QRgb: 0x00194C becomes red 0, green 25, blue 76. Colours and colour names take
    // the first branch.
    if (name == QLatin1String("color"))
        setColor(value.canConvert<QColor>() && value.typeId() != QMetaType::Int && value.typeId() != QMetaType::Double
                     ? value.value<QColor>()
                     : QColor(QRgb(value.toUInt())));
    else if (name == QLatin1String("fontSize"))
        setFontSize(value.toInt());
    else if (name == QLatin1String("fontFamily"))
        setFontFamily(value.toString());
}

void PaintedLabel::setFilters(const QList<LabelFilter>& filters) {
    // This test also ends the layout cycle. syncFilter() runs inside updatePolish(), and
    // invalidate() asks for another polish, so a filter step that sets the same list each time
    // would otherwise never let the label settle.
    if (filters == filters_) return;
    filters_ = filters;
    invalidate();
}

void PaintedLabel::invalidate() {
    // Stays set until updatePaintNode() has a node for the new picture.
    dirty_ = true;
    // While QML sets the label up, property by property, it is measured once, whole, when complete:
    // each step's font would cost a font of its own for a size never shown.
    if (isComponentComplete()) measure();
    polish();
    update();
    Q_EMIT pictureChanged();
}

QFont PaintedLabel::fontAt(int pixelSize) const { return Fonts::font(family_, pixelSize, ownFace_); }

double PaintedLabel::margin() const {
    // The reaches are added up, not compared, because each filter works on the output of the one
    // before. An outline of 2, a glow with blur 4 by 6 and a shadow with blur 4 and distance 4
    // give 2 + 6 + 8 = 16.
    double extra = outlineWidth_;
    for (const LabelFilter& filter : filters_)
        extra += std::max(filter.blurX, filter.blurY) +
                 (filter.kind == LabelFilter::Kind::DropShadow ? filter.distance : 0.0);
    return std::ceil(extra);
}

QStringList PaintedLabel::lines(const QFont& font, double available) const {
    const QStringList paragraphs = text_.split(QLatin1Char('\n'));
    // A width of zero or less means no limit. Empty text still yields one empty line, so callers
    // can count on at least one.
    if (!wordWrap_ || available <= 0) return paragraphs;
    const QFontMetricsF metrics(font);
    QStringList result;
    for (const QString& paragraph : paragraphs) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // Words are taken greedily, and a word too wide by itself keeps its own line and
            // overruns. At 10 units a letter and 100 available, "Play again now" breaks into "Play
            // again" and "now".
            if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > available) {
                result << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        result << line;
    }
    return result;
}

QStringList PaintedLabel::shownLines(const QFont& font, double available) const {
    QStringList all = lines(font, available);
    if (!elide_ || available <= 0) return all;
    const QFontMetricsF metrics(font);
    // Eliding comes after wrapping and line by line, so it shortens lines but does not lower their
    // number.
    for (QString& line : all)
        if (metrics.horizontalAdvance(line) > available) line = metrics.elidedText(line, Qt::ElideRight, available);
    return all;
}

QString PaintedLabel::shownText() const {
    return shownLines(fontAt(shownSize_), width() - 2 * margin()).join(QLatin1Char('\n'));
}

void PaintedLabel::measure() {
    const double m = margin();
    const QFont font = fontAt(size_);
    // Only a width set from outside limits the text. One that follows the implicit size must not
    // count, or the label would be fitted to its own measure.
    const double available = widthValid() ? width() - 2 * m : 0;
    // A label is asked to measure on every change and again on its way to the screen; its size and
    // shrunk type follow only from what is compared here, so a colour or a style that leaves them
    // alone, or the second ask, costs no shaping of the text.
    Measured asked{text_,
                   font.family(),
                   font.weight(),
                   font.pixelSize(),
                   available,
                   fit_ && wordWrap_ && heightValid() ? height() - 2 * m : -1,
                   m,
                   minimumSize_,
                   fit_,
                   wordWrap_};
    if (measured_ && *measured_ == asked) return;
    // Stored before setImplicitSize() below, which can resize the label and come back here through
    // geometryChange(); the nested call then finds equal input and returns.
    measured_ = std::move(asked);
    const QFontMetricsF metrics(font);
    const QStringList all = lines(font, available);
    double widest = 0;
    for (const QString& line : all) widest = std::max(widest, metrics.horizontalAdvance(line));
    int shown = size_;
    // Text width grows roughly in step with type size, so one division does it: size 20 with 100
    // available and a widest line of 160 gives 12.5, taken down to 12.
    if (fit_ && available > 0 && widest > available)
        shown = std::max(minimumSize_, static_cast<int>(std::floor(size_ * available / widest)));
    // Wrapped text shrinks on until its lines fit the height too, rather than lose the last one.
    if (fit_ && wordWrap_ && available > 0 && heightValid()) {
        const double room = height() - 2 * m;
        // The text is wrapped anew at each size, since smaller type puts more words on a line and
        // may need fewer lines. The loop stops at the minimum size even if the text is still too
        // tall.
        while (shown > minimumSize_) {
            const QFont smaller = fontAt(shown);
            if (QFontMetricsF(smaller).height() * lines(smaller, available).size() <= room) break;
            --shown;
        }
    }
    shownSize_ = shown;
    // The implicit size is that of the full type size, not the shrunk one, so it tells a layout
    // how much room the text would like.
    setImplicitSize(std::ceil(widest + 2 * m), std::ceil(metrics.height() * all.size() + 2 * m));
}

QImage PaintedLabel::render(double scale) {
    // At least one pixel each way, so that a label without a size still gives a valid image to
    // paint and blur.
    const QSize pixels(std::max(1, qCeil(width() * scale)), std::max(1, qCeil(height() * scale)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const double m = margin();
    const QFont font = fontAt(shownSize_);
    const QFontMetricsF metrics(font);
    const QStringList all = shownLines(font, width() - 2 * m);
    const double blockHeight = metrics.height() * all.size();
    // Positions are in label units. A block taller than the label gets a negative top when centred
    // and is cut at both ends.
    double top = m;
    if (vAlign_ & Qt::AlignVCenter)
        top = (height() - blockHeight) / 2;
    else if (vAlign_ & Qt::AlignBottom)
        top = height() - m - blockHeight;
    QPainterPath path;
    for (int i = 0; i < all.size(); ++i) {
        const double lineWidth = metrics.horizontalAdvance(all[i]);
        double left = m;
        if (hAlign_ & Qt::AlignHCenter)
            left = (width() - lineWidth) / 2;
        else if (hAlign_ & Qt::AlignRight)
            left = width() - m - lineWidth;
        // addText() takes the baseline, hence the ascent. All lines go into one path, so that the
        // outline of one line cannot cover the fill of its neighbour.
        path.addText(QPointF(left, top + metrics.ascent() + i * metrics.height()), font, all[i]);
    }
    PictureItem::paintOn(image, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        if (outlineWidth_ > 0) {
            // A stroke lies half inside the letter, where the fill drawn next covers it. The pen
            // is therefore twice as wide: an outline of 2 needs a pen of 4 to show 2 outside.
            painter.setPen(QPen(outlineColor_, outlineWidth_ * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(outlineColor_);
            painter.drawPath(path);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(color_);
        painter.drawPath(path);
    });
    // Filters are chained, so their order shows: a shadow listed after a glow is cast by the text
    // and its glow together.
    for (const LabelFilter& filter : filters_) image = applyFilter(image, filter, scale);
    return image;
}

void PaintedLabel::componentComplete() {
    guard(QStringLiteral("componentComplete"), [&] {
        // The base call must come first, as it marks the item complete. The measure after it makes
        // up for those invalidate() skipped during set-up.
        PictureItem::componentComplete();
        measure();
    });
}

void PaintedLabel::updatePolish() {
    guard(QStringLiteral("updatePolish"), [&] {
        syncFilter();
        measure();
        // Paint at the scale the window shows the label, so that it stays sharp.
        const double scale = mapRectToScene(QRectF(0, 0, 1, 1)).width() * (window() ? window()->devicePixelRatio() : 1);
        // Catches a change of scale that touched no property of the label, such as a scaled parent
        // or a screen with another pixel ratio.
        if (scale > 0 && !qFuzzyCompare(scale, paintedScale_)) dirty_ = true;
        if (dirty_) {
            // A label 100 wide, shown at 1.5 in the scene with a pixel ratio of 2, gets a texture
            // 300 pixels wide.
            setTextureSize(QSize(qCeil(width() * scale), qCeil(height() * scale)));
            update();
            Q_EMIT pictureChanged();
        }
    });
}

void PaintedLabel::paintAhead() {
    guard(QStringLiteral("paintAhead"), [&] {
        // As the frame will: the filter and the measure first, then the picture the node shows.
        syncFilter();
        measure();
        // Without kept pictures there is nowhere to leave one for the coming frame, so only the
        // measure is done.
        if (keepsPictures_) wholePicture();
    });
}

double PaintedLabel::scaleFor(const QSize& pixels) const {
    // Taken from the width alone; 300 pixels for 100 units is 3. An empty picture or a label
    // without width falls back to 1 instead of dividing by zero.
    return pixels.isEmpty() || width() <= 0 ? 1.0 : pixels.width() / width();
}

void PaintedLabel::paint(QPainter* painter) {
    guard(QStringLiteral("paint"),
          [&] { painter->drawImage(QRectF(0, 0, width(), height()), render(scaleFor(pictureSize()))); });
}

QImage PaintedLabel::rasterize(const QSize& pixels) { return render(scaleFor(pixels)); }

QString PaintedLabel::pictureKey() const {
    // No key: the picture is the label's own, made for it and gone with its node.
    if (!keepsPictures_) return {};
    // Everything render() reads. The font's key stands for the family the language picks.
    QString key = QStringLiteral("%1|%2|%3x%4|%5|%6|%7|%8|%9|%10")
                      .arg(fontAt(shownSize_).key(), color_.name(QColor::HexArgb))
                      .arg(width(), 0, 'g', 17)
                      .arg(height(), 0, 'g', 17)
                      .arg(wordWrap_)
                      .arg(hAlign_)
                      .arg(vAlign_)
                      .arg(outlineColor_.name(QColor::HexArgb))
                      .arg(outlineWidth_, 0, 'g', 17)
                      .arg(elide_);
    // Filters enter in list order, because the order changes the picture.
    for (const LabelFilter& f : filters_)
        key += QStringLiteral("|%1,%2,%3,%4,%5,%6,%7,%8,%9")
                   .arg(int(f.kind))
                   .arg(f.color.name(QColor::HexArgb))
                   .arg(f.blurX, 0, 'g', 17)
                   .arg(f.blurY, 0, 'g', 17)
                   .arg(f.strength, 0, 'g', 17)
                   .arg(f.alpha, 0, 'g', 17)
                   .arg(f.angle, 0, 'g', 17)
                   .arg(f.distance, 0, 'g', 17)
                   .arg(f.quality);
    // The text goes last and is joined on, not passed to arg(): it may hold "|" or "%1", which
    // could otherwise be mistaken for a separator or a placeholder.
    return key + QLatin1Char('|') + text_;
}

QSGNode* PaintedLabel::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
    return guard(QStringLiteral("updatePaintNode"), old, [&]() -> QSGNode* {
        QSGNode* node = PictureItem::updatePaintNode(old, data);
        if (node) {
            // Records the scale the picture really has, which updatePolish() compares with the
            // scale on screen.
            paintedScale_ = scaleFor(pictureSize());
            // Without a node the flag stays set, so the next layout pass prepares the picture
            // again.
            if (dirty_) {
                dirty_ = false;
                Q_EMIT painted();
            }
        }
        return node;
    });
}

void PaintedLabel::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    guard(QStringLiteral("geometryChange"), [&] {
        PictureItem::geometryChange(newGeometry, oldGeometry);
        // A mere move keeps the picture; only a new size calls for another measure and paint.
        if (newGeometry.size() != oldGeometry.size()) invalidate();
    });
}

void PaintedLabel::followTheme() {
    // Connects once. If the engine or the type is not there yet, theme_ stays null and the next
    // change of window tries again.
    if (theme_) return;
    // A label created from C++ may have no QML engine of its own, so the skins' engine stands in.
    QQmlEngine* engine = qmlEngine(this) ? qmlEngine(this) : Skins::engine();
    const int type = qmlTypeId("Caldmere", 1, 0, "Theme");
    if (!engine || type < 0) return;
    theme_ = engine->singletonInstance<QObject*>(type);
    // The theme is known here only as a QObject, so the connection goes by name: renaming
    // cyrillicChanged or refreshFont would still compile but break it at run time.
    if (theme_) connect(theme_, SIGNAL(cyrillicChanged()), this, SLOT(refreshFont()));
}

void PaintedLabel::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        PictureItem::itemChange(change, value);
        if (change != ItemSceneChange) return;
        // Lets go of the old window first, or its resizing would go on polishing a label that has
        // left it. The new window is null when the label leaves the scene.
        if (watched_) watched_->disconnect(this);
        watched_ = value.window;
        if (watched_) {
            followTheme();
            // Resizing the window can change the scale at which the label is shown without
            // changing its own geometry, so the layout pass has to look again.
            connectGuarded(watched_, &QWindow::widthChanged, this, [this] { polish(); });
            connectGuarded(watched_, &QWindow::heightChanged, this, [this] { polish(); });
            polish();
        }
    });
}

}  // namespace caldmere
