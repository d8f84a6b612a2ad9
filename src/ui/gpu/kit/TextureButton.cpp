/*
 * Draws a push button from up to four images and turns a press and release on it into triggered.
 * The event handlers only keep flags and ask for repaints; face derives the state from those
 * flags, and the texture, the fading and the caption's sinking all follow it. A tap and a call
 * from code both pass through trigger, so handleTriggered runs before the signal either way.
 * Painting and measuring the caption share captionLayout, which keeps the two in agreement.
 */
#include "ui/gpu/kit/TextureButton.h"

#include "platform/ErrorBarrier.h"
#include "ui/gpu/kit/GpuText.h"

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
    // This fixes the item's size to the first up texture. Later calls of setTextures change the
    // implicit size only, so the new art is drawn into the size already set.
    setSize({up.width(), up.height()});
}

void TextureButton::setTextures(const GpuTexture& up, const GpuTexture& down, const GpuTexture& hover) {
    up_ = up;
    down_ = down;
    hover_ = hover;
    setImplicitSize(up.width(), up.height());
    update();
}

// Disabled outranks the pointer. A press dragged off the button shows Hover, not Up, until the
// release, and returns to Down if the pointer comes back.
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

void TextureButton::setCaption(const QString& text) {
    if (text == caption_) return;
    caption_ = text;
    update();
    Q_EMIT captionChanged();
}

void TextureButton::paint(QPainter* painter) {
    guard(QStringLiteral("paint"), [&] {
        const GpuTexture texture = currentTexture();
        if (texture.isNull()) return;
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        // The opacity stays on the painter, so the caption drawn afterwards fades with the face.
        if (face() == Face::Disabled && disabled_.isNull()) painter->setOpacity(0.45);
        painter->drawImage(boundingRect(), texture.image());
        if (caption_.isEmpty()) return;
        const CaptionLayout layout = captionLayout(face() == Face::Down ? height() * 0.05 : 0);
        GpuText::paintText(painter, layout.body, caption_, layout.font, layout.look);
    });
}

// On a 200 by 100 button the body is 168 by 78 at (16, 5). One line gets a 42 pixel font and two
// or more get 33, before any shrinking; the outline for 42 is 6.72 wide. The floors of 8 and 2
// keep small buttons' captions drawable.
TextureButton::CaptionLayout TextureButton::captionLayout(double sink) const {
    // The faces keep their lowest eighth for the lip; a pressed face sinks by a twentieth.
    const double w = width(), h = height();
    CaptionLayout layout;
    layout.body = QRectF(w * 0.08, h * 0.05 + sink, w * 0.84, h * 0.78);
    const qsizetype lines = caption_.count(u'\n') + 1;
    const int size = std::max(8, int(h * (lines > 1 ? 0.33 : 0.42)));
    layout.font = BitmapFonts::font(QStringLiteral("heavy"), size);
    layout.look.hAlign = Qt::AlignHCenter;
    layout.look.vAlign = Qt::AlignVCenter;
    layout.look.fill = Qt::white;
    layout.look.outline = QColor(0x00194C);
    layout.look.outlineWidth = std::max(2.0, size * 0.16);
    layout.look.shrinkToFit = true;
    return layout;
}

double TextureButton::shownCaptionSize() const {
    if (caption_.isEmpty()) return 0;
    const CaptionLayout layout = captionLayout(0);
    return layout.font.pixelSize() * GpuText::fitScale(layout.body.size(), caption_, layout.font, layout.look);
}

void TextureButton::mousePressEvent(QMouseEvent* event) {
    guard(QStringLiteral("mousePressEvent"), [&] {
        pressed_ = true;
        pointerInside_ = true;
        event->accept();
        update();
    });
}

void TextureButton::mouseMoveEvent(QMouseEvent* event) {
    guard(QStringLiteral("mouseMoveEvent"), [&] {
        const bool inside = contains(event->position());
        // Repaints only when the pointer crosses the edge, not on every move.
        if (inside != pointerInside_) {
            pointerInside_ = inside;
            update();
        }
    });
}

void TextureButton::mouseReleaseEvent(QMouseEvent* event) {
    guard(QStringLiteral("mouseReleaseEvent"), [&] {
        const bool hit = pressed_ && contains(event->position());
        // Cleared before trigger, so whatever it runs finds the button already released.
        pressed_ = false;
        update();
        if (hit && isEnabled()) trigger();
    });
}

void TextureButton::mouseUngrabEvent() {
    guard(QStringLiteral("mouseUngrabEvent"), [&] {
        pressed_ = false;
        update();
    });
}

void TextureButton::hoverEnterEvent(QHoverEvent*) {
    guard(QStringLiteral("hoverEnterEvent"), [&] {
        hovered_ = true;
        update();
    });
}

void TextureButton::hoverLeaveEvent(QHoverEvent*) {
    guard(QStringLiteral("hoverLeaveEvent"), [&] {
        hovered_ = false;
        update();
    });
}

void TextureButton::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        if (change == ItemEnabledHasChanged) {
            // Any change of the enabled state drops a press in progress, so a button disabled and
            // enabled again under the finger does not fire on release.
            pressed_ = false;
            update();
        }
        PictureItem::itemChange(change, value);
    });
}

}  // namespace caldmere
