/*
 * Drives a symbol viewer, found in the button's skin, from pointer events, and reports clicks and
 * loaded art to listeners. Qt's event handlers call the virtual pointer steps, whose plain
 * versions end in pressStep, releaseStep or leaveStep when the button is active. Frame, linkage
 * name and asset class are kept in the button, so they can be set before the skin exists and are
 * handed on when it attaches or its art loads. pressed_ ties the paths together: it marks a press
 * still waiting for its end, and releaseLost acts only while it is set.
 */
#include "ui/buttons/UIButton.h"

#include "platform/ErrorBarrier.h"
#include "ui/Skins.h"
#include "ui/SymbolVisualElement.h"

#include <QCursor>

namespace caldmere {

UIButton::UIButton(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setAutoDetachSkin(false);
    setEnableSkinStateChange(false);
    // Any symbol viewer inside the button sets off the background handler.
    assetLoaded_ =
        viewEvents().on(SymbolVisualElement::ASSET_LOADED, [this](const EventPtr&) { onBackgroundLoaded(); });
}

QUrl UIButton::skinClass() const { return Skins::find(QStringLiteral("UIButtonSkin")); }

// Emits activeChanged even when the value is the same. The frame moves first, so listeners already
// find the button in its new look.
void UIButton::setActive(bool on) {
    active_ = on;
    showFrame(restingFrame());
    Q_EMIT activeChanged();
}

void UIButton::setFrame(const QVariant& frame) {
    // Kept even without a background: backgroundLoaded hands it over once the art is there.
    frame_ = frame;
    if (background_) background_->setFrame(frame);
}

void UIButton::setLinkageName(const QString& name) {
    if (name == linkageName_) return;
    linkageName_ = name;
    if (background_) background_->setLinkageName(name);
    Q_EMIT linkageNameChanged();
}

void UIButton::setAssetClass(SymbolDefinitionPtr definition) {
    assetClass_ = definition;
    // Only a viewer without a definition takes the new one. A later definition is remembered in
    // assetClass_ but does not replace what the viewer has, and a null one clears only the
    // button's copy. The member is filled first because the parameter is moved from here.
    if (background_ && !background_->assetClass() && definition) background_->setAssetClass(std::move(definition));
}

void UIButton::setValue(const QVariant& value) {
    if (value == value_) return;
    value_ = value;
    Q_EMIT valueChanged();
}

void UIButton::showFrame(int frame) {
    if (background_) background_->gotoAndStop(frame);
}

void UIButton::announce(const QString& type) {
    // Listeners on the view's events run before those on the Qt signal, and only a click has a
    // signal here.
    viewEvents().dispatch(std::make_shared<Event>(type));
    if (type == UI_CLICK) Q_EMIT uiClick();
}

void UIButton::playSound(const QString& sound) {
    if (playEffect && !sound.isEmpty()) playEffect(sound);
}

// Replays what was set before the skin came. The container is looked up before the early return,
// so a skin without a background still supplies it.
void UIButton::skinAttached() {
    background_ = part<SymbolVisualElement>(QStringLiteral("backgroundElement"));
    container_ = part(QStringLiteral("containerGroup"));
    if (!background_) return;
    if (!linkageName_.isEmpty()) background_->setLinkageName(linkageName_);
    if (assetClass_ && !background_->assetClass()) background_->setAssetClass(assetClass_);
}

void UIButton::componentComplete() {
    guard(QStringLiteral("componentComplete"), [&] {
        setAcceptedMouseButtons(Qt::LeftButton);
        setAcceptHoverEvents(showsHover());
        AbstractSkinnableComponent::componentComplete();
    });
}

void UIButton::addedToStage() {
    // The whole drawn button is one target; its enabled state stays as it was.
    setCursor(Qt::PointingHandCursor);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(showsHover());
    if (background_) {
        background_->setCursor(Qt::PointingHandCursor);
        showFrame(restingFrame());
    }
}

void UIButton::removedFromStage() {
    // Cleared directly and not through releaseLost, so leaving the window does not run onRollOut.
    pressed_ = false;
    showFrame(restingFrame());
}

void UIButton::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        AbstractSkinnableComponent::itemChange(change, value);
        if (change == ItemEnabledHasChanged) {
            setAcceptedMouseButtons(value.boolValue ? Qt::LeftButton : Qt::NoButton);
            setAcceptHoverEvents(value.boolValue && showsHover());
        }
        // A hidden or disabled button gets no release.
        if ((change == ItemEnabledHasChanged || change == ItemVisibleHasChanged) && !value.boolValue) releaseLost();
    });
}

