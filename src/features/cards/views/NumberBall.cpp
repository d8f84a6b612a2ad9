/*
 * Draws five ball pictures once and shares them between the balls, then lays a ball's parts into
 * one flat picture. LetterBall grabs each symbol in its window asynchronously and emits changed
 * when the last picture of a pass is in. NumberBall turns its number into a letter and takes
 * picture and scale from the cache, again on every changed. BitmapViewer paints such a picture
 * centred, and BallFace merges its hidden child pictures into one image. LetterBall needs a
 * visible window and a loaded symbol library before it can draw.
 */
#include "features/cards/views/NumberBall.h"

#include "core/util/SymbolSingleton.h"
#include "platform/ErrorBarrier.h"
#include "ui/buttons/ClosePopupButton.h"
#include "ui/labels/PaintedLabel.h"

#include <QPainter>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <algorithm>
#include <stdexcept>

namespace caldmere {

namespace {
// A letter outside BINGO gives -1, which bitmap answers with a null image.
int columnOf(const QString& letter) { return static_cast<int>(QStringLiteral("BINGO").indexOf(letter)); }

// A sheet keeps the grab of its symbol for as long as it lives, and lets it go with itself.
class HeldGrab : public QObject {
public:
    // Without an owner the grab result would die when render returns, before it could emit ready.
    HeldGrab(QSharedPointer<QQuickItemGrabResult> grab, QObject* sheet) : QObject(sheet), grab_(std::move(grab)) {}

private:
    QSharedPointer<QQuickItemGrabResult> grab_;
};
}  // namespace

const std::array<QString, 5>& LetterBall::symbolNames() {
    static const std::array<QString, 5> names{QStringLiteral("BGreenBall"), QStringLiteral("BRedBall"),
                                              QStringLiteral("BBlueBall"), QStringLiteral("BOrangeBall"),
                                              QStringLiteral("BPurpleBall")};
    return names;
}

LetterBall::LetterBall() = default;

QImage LetterBall::bitmap(const QString& letter) {
    // Starts a drawing only if none is finished, waiting for a retry or under way. Grabs finish
    // later, so the first caller gets a null image and picks up the real one on changed.
    if (!rendered_ && !retry_.active() && !drawing_) guard(QStringLiteral("LetterBall"), [this] { init(); });
    const int column = columnOf(letter);
    return column >= 0 && column < 5 ? bitmaps_[static_cast<size_t>(column)] : QImage();
}

void LetterBall::resetBitmapCache(double scale) {
    if (scale <= 0) return;
    givenScale_ = scale;
    // Compares with the scale of the last finished pass, so a new scale given during a drawing
    // starts another pass.
    if (rendered_ && scale == renderedScale_) return;
    retry_.cancel();
    init();
}

// The scale given by the strip wins, then the application's property; a missing or zero property
// falls back to 1.
double LetterBall::currentScale() const {
    if (givenScale_ > 0) return givenScale_;
    QObject* application = ClosePopupButton::application();
    const double full = application ? application->property("fullScalingAdjustment").toDouble() : 0;
    return full > 0 ? full : 1;
}

void LetterBall::setWindow(QQuickWindow* window) {
    // A null window keeps the one already known.
    if (window) window_ = window;
}

void LetterBall::init() {
    const SymbolLibraryPtr& library = SymbolSingleton::instance().lib();
    if (!library || !library->loaderInfo() || !window_ || !window_->isVisible()) {
        // The main library comes with the start-up; the pictures follow it.
        retry_ = clock_->after(RETRY_MS, [this] { init(); });
        return;
    }
    try {
        render();
    } catch (const std::exception& error) {
        throw std::runtime_error(
            QStringLiteral("%1 %2").arg(INIT_ERROR, QString::fromUtf8(error.what())).toStdString());
    }
}

void LetterBall::render() {
    const double scale = currentScale();
    const double phone = AbstractSkinnableComponent::isPhone() ? PHONE_FACTOR : 1.0;
    const SymbolLibraryPtr& library = SymbolSingleton::instance().lib();
    // Grabs of an earlier pass may still arrive; their callbacks hold the old number and drop
    // their pictures.
    const quint64 pass = ++pass_;
    // Shared by the callbacks, which run after render has returned. It counts only grabs that were
    // really started.
    auto left = std::make_shared<int>(0);
    for (size_t i = 0; i < bitmaps_.size(); ++i) {
        QObject* made = library->getInstance(symbolNames()[i]);
        auto* clip = qobject_cast<QQuickItem*>(made);
        // Only a clip is drawn; anything else leaves that column as it was.
        if (!clip || !clip->inherits("caldmere::Clip")) {
            delete made;
            continue;
        }
        // The symbol sits under everything for the one frame that draws it, and goes with its
        // sheet once drawn.
        auto* sheet = new QQuickItem(window_->contentItem());
        sheet->setZ(-1e9);
        // One unit of border on each side leaves room for smoothed edges. A clip 52 wide on a
        // phone at scale 1.5 gives 52 * 56/52 * 1.5 + 2 = 86.
        sheet->setSize({clip->width() * phone * scale + 2, clip->height() * phone * scale + 2});
        // The QObject parent makes the sheet delete the clip; the parent item makes it appear on
        // the sheet. Both are needed.
        clip->setParent(sheet);
        clip->setParentItem(sheet);
        // Scaling from the top left keeps the clip's corner at (1, 1); the default centre origin
        // would move it off the sheet's border.
        clip->setTransformOrigin(QQuickItem::TopLeft);
        clip->setPosition({1, 1});
        clip->setScale(phone * scale);
        clip->setAntialiasing(true);
        clip->setSmooth(true);
        QSharedPointer<QQuickItemGrabResult> grab = sheet->grabToImage(sheet->size().toSize());
        if (!grab) {
            delete sheet;
            throw std::runtime_error("the symbol " + symbolNames()[i].toStdString() + " did not draw");
        }
        ++*left;
        drawing_ = true;
        // The sheet goes once drawn, with its symbol and its grab, whether or not this cache is still
        // there to take the picture.
        QQuickItemGrabResult* result = grab.data();
        // The callback below takes the raw pointer, since a shared one held in the result's own
        // connection would keep the result alive through itself.
        new HeldGrab(std::move(grab), sheet);
        // deleteLater waits for the event loop, so the callback on the same signal can still read
        // the image.
        QObject::connect(result, &QQuickItemGrabResult::ready, sheet, &QObject::deleteLater);
        connectGuarded(result, &QQuickItemGrabResult::ready, this, [this, result, i, pass, left, scale] {
            if (pass != pass_) return;  // a later scale took over
            bitmaps_[i] = result->image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // With five grabs the first four stop here and the fifth publishes the set, so balls
            // hear changed once per pass.
            if (--*left > 0) return;
            drawing_ = false;
            renderedScale_ = scale;
            // Undoes the scale but not the phone factor: a 52 clip drawn at 84 for scale 1.5 shows
            // at 56.
            scaleInversion_ = scale != 1 ? 1 / scale : 1;
            rendered_ = true;
            Q_EMIT changed();
        });
    }
}

NumberBall::NumberBall(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("NumberBallSkin"));
    setSize(isPhone() ? QSizeF(30, 56) : QSizeF(26, 52));
}

