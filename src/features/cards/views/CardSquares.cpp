#include "features/cards/views/CardSquares.h"

#include "assets/EmbeddedFonts.h"
#include "features/cards/views/CardNumberItemRenderer.h"
#include "platform/ErrorBarrier.h"
#include "ui/kit/Box.h"
#include "ui/labels/Fonts.h"
#include "ui/labels/Labels.h"

#include <QCursor>
#include <QHash>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QSGSimpleRectNode>
#include <QSGSimpleTextureNode>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <utility>

namespace caldmere {

namespace {
const QColor CREAM(0xFF, 0xF8, 0xE3);
const QColor CREAM_EDGE(0xEB, 0xDD, 0xB8);
const QColor ALERT_FIELD(0xF2, 0xDF, 0xA2);
const QColor FREE_TONE(0x4A, 0x84, 0xD3);
const QString NUMBER_FONT = QStringLiteral("MikadoUltra");

// A colour laid over another with the alpha of the first, as a skin's Qt.tint mixes them.
QColor tint(const QColor& base, const QColor& over) {
    const double a = over.alphaF();
    if (a >= 1) return over;
    const double b = 1 - a;
    return QColor::fromRgbF(float(over.redF() * a + base.redF() * b), float(over.greenF() * a + base.greenF() * b),
                            float(over.blueF() * a + base.blueF() * b), float(a + b * base.alphaF()));
}

// The labels that draw the numbers and pops, kept off the screen: one per look, so that a style
// set for one never lingers in another.
GlowLabel& label(int which) {
    static GlowLabel* labels[3] = {};
    GlowLabel*& made = labels[which];
    if (!made) {
        made = new GlowLabel;
        const bool pop = which == 2;
        made->setWidth(80);
        made->setHeight(pop ? 30 : 80);
        made->setFontFamily(NUMBER_FONT);
        made->setFontSize(pop ? 20 : 34);
        made->setHorizontalAlignment(Qt::AlignHCenter);
        made->setVerticalAlignment(Qt::AlignVCenter);
        made->mergeStyles({{QStringLiteral("glowColor"), QStringLiteral("#000000")},
                           {QStringLiteral("glowBlurXY"), 2},
                           {QStringLiteral("glowStrength"), which == 0   ? 0.0
                                                            : which == 1 ? 0.6
                                                                         : 1.0}});
    }
    return *made;
}

// The key of the numbers' font, made once for each face a language draws them in: a card's picture
// asks it for each of its squares at every repaint.
const QString& numberFontKey() {
    static QHash<QString, QString> keys;
    const QString face = EmbeddedFonts::inLanguage(NUMBER_FONT);
    auto found = keys.constFind(face);
    if (found == keys.constEnd()) found = keys.insert(face, Fonts::font(NUMBER_FONT, 34).key());
    return *found;
}

QImage labelPicture(int which, const QString& text, const QColor& color, double scale) {
    GlowLabel& shown = label(which);
    const QSize pixels(std::max(1, qCeil(shown.width() * scale)), std::max(1, qCeil(shown.height() * scale)));
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(which)
                            .arg(numberFontKey(), color.name(QColor::HexArgb), text)
                            .arg(scale, 0, 'g', 17);
    return PictureItem::sharedPictureOf(CardSquares::staticMetaObject.className(), key, pixels, [&] {
        shown.setText(text);
        shown.setColor(color);
        shown.syncFilter();
        return shown.render(scale);
    });
}

// The free centre's star, at twice the size it is drawn, as the star image loads it.
const QImage& star() {
    static const QImage picture = [] {
        QImageReader reader(QStringLiteral(":/features/cards/skins/star.svg"));
        reader.setScaledSize(QSize(68, 68));
        return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }();
    return picture;
}

// A picture over pixels kept elsewhere, which it and every copy of it keep alive: painted through
// the pixels' own image, the picture shows the change without being copied.
QImage viewOf(const std::shared_ptr<QImage>& store) {
    return QImage(
        store->bits(), store->width(), store->height(), store->bytesPerLine(), store->format(),
        [](void* kept) { delete static_cast<std::shared_ptr<QImage>*>(kept); }, new std::shared_ptr<QImage>(store));
}
}  // namespace

CardSquares::CardSquares(QQuickItem* parent) : PictureItem(parent) {
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(QCursor(Qt::PointingHandCursor));
}

CardNumberItemRenderer* CardSquares::squareAt(QPointF point) const {
    for (const auto& square : squares_)
        if (square && square->isVisible() && square->contains(square->mapFromItem(this, point))) return square;
    return nullptr;
}

std::vector<CardNumberItemRenderer*> CardSquares::squares() const {
    std::vector<CardNumberItemRenderer*> all;
    for (const auto& square : squares_)
        if (square) all.push_back(square);
    return all;
}

void CardSquares::mousePressEvent(QMouseEvent* event) {
    // Taken when the square takes it; otherwise it goes on to what lies below, as it did past the
    // square.
    guard(QStringLiteral("mousePressEvent"), [&] {
        CardNumberItemRenderer* square = squareAt(event->position());
        event->setAccepted(square && square->tap());
    });
}

void CardSquares::add(CardNumberItemRenderer* square) {
    if (!square || std::find(squares_.begin(), squares_.end(), square) != squares_.end()) return;
    squares_.emplace_back(square);
    refresh();
}

void CardSquares::remove(CardNumberItemRenderer* square) {
    std::erase_if(squares_, [square](const auto& each) { return !each || each == square; });
    refresh();
}

// The picture is painted as the frame begins and shown in that frame: its node is asked for here,
// not from inside the frame, which would draw one more frame after it.
void CardSquares::refresh() {
    whole_ = true;
    polish();
    update();
}

void CardSquares::refresh(CardNumberItemRenderer* square) {
    if (std::find(changed_.begin(), changed_.end(), square) == changed_.end()) changed_.emplace_back(square);
    polish();
    update();
}

QRect CardSquares::pixelsOf(const CardNumberItemRenderer& square, const QTransform& transform) const {
    // A face lies inside its square; a picture drawn over it is cut at the whole pixels it covers.
    return transform.mapRect(QRectF(square.mapToItem(this, QPointF(0, 0)), QSizeF(80, 80))).toAlignedRect();
}

void CardSquares::setShownScale(qreal scale) {
    if (qFuzzyCompare(shownScale_, scale)) return;
    shownScale_ = scale;
    refresh();
    Q_EMIT shownScaleChanged();
}

double CardSquares::pixelScale(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, 1, 1)).width() * (item->window() ? item->window()->devicePixelRatio() : 1);
}