void UIButton::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    guard(QStringLiteral("geometryChange"), [&] {
        AbstractSkinnableComponent::geometryChange(newGeometry, oldGeometry);
        // A button resized by its layout after its art loaded keeps the art at its size.
        if (!background_) return;
        // Only a dimension the art took from the button is passed on. A zero size is held back, so
        // a layout that briefly collapses the button does not shrink the art to nothing.
        if (followsWidth_ && newGeometry.width() > 0 && newGeometry.width() != oldGeometry.width())
            background_->setWidth(newGeometry.width());
        if (followsHeight_ && newGeometry.height() > 0 && newGeometry.height() != oldGeometry.height())
            background_->setHeight(newGeometry.height());
    });
}

void UIButton::onBackgroundLoaded() { backgroundLoaded(false); }

void UIButton::backgroundLoaded(bool keepSize) {
    if (!background_) return;
    // The stored frame goes in first and the resting frame is shown at the end, so the resting
    // frame is the last one asked for.
    background_->setFrame(frame_);
    background_->setCacheAsBitmap(false);
    if (!keepSize) {
        // An explicit size wins over the art's, each dimension by itself. With only a width of 200
        // set, the art is made 200 wide while the button takes its height from the art; a later
        // width of 240 reaches the art, a height change does not. widthValid() stays false for an
        // implicit width, so the next load measures the new art again. With keepSize these flags
        // stay as they were.
        followsWidth_ = widthValid() && width() > 0;
        followsHeight_ = heightValid() && height() > 0;
        if (followsWidth_)
            background_->setWidth(width());
        else
            setImplicitWidth(background_->width());
        if (followsHeight_)
            background_->setHeight(height());
        else
            setImplicitHeight(background_->height());
    }
    showFrame(restingFrame());
    // Comes last, so listeners find the final size and frame.
    announce(BUTTON_ASSET_LOADED);
}

void UIButton::pressStep(bool withSound) {
    // Set before the announcement: a listener may disable or hide the button, and releaseLost must
    // then find a press to end. In that case pressed_ is false again below and onMouseDown is
    // skipped.
    pressed_ = true;
    if (!singleFrame_) showFrame(3);
    if (withSound) playSound(clickSound_);
    announce(UI_CLICK);
    // What the press set off may have ended it already (the button disabled or hidden).
    if (pressed_) onMouseDown();
}

void UIButton::releaseStep() {
    pressed_ = false;
    // Also the way into the pointer-over frame, since pointerEnter ends here. Mobile builds have
    // no such frame to rest on and go back to 1.
    if (!singleFrame_) showFrame(MOBILE ? 1 : 2);
    onMouseUp();
}

void UIButton::leaveStep() {
    pressed_ = false;
    if (!singleFrame_) showFrame(1);
    onRollOut();
}

void UIButton::releaseLost() {
    // One lost press can arrive here by several routes, such as being disabled and then ungrabbed;
    // only the first has an effect. The toggle's press never sets pressed_, so its frame is left
    // alone.
    if (!pressed_) return;
    pressed_ = false;
    // The resting frame and not simply 1, so a button made inactive by its own press shows 4.
    if (!singleFrame_) showFrame(restingFrame());
    onRollOut();
}

void UIButton::pointerPress() {
    if (active_) pressStep();
}

void UIButton::pointerRelease() {
    if (active_) releaseStep();
}

void UIButton::pointerEnter() {
    if (!active_) return;
    // Entering therefore runs two hooks: onRollOver here, then onMouseUp from releaseStep.
    onRollOver();
    releaseStep();
}

void UIButton::pointerLeave() {
    if (active_) leaveStep();
}

void UIButton::mousePressEvent(QMouseEvent* event) {
    guard(QStringLiteral("mousePressEvent"), [&] {
        event->accept();
        pointerPress();
        // Something the press set off took the press for itself (a touch's grab passes to it
        // without the button ever holding it): the release goes there.
        QObject* grabber = event->pointCount() > 0 ? event->exclusiveGrabber(event->point(0)) : nullptr;
        // No grabber at all does not count as a loss; the press then waits for its release or an
        // ungrab.
        if (grabber && grabber != this) releaseLost();
    });
}

void UIButton::mouseReleaseEvent(QMouseEvent* event) {
    guard(QStringLiteral("mouseReleaseEvent"), [&] {
        event->accept();
        pointerRelease();
    });
}

void UIButton::hoverEnterEvent(QHoverEvent* event) {
    guard(QStringLiteral("hoverEnterEvent"), [&] {
        event->accept();
        pointerEnter();
    });
}

void UIButton::hoverLeaveEvent(QHoverEvent* event) {
    guard(QStringLiteral("hoverLeaveEvent"), [&] {
        event->accept();
        pointerLeave();
    });
}

// Qt takes the press from the button after its release too; by then it is no longer pressed.
void UIButton::mouseUngrabEvent() {
    guard(QStringLiteral("mouseUngrabEvent"), [&] { releaseLost(); });
}

void UIButton::touchUngrabEvent() {
    // A cancelled touch ends the press this way, without a release event.
    guard(QStringLiteral("touchUngrabEvent"), [&] { releaseLost(); });
}

}  // namespace caldmere