QString NumberBall::letterFromNumber(int number) {
    // 15 gives column 0 and 16 gives 1; 75 gives 4 and 76 gives 5, which is out. Division
    // truncates toward zero, so 0 would also land in column 0 without the lower check.
    const int column = (number - 1) / 15;
    return number >= 1 && column < 5 ? QStringLiteral("BINGO").mid(column, 1) : QString();
}

void NumberBall::setNum(int number) {
    if (number == num_) return;
    num_ = number;
    letter_ = letterFromNumber(number);
    // Reads letter_, so it must follow the line above. A number without a letter leaves the last
    // picture in place.
    takePicture();
    Q_EMIT numChanged();
}

void NumberBall::setCache(std::shared_ptr<LetterBall> cache) {
    // Drops the former cache's signal first, so only the current cache can change the picture.
    QObject::disconnect(cacheChanged_);
    cache_ = std::move(cache);
    if (cache_) cacheChanged_ = connectGuarded(cache_.get(), &LetterBall::changed, this, [this] { takePicture(); });
    // Number and cache may come in either order; whichever comes second takes the picture.
    takePicture();
}

void NumberBall::takePicture() {
    if (!cache_ || letter_.isEmpty()) return;
    ballImage_ = cache_->bitmap(letter_);
    scaleInversion_ = cache_->scaleInversion();
    Q_EMIT ballImageChanged();
}

BitmapViewer::BitmapViewer(QQuickItem* parent) : PictureItem(parent) {}

void BitmapViewer::setImage(const QImage& image) {
    image_ = image;
    update();
    Q_EMIT imageChanged();
}

void BitmapViewer::setImageScale(double scale) {
    if (scale == imageScale_) return;
    imageScale_ = scale;
    update();
    Q_EMIT imageChanged();
}

