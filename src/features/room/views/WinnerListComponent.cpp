/*
 * Keeps the round's winners in a row model and reports them at two speeds: rows go in at once,
 * while the count's signal and the scroll wait for the next frame. Live bingos and the recorded
 * winners meet in append(), and onClear() empties the rows along with anything still waiting. The
 * expanded flag and the window's event filter change together in setExpanded(). WinnerIRComponent
 * derives a row's place and medal from its index.
 */
#include "features/room/views/WinnerListComponent.h"
#include "platform/NextFrame.h"

#include "core/events/AMQPEvent.h"
#include "core/records/BingoCalledDTO.h"
#include "core/records/JsonRead.h"
#include "core/util/PlayerName.h"
#include "platform/ErrorBarrier.h"

#include <QMouseEvent>
#include <QQuickWindow>

namespace caldmere {

void WinnerRows::append(std::vector<std::shared_ptr<UserDTO>> more) {
    if (more.empty()) return;
    const int first = int(winners_.size());
    // The last row is inclusive: with 3 rows and 2 more, the range is 3 to 4. An empty batch would
    // put the last below the first, hence the early return.
    beginInsertRows(QModelIndex(), first, first + int(more.size()) - 1);
    for (auto& winner : more) {
        // A winner's name comes from whoever published the bingo: kept no longer than a name may be.
        if (winner && winner->displayName.size() > PlayerName::MaxLength) {
            // The record may be shared with its sender, so a copy is shortened, not the original.
            winner = std::make_shared<UserDTO>(*winner);
            winner->displayName = PlayerName::held(winner->displayName);
        }
        winners_.push_back(std::move(winner));
    }
    endInsertRows();
}

void WinnerRows::clear() {
    if (winners_.empty()) return;
    beginResetModel();
    winners_.clear();
    endResetModel();
}

int WinnerRows::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is itself a row and has no children.
    return guard(QStringLiteral("rowCount"), 0, [&]() -> int { return parent.isValid() ? 0 : int(winners_.size()); });
}

QVariant WinnerRows::data(const QModelIndex& index, int role) const {
    return guard(QStringLiteral("data"), QVariant(), [&]() -> QVariant {
        if (role != WinnerRole || index.parent().isValid() || index.row() < 0 || index.row() >= int(winners_.size()))
            return {};
        const auto& winner = winners_[size_t(index.row())];
        return QVariantMap{{QStringLiteral("displayName"), winner->displayName},
                           {QStringLiteral("avatarUrl"), winner->avatarUrl}};
    });
}

QHash<int, QByteArray> WinnerRows::roleNames() const { return {{WinnerRole, QByteArrayLiteral("winner")}}; }

WinnerListComponent::WinnerListComponent(QQuickItem* parent)
    : AbstractSkinnableComponent(parent), rows_(new WinnerRows(this)) {
    setSkinName(QStringLiteral("WinnerListSkin"));
    hasPhoneSkin = true;
}

WinnerListComponent::~WinnerListComponent() {
    // watchedWindow_ is a QPointer, so it reads null when the window was destroyed first.
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
}

void WinnerListComponent::setCollaborators(std::shared_ptr<IGameRoomModel> gameRoomModel,
                                           std::shared_ptr<Clock> clock) {
    gameRoomModel_ = std::move(gameRoomModel);
    clock_ = std::move(clock);
}

void WinnerListComponent::onCallBingo(const EventPtr& event) {
    const auto message = std::dynamic_pointer_cast<AMQPEvent>(event);
    const auto bingo = message ? message->recordAs<BingoCalledDTO>() : nullptr;
    // A message that names nobody still takes its place, as an empty row.
    std::shared_ptr<UserDTO> winner = bingo ? bingo->userDTO : nullptr;
    // data() reads through the pointer, so a row must hold a record, even an empty one.
    append({winner ? winner : std::make_shared<UserDTO>()});
    scrollToEnd();
}

void WinnerListComponent::onWinnerModelUpdate() {
    if (!gameRoomModel_) return;
    const Json winners = gameRoomModel_->winners();
    std::vector<std::shared_ptr<UserDTO>> more;
    jsonread::forEachEntry(winners, [&more](const Json& entry) {
        // An entry that is not an object still yields a row, so the places of those after it hold.
        more.push_back(makeDTO<UserDTO>(entry.is_object() ? entry : Json::object()));
    });
    append(std::move(more));
}

