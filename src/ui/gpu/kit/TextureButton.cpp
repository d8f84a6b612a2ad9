#include "ui/gpu/kit/TextureButton.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace caldmere {

TextureButton::TextureButton(const GpuTexture& up, const GpuTexture& down, const GpuTexture& hover,
                             const GpuTexture& disabled, QQuickItem* parent)
    : PictureItem(parent), disabled_(disabled) {
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setCursor(QCursor(Qt::PointingHandCursor));
    setTextures(up, down, hover);
    setSize({up.width(), up.height()});
}

void TextureButton::setTextures(const GpuTexture& up, const GpuTexture& down, const GpuTexture& hover) {
    up_ = up;
    down_ = down;
    hover_ = hover;
    setImplicitSize(up.width(), up.height());
    update();
}

TextureButton::Face TextureButton::face() const {
    if (!isEnabled()) return Face::Disabled;
    if (pressed_ && pointerInside_) return Face::Down;
    if (hovered_ || (pressed_ && !pointerInside_)) return Face::Hover;
    return Face::Up;
}

GpuTexture TextureButton::currentTexture() const {
    switch (face()) {
        case Face::Down:
            return down_.isNull() ? up_ : down_;
        case Face::Hover:
            return hover_.isNull() ? up_ : hover_;
        case Face::Disabled:
            return disabled_.isNull() ? up_ : disabled_;
        case Face::Up:
            break;
    }
    return up_;
}

void TextureButton::trigger() {
    handleTriggered();
    Q_EMIT triggered();
}

void TextureButton::paint(QPainter* painter) {
    const GpuTexture texture = currentTexture();
    if (texture.isNull()) return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (face() == Face::Disabled && disabled_.isNull()) painter->setOpacity(0.45);
    painter->drawImage(boundingRect(), texture.image());
}

void TextureButton::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    pointerInside_ = true;
    event->accept();
    update();
}

void TextureButton::mouseMoveEvent(QMouseEvent* event) {
    const bool inside = contains(event->position());
    if (inside != pointerInside_) {
        pointerInside_ = inside;
        update();
    }
}

void TextureButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool hit = pressed_ && contains(event->position());
    pressed_ = false;
    update();
    if (hit && isEnabled()) trigger();
}

void TextureButton::mouseUngrabEvent() {
    pressed_ = false;
    update();
}

void TextureButton::hoverEnterEvent(QHoverEvent*) {
    hovered_ = true;
    update();
}

void TextureButton::hoverLeaveEvent(QHoverEvent*) {
    hovered_ = false;
    update();
}

void TextureButton::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemEnabledHasChanged) {
        pressed_ = false;
        update();
    }
    PictureItem::itemChange(change, value);
}

}  // namespace caldmere