QString BitmapViewer::pictureKey() const {
    // Seventeen significant digits tell any two different doubles apart, so different sizes or
    // scales never share a key.
    return QStringLiteral("%1|%2|%3x%4")
        .arg(image_.cacheKey())
        .arg(imageScale_, 0, 'g', 17)
        .arg(width(), 0, 'g', 17)
        .arg(height(), 0, 'g', 17);
}

void BitmapViewer::paint(QPainter* painter) {
    guard(QStringLiteral("paint"), [&] {
        if (image_.isNull()) return;
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF shown = QSizeF(image_.size()) * imageScale_;
        // A picture larger than the item hangs over evenly: 60 wide at scale 0.5 shows 30 wide,
        // and in an item 26 wide starts at -2.
        const QRectF target((width() - shown.width()) / 2, (height() - shown.height()) / 2, shown.width(),
                            shown.height());
        painter->drawImage(target, image_);
    });
}

BallFace::BallFace(QQuickItem* parent) : PictureItem(parent) {}

void BallFace::paint(QPainter*) {
    guard(QStringLiteral("paint"), [] {});
}

// Hidden parts still emit their change signals, and these are what redraws the face. z counts too,
// because rasterize orders the parts by it.
void BallFace::hold(PictureItem* part) {
    part->setVisible(false);
    const auto redraw = [this] { update(); };
    connectGuarded(part, &QQuickItem::xChanged, this, redraw);
    connectGuarded(part, &QQuickItem::yChanged, this, redraw);
    connectGuarded(part, &QQuickItem::zChanged, this, redraw);
    connectGuarded(part, &QQuickItem::widthChanged, this, redraw);
    connectGuarded(part, &QQuickItem::heightChanged, this, redraw);
    connectGuarded(part, &QQuickItem::opacityChanged, this, redraw);
    connectGuarded(part, &QQuickPaintedItem::textureSizeChanged, this, redraw);
    if (auto* viewer = qobject_cast<BitmapViewer*>(part))
        connectGuarded(viewer, &BitmapViewer::imageChanged, this, redraw);
    if (auto* label = qobject_cast<PaintedLabel*>(part))
        connectGuarded(label, &PaintedLabel::pictureChanged, this, redraw);
    update();
}

QImage BallFace::rasterize(const QSize& pixels) {
    // As a layer over the parts renders them into its texture: a cleared picture of the face's units,
    // each part's picture laid over its node's rectangle, cut at the whole pixels it covers, and
    // unsmoothed (the layer's renderer sets no smoothing for a texture node), in the parts' order.
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    paintOn(image, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        // Maps the face's units to pixels: a face 52 high drawn into 78 pixels scales by 1.5.
        const QTransform face = QTransform::fromScale(pixels.width() / width(), pixels.height() / height());
        QList<QQuickItem*> parts = childItems();
        // The sort must be stable so that parts of equal z keep their child order, as the scene
        // itself stacks them.
        std::stable_sort(parts.begin(), parts.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
        for (QQuickItem* child : parts) {
            auto* part = qobject_cast<PictureItem*>(child);
            if (!part) continue;
            // A label takes its filters on its way to the screen, which a hidden one has not taken.
            if (auto* label = qobject_cast<PaintedLabel*>(part)) label->syncFilter();
            const QImage picture = part->wholePicture();
            if (picture.isNull()) continue;
            const QRectF node(0, 0, std::max(1, qRound(part->width())), std::max(1, qRound(part->height())));
            // Moves first, then scales, so the offset scales too: a part at x 4 under a scale of
            // 1.5 lands at pixel 6.
            const QTransform transform = QTransform::fromTranslate(part->x(), part->y()) * face;
            painter.save();
            painter.setOpacity(part->opacity());
            // Set before the transform, because the rectangle is already in pixels and would
            // otherwise be mapped twice. The save and restore around it keep one part's clip from
            // cutting the next.
            painter.setClipRect(transform.mapRect(node).toAlignedRect(), Qt::IntersectClip);
            painter.setTransform(transform);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.drawImage(node, picture, QRectF(picture.rect()));
            painter.restore();
        }
    });
    return image;
}

void BallFace::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        PictureItem::itemChange(change, value);
        // The cast needs a fully constructed child. A part that gets this face as its parent
        // inside its own constructor is still a plain QQuickItem here and is not held.
        if (change == ItemChildAddedChange)
            if (auto* part = qobject_cast<PictureItem*>(value.item)) hold(part);
    });
}

}  // namespace caldmere
