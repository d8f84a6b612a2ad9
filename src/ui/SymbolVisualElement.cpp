/*
 * Shows a symbol, found by linkage name through the registry or given as a class, as a child item
 * fitted to this element. A name leads through requestDefinition() to onSymbol() and
 * setAssetClass(); attachAsset() then builds the item, at once in a window or else when the
 * element enters one. Frame commands given before the first attach wait in one slot, `pending_`,
 * and later ones go straight to the clip. `shown_` is whatever item the symbol made, while
 * `asset_` is set just when that item is a Clip, which playback needs.
 */
#include "ui/SymbolVisualElement.h"

#include "framework/Injector.h"
#include "platform/ErrorBarrier.h"
#include "ui/AbstractSkinnableComponent.h"
#include "ui/Clip.h"

#include <QCursor>
#include <QDebug>

namespace caldmere {
namespace {
// Frame 0, and by loose comparison the empty label, mean frame 1.
QVariant normalized(const QVariant& frame) {
    // A string is taken as a label even when it reads "5"; 7 stays 7, and an unset value converts
    // to 0 and so becomes 1.
    if (frame.typeId() == QMetaType::QString) return frame.toString().isEmpty() ? QVariant(1) : frame;
    return frame.toInt() == 0 ? QVariant(1) : QVariant(frame.toInt());
}

// Tells a frame that was really asked for from an unset, empty or zero one, so that attaching a
// symbol does not stop it on frame 1 unasked.
bool holdsFrame(const QVariant& frame) {
    if (!frame.isValid() || frame.isNull()) return false;
    if (frame.typeId() == QMetaType::QString) return !frame.toString().isEmpty();
    return frame.toInt() != 0;
}

void setLayer(QQuickItem* item, bool on) {
    // The layer's class is not part of Qt's public API, so it is reached through the property
    // system. An enabled layer draws the item into a texture first.
    if (auto* layer = item->property("layer").value<QObject*>()) layer->setProperty("enabled", on);
}
}  // namespace

SymbolVisualElement::SymbolVisualElement(QQuickItem* parent) : QQuickItem(parent) {
    if (Injector* injector = Injector::current()) {
        registry_ = injector->find<SymbolRegistry>();
        clock_ = injector->find<Clock>();
    }
}

SymbolVisualElement::SymbolVisualElement(SymbolDefinitionPtr assetClass, bool cacheAsBitmap, QQuickItem* parent)
    : SymbolVisualElement(parent) {
    if (assetClass) setAssetClass(std::move(assetClass));
    setCacheAsBitmap(cacheAsBitmap);
}

SymbolVisualElement::~SymbolVisualElement() {
    if (registry_)
        for (const QString& name : std::as_const(requested_)) registry_->removeRequest(name, this);
}

// Null as well while the symbol shown is not a Clip.
QQuickItem* SymbolVisualElement::assetItem() const {
    return asset_ ? static_cast<QQuickItem*>(asset_.data()) : nullptr;
}

void SymbolVisualElement::setLinkageName(const QString& name) {
    if (name == linkageName_) return;
    const QString previous = linkageName_;
    linkageName_ = name;
    Q_EMIT linkageNameChanged();
    // The earlier name's answer is no longer wanted.
    if (!previous.isEmpty()) withdraw(previous);
    // An empty name takes the symbol off at once. A change from "a" to "b" leaves a's symbol in
    // place until b's answer arrives.
    if (name.isEmpty()) {
        removeShown();
        return;
    }
    if (!registry_) {
        qWarning().noquote() << "SymbolVisualElement has no symbol registry for" << name;
        return;
    }
    // Listed before the request goes out, so that an answer given during the call would already
    // find the name to strike off.
    requested_ << name;
    QPointer<SymbolVisualElement> self(this);
    registry_->requestDefinition(name, this, [self](const std::shared_ptr<SymbolEvent>& answer) {
        if (self) self->onSymbol(answer);
    });
}

void SymbolVisualElement::onSymbol(const std::shared_ptr<SymbolEvent>& answer) {
    withdraw(answer->linkageName);
    // After a change from "a" to "b", a late answer for "a" stops here.
    if (answer->linkageName != linkageName_) return;
    // A name cleared and set again keeps its class but lost its clip: it is attached afresh.
    if (!shown_ && answer->definition == assetClass_) assetClass_ = nullptr;
    setAssetClass(answer->definition);
}

void SymbolVisualElement::withdraw(const QString& name) {
    if (!requested_.removeAll(name) || !registry_) return;
    registry_->removeRequest(name, this);
}

void SymbolVisualElement::setAssetClass(SymbolDefinitionPtr definition) {
    // An answer without a definition leaves the present symbol as it is.
    if (!definition) return;
    if (definition == assetClass_) {
        invalidateSize();
        return;
    }
    assetClass_ = std::move(definition);
    // Outside a window just the class is kept; itemChange() attaches it later. A second class set
    // meanwhile replaces the first, so one symbol is built.
    if (window()) {
        waitingForStage_ = false;
        attachAsset();
    } else {
        waitingForStage_ = true;
    }
}

// A class that yields no item still empties the element, counts as loaded and sends the signals.
void SymbolVisualElement::attachAsset() {
    QObject* made = assetClass_ ? assetClass_->create() : nullptr;
    auto* item = qobject_cast<QQuickItem*>(made);
    if (made && !item) delete made;
    auto* clip = qobject_cast<Clip*>(item);
    asset_ = clip;
    const auto children = childItems();
    // All children go, not just the earlier symbol. The new item gets its parent after this loop
    // and so is spared.
    for (QQuickItem* child : children) {
        child->setParentItem(nullptr);
        child->deleteLater();
    }
    shown_ = item;
    if (item) {
        // The QObject parent owns the item and deletes it with the element; the parent item below
        // puts it in the scene.
        item->setParent(this);
        item->setParentItem(this);
        if (clip) setLayer(clip, cacheAsBitmap_);
        item->setVisible(isVisible());
        // An element nobody sized takes its symbol's own size.
        setImplicitSize(item->width(), item->height());
    }
    invalidateSize();
    // The slot is emptied before the command runs, so a command stored meanwhile is not lost and
    // none runs twice.
    if (auto command = std::exchange(pending_, nullptr)) command();
    attachFrameHandler();
    if (item) {
        item->setCursor(cursor());
        item->setAcceptedMouseButtons(acceptedMouseButtons());
    }
    hasLoaded_ = true;
    // The frame property is applied to each new symbol, after the waiting command: setFrame(3) and
    // then play() before loading end stopped on 3.
    if (holdsFrame(frame_)) gotoAndStop(frame_);
    Q_EMIT assetLoaded();
    AbstractSkinnableComponent::bubbleViewEvent(this, std::make_shared<Event>(ASSET_LOADED, true));
}

// The clip joins the scene but keeps its QObject parent, and no load signal is sent. Clearing the
// name, a reset or the next symbol still deletes it while it is a child here.
void SymbolVisualElement::setAsset(Clip* clip) {
    if (!clip) return;
    asset_ = clip;
    shown_ = clip;
    clip->setParentItem(this);
    invalidateSize();
}

void SymbolVisualElement::removeShown() {
    // An item that has since moved to another parent is let go without being deleted.
    if (shown_ && shown_->parentItem() == this) {
        shown_->setParentItem(nullptr);
        shown_->deleteLater();
    }
    shown_ = nullptr;
    asset_ = nullptr;
    frameTicks_.reset();
}

bool SymbolVisualElement::isPlaying() const { return asset_ && asset_->playing(); }

void SymbolVisualElement::setFrame(const QVariant& frame) {
    // The property is compared, not the clip's position: after setFrame(3) and play(), a second
    // setFrame(3) does nothing, whereas gotoAndStop(3) goes back.
    if (frame == frame_) return;
    frame_ = frame;
    Q_EMIT frameChanged();
    gotoAndStop(frame);
}

void SymbolVisualElement::gotoAndStop(const QVariant& frame) { issue(Command::Stop, frame); }
void SymbolVisualElement::gotoAndPlay(const QVariant& frame) { issue(Command::Play, frame); }
void SymbolVisualElement::play() { issue(Command::PlayHere, {}); }

void SymbolVisualElement::issue(Command command, const QVariant& frame) {
    const QVariant target = command == Command::PlayHere ? QVariant() : normalized(frame);
    if (hasLoaded_) {
        apply(command, target);
        return;
    }
    // Only the last command before the symbol arrives survives.
    QPointer<SymbolVisualElement> self(this);
    setPending([self, command, target] {
        if (self) self->apply(command, target);
    });
}

void SymbolVisualElement::apply(Command command, const QVariant& frame) {
    // The command's value is the index, so these texts must keep the order of Command's values.
    static const char* const names[] = {"SymbolVisualElement gotoAndStop", "SymbolVisualElement gotoAndPlay",
                                        "SymbolVisualElement play"};
    const char* name = names[static_cast<int>(command)];
    if (!asset_) {
        qDebug().noquote() << name << "no clip is shown" << frame.toString();
        return;
    }
    // An unknown label leaves the clip where it is. A plain play() carries an unset frame and
    // passes this check.
    if (frame.typeId() == QMetaType::QString && asset_->frameOf(frame.toString()) == 0) {
        qDebug().noquote() << name << "the clip has no label" << frame.toString() << asset_->metaObject()->className();
        return;
    }
    switch (command) {
        case Command::Stop:
            asset_->gotoAndStop(frame);
            break;
        case Command::Play:
            asset_->gotoAndPlay(frame);
            break;
        case Command::PlayHere:
            asset_->play();
            break;
    }
}

void SymbolVisualElement::setPending(std::function<void()> command) {
    // During the first attach `hasLoaded_` is still false, so a command that issues another
    // arrives here and is run at once.
    if (shown_ && asset_) {
        command();
        return;
    }
    pending_ = std::move(command);
}

void SymbolVisualElement::setOnAssetLoaded(std::function<void()> command) {
    // Shares the one slot with the frame commands: before loading, a later gotoAndPlay(2) replaces
    // this callback. An empty function is ignored and clears nothing.
    if (command) setPending(std::move(command));
}

void SymbolVisualElement::setOnEnterFrame(std::function<void(qint64)> handler) {
    onEnterFrame_ = std::move(handler);
    attachFrameHandler();
}

void SymbolVisualElement::attachFrameHandler() {
    // The earlier subscription ends first, so a new handler or symbol does not leave two running.
    // The handler itself is kept and follows the next clip.
    frameTicks_.reset();
    if (!onEnterFrame_ || !asset_ || !clock_) return;
    QPointer<SymbolVisualElement> self(this);
    frameTicks_ = clock_->onFrame([self](qint64 at) {
        if (self && self->onEnterFrame_) self->onEnterFrame_(at);
    });
}

void SymbolVisualElement::setCacheAsBitmap(bool on) {
    cacheAsBitmap_ = on;
    setLayer(this, on);
}

void SymbolVisualElement::setIncludeAssetInLayout(bool on) {
    includeAssetInLayout_ = on;
    // The clipping stays once set, as the layout expects.
    if (!on) setClip(true);
}

void SymbolVisualElement::setReplaceWithBitmap(bool on) {
    replaceWithBitmap_ = on;
    // The clip is built anew from its class, so it starts over and assetLoaded is sent again.
    if (asset_ && assetClass_) attachAsset();
}

void SymbolVisualElement::reset() {
    // Forgetting the class lets the same definition attach again; otherwise setAssetClass() would
    // merely refit it. The linkage name, frame and frame handler stay.
    assetClass_ = nullptr;
    if (shown_) {
        const auto children = childItems();
        for (QQuickItem* child : children) {
            child->setParentItem(nullptr);
            child->deleteLater();
        }
        shown_ = nullptr;
        asset_ = nullptr;
        frameTicks_.reset();
    }
    setScale(1);
    setPosition({0, 0});
    setOpacity(1);
    invalidateSize();
}

void SymbolVisualElement::invalidateSize() {
    if (!includeAssetInLayout_ || !shown_) return;
    const double w = width(), h = height();
    // Each side is set by itself, and a zero or NaN side leaves the symbol's own: an element of
    // 120x0 makes a 50x40 symbol 120x40.
    if (w > 0 && !qIsNaN(w) && w != shown_->width()) shown_->setWidth(w);
    if (h > 0 && !qIsNaN(h) && h != shown_->height()) shown_->setHeight(h);
}

void SymbolVisualElement::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    guard(QStringLiteral("geometryChange"), [&] {
        QQuickItem::geometryChange(newGeometry, oldGeometry);
        if (newGeometry.size() != oldGeometry.size()) invalidateSize();
    });
}

void SymbolVisualElement::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        QQuickItem::itemChange(change, value);
        // This change also comes, with a null window, when the element leaves its scene. The flag
        // keeps a move to another window from building the symbol again.
        if (change == ItemSceneChange && value.window && waitingForStage_) {
            waitingForStage_ = false;
            attachAsset();
        } else if (change == ItemVisibleHasChanged && shown_) {
            // A symbol attached while the element was hidden was itself set invisible, and would
            // stay so when the element shows unless told here.
            shown_->setVisible(value.boolValue);
        }
    });
}

}  // namespace caldmere