void WinnerListComponent::onClear() {
    // Taken before the clear, so an already empty list sends no signal. A pending count change is
    // dropped because the signal goes out here at once, and the strip folds because expand()
    // allows it to be wide only with a winner in it.
    const bool had = !winners().empty();
    rows_->clear();
    scroll_.reset();
    pendingCount_.reset();
    if (had) Q_EMIT winnersChanged();
    setExpanded(false);
}

void WinnerListComponent::append(std::vector<std::shared_ptr<UserDTO>> more) {
    if (more.empty()) return;
    rows_->append(std::move(more));
    // The rows shown stay as they are; what follows the count (the panel's size, the strip) goes once
    // a frame, so a flood of bingos cannot hold the room.
    onceAtNextFrame(clock_, pendingCount_, [this] { Q_EMIT winnersChanged(); });
}

void WinnerListComponent::scrollToEnd() {
    if (!clock_) return;
    // One slot holds the wait, so several bingos before the next frame end in one scroll; the
    // listener resets the slot to run just once.
    scroll_ = clock_->onFrame([this](qint64) {
        scroll_.reset();
        if (QQuickItem* list = part(QStringLiteral("winnerList"))) QMetaObject::invokeMethod(list, "positionViewAtEnd");
    });
}

void WinnerListComponent::expand() {
    if (expanded_ || winners().empty()) return;
    setExpanded(true);
}

void WinnerListComponent::collapse() { setExpanded(false); }

void WinnerListComponent::setExpanded(bool on) {
    if (on == expanded_) return;
    expanded_ = on;
    // While wide, a press anywhere else on the window folds the strip again.
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
    watchedWindow_ = nullptr;
    if (on && window()) {
        watchedWindow_ = window();
        watchedWindow_->installEventFilter(this);
    }
    Q_EMIT expandedChanged();
}

bool WinnerListComponent::eventFilter(QObject* watched, QEvent* event) {
    return guard(QStringLiteral("eventFilter"), false, [&]() -> bool {
        if (watched == watchedWindow_ && event->type() == QEvent::MouseButtonPress && expanded_) {
            const auto* press = static_cast<QMouseEvent*>(event);
            // The strip is its panel, which is narrower than the part the strip may widen into.
            QQuickItem* area = part(QStringLiteral("background"));
            if (!area) area = skin() ? skin() : this;
            // The press arrives in scene coordinates, so it is mapped into the area's own before
            // the test. Folding does not consume the press; the base class's answer is returned
            // either way.
            if (!area->contains(area->mapFromScene(press->scenePosition()))) setExpanded(false);
        }
        return AbstractSkinnableComponent::eventFilter(watched, event);
    });
}

// Folding also takes the event filter off the window being left; setExpanded() uses the remembered
// window for that, not window().
void WinnerListComponent::removedFromStage() { setExpanded(false); }

WinnerIRComponent::WinnerIRComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("WinnerItemRendererSkin"));
    hasPhoneSkin = true;
}

void WinnerIRComponent::setData(const QVariant& data) {
    data_ = data;
    onDataChange();
}

// An index set before the data changes no shown field yet; setData() picks it up later.
void WinnerIRComponent::setItemIndex(int index) {
    if (index == itemIndex_) return;
    itemIndex_ = index;
    onDataChange();
}

QString WinnerIRComponent::medalFor(int rank) {
    return rank >= 1 && rank <= 3 ? QStringLiteral("BWinner") + QString::number(rank) : QStringLiteral("BWinnerlow");
}

void WinnerIRComponent::onDataChange() {
    // Null data leaves the old fields standing and sends no signal.
    if (!data_.isValid() || data_.isNull()) return;
    const QVariantMap record = data_.toMap();
    // The name as the server gives it, with no fallback to the login name.
    displayName_ = record.value(QStringLiteral("displayName")).toString();
    // Places count from 1: index 0 gives rank 1 and "BWinner1", index 3 gives rank 4 and
    // "BWinnerlow".
    rank_ = itemIndex_ + 1;
    medal_ = medalFor(rank_);
    avatarUrl_ = record.value(QStringLiteral("avatarUrl")).toString();
    Q_EMIT dataChanged();
}

}  // namespace caldmere
