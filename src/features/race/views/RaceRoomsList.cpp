/*
 * Holds the room table's state and turns mouse input on its rows and headers into selection and
 * events. The list keeps the last reply's rooms apart from the sorted ones on display, and the
 * selected index counts in the displayed ones. Rows and headers find their list by climbing the
 * parent items, and a press writes their own index into it. The click or double click that follows
 * leaves as a view event, so the selection is already set when it is handled.
 */
#include "features/race/views/RaceRoomsList.h"

#include "core/events/RaceRoomsListEvent.h"
#include "platform/ErrorBarrier.h"

#include <QMouseEvent>

namespace caldmere {

namespace {
// The list a row or a header stands in.
RaceRoomsList* listAbove(QQuickItem* item) {
    // The search starts at the parent and ends with null when no list is found; a press then
    // selects nothing.
    for (QQuickItem* up = item ? item->parentItem() : nullptr; up; up = up->parentItem())
        if (auto* list = qobject_cast<RaceRoomsList*>(up)) return list;
    return nullptr;
}
}  // namespace

RaceRoomsList::RaceRoomsList(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("RaceRoomsListSkin"));
}

void RaceRoomsList::setIsLoading(bool loading) {
    if (isLoading_ == loading) return;
    isLoading_ = loading;
    Q_EMIT isLoadingChanged();
}

QVariantList RaceRoomsList::dataProviderList() const {
    QVariantList list;
    // Each variant holds the shared pointer itself, the same type that
    // RaceRoomListIR::setModelValue unwraps.
    for (const auto& room : dataProvider_) list << QVariant::fromValue(room);
    return list;
}

void RaceRoomsList::setData(RaceRooms rooms) {
    rooms_ = std::move(rooms);
    sortBy(RaceListColumns::DEFAULT);
}

// Sorting starts from the last reply's rooms, not from the order on display. The selection is a
// position and does not follow a room, so it returns to the top row, or to -1 for an empty table.
void RaceRoomsList::sortBy(const QString& field, bool fromLowerToUpper) {
    setDataProvider(sortRaceRooms(rooms_, field, fromLowerToUpper));
    setSelectedIndex(dataProvider_.empty() ? -1 : 0);
}

void RaceRoomsList::setDataProvider(RaceRooms rooms) {
    dataProvider_ = std::move(rooms);
    Q_EMIT dataProviderChanged();
}

// The table is emptied before the request goes out, so no old row can be joined while the reply is
// awaited. The last reply stays in rooms_ until setData replaces it.
void RaceRoomsList::refresh() {
    setDataProvider({});
    setSelectedIndex(-1);
    dispatchViewEvent(std::make_shared<RaceRoomsListEvent>(RaceRoomsListEvent::REFRESH));
}

void RaceRoomsList::createPrivateTableClickHandler() {
    dispatchViewEvent(std::make_shared<RaceRoomsListEvent>(RaceRoomsListEvent::CREATE_PRIVATE_TABLE));
}

void RaceRoomsList::joinTableClickHandler() {
    const std::shared_ptr<RaceRoomModel> room = selectedRoom();
    if (!room) return;
    // The chosen room is stored before the event goes out, so listeners to the join already find
    // it in the game room model.
    gameRoomModel->setRaceRoomModel(room);
    dispatch(std::make_shared<RaceRoomsListEvent>(
        RaceRoomsListEvent::JOIN_RACE_ROOM,
        Json{{"roomId", toStd(room->roomId())}, {"cityId", toStd(room->cityId())}}));
}

// The index is stored unchecked; selectedRoom tests the range. With three rooms, 0 to 2 give a
// room, while -1 and 3 give null.
void RaceRoomsList::setSelectedIndex(int index) {
    if (selectedIndex_ == index) return;
    selectedIndex_ = index;
    Q_EMIT selectedIndexChanged();
}

std::shared_ptr<RaceRoomModel> RaceRoomsList::selectedRoom() const {
    if (!part(QStringLiteral("roomsList"))) return nullptr;
    if (selectedIndex_ < 0 || selectedIndex_ >= int(dataProvider_.size())) return nullptr;
    return dataProvider_[size_t(selectedIndex_)];
}

void RaceRoomsList::setSelectedHeader(int index) {
    if (selectedHeader_ == index) return;
    selectedHeader_ = index;
    Q_EMIT selectedHeaderChanged();
}

void RaceRoomsList::clearHeaderSelection() {
    if (part(QStringLiteral("tabsList"))) setSelectedHeader(-1);
}

RaceRoomListIR::RaceRoomListIR(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("RaceRoomListIRSkin"));
    setImplicitHeight(ROW_HEIGHT);
    setHeight(ROW_HEIGHT);
    // A Qt Quick item gets no mouse events until it accepts a button.
    setAcceptedMouseButtons(Qt::LeftButton);
}

QVariant RaceRoomListIR::modelValue() const { return QVariant::fromValue(model_); }

void RaceRoomListIR::setModelValue(const QVariant& value) { setModel(value.value<std::shared_ptr<RaceRoomModel>>()); }

