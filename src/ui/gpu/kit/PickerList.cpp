/*
 * Lets the user choose one item from a popup: a release on the button opens or closes it, and a
 * release on a row emits chosen, which leads through pick to setSelectedIndex and then closeList.
 * The popup is built anew at each opening from the items, the selected index and the size hooks,
 * and popup_ alone records whether it is open. Inside it, the rows and background sit on one
 * content item whose negative y is the scroll offset. The button and the rows derive their look
 * from pressed and hovered flags.
 */
#include "ui/gpu/kit/PickerList.h"

#include "platform/ErrorBarrier.h"
#include "ui/gpu/kit/GpuImages.h"
#include "ui/gpu/kit/GpuText.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace caldmere {

ListItemRenderer::ListItemRenderer(QQuickItem* parent) : PictureItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

void ListItemRenderer::setLabelField(GpuText* label) {
    label_ = label;
    if (label_) {
        label_->setParentItem(this);
        // The label takes the row's size here because geometryChange passes on later changes only.
        label_->setSize(size());
    }
}

void ListItemRenderer::setData(const QVariantMap& data) {
    data_ = data;
    // Without a labelFunction the text is the object's "label" entry; an object lacking that entry
    // gives an empty text.
    if (label_) label_->setText(labelFunction ? labelFunction(data) : data.value(QStringLiteral("label")).toString());
    update();
}

void ListItemRenderer::setSelected(bool selected) {
    selected_ = selected;
    update();
}

ListItemRenderer::State ListItemRenderer::state() const {
    // A pressed row is usually hovered too, so the press is tested first.
    if (pressed_) return State::Down;
    if (hovered_) return State::Hover;
    return State::Up;
}

void ListItemRenderer::paint(QPainter* painter) {
    guard(QStringLiteral("paint"), [&] { painter->fillRect(boundingRect(), backgroundColor()); });
}

void ListItemRenderer::mousePressEvent(QMouseEvent* event) {
    guard(QStringLiteral("mousePressEvent"), [&] {
        if (!itemEnabled()) {
            // An ignored press gives the row no mouse grab, so a disabled row never shows Down.
            event->ignore();
            return;
        }
        pressed_ = true;
        update();
    });
}

void ListItemRenderer::mouseReleaseEvent(QMouseEvent* event) {
    guard(QStringLiteral("mouseReleaseEvent"), [&] {
        // The press must have begun on this row and the release must still lie within it; sliding
        // off before letting go cancels the choice. The flag is read before the next line clears
        // it.
        const bool hit = pressed_ && contains(event->position());
        pressed_ = false;
        update();
        if (hit && itemEnabled()) Q_EMIT chosen(index_);
    });
}

// When a drag begins, the popup grabs the mouse and the row loses it here. Clearing the press
// keeps a scroll from ending as a pick.
void ListItemRenderer::mouseUngrabEvent() {
    guard(QStringLiteral("mouseUngrabEvent"), [&] {
        pressed_ = false;
        update();
    });
}

void ListItemRenderer::hoverEnterEvent(QHoverEvent*) {
    guard(QStringLiteral("hoverEnterEvent"), [&] {
        hovered_ = true;
        update();
    });
}

void ListItemRenderer::hoverLeaveEvent(QHoverEvent*) {
    guard(QStringLiteral("hoverLeaveEvent"), [&] {
        hovered_ = false;
        update();
    });
}

void ListItemRenderer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    guard(QStringLiteral("geometryChange"), [&] {
        PictureItem::geometryChange(newGeometry, oldGeometry);
        if (label_) label_->setSize(newGeometry.size());
    });
}

PickerList::PickerList(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setCursor(QCursor(Qt::PointingHandCursor));
}

// A popup closed earlier has left popup_ but remains this picker's QObject child, so it goes with
// the picker if its deferred deletion has not run yet.
PickerList::~PickerList() { delete popup_.data(); }

void PickerList::setItems(const QVariantList& items) {
    // The open rows carry indexes into the old items, so they go before the items are replaced.
    closeList();
    items_ = items;
    setSelectedIndex(-1);
}

void PickerList::setSelectedIndex(int index) {
    // With five items, 4 is kept while 5 and -2 both become -1. selectedItem relies on this range
    // when it indexes the items.
    if (index < -1 || index >= items_.size()) index = -1;
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    // The index is stored before either call, so both can read the new selection, and the subclass
    // hook runs ahead of the handler. Setting the index already held reaches neither.
    selectionChanged();
    if (handlerAttached_ && changeHandler_) changeHandler_();
}

QVariantMap PickerList::selectedItem() const {
    return selectedIndex_ >= 0 ? items_.at(selectedIndex_).toMap() : QVariantMap();
}

