/*
 * Draws a meter bar and the shared tool tip through skins. The bar's sizes and progress may come
 * before its two clips exist: they are then only stored, and readClips() replays them once the
 * viewer has an instance. From then on a size change goes straight to the clips, and a new width
 * ends in applyProgress(), which has the last word on the meter's width once progress is set. The
 * tool tip takes its size from its skin's implicit size.
 */
#include "ui/UIProgressBar.h"

#include "platform/ErrorBarrier.h"
#include "ui/Clip.h"
#include "ui/MadeAsQml.h"
#include "ui/Skins.h"
#include "ui/Stage.h"
#include "ui/SymbolVisualElement.h"

#include <QQuickWindow>

namespace caldmere {

UIProgressBar::UIProgressBar(QQuickItem* parent) : AbstractSkinnableComponent(parent) {}

QUrl UIProgressBar::skinClass() const { return Skins::find(QStringLiteral("UIProgressBarSkin")); }

void UIProgressBar::skinAttached() {
    content_ = part<SymbolVisualElement>(QStringLiteral("content"));
    if (!content_) return;
    // The clips are read once the viewer has made its instance, whenever the symbol arrives.
    loaded_ = connectGuarded(content_, &SymbolVisualElement::assetLoaded, this, &UIProgressBar::readClips);
    // Connected before the name is set, so an answer during setLinkageName() is not missed. A
    // viewer that already shows a clip is read at once.
    if (content_->asset())
        readClips();
    else
        content_->setLinkageName(SYMBOL);
}

void UIProgressBar::skinDetached() {
    disconnect(loaded_);
    // With the clips null, a resize before the next skin is remembered instead of applied.
    background_ = meter_ = nullptr;
}

void UIProgressBar::readClips() {
    Clip* clip = content_ ? content_->asset() : nullptr;
    if (!clip) return;
    background_ = clip->child(QStringLiteral("bg"));
    meter_ = clip->child(QStringLiteral("meter"));
    if (!background_ || !meter_) return;
    // The margins come from the clips' sizes as found, so they are measured before the remembered
    // sizes change them.
    if (useNativeOffsets_) {
        widthMargin_ = background_->width() - meter_->width();
        heightMargin_ = background_->height() - meter_->height();
    }
    if (rememberedWidth_ != 0) applyWidth(rememberedWidth_);
    if (rememberedHeight_ != 0) applyHeight(rememberedHeight_);
    applyProgress();
}

void UIProgressBar::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    guard(QStringLiteral("geometryChange"), [&] {
        AbstractSkinnableComponent::geometryChange(newGeometry, oldGeometry);
        if (newGeometry.width() != oldGeometry.width()) applyWidth(newGeometry.width());
        if (newGeometry.height() != oldGeometry.height()) applyHeight(newGeometry.height());
    });
}

void UIProgressBar::applyWidth(double width) {
    if (!background_ || !meter_) {
        rememberedWidth_ = width;
        return;
    }
    const double previous = background_->width();
    const double whole = std::floor(width);
    background_->setWidth(whole);
    if (useNativeOffsets_) {
        // With a margin of 4, a width of 200.7 gives a bar of 200 and a meter of 196.
        if (whole != previous) meter_->setWidth(whole - widthMargin_);
    } else {
        meter_->setWidth(whole);
    }
    // The progress shown stays through a new width.
    applyProgress();
}

void UIProgressBar::applyHeight(double height) {
    if (!background_ || !meter_) {
        rememberedHeight_ = height;
        return;
    }
    const double previous = background_->height();
    const double whole = std::floor(height);
    background_->setHeight(whole);
    if (useNativeOffsets_) {
        if (whole != previous) meter_->setHeight(whole - heightMargin_);
    } else {
        // The meter is 3 lower than the bar and centred in it: a height of 18 gives a meter of 15
        // at y 1.5.
        meter_->setHeight(std::floor(height - 3));
        meter_->setY((background_->height() - meter_->height()) / 2);
    }
}

void UIProgressBar::setProgress(double percent) {
    progress_ = percent;
    applyProgress();
}

void UIProgressBar::applyProgress() {
    // Until a progress is set the meter keeps its full width. At 25 percent, a bar of 200 with a
    // native margin of 4 gives 196 * 25 / 100 = 49.
    if (!progress_ || !background_ || !meter_) return;
    const double full = useNativeOffsets_ ? background_->width() - widthMargin_ : background_->width();
    meter_->setWidth(full * *progress_ / 100);
}

// The tool tip --------------------------------------------------------------------------------

CustomToolTip::CustomToolTip(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setObjectName(QStringLiteral("toolTip"));
    changeSkinState(QStringLiteral("default"));
    setEnableSkinStateChange(false);
}

CustomToolTip* CustomToolTip::instance() {
    // The QPointer turns null when the tool tip is destroyed, so the next call makes a fresh one.
    static QPointer<CustomToolTip> theToolTip;
    if (!theToolTip) {
        theToolTip = new CustomToolTip();
        completeAsQml(theToolTip);
    }
    return theToolTip;
}

CustomToolTip* CustomToolTip::create(const QString& title, const QString& message, const QString& stats) {
    CustomToolTip* tip = instance();
    tip->title_ = title;
    tip->message_ = message;
    tip->stats_ = stats;
    tip->setY(100);
    Q_EMIT tip->textsChanged();
    tip->resize();
    return tip;
}

QUrl CustomToolTip::skinClass() const { return Skins::find(QStringLiteral("CustomToolTipSkin")); }

void CustomToolTip::skinAttached() {
    connectGuarded(skin(), &QQuickItem::implicitWidthChanged, this, &CustomToolTip::resize);
    connectGuarded(skin(), &QQuickItem::implicitHeightChanged, this, &CustomToolTip::resize);
    resize();
}

void CustomToolTip::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        AbstractSkinnableComponent::itemChange(change, value);
        // A new parent can put another Stage, or none, above the tool tip, which changes
        // reportedWidth().
        if (change == ItemParentHasChanged) resize();
    });
}

double CustomToolTip::reportedWidth() const {
    const double laidOut = skin() ? skin()->implicitWidth() : 0;
    double application = 0;
    // The loop runs to the top, so the outermost Stage counts. At 1000 wide it adds (1000 - 800) /
    // 2 = 100, at 800 or less nothing.
    for (QQuickItem* above = parentItem(); above; above = above->parentItem())
        if (qobject_cast<Stage*>(above)) application = above->width();
    return laidOut + (application > 800 ? std::floor((application - 800) / 2) : 0);
}

void CustomToolTip::resize() {
    if (!skin()) return;
    setSize({reportedWidth(), skin()->implicitHeight()});
}

}  // namespace caldmere
