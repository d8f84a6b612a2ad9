/*
 * Shows loading as a bar frame from 1 to 100 and lays overlays, centred, over the loader. The two
 * progress setters share the one bar: the platform fills its first 80 frames, the application the
 * last 20. Each overlay's content sits in an OverlayHolder under a container made at first use,
 * where child order is stacking order. Layout runs again when the skin is attached, the size
 * changes or an overlay is added, and it works from the bounds left by the previous pass.
 */
#include "features/startup/views/BingoPreloader.h"

#include "platform/ErrorBarrier.h"
#include "ui/PictureItem.h"

#include <QColor>
#include <QPainter>
#include <cmath>

namespace caldmere::startup {
namespace {

// The flat colour painted behind an overlay.
class ColourFill : public PictureItem {
public:
    ColourFill(QColor colour, QQuickItem* parent) : PictureItem(parent), colour_(colour) {}
    void paint(QPainter* painter) override {
        guard(QStringLiteral("paint"), [&] { painter->fillRect(boundingRect(), colour_); });
    }

private:
    QColor colour_;
};

BingoPreloader* theInstance = nullptr;

int roundHalfUp(double value) { return int(std::floor(value + 0.5)); }

}  // namespace

OverlayHolder::OverlayHolder(QQuickItem* content, int background, double backgroundAlpha,
                             std::optional<QRectF> explicitBounds, QQuickItem* backgroundShape, QQuickItem* parent)
    : QQuickItem(parent),
      background(background),
      backgroundAlpha(backgroundAlpha),
      explicitBounds(explicitBounds),
      contentBackground(backgroundShape),
      content_(content) {
    setObjectName(QStringLiteral("overlayHolder"));
    // The shape's own place is noted before layout stretches it over the view, so that
    // removeOverlay can put it back.
    if (backgroundShape) {
        backgroundPlace = QRectF(backgroundShape->position(), backgroundShape->size());
        backgroundZ = backgroundShape->z();
    }
    content->setParentItem(this);
    // Shifts the content so that the top left of its bounds falls on the holder's origin: bounds
    // starting at (100, 50) move content from (0, 0) to (-100, -50).
    const QPointF origin = explicitBounds ? explicitBounds->topLeft() : QPointF(0, 0);
    content->setPosition(content->position() - origin);
}

BingoPreloader::BingoPreloader(QQuickItem* parent) : Component(parent) {
    theInstance = this;
    setObjectName(QStringLiteral("bingoPreloader"));
}

BingoPreloader::~BingoPreloader() {
    // A newer preloader may have taken the place already, and its entry must stay.
    if (theInstance == this) theInstance = nullptr;
}

BingoPreloader* BingoPreloader::getInstance() { return theInstance; }

void BingoPreloader::setBarFrame(int frame) {
    frame = std::clamp(frame, 1, 100);  // frame 0 shows the first frame
    if (frame == barFrame_) return;
    barFrame_ = frame;
    Q_EMIT barFrameChanged();
}

void BingoPreloader::setPlatformProgress(quint32 percent) {
    // 50 percent gives frame 40 and 100 gives 80; 0 gives 0, which setBarFrame raises to 1.
    setBarFrame(roundHalfUp(std::min<quint32>(percent, 100) * 0.8));
}

void BingoPreloader::setExplicitProgressApp(quint32 percent) {
    // 0 percent gives frame 80, where the platform's share ends, 50 gives 90 and 100 gives 100.
    setBarFrame(roundHalfUp(std::min<quint32>(percent, 100) * 0.2) + 80);
}

void BingoPreloader::setLoadProgress(int value) {
    loadProgress_ = value;
    // The raw value is kept as given, but a negative one must be raised to 0 before the cast: -1
    // would turn into a huge unsigned number and show as 100 percent.
    setPlatformProgress(quint32(std::max(0, value)));
}

void BingoPreloader::skinAttached() { layoutAll(); }

void BingoPreloader::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    guard(QStringLiteral("geometryChange"), [&] {
        Component::geometryChange(newGeometry, oldGeometry);
        // A mere move needs no layout, since the parts are placed relative to this item.
        if (newGeometry.size() != oldGeometry.size()) layoutAll();
    });
}

void BingoPreloader::layoutAll() {
    layoutClip();
    layoutOverlays();
}

void BingoPreloader::layoutClip() {
    QQuickItem* clip = part(QStringLiteral("loaderClip"));
    if (!clip || width() <= 0 || height() <= 0) return;
    const double w = width(), h = height();
    double s = h / CLIP_HEIGHT;
    // The width limits the scale only in a view narrower than CLIP_WIDTH. From that width up the
    // height alone decides, and a clip that comes out wider than the view is centred with its
    // sides outside it.
    if (w < CLIP_WIDTH && w / CLIP_WIDTH < s) s = w / CLIP_WIDTH;
    clip->setTransformOrigin(QQuickItem::TopLeft);
    clip->setScale(s);
    clip->setPosition(QPointF(std::round((w - CLIP_WIDTH * s) / 2), std::round((h - CLIP_HEIGHT * s) / 2)));
}

// Climbs from the item to the direct child of the container, so an item nested inside an overlay
// finds its holder too. Callers check the container first: with a null one, any item without a
// parent would match.
OverlayHolder* BingoPreloader::holderOf(QQuickItem* content) const {
    for (QQuickItem* item = content; item; item = item->parentItem()) {
        if (item->parentItem() == overlayContainer_) return qobject_cast<OverlayHolder*>(item);
    }
    return nullptr;
}