QString PickerList::itemLabel(const QVariantMap& item) const { return item.value(QStringLiteral("label")).toString(); }

QQuickItem* PickerList::makeListBackground(double, double) { return new QQuickItem(); }

namespace {

// The open list: a clipped window over the rows that scrolls by wheel or by a drag that starts on a
// row, with a thin bar that shows where it stands when not every row fits.
class PickerPopup : public QQuickItem {
public:
    PickerPopup(QQuickItem* parent, double contentHeight) : QQuickItem(parent) {
        setClip(true);
        setAcceptedMouseButtons(Qt::LeftButton);
        setFiltersChildMouseEvents(true);
        content = new QQuickItem(this);
        content->setHeight(contentHeight);
    }
    void addBar(QColor colour) {
        // Needs the popup's final size. When every row fits there is no bar, and
        // childMouseEventFilter then leaves drags alone.
        if (content->height() <= height()) return;
        bar = new GpuQuad(colour, this);
        bar->setZ(5);
        // The bar's length is the share of the content in view: 268 of 444 units gives 268 * 268 /
        // 444, about 162. The floor of 12 keeps it visible for very long lists.
        bar->setSize({3, std::max(12.0, height() * height() / content->height())});
        bar->setX(width() - 4);
        scrollTo(0);
    }
    void scrollTo(double offset) {
        // The furthest offset puts the content's lower edge on the popup's: 444 - 268 = 176. When
        // it is 0 the bar's position is not divided by it.
        const double most = std::max(0.0, content->height() - height());
        content->setY(-std::clamp(offset, 0.0, most));
        if (bar) bar->setY(most > 0 ? (height() - bar->height()) * (-content->y() / most) : 0);
    }
    QQuickItem* content;
    GpuQuad* bar = nullptr;

protected:
    void wheelEvent(QWheelEvent* event) override {
        guard(QStringLiteral("wheelEvent"), [&] {
            // A wheel notch usually reports 120, which moves the list by 40; turning towards the
            // user gives a negative delta and so a larger offset.
            scrollTo(-content->y() - event->angleDelta().y() / 3.0);
            event->accept();
        });
    }
    // Returning false lets the row have the event, true keeps it from the row. The press is noted
    // but passed on, so a tap still reaches its row.
    bool childMouseEventFilter(QQuickItem*, QEvent* event) override {
        return guard(QStringLiteral("childMouseEventFilter"), false, [&]() -> bool {
            if (!bar) return false;
            // Hover events come through here as well: only press and move are mouse events.
            switch (event->type()) {
                case QEvent::MouseButtonPress:
                    pressAt = static_cast<QMouseEvent*>(event)->scenePosition().y();
                    startOffset = -content->y();
                    dragging = false;
                    return false;
                case QEvent::MouseMove:
                    // Positions are taken in the scene because the rows move under the pointer. A
                    // move of up to 8 units still counts as a tap.
                    if (!dragging && std::abs(static_cast<QMouseEvent*>(event)->scenePosition().y() - pressAt) > 8) {
                        dragging = true;
                        grabMouse();  // the row under the finger lets go of its press
                    }
                    return dragging;
                default:
                    return false;
            }
        });
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        guard(QStringLiteral("mouseMoveEvent"), [&] {
            // Reckoned from the press and not from the last move, so returning to the press point
            // restores the starting offset even after dragging past an end. At scale 1, moving up
            // by 50 adds 50 to the offset.
            if (dragging) scrollTo(startOffset - (event->scenePosition().y() - pressAt) / std::max(0.01, scale()));
        });
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        guard(QStringLiteral("mouseReleaseEvent"), [&] { dragging = false; });
    }

private:
    double pressAt = 0, startOffset = 0;
    bool dragging = false;
};

}  // namespace

