#include "features/room/views/WinnerListComponent.h"

#include "core/events/AMQPEvent.h"
#include "core/records/BingoCalledDTO.h"
#include "core/records/JsonRead.h"
#include "features/room/views/ChatComponent.h"

#include <QMouseEvent>
#include <QQuickWindow>

namespace caldmere {

WinnerListComponent::WinnerListComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("WinnerListSkin"));
    hasPhoneSkin = true;
}

WinnerListComponent::~WinnerListComponent() {
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
}

void WinnerListComponent::setCollaborators(std::shared_ptr<IGameRoomModel> gameRoomModel,
                                           std::shared_ptr<Clock> clock) {
    gameRoomModel_ = std::move(gameRoomModel);
    clock_ = std::move(clock);
}

QVariantList WinnerListComponent::winnerArray() const {
    QVariantList rows;
    // A winner's name comes from whoever published the bingo: cut as a chat line's is.
    for (const auto& winner : winners_)
        rows.push_back(QVariantMap{{QStringLiteral("displayName"), ChatComponent::cut(winner->displayName)},
                                   {QStringLiteral("avatarUrl"), winner->avatarUrl}});
    return rows;
}

void WinnerListComponent::onCallBingo(const EventPtr& event) {
    const auto message = std::dynamic_pointer_cast<AMQPEvent>(event);
    const auto bingo = message ? message->recordAs<BingoCalledDTO>() : nullptr;
    // A message that names nobody still takes its place, as an empty row.
    std::shared_ptr<UserDTO> winner = bingo ? bingo->userDTO : nullptr;
    append(winner ? winner : std::make_shared<UserDTO>());
    scrollToEnd();
}

void WinnerListComponent::onWinnerModelUpdate() {
    if (!gameRoomModel_) return;
    const Json winners = gameRoomModel_->winners();
    bool added = false;
    jsonread::forEachEntry(winners, [this, &added](const Json& entry) {
        winners_.push_back(makeDTO<UserDTO>(entry.is_object() ? entry : Json::object()));
        added = true;
    });
    if (added) Q_EMIT winnerArrayChanged();
}

void WinnerListComponent::onClear() {
    winners_.clear();
    scroll_.reset();
    pendingRows_.reset();
    Q_EMIT winnerArrayChanged();
    setExpanded(false);
}

void WinnerListComponent::append(std::shared_ptr<UserDTO> winner) {
    winners_.push_back(std::move(winner));
    // The list lays its rows out again at each change: the rows of a frame's bingos go out together
    // at the next frame, so a flood of bingos cannot hold the room.
    if (!clock_) {
        Q_EMIT winnerArrayChanged();
    } else if (!pendingRows_) {
        pendingRows_ = clock_->onFrame([this](qint64) {
            pendingRows_.reset();
            Q_EMIT winnerArrayChanged();
        });
    }
}

void WinnerListComponent::scrollToEnd() {
    if (!clock_) return;
    scroll_ = clock_->onFrame([this](qint64) {
        scroll_.reset();
        if (QQuickItem* list = part(QStringLiteral("winnerList"))) QMetaObject::invokeMethod(list, "positionViewAtEnd");
    });
}

void WinnerListComponent::expand() {
    if (expanded_ || winners_.empty()) return;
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
    if (watched == watchedWindow_ && event->type() == QEvent::MouseButtonPress && expanded_) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // The strip is its panel, which is narrower than the part the strip may widen into.
        QQuickItem* area = part(QStringLiteral("background"));
        if (!area) area = skin() ? skin() : this;
        if (!area->contains(area->mapFromScene(press->scenePosition()))) setExpanded(false);
    }
    return AbstractSkinnableComponent::eventFilter(watched, event);
}

void WinnerListComponent::removedFromStage() { setExpanded(false); }

WinnerIRComponent::WinnerIRComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("WinnerItemRendererSkin"));
    hasPhoneSkin = true;
}

void WinnerIRComponent::setData(const QVariant& data) {
    data_ = data;
    onDataChange();
}

void WinnerIRComponent::setItemIndex(int index) {
    if (index == itemIndex_) return;
    itemIndex_ = index;
    onDataChange();
}

QString WinnerIRComponent::medalFor(int rank) {
    return rank >= 1 && rank <= 3 ? QStringLiteral("BWinner") + QString::number(rank) : QStringLiteral("BWinnerlow");
}

void WinnerIRComponent::onDataChange() {
    if (!data_.isValid() || data_.isNull()) return;
    const QVariantMap record = data_.toMap();
    // The name as the server gives it, with no fallback to the login name.
    displayName_ = record.value(QStringLiteral("displayName")).toString();
    rank_ = itemIndex_ + 1;
    medal_ = medalFor(rank_);
    avatarUrl_ = record.value(QStringLiteral("avatarUrl")).toString();
    Q_EMIT dataChanged();
}

}  // namespace caldmere