QImage CardSquares::numberPicture(const QString& text, const QColor& color, bool outlined, double scale) {
    return labelPicture(outlined ? 1 : 0, text, color, scale);
}

QImage CardSquares::popPicture(const QString& text, const QColor& color, double scale) {
    return labelPicture(2, text, color, scale);
}

void CardSquares::updatePolish() {
    guard(QStringLiteral("updatePolish"), [&] {
        std::vector<QPointer<CardNumberItemRenderer>> changed;
        changed.swap(changed_);
        const bool whole = std::exchange(whole_, false);
        if (!window() || !isVisible() || width() <= 0 || height() <= 0) {
            picture_ = QImage();
            store_.reset();
            newPicture_ = true;
            return;
        }
        // The picture covers the whole pixels under the item, its origin on one of them, so that the
        // renderer lays it down as it is.
        const double dpr = window()->devicePixelRatio();
        const double scale = pixelScale(this);
        const QPointF origin = mapToScene(QPointF(0, 0)) * dpr;
        const QRectF shown(origin, QSizeF(width() * scale, height() * scale));
        const QRect pixels(QPoint(int(std::floor(shown.left())), int(std::floor(shown.top()))),
                           QPoint(int(std::ceil(shown.right())) - 1, int(std::ceil(shown.bottom())) - 1));
        if (pixels.isEmpty() || scale <= 0) {
            picture_ = QImage();
            store_.reset();
            newPicture_ = true;
            return;
        }
        const Placement placement{pixels, origin, scale};
        QTransform transform;
        transform.translate(origin.x() - pixels.left(), origin.y() - pixels.top());
        transform.scale(scale, scale);
        const auto paintFaces = [&](QPainter& painter) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setTransform(transform);
            for (const auto& square : squares_)
                if (square) paintFace(painter, *square, scale);
        };
        // Many squares changed at once (a new deal) paint sooner as one picture.
        if (whole || !store_ || placement != placement_ || changed.size() > 4) {
            auto image = std::make_shared<QImage>(pixels.size(), QImage::Format_ARGB32_Premultiplied);
            image->fill(Qt::transparent);
            // Pictures are laid down as the renderer lays down a texture: smoothed, their edges not
            // antialiased.
            paintOn(*image, paintFaces);
            store_ = image;
            picture_ = viewOf(store_);
            placement_ = placement;
            lastPainted_ = picture_.rect();
            paintedInPlace_ = QRect();
            newPicture_ = true;
        } else {
            // Each changed square's pixels are cleared and painted again, with whatever of its
            // neighbours reaches into them, each cut to those pixels as a whole repaint would leave them.
            lastPainted_ = QRect();
            for (const auto& square : changed) {
                if (!square || std::find(squares_.begin(), squares_.end(), square) == squares_.end()) continue;
                const QRect area = pixelsOf(*square, transform) & picture_.rect();
                if (area.isEmpty()) continue;
                lastPainted_ |= area;
                paintOn(*store_, [&](QPainter& painter) {
                    painter.setClipRect(area);
                    painter.setCompositionMode(QPainter::CompositionMode_Source);
                    painter.fillRect(area, Qt::transparent);
                    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                    painter.setRenderHint(QPainter::SmoothPixmapTransform);
                    painter.setTransform(transform);
                    for (const auto& each : squares_)
                        if (each && pixelsOf(*each, transform).intersects(area)) paintFace(painter, *each, scale);
                });
            }
            if (lastPainted_.isEmpty()) return;
            if (onSoftwareRenderer(window()))
                paintedInPlace_ |= lastPainted_;
            else
                newPicture_ = true;
        }
        pictureRect_ = QRectF((QPointF(pixels.topLeft()) - origin) / scale, QSizeF(pixels.size()) / scale);
    });
}