void PickerList::openList() {
    if (popup_ || items_.isEmpty()) return;
    const QSizeF row = rowSize();
    const double pad = listPadding(), gap = rowGap();
    const double w = row.width() + 2 * pad;
    // One gap fewer than rows, plus the margin at both ends: with 40-high rows, gap 4 and margin
    // 4, six rows take 268 and ten take 444. It needs at least one row, which the check for empty
    // items ensures.
    auto heightOf = [&](qsizetype rows) { return rows * row.height() + (rows - 1) * gap + 2 * pad; };
    const double full = heightOf(items_.size());
    const double h = heightOf(std::min<qsizetype>(items_.size(), maxVisibleRows()));
    // The list opens above the button, its right edge on the button's, over everything beside it.
    auto* popup = new PickerPopup(this, full);
    popup->setObjectName(QStringLiteral("pickerListPopup"));
    popup->setSize({w, h});
    popup->setPosition({width() - w, -h - 4});
    popup->content->setWidth(w);
    // Added before the rows so that it lies beneath them, and given the full height because it
    // scrolls with them.
    QQuickItem* background = makeListBackground(w, std::max(h, full));
    background->setParentItem(popup->content);
    for (int i = 0; i < items_.size(); ++i) {
        ListItemRenderer* r = makeItemRenderer();
        r->setParentItem(popup->content);
        r->setObjectName(QStringLiteral("pickerRow%1").arg(i));
        r->setIndex(i);
        r->setPosition({pad, pad + i * (row.height() + gap)});
        r->setSize(row);
        r->labelFunction = [this](const QVariantMap& item) { return itemLabel(item); };
        r->setSelected(i == selectedIndex_);
        r->setData(items_.at(i).toMap());
        connectGuarded(r, &ListItemRenderer::chosen, this, [this](int index) { pick(index); });
    }
    // Comes after setSize, whose height it compares with the content's, and before the scroll to
    // the selection, since it ends by scrolling to 0. That scroll centres the row: with the sizes
    // above, index 5 starts at 224 and gives 224 - 114 = 110, while index 7 gives 198 and is held
    // at 176.
    popup->addBar(QColor(0xBDBDBD));
    // The selected row is in view when the list opens.
    if (selectedIndex_ >= 0) popup->scrollTo(pad + selectedIndex_ * (row.height() + gap) - (h - row.height()) / 2);
    popup_ = popup;
    // The popup is a child of the picker, so the picker itself has to rise above its siblings.
    setZ(1000);
}

void PickerList::closeList() {
    if (!popup_) return;
    // A pick closes the list while the row's release handler is still running, so deletion waits
    // for the event loop. Hiding and detaching take the popup off the scene now, and clearing
    // popup_ allows a new opening at once.
    popup_->deleteLater();
    popup_->setVisible(false);
    popup_->setParentItem(nullptr);
    popup_ = nullptr;
    setZ(0);
}

QList<ListItemRenderer*> PickerList::rows() const {
    QList<ListItemRenderer*> list;
    if (!popup_) return list;
    // The cast holds because openList alone sets popup_ to an object, always a PickerPopup. The
    // plain background is a child here too and is filtered out by type.
    for (QQuickItem* child : static_cast<PickerPopup*>(popup_.data())->content->childItems())
        if (auto* row = qobject_cast<ListItemRenderer*>(child)) list << row;
    return list;
}

void PickerList::pick(int index) {
    if (index < 0 || index >= items_.size()) return;
    if (!items_.at(index).toMap().value(QStringLiteral("enabled"), true).toBool()) return;
    // The change handler runs while the list is still open. If it replaces the items, the list
    // closes there and the call below does nothing.
    setSelectedIndex(index);
    closeList();
}

PickerList::ButtonState PickerList::buttonState() const {
    if (!isEnabled()) return ButtonState::Disabled;
    if (pressed_) return ButtonState::Down;
    if (hovered_) return ButtonState::Hover;
    return ButtonState::Up;
}

// Calls the subclass hook only when the derived state differs from the last one reported. That
// starts as Up, so the first Up look is not announced.
void PickerList::refreshButton() {
    const ButtonState now = buttonState();
    if (now == lastState_) return;
    lastState_ = now;
    buttonStateChanged(now);
}

void PickerList::mousePressEvent(QMouseEvent*) {
    guard(QStringLiteral("mousePressEvent"), [&] {
        pressed_ = true;
        refreshButton();
    });
}

void PickerList::mouseReleaseEvent(QMouseEvent* event) {
    guard(QStringLiteral("mouseReleaseEvent"), [&] {
        const bool hit = pressed_ && contains(event->position());
        pressed_ = false;
        refreshButton();
        if (!hit) return;
        if (isListOpen())
            closeList();
        else
            openList();
    });
}

void PickerList::mouseUngrabEvent() {
    guard(QStringLiteral("mouseUngrabEvent"), [&] {
        pressed_ = false;
        refreshButton();
    });
}

void PickerList::hoverEnterEvent(QHoverEvent*) {
    guard(QStringLiteral("hoverEnterEvent"), [&] {
        hovered_ = true;
        refreshButton();
    });
}

void PickerList::hoverLeaveEvent(QHoverEvent*) {
    guard(QStringLiteral("hoverLeaveEvent"), [&] {
        hovered_ = false;
        refreshButton();
    });
}

void PickerList::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        if (change == ItemEnabledHasChanged) {
            // A disabled picker must not leave rows open to picking.
            if (!isEnabled()) closeList();
            refreshButton();
        }
        QQuickItem::itemChange(change, value);
    });
}

}  // namespace caldmere
