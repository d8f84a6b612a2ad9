/*
 * Keeps a content item centred across a box whose implicit size is set by hand, and passes
 * timeline calls on to the content when it is a Clip. Setting an original size also resets the
 * fixed size in that direction, so a fixed size that differs has to be set afterwards.
 */
#include "features/room/views/FixSizeContainer.h"

#include "ui/Clip.h"

#include <cmath>

namespace caldmere {

FixSizeContainer::FixSizeContainer(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptTouchEvents(false);
}

FixSizeContainer::FixSizeContainer(double width, double height, QQuickItem* content, QQuickItem* parent)
    : FixSizeContainer(parent) {
    setOriginalWidth(width);
    setOriginalHeight(height);
    setContent(content);
}

void FixSizeContainer::setOriginalWidth(double width) {
    // Stored first, because setFixedWidth places the content by this value.
    originalWidth_ = width;
    setFixedWidth(width);
}

void FixSizeContainer::setOriginalHeight(double height) {
    originalHeight_ = height;
    setFixedHeight(height);
}

void FixSizeContainer::setFixedWidth(double width) {
    // A negative width becomes 0 and a fraction is cut, so 120.9 gives 120.
    fixedWidth_ = std::trunc(std::max(0.0, width));
    setImplicitWidth(fixedWidth_);
    place();
    Q_EMIT fixedSizeChanged();
}

void FixSizeContainer::setFixedHeight(double height) {
    // No placing here: place only sets x, which does not depend on the height.
    fixedHeight_ = std::trunc(std::max(0.0, height));
    setImplicitHeight(fixedHeight_);
    Q_EMIT fixedSizeChanged();
}

void FixSizeContainer::setContent(QQuickItem* content) {
    if (content == content_) return;
    // The old item is let go only while it is still a child here; one that has been moved to
    // another parent keeps that parent.
    if (content_ && content_->parentItem() == this) content_->setParentItem(nullptr);
    content_ = content;
    if (content_) content_->setParentItem(this);
    place();
    Q_EMIT contentChanged();
}

void FixSizeContainer::place() {
    // The content is measured as original width times its scale, not by its own width. With fixed
    // width 200, original width 100 and scale 1.5, x is (200 - 150) / 2 = 25. A later change of
    // scale moves nothing until place runs again.
    if (content_) content_->setX((fixedWidth_ - originalWidth_ * content_->scale()) / 2);
}

Clip* FixSizeContainer::clip() const { return qobject_cast<Clip*>(content_.data()); }

bool FixSizeContainer::isPlaying() const { return clip() && clip()->playing(); }

void FixSizeContainer::gotoAndStop(const QVariant& frame) {
    if (Clip* c = clip()) c->gotoAndStop(frame);
}

void FixSizeContainer::gotoAndPlay(const QVariant& frame) {
    if (Clip* c = clip()) c->gotoAndPlay(frame);
}

void FixSizeContainer::play() {
    if (Clip* c = clip()) c->play();
}

}  // namespace caldmere