void CardSquares::paint(QPainter* painter) {
    guard(QStringLiteral("paint"), [&] {
        for (const auto& square : squares_)
            if (square) paintFace(*painter, *square, 1);
    });
}

void CardSquares::paintFace(QPainter& painter, const CardNumberItemRenderer& square, double scale) {
    const QPointF at = square.mapToItem(this, QPointF(0, 0));
    // The cream square.
    Box::draw(painter, Box::Look::of(CREAM, 8, 1, CREAM_EDGE, {}, false, QSizeF(76, 76)),
              QRectF(at + QPointF(2, 2), QSizeF(76, 76)));
    if (square.alertVisible()) {
        Box::draw(painter, Box::Look::of(ALERT_FIELD, 8, 2, square.textColor(), {}, false, QSizeF(76, 76)),
                  QRectF(at + QPointF(2, 2), QSizeF(76, 76)));
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint(ALERT_FIELD, QColor::fromRgbF(1, 1, 1, float(square.alertTint()))));
        painter.drawRoundedRect(QRectF(at + QPointF(4, 4), QSizeF(72, 72)), 7, 7);
        painter.restore();
    }
    const bool free = square.showCircle() && !square.numberVisible();
    if (square.showCircle()) {
        // The daub: a glossy ball in the column's colour; the free centre's is blue with a star.
        const QColor tone = free ? FREE_TONE : CardNumberItemRenderer::numberColor(square.shownNumber());
        const QPointF ball = at + QPointF(7, 7);
        Box::draw(painter, Box::Look::of(tone.darker(160), 33, 0, {}, {}, false, QSizeF(66, 66)),
                  QRectF(ball, QSizeF(66, 66)));
        const QGradientStops stops{{0.0, tone.lighter(135)}, {0.6, tone}, {1.0, tone.darker(125)}};
        Box::draw(painter, Box::Look::of(Qt::white, 30, 0, {}, stops, false, QSizeF(60, 60)),
                  QRectF(ball + QPointF(3, 3), QSizeF(60, 60)));
        const QRectF gloss(ball + QPointF(66 * 0.22, 66 * 0.1), QSizeF(66 * 0.56, 66 * 0.26));
        Box::draw(painter,
                  Box::Look::of(QColor::fromRgbF(1, 1, 1, 0.35f), gloss.height() / 2, 0, {}, {}, false, gloss.size()),
                  gloss);
        if (free) drawAsNode(painter, QRectF(ball + QPointF(16, 16), QSizeF(34, 34)), star());
    }
    // A square with a power-up's symbol draws its number itself, above the symbol.
    if (square.numberVisible() && !square.drawsOwnNumber()) {
        const double pixels = std::max(1, qCeil(80 * scale));
        drawAsNode(painter, QRectF(at, QSizeF(80, 80)),
                   numberPicture(square.numberText(), square.textColor(), square.outlined(), pixels / 80));
    }
}

QSGNode* CardSquares::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // The old node goes first, so a throw leaves none.
    return guard<QSGNode*>(QStringLiteral("updatePaintNode"), nullptr, [&]() -> QSGNode* {
        // The same picture keeps its node and texture; pixels painted in place are marked.
        const bool fresh = std::exchange(newPicture_, false);
        const QRect painted = std::exchange(paintedInPlace_, QRect());
        if (old && !fresh) {
            if (!painted.isEmpty()) markPainted(*old, painted);
            return old;
        }
        delete old;
        setShownPicture(picture_);
        if (picture_.isNull() || !window()) return nullptr;
        return pictureNode(*window());
    });
}

QSGNode* CardSquares::pictureNode(QQuickWindow& window) const {
    QSGSimpleTextureNode* node = textureNode(picture_, pictureRect_);
    if (onSoftwareRenderer(&window)) node->appendChildNode(new QSGSimpleRectNode(QRectF(), Qt::transparent));
    return node;
}

void CardSquares::markPainted(QSGNode& node, const QRect& pixels) const {
    auto* mark = static_cast<QSGSimpleRectNode*>(node.firstChild());
    if (!mark) return;
    // In the item's units, as the picture's own rectangle is found, a little inside the pixels so
    // that the renderer, rounding outwards, marks those and no more.
    const QRectF shown = QRectF(pixels.translated(placement_.pixels.topLeft())).adjusted(0.01, 0.01, -0.01, -0.01);
    mark->setRect(QRectF((shown.topLeft() - placement_.origin) / placement_.scale, shown.size() / placement_.scale));
    mark->markDirty(QSGNode::DirtyGeometry);
}

void CardSquares::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        PictureItem::itemChange(change, value);
        if (change == ItemVisibleHasChanged) refresh();
        if (change != ItemSceneChange) return;
        if (watched_) watched_->disconnect(this);
        watched_ = value.window;
        if (watched_) {
            connectGuarded(watched_, &QWindow::widthChanged, this, [this] { refresh(); });
            connectGuarded(watched_, &QWindow::heightChanged, this, [this] { refresh(); });
            refresh();
        }
    });
}

}  // namespace caldmere
