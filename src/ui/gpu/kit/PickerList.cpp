#include "ui/gpu/kit/PickerList.h"

#include "ui/gpu/kit/GpuText.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace caldmere {

ListItemRenderer::ListItemRenderer(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

void ListItemRenderer::setLabelField(GpuText* label) {
    label_ = label;
    if (label_) {
        label_->setParentItem(this);
        label_->setSize(size());
    }
}

void ListItemRenderer::setData(const QVariantMap& data) {
    data_ = data;
    if (label_) label_->setText(labelFunction ? labelFunction(data) : data.value(QStringLiteral("label")).toString());
    update();
}

void ListItemRenderer::setSelected(bool selected) {
    selected_ = selected;
    update();
}

ListItemRenderer::State ListItemRenderer::state() const {
    if (pressed_) return State::Down;
    if (hovered_) return State::Hover;
    return State::Up;
}

void ListItemRenderer::paint(QPainter* painter) { painter->fillRect(boundingRect(), backgroundColor()); }

void ListItemRenderer::mousePressEvent(QMouseEvent* event) {
    if (!itemEnabled()) {
        event->ignore();
        return;
    }
    pressed_ = true;
    update();
}

void ListItemRenderer::mouseReleaseEvent(QMouseEvent* event) {
    const bool hit = pressed_ && contains(event->position());
    pressed_ = false;
    update();
    if (hit && itemEnabled()) Q_EMIT chosen(index_);
}

void ListItemRenderer::mouseUngrabEvent() {
    pressed_ = false;
    update();
}

void ListItemRenderer::hoverEnterEvent(QHoverEvent*) {
    hovered_ = true;
    update();
}

void ListItemRenderer::hoverLeaveEvent(QHoverEvent*) {
    hovered_ = false;
    update();
}

void ListItemRenderer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (label_) label_->setSize(newGeometry.size());
}

PickerList::PickerList(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setCursor(QCursor(Qt::PointingHandCursor));
}

PickerList::~PickerList() { delete popup_.data(); }

void PickerList::setItems(const QVariantList& items) {
    closeList();
    items_ = items;
    setSelectedIndex(-1);
}

void PickerList::setSelectedIndex(int index) {
    if (index < -1 || index >= items_.size()) index = -1;
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    selectionChanged();
    if (handlerAttached_ && changeHandler_) changeHandler_();
}

QVariantMap PickerList::selectedItem() const {
    return selectedIndex_ >= 0 ? items_.at(selectedIndex_).toMap() : QVariantMap();
}

QString PickerList::itemLabel(const QVariantMap& item) const { return item.value(QStringLiteral("label")).toString(); }

QQuickItem* PickerList::makeListBackground(double, double) { return new QQuickItem(); }

void PickerList::openList() {
    if (popup_ || items_.isEmpty()) return;
    const QSizeF row = rowSize();
    const double pad = listPadding(), gap = rowGap();
    const double w = row.width() + 2 * pad;
    const double h = items_.size() * row.height() + (items_.size() - 1) * gap + 2 * pad;
    // The list opens above the button, its right edge on the button's, over everything beside it.
    auto* popup = new QQuickItem(this);
    popup->setObjectName(QStringLiteral("pickerListPopup"));
    popup->setSize({w, h});
    popup->setPosition({width() - w, -h - 4});
    QQuickItem* background = makeListBackground(w, h);
    background->setParentItem(popup);
    for (int i = 0; i < items_.size(); ++i) {
        ListItemRenderer* r = makeItemRenderer();
        r->setParentItem(popup);
        r->setObjectName(QStringLiteral("pickerRow%1").arg(i));
        r->setIndex(i);
        r->setPosition({pad, pad + i * (row.height() + gap)});
        r->setSize(row);
        r->labelFunction = [this](const QVariantMap& item) { return itemLabel(item); };
        r->setSelected(i == selectedIndex_);
        r->setData(items_.at(i).toMap());
        connect(r, &ListItemRenderer::chosen, this, [this](int index) { pick(index); });
    }
    popup_ = popup;
    setZ(1000);
}

void PickerList::closeList() {
    if (!popup_) return;
    popup_->deleteLater();
    popup_->setVisible(false);
    popup_->setParentItem(nullptr);
    popup_ = nullptr;
    setZ(0);
}

QList<ListItemRenderer*> PickerList::rows() const {
    QList<ListItemRenderer*> list;
    if (!popup_) return list;
    for (QQuickItem* child : popup_->childItems())
        if (auto* row = qobject_cast<ListItemRenderer*>(child)) list << row;
    return list;
}

void PickerList::pick(int index) {
    if (index < 0 || index >= items_.size()) return;
    if (!items_.at(index).toMap().value(QStringLiteral("enabled"), true).toBool()) return;
    setSelectedIndex(index);
    closeList();
}

PickerList::ButtonState PickerList::buttonState() const {
    if (!isEnabled()) return ButtonState::Disabled;
    if (pressed_) return ButtonState::Down;
    if (hovered_) return ButtonState::Hover;
    return ButtonState::Up;
}

void PickerList::refreshButton() {
    const ButtonState now = buttonState();
    if (now == lastState_) return;
    lastState_ = now;
    buttonStateChanged(now);
}

void PickerList::mousePressEvent(QMouseEvent*) {
    pressed_ = true;
    refreshButton();
}

void PickerList::mouseReleaseEvent(QMouseEvent* event) {
    const bool hit = pressed_ && contains(event->position());
    pressed_ = false;
    refreshButton();
    if (!hit) return;
    if (isListOpen())
        closeList();
    else
        openList();
}

void PickerList::mouseUngrabEvent() {
    pressed_ = false;
    refreshButton();
}

void PickerList::hoverEnterEvent(QHoverEvent*) {
    hovered_ = true;
    refreshButton();
}

void PickerList::hoverLeaveEvent(QHoverEvent*) {
    hovered_ = false;
    refreshButton();
}

void PickerList::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemEnabledHasChanged) {
        if (!isEnabled()) closeList();
        refreshButton();
    }
    QQuickItem::itemChange(change, value);
}

}  // namespace caldmere