// The values are copied out of the model here, so they stay as they are until the next call. A
// null model gives a blank row with zero cost and players frame 1; a room with 4 users gets frame
// 5. The signal is sent even for the same model.
void RaceRoomListIR::setModel(std::shared_ptr<RaceRoomModel> model) {
    model_ = std::move(model);
    roomId_ = model_ ? model_->roomId() : QString();
    cityId_ = model_ ? model_->cityId() : QString();
    roomName_ = model_ ? model_->name() : QString();
    cost_ = model_ ? model_->costPerGame() : 0;
    cardsAmount_ = model_ ? model_->cardsAmount() : 0;
    // The city's picture: its name without blanks after the prefix.
    QString city = model_ ? model_->cityName() : QString();
    // For example, "New York" gives "BRaceLocationIconNewYork".
    city.remove(QLatin1Char(' '));
    roomIconLinkage_ = model_ ? ICON_PREFIX + city : QString();
    // Frame 1 shows no players.
    playersFrame_ = model_ ? model_->usersNumber() + 1 : 1;
    Q_EMIT modelChanged();
}

void RaceRoomListIR::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    Q_EMIT selectedChanged();
}

void RaceRoomListIR::setItemIndex(int index) {
    if (itemIndex_ == index) return;
    itemIndex_ = index;
    Q_EMIT itemIndexChanged();
}

void RaceRoomListIR::mousePressEvent(QMouseEvent* event) {
    guard(QStringLiteral("mousePressEvent"), [&] {
        if (RaceRoomsList* list = listAbove(this)) list->setSelectedIndex(itemIndex_);
        // Accepting the press makes this item the one that receives the release.
        event->accept();
    });
}

void RaceRoomListIR::mouseReleaseEvent(QMouseEvent* event) {
    guard(QStringLiteral("mouseReleaseEvent"), [&] { event->accept(); });
}

void RaceRoomListIR::mouseDoubleClickEvent(QMouseEvent* event) {
    guard(QStringLiteral("mouseDoubleClickEvent"), [&] {
        event->accept();
        dispatchViewEvent(std::make_shared<AbstractEvent>(DOUBLE_CLICK));
    });
}

RaceListHeaderIR::RaceListHeaderIR(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("RaceListHeaderIRSkin"));
    setAcceptedMouseButtons(Qt::LeftButton);
    setOpacity(0.9);
}

// Expects a map with "width", "label" and "value". Without a "value" the column key is the default
// order, and a width that is missing or not a number reads as 0, which leaves the implicit width
// alone.
void RaceListHeaderIR::setHeaderData(const QVariant& data) {
    headerData_ = data;
    const QVariantMap item = data.toMap();
    headerWidth_ = item.value(QStringLiteral("width")).toDouble();
    label_ = item.value(QStringLiteral("label")).toString();
    columnKey_ = item.value(QStringLiteral("value"), DEFAULT).toString();
    if (headerWidth_ > 0) setImplicitWidth(headerWidth_);
    Q_EMIT headerDataChanged();
}

void RaceListHeaderIR::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    if (selected) {
        setOpacity(1);
        arrowOpacity_ = 1;
        // The arrow's opacity is announced by directionChanged too, so the signal is needed
        // although the direction stays the same.
        Q_EMIT directionChanged();
    } else {
        setOpacity(0.9);
        arrowOpacity_ = 0.8;
        // Forgetting the direction makes the column begin with its own first order when it is
        // selected again.
        direction_ = -1;
        Q_EMIT directionChanged();
    }
    Q_EMIT selectedChanged();
}

void RaceListHeaderIR::setItemIndex(int index) {
    if (itemIndex_ == index) return;
    itemIndex_ = index;
    Q_EMIT itemIndexChanged();
}

// Successive clicks on a selected name header go from -1 to 1, 0, 1; on any other column from -1
// to 0, 1, 0. An unselected header stays at -1, which fromLowerToUpper reports as ascending.
void RaceListHeaderIR::toggleDirection() {
    if (!selected_) {
        setDirection(-1);
        return;
    }
    // The names start from A, every other column from its highest.
    if (direction_ == -1)
        setDirection(columnKey_ == NAME_COLUMN ? 1 : 0);
    else
        setDirection(direction_ == 0 ? 1 : 0);
}

void RaceListHeaderIR::setDirection(int direction) {
    if (direction_ == direction) return;
    direction_ = direction;
    Q_EMIT directionChanged();
}

void RaceListHeaderIR::mousePressEvent(QMouseEvent* event) {
    guard(QStringLiteral("mousePressEvent"), [&] {
        // This changes the list's index only. The header's own flag changes through setSelected,
        // which must run before the click is handled, or toggleDirection stays at -1.
        if (RaceRoomsList* list = listAbove(this)) list->setSelectedHeader(itemIndex_);
        event->accept();
    });
}

void RaceListHeaderIR::mouseReleaseEvent(QMouseEvent* event) {
    guard(QStringLiteral("mouseReleaseEvent"), [&] {
        event->accept();
        // A release outside the header cancels the click, but the selection made by the press
        // remains.
        if (contains(event->position())) dispatchViewEvent(std::make_shared<AbstractEvent>(CLICK));
    });
}

}  // namespace caldmere
