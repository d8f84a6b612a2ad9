/*
 * Makes a component's skin from its name, keeps it sized to the component and hands it the skin
 * state. Names and states may be set before completion: they are stored, and componentComplete
 * loads the skin from them. Window changes are reported to the mediator map, with mediated_
 * keeping additions and removals in alternation.
 */
#include "ui/Component.h"

#include "framework/MediatorMap.h"
#include "ui/Skins.h"

namespace caldmere {

Component::Component(QQuickItem* parent) : QQuickItem(parent) {}

Component::~Component() = default;

void Component::setSkinName(const QString& name) {
    if (name == skinName_) return;
    skinName_ = name;
    Q_EMIT skinNameChanged();
    if (complete_) loadSkin();
}

void Component::setSkinState(const QString& state) {
    if (state == skinState_) return;
    skinState_ = state;
    // With no skin yet the state is only stored; loadSkin applies it to the skin it makes.
    if (skin_) skin_->setState(state);
    Q_EMIT skinStateChanged();
}

QQuickItem* Component::part(const QString& name) const {
    if (!skin_) return nullptr;
    if (skin_->objectName() == name) return skin_;
    return skin_->findChild<QQuickItem*>(name);
}

void Component::dispatchViewEvent(const EventPtr& event) {
    viewEvents_.dispatch(event);
    if (!event->bubbles()) return;
    // Plain items on the way up are passed over without ending the climb.
    for (QQuickItem* above = parentItem(); above; above = above->parentItem())
        if (auto* component = qobject_cast<Component*>(above)) component->viewEvents().dispatch(event);
}

void Component::componentComplete() {
    QQuickItem::componentComplete();
    complete_ = true;
    loadSkin();
    // itemChange stays silent until completion, so a window entered before then is announced here.
    if (window()) announceToMediators(true);
}

void Component::loadSkin() {
    if (skinName_.isEmpty()) return;
    // Deferred deletion lets a handler still running in the old skin finish.
    if (skin_) skin_->deleteLater();
    skin_ = Skins::make(skinName_, this);
    if (!skin_) return;
    skin_->setParentItem(this);
    skin_->setSize(size());
    // An unknown state is the base look.
    skin_->setState(skinState_);
    Q_EMIT skinChanged();
    skinAttached();
}

void Component::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (skin_) skin_->setSize(newGeometry.size());
}

void Component::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && complete_) announceToMediators(value.window != nullptr);
}

void Component::announceToMediators(bool added) {
    Injector* injector = Injector::current();
    // Without a mapped MediatorMap mediated_ stays as it was, so a later call can still announce.
    if (!injector || !injector->hasMapping<MediatorMap>() || added == mediated_) return;
    mediated_ = added;
    auto map = injector->get<MediatorMap>();
    if (added)
        map->viewAdded(this);
    else
        map->viewRemoved(this);
}

}  // namespace caldmere
