#include "features/lobby/views/CitySelectorComponent.h"

#include "core/contracts/ILobbyModel.h"
#include "core/util/Model.h"
#include "ui/Clip.h"

namespace caldmere {

CitySelectorComponent::CitySelectorComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("CitySelectorSkin"));
    setAutoDetachSkin(false);
    // A lobby change can come while a room or the slots lobby hides the pictures: taken then,
    // the specialty look would keep the normal cities hidden for good once it is left.
    setSkinStateWaitsForScreen(true);
}

void CitySelectorComponent::skinAttached() {
    citySelector_ = part<Clip>(QStringLiteral("citySelector"));
    specialtyCitySelector_ = part<Clip>(QStringLiteral("specialtyCitySelector"));
    chooseSelector();
    // The state follows the lobby; frames go to the normal clip until the first switch.
    currentSelector_ = citySelector_;
    setCityIndex(1);
}

void CitySelectorComponent::chooseSelector() {
    const bool special = lobbyModel() && lobbyModel()->inSpecialtyLobby();
    currentSelector_ = special ? specialtyCitySelector_ : citySelector_;
    changeSkinState(special ? STATE_SPECIALITY : STATE_NORMAL);
}

void CitySelectorComponent::onExitRoom() { chooseSelector(); }

void CitySelectorComponent::setCityIndex(int index) {
    // Nothing before the view has its models.
    if (!lobbyModel()) return;
    const std::vector<GameRoomPtr> rooms = lobbyModel()->gameRooms();
    const int count = int(rooms.size());
    if (count == 0) return;
    while (index < 1) index += count;
    while (index > count) index -= count;
    if (currentSelector_) currentSelector_->gotoAndStop(FRAME_PREFIX + rooms[index - 1]->key);
    if (index == currentCityIndex_) return;
    currentCityIndex_ = index;
    Model::setLobbyCityIndex(index);
    Q_EMIT currentCityIndexChanged();
}

void CitySelectorComponent::onLobbyChangeEvent() {
    chooseSelector();
    currentCityIndex_ = -99;
    setCityIndex(lobbyModel() ? lobbyModel()->currentCityIndex() + 1 : 1);
}

void CitySelectorComponent::onCityChangeComplete() {
    if (!lobbyModel()) return;
    setCityIndex(lobbyModel()->currentCityIndex() + 1);
    const bool locked = lobbyModel()->isCurrentRoomLocked();
    if (locked == locked_) return;
    locked_ = locked;
    Q_EMIT lockedChanged();
}

}  // namespace caldmere
