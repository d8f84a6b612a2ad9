#pragma once
// The controls kit's picker list: a button that shows the selected item and, on a tap, opens a list
// of all items above itself (at most maxVisibleRows() in view, the rest by scrolling); picking a row
// selects it and closes the list. Items are plain objects
// (QVariantMap); an item whose "enabled" is false shows but cannot be picked. Rows are list item
// renderers made by the picker's factory; subclasses give the button its skin and the rows their
// look. The change handler runs on every change of the selected index while it is attached.

#include "ui/PictureItem.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>
#include <functional>

namespace caldmere {

class GpuText;

class ListItemRenderer : public PictureItem {
    Q_OBJECT
public:
    enum class State { Up, Down, Hover };

    explicit ListItemRenderer(QQuickItem* parent = nullptr);

    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    const QVariantMap& data() const { return data_; }
    // Receives its row object.
    virtual void setData(const QVariantMap& data);
    bool itemEnabled() const { return data_.value(QStringLiteral("enabled"), true).toBool(); }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    State state() const;
    // The background of the row in its present state.
    virtual QColor backgroundColor() const { return Qt::transparent; }
    GpuText* labelField() const { return label_; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void chosen(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    // The text the row shows; the picker sets it before the row receives its object.
    friend class PickerList;
    std::function<QString(const QVariantMap&)> labelFunction;
    void setLabelField(GpuText* label);

private:
    int index_ = -1;
    QVariantMap data_;
    bool selected_ = false, pressed_ = false, hovered_ = false;
    GpuText* label_ = nullptr;
};

class PickerList : public QQuickItem {
    Q_OBJECT
public:
    enum class ButtonState { Up, Down, Hover, Disabled };

    explicit PickerList(QQuickItem* parent = nullptr);
    ~PickerList() override;

    const QVariantList& items() const { return items_; }
    // Replaces the items; the selection goes to none (-1), and the change handler, if attached, runs.
    void setItems(const QVariantList& items);
    int selectedIndex() const { return selectedIndex_; }
    // Selects the row (or none for -1); an index past the items selects none.
    void setSelectedIndex(int index);
    QVariantMap selectedItem() const;

    void setChangeHandler(std::function<void()> handler) { changeHandler_ = std::move(handler); }
    void attachChangeHandler() { handlerAttached_ = true; }
    void detachChangeHandler() { handlerAttached_ = false; }

    void openList();
    void closeList();
    bool isListOpen() const { return popup_ != nullptr; }
    // The rows of the open list, top first; empty while closed.
    QList<ListItemRenderer*> rows() const;

    ButtonState buttonState() const;
    virtual QString itemLabel(const QVariantMap& item) const;

protected:
    // What subclasses give: the rows, the list's look and the button's look for each state.
    virtual ListItemRenderer* makeItemRenderer() { return new ListItemRenderer(); }
    virtual QQuickItem* makeListBackground(double width, double height);
    virtual void buttonStateChanged(ButtonState) {}
    virtual void selectionChanged() {}
    // The list's size and spacing: row size, gap between rows and inner margin.
    virtual QSizeF rowSize() const { return {width(), 40}; }
    virtual double rowGap() const { return 4; }
    virtual double listPadding() const { return 4; }
    // Beyond this many rows the list scrolls.
    virtual int maxVisibleRows() const { return 6; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void pick(int index);
    void refreshButton();

    QVariantList items_;
    int selectedIndex_ = -1;
    std::function<void()> changeHandler_;
    bool handlerAttached_ = false;
    bool pressed_ = false, hovered_ = false;
    ButtonState lastState_ = ButtonState::Up;
    QPointer<QQuickItem> popup_;
};

}  // namespace caldmere
