/*
 * Fits a button's art around its caption and sets its colour by style and pointer state. A new
 * caption size, a new margin or a loaded symbol goes through scheduleSizing(), which has the event
 * loop run updateSize(). That takes the widest of the caption with its margins, the base width and
 * a minimum, and gives it to the symbol and then to the button. Text and styles set before the
 * label part exists are kept for skinAttached().
 */
#include "ui/buttons/LabelButton.h"

#include "platform/ErrorBarrier.h"
#include "ui/Skins.h"
#include "ui/SymbolVisualElement.h"
#include "ui/labels/Labels.h"

namespace caldmere {

LabelButton::LabelButton(QQuickItem* parent) : UIButton(parent) {}

QUrl LabelButton::skinClass() const { return Skins::find(QStringLiteral("LabelButtonSkin")); }

// Null for a name outside the table. The rows point at the colours, so each use reads their
// present value.
const LabelButton::Style* LabelButton::style() const {
    static const Style styles[] = {
        {"primary", "BButtonPrimary", &DEFAULT_PRIMARY_COLOR, &DEFAULT_PRIMARY_ROLL_OVER_COLOR},
        {"secondary", "BButtonSecondary", &DEFAULT_SECONDARY_COLOR, &DEFAULT_SECONDARY_ROLL_OVER_COLOR},
        {"alternative", "BButtonTertiary", &DEFAULT_TERTIARY_COLOR, &DEFAULT_TERTIARY_ROLL_OVER_COLOR},
        {"tertiary", "BButtonTertiary", &DEFAULT_TERTIARY_COLOR, &DEFAULT_TERTIARY_ROLL_OVER_COLOR},
    };
    for (const Style& each : styles)
        if (buttonStyle_ == QLatin1String(each.name)) return &each;
    return nullptr;
}

void LabelButton::setLabel(const QString& label) {
    label_ = label;
    if (label_part_) label_part_->setText(label);
    Q_EMIT labelChanged();
}

void LabelButton::setFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    Q_EMIT fontSizeChanged();
}

void LabelButton::setCaptionMargin(int margin) {
    if (margin == captionMargin_) return;
    captionMargin_ = margin;
    Q_EMIT captionMarginChanged();
    scheduleSizing();
}

void LabelButton::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    explicitColor_ = true;
    Q_EMIT colorChange();
}

void LabelButton::setButtonStyle(const QString& name) {
    if (name == buttonStyle_) return;
    buttonStyle_ = name;
    if (const Style* row = style()) {
        setLinkageName(QString::fromLatin1(row->symbol));
        // Once setColor() has changed the colour, a new style name alone no longer does.
        if (!explicitColor_) color_ = *row->color;
    }
    if (!explicitColor_) Q_EMIT colorChange();
    Q_EMIT buttonStyleChanged();
}

void LabelButton::setStyle(const QString& name, const QVariant& value) {
    if (name == QLatin1String("color")) setColor(value.value<QColor>());
    if (label_part_)
        label_part_->setStyle(name, value);
    else
        styleCache_.insert(name, value);
}

void LabelButton::skinAttached() {
    UIButton::skinAttached();
    label_part_ = part<DropShadowLabel>(QStringLiteral("shadowLabel"));
    if (!label_part_) return;
    label_part_->setText(label_);
    // The cache is kept, so a later skin's label gets these styles too.
    for (auto it = styleCache_.begin(); it != styleCache_.end(); ++it) label_part_->setStyle(it.key(), it.value());
    connectGuarded(label_part_, &QQuickItem::widthChanged, this, &LabelButton::scheduleSizing);
    connectGuarded(label_part_, &QQuickItem::heightChanged, this, &LabelButton::scheduleSizing);
}

void LabelButton::onBackgroundLoaded() {
    UIButton::onBackgroundLoaded();
    scheduleSizing();
}

void LabelButton::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    guard(QStringLiteral("geometryChange"), [&] {
        // The caption decides the art's width here (see updateSize), not the button's geometry.
        AbstractSkinnableComponent::geometryChange(newGeometry, oldGeometry);
    });
}

void LabelButton::addedToStage() {
    UIButton::addedToStage();
    // The style's colour takes over here, also from one set earlier.
    if (const Style* row = style()) setColor(*row->color);
}

void LabelButton::pointerPress() {
    UIButton::pointerPress();
    onMouseDown();
}

void LabelButton::pointerRelease() {
    UIButton::pointerRelease();
    onMouseUp();
    onRollOut();
    if (const Style* row = style()) setColor(*row->color);
}

void LabelButton::pointerEnter() {
    UIButton::pointerEnter();
    onRollOver();
    if (const Style* row = style()) setColor(*row->rollOver);
}

void LabelButton::pointerLeave() {
    UIButton::pointerLeave();
    onRollOut();
    if (const Style* row = style()) setColor(*row->color);
}

void LabelButton::scheduleSizing() {
    // Several changes before the queued call runs share one pass.
    if (sizingPending_) return;
    sizingPending_ = true;
    QMetaObject::invokeMethod(this, guarded([this] { updateSize(); }), Qt::QueuedConnection);
}

void LabelButton::updateSize() {
    // Cleared first, so that a size change made below can ask for another pass.
    sizingPending_ = false;
    SymbolVisualElement* background = backgroundElement();
    if (!background || !label_part_) return;
    const double given = widthValid() && width() > 0 ? std::floor(width()) : 0;
    double target;
    if (width() <= 0) {
        target = given > 0 ? given : 100;
        baseWidth_ = target;
    } else {
        // Taken only while there is no base, so growth for the caption does not raise it: a set
        // width of 150.5 gives 150, a width nobody set gives 100.
        if (baseWidth_ <= 0) baseWidth_ = given > 0 ? given : 100;
        target = width() < 100 ? 100 : std::floor(baseWidth_);
    }
    QQuickItem* symbol = background->assetItem();
    if (!symbol) return;
    // A caption of 130 with a margin of 10 on a base of 120 gives 150.
    const double w = std::max({label_part_->width() + 2 * captionMargin_, target, baseWidth_});
    const double h = height();
    bool changed = false;
    if (symbol->width() != w) {
        background->setWidth(w);
        symbol->setWidth(w);
        changed = true;
    }
    if (h > 0 && symbol->height() != h) {
        background->setHeight(h);
        symbol->setHeight(h);
        changed = true;
    }
    if (!changed) return;
    // A button its caption widened follows the caption back when it shortens (a new language),
    // never below its own width, so that the caption stays centred on the art.
    if (widthValid() && (width() < w || (grownWidth_ > 0 && width() == grownWidth_))) {
        // With those numbers the width grows from 120 to 150 and grownWidth_ becomes 150. When the
        // caption shrinks to 80, w is 120; the width still equals grownWidth_, so it goes back to
        // 120. A larger width set from outside meets neither test and stays.
        setWidth(w);
        grownWidth_ = w > baseWidth_ ? w : 0;
    } else if (!widthValid()) {
        // An implicit width leaves widthValid() false, so a button without a width of its own
        // keeps following its caption.
        setImplicitWidth(w);
    }
}

}  // namespace caldmere
