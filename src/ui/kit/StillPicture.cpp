#include "ui/kit/StillPicture.h"

#include "platform/ErrorBarrier.h"

#include <QQmlListReference>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <algorithm>

namespace caldmere {

StillPicture::StillPicture(QQuickItem* parent) : PictureItem(parent), content_(new QQuickItem(this)) {}

StillPicture::~StillPicture() = default;

namespace {
// What QML places in the still picture goes into its content item, as into any item's data.
QQmlListReference heldBy(QQmlListProperty<QObject>* list) {
    return QQmlListReference(static_cast<StillPicture*>(list->object)->contentItem(), "data");
}
}  // namespace

QQmlListProperty<QObject> StillPicture::content() {
    return QQmlListProperty<QObject>(
        this, nullptr, [](QQmlListProperty<QObject>* list, QObject* object) { heldBy(list).append(object); },
        [](QQmlListProperty<QObject>* list) { return heldBy(list).count(); },
        [](QQmlListProperty<QObject>* list, qsizetype at) { return heldBy(list).at(at); },
        [](QQmlListProperty<QObject>* list) { heldBy(list).clear(); });
}

void StillPicture::setKey(const QVariant& key) {
    if (key_ == key) return;
    key_ = key;
    Q_EMIT keyChanged();
    retake();
}

void StillPicture::setShared(bool on) {
    if (shared_ == on) return;
    shared_ = on;
    Q_EMIT sharedChanged();
    retake();
}

QString StillPicture::sharedKey() const { return key_.toString(); }

void StillPicture::retake() {
    ++generation_;
    showItems();
    if (queued_) return;
    queued_ = true;
    // Once the bindings of this turn of the event loop have settled.
    QMetaObject::invokeMethod(this, guarded([this] {
                                  queued_ = false;
                                  take();
                              }),
                              Qt::QueuedConnection);
}

void StillPicture::showItems() {
    content_->setVisible(true);
    if (picture_.isNull()) return;
    picture_ = QImage();
    update();
    Q_EMIT stillChanged();
}

QSize StillPicture::picturePixels() const {
    // The pixels the item covers on screen, through every stretch of the items above it.
    const QRectF onScreen = mapRectToScene(QRectF(0, 0, width(), height()));
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    return QSize(std::max(1, qRound(onScreen.width() * ratio)), std::max(1, qRound(onScreen.height() * ratio)));
}

void StillPicture::take() {
    // Off screen, hidden or empty, the items show themselves; the picture is taken once they can be drawn.
    if (taking_ || !window() || !isVisible() || width() <= 0 || height() <= 0) return;
    const QSize pixels = picturePixels();
    if (shared_) {
        // One alike already taken is shown as it stands (a miss leaves an empty entry for the key).
        const QImage kept = sharedPictureOf(staticMetaObject.className(), sharedKey(), pixels, [] { return QImage(); });
        if (!kept.isNull()) {
            show(kept, pixels);
            return;
        }
    }
    // The grab draws the items as the window draws them, in the frame it asks for.
    auto grab = content_->grabToImage(pixels);
    if (!grab) return;
    taking_ = true;
    grab_ = grab;
    const int generation = generation_;
    connectGuarded(grab.data(), &QQuickItemGrabResult::ready, this, [this, raw = grab.data(), pixels, generation] {
        taking_ = false;
        taken(raw->image(), pixels, generation);
    });
}

void StillPicture::taken(const QImage& image, const QSize& pixels, int generation) {
    // Changed while the picture was being taken: take it again.
    if (generation != generation_ || pixels != picturePixels()) {
        retake();
        return;
    }
    if (image.isNull() || !isVisible()) return;
    const QImage picture = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A picture alike taken meanwhile by another is shown in place of this one.
    show(
        shared_ ? sharedPictureOf(staticMetaObject.className(), sharedKey(), pixels, [&] { return picture; }) : picture,
        pixels);
}

void StillPicture::show(const QImage& picture, const QSize& pixels) {
    picture_ = picture;
    setTextureSize(pixels);
    content_->setVisible(false);
    update();
    Q_EMIT stillChanged();
}

void StillPicture::paint(QPainter*) {
    guard(QStringLiteral("paint"), [] {});
}

QImage StillPicture::rasterize(const QSize& pixels) {
    if (picture_.isNull() || picture_.size() != pixels) return QImage();
    return picture_;
}

void StillPicture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    guard(QStringLiteral("geometryChange"), [&] {
        PictureItem::geometryChange(newGeometry, oldGeometry);
        content_->setSize(newGeometry.size());
        if (newGeometry.size() != oldGeometry.size()) retake();
    });
}

void StillPicture::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        PictureItem::itemChange(change, value);
        if (change == ItemSceneChange) {
            retake();
        } else if (change == ItemVisibleHasChanged && value.boolValue) {
            // Shown again, perhaps under another stretch (one set while it was hidden).
            if (picture_.isNull() || picture_.size() != picturePixels()) retake();
        } else if (change == ItemDevicePixelRatioHasChanged) {
            retake();
        }
    });
}

}  // namespace caldmere