void BingoPreloader::addOverlay(QQuickItem* content, int background, double backgroundAlpha,
                                std::optional<QRectF> explicitBounds, QQuickItem* backgroundShape) {
    if (!content) return;
    if (!overlayContainer_) {
        overlayContainer_ = new QQuickItem(this);
        overlayContainer_->setObjectName(QStringLiteral("overlayContainer"));
        overlayContainer_->setZ(10);
    }
    OverlayHolder* holder = overlayContainer_ ? holderOf(content) : nullptr;
    if (holder) {
        // Already shown: to the top, with its first settings (unless it is there already).
        QQuickItem* top = overlayContainer_->childItems().last();
        if (top != holder) holder->stackAfter(top);
    } else {
        holder =
            new OverlayHolder(content, background, backgroundAlpha, explicitBounds, backgroundShape, overlayContainer_);
    }
    overlayContainer_->setVisible(true);
    // Scaled before it shows.
    holder->setVisible(false);
    layoutOverlays();
    holder->setVisible(true);
}

// These are the bounds as last scaled by layoutOverlays, not necessarily those passed to
// addOverlay.
std::optional<QRectF> BingoPreloader::overlayBounds(QQuickItem* overlay) const {
    OverlayHolder* holder = overlayContainer_ ? holderOf(overlay) : nullptr;
    return holder ? holder->explicitBounds : std::nullopt;
}

void BingoPreloader::removeOverlay(QQuickItem* content) {
    if (!overlayContainer_ || !content) return;
    OverlayHolder* holder = holderOf(content);
    // holderOf also answers for nested items, but only the content itself may take its overlay
    // down.
    if (!holder || holder->content() != content) return;
    // The shape goes back only if layout has moved it into the holder. It becomes a child of the
    // content, with its noted position, size and z.
    if (QQuickItem* shape = holder->contentBackground; shape && shape->parentItem() == holder) {
        shape->setParentItem(content);
        shape->setPosition(holder->backgroundPlace.topLeft());
        shape->setSize(holder->backgroundPlace.size());
        shape->setZ(holder->backgroundZ);
    }
    content->setParentItem(nullptr);
    // deleteLater waits for the event loop, so the holder is detached now; otherwise it would
    // still count in the test for an empty container below.
    holder->setParentItem(nullptr);
    holder->deleteLater();
    if (overlayContainer_->childItems().isEmpty()) overlayContainer_->setVisible(false);
}

void BingoPreloader::layoutOverlays() {
    if (!overlayContainer_) return;
    const double w = width(), h = height();
    // A pass at height 0 would scale the explicit bounds to nothing, and no later factor could
    // bring them back.
    if (w <= 0 || h <= 0) return;
    overlayContainer_->setSize(size());
    for (QQuickItem* child : overlayContainer_->childItems()) {
        auto* holder = qobject_cast<OverlayHolder*>(child);
        if (!holder || !holder->content()) continue;
        QQuickItem* content = holder->content();
        content->setTransformOrigin(QQuickItem::TopLeft);
        if (holder->explicitBounds) {
            QRectF* b = &*holder->explicitBounds;
            // The factor is relative to the last pass, because the bounds are overwritten with
            // their scaled size. Bounds of 800 x 600 in a view 1200 high give f = 2 and become
            // 1600 x 1200, and the content's scale doubles. A repeat at the same height gives 1
            // and changes nothing.
            const double f = h / b->height();
            *b = QRectF(b->x() * f, b->y() * f, b->width() * f, h);
            content->setScale(content->scale() * f);
            holder->setPosition(QPointF(std::round((w - b->width()) / 2), std::round((h - b->height()) / 2)));
        } else if (content->height() > 0) {
            // Without bounds the scale is worked out afresh from the content's unscaled height:
            // 400 x 300 content in an 800 x 600 view gets scale 2 and the holder lands at (0, 0).
            const double f = h / content->height();
            content->setScale(f);
            holder->setPosition(
                QPointF(std::round((w - content->width() * f) / 2), std::round((h - content->height() * f) / 2)));
        }
        if (holder->contentBackground) {
            QQuickItem* shape = holder->contentBackground;
            shape->setParentItem(holder);
            shape->setZ(-1);
            // The holder is offset to centre its content, so the opposite offset brings the shape
            // back to the view's top left, and it covers the whole view from there.
            shape->setPosition(-holder->position());
            shape->setSize(size());
        } else if (holder->background >= 0) {
            // A negative background means no fill. The fill is made at the first layout and only
            // moved and resized later.
            if (!holder->fill) {
                // This fromRgb ignores any alpha in the number, so the opacity comes from
                // backgroundAlpha alone.
                QColor colour = QColor::fromRgb(QRgb(holder->background));
                colour.setAlphaF(float(holder->backgroundAlpha));
                holder->fill = new ColourFill(colour, holder);
                holder->fill->setObjectName(QStringLiteral("overlayBackground"));
                holder->fill->setZ(-1);
            }
            holder->fill->setPosition(-holder->position());
            holder->fill->setSize(size());
        }
    }
}

}  // namespace caldmere::startup
