/*
 * Switches the skin between lobby, bingo room and slot machine, and builds the two game views on
 * demand. The background takes two steps: changeBackground chooses a symbol name from the current
 * room, and applyBackground hands that name to whichever background part the skin has. The two are
 * separate because a name may be chosen before the part exists. The shown flags work in the same
 * way: they remember that a view is wanted, so skinAttached can build it if the skin had no area
 * for it earlier.
 */
#include "features/room/views/GameManagerComponent.h"

#include "core/contracts/IClassicSlotsHost.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IGameComponent.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/events/FacebookAppEvent.h"
#include "core/records/GameRoomVO.h"
#include "framework/Injector.h"

namespace caldmere {

namespace {
const QString ENTERED_A_CITY = QStringLiteral("Entered a City");
const QString ENTERED_THE_LOBBY = QStringLiteral("Entered the Lobby");
constexpr double PHONE_SCALE = 0.6857142857142858;
// 5:3, the widest screen the phone's design fills without stretching.
constexpr double PHONE_LOBBY_RATIO = 1.666666666666667;
constexpr double PHONE_ROOM_RATIO = 1.6666666;
}  // namespace

GameManagerComponent::GameManagerComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("GameManagerSkin"));
    hasPhoneSkin = true;
    setObjectName(OBJECT_NAME);
    // The skin shows its first state, the lobby, until a room state says otherwise.
    changeSkinState(LOBBY_STATE);
}

int GameManagerComponent::cardsPlaying() const {
    // The item is held as a QQuickItem, so the interface is reached by a dynamic cast. Before the
    // room view is made, or after it is destroyed, the pointer is null and the count is 0.
    const auto* view = dynamic_cast<const IGameComponent*>(gameComponent_.data());
    return view ? view->cardsPlaying() : 0;
}

void GameManagerComponent::setIsRaceGame(bool on) {
    if (on == isRaceGame_) return;
    isRaceGame_ = on;
    Q_EMIT isRaceGameChanged();
}

void GameManagerComponent::postConstructDispatch() {
    // Without an injector or a mapping the model stays null, which is why enterGameRoom and
    // exitGameRoom test it before use.
    if (Injector* injector = Injector::current(); injector && injector->hasMapping<IGameRoomModel>())
        gameRoomModel_ = injector->get<IGameRoomModel>();
    AbstractSkinnableComponent::postConstructDispatch();
}

void GameManagerComponent::skinAttached() {
    if (gameShown_) makeGameComponent();
    if (classicSlotsShown_) makeClassicSlotsHost();
}

QString GameManagerComponent::currentRoomName() const {
    const auto room = currentGameRoom();
    return room ? room->name : QString();
}

void GameManagerComponent::onLobbyChange() {
    // A lobby update counts only once the model is valid and a room is selected; until then the
    // chosen background stays as it is.
    if (lobbyModel() && lobbyModel()->isValid() && currentGameRoom()) changeBackground();
}

void GameManagerComponent::changeBackground() {
    const auto room = currentGameRoom();
    // These rooms have no city background. Emptying the name makes applyBackground do nothing, and
    // it also lets the next ordinary room pass the equality test below, even if it is the one
    // chosen before.
    if (!room || room->isComingSoon || room->isClassicSlot()) {
        // The viewer keeps the picture it has.
        cityAssetLinkage_.clear();
        return;
    }
    // During the tutorial the room's key is ignored and the name is BBackground_tutorial,
    // whichever room is current.
    const bool tutorial = configurationModel() && configurationModel()->tutorialEnabled();
    const QString name = BACKGROUND_PREFIX + (tutorial ? QStringLiteral("tutorial") : room->key);
    if (name == cityAssetLinkage_) return;
    cityAssetLinkage_ = name;
    applyBackground();
}

void GameManagerComponent::applyBackground() {
    if (cityAssetLinkage_.isEmpty()) return;
    // The GPU part takes precedence; the plain one is used only when the skin lacks it. With
    // neither, the name stays stored until partAdded applies it.
    QQuickItem* background = part(QStringLiteral("cityBackgroundGpu"));
    if (!background) background = part(QStringLiteral("cityBackground"));
    if (background) background->setProperty("linkageName", cityAssetLinkage_);
}

void GameManagerComponent::partAdded(const QString& name) {
    if (name != QLatin1String("cityBackgroundGpu") && name != QLatin1String("cityBackground")) return;
    changeBackground();
    // The backdrop is made while the area still shows the lobby, and the name the lobby chose may be
    // older than the backdrop: it takes it now, as entering the room would have given it.
    applyBackground();
}

void GameManagerComponent::makeGameComponent() {
    // Does nothing when the view already exists, so both entering a room and attaching a skin may
    // call it. With no maker or no gameArea it leaves the pointer null, and the next skinAttached
    // tries again.
    if (gameComponent_ || !IGameComponent::maker()) return;
    QQuickItem* area = part(QStringLiteral("gameArea"));
    if (!area) return;
    gameComponent_ = IGameComponent::maker()(area);
    if (gameComponent_) gameComponent_->setObjectName(QStringLiteral("gameComponent"));
}

void GameManagerComponent::makeClassicSlotsHost() {
    if (classicSlotsHost_ || !IClassicSlotsHost::maker()) return;
    QQuickItem* area = part(QStringLiteral("classicSlotsArea"));
    if (!area) return;
    classicSlotsHost_ = IClassicSlotsHost::maker()(area);
}

void GameManagerComponent::enterGameRoom() {
    // Still in the room, as when the player goes back to buying cards after the exit prompt.
    if (gameRoomModel_ && gameRoomModel_->inGameRoom()) return;
    log(QStringLiteral("Entering Game Room"));
    // The room may have been chosen while still in the lobby, so the stored name is applied again
    // before the state changes.
    applyBackground();
    if (!gameShown_) {
        gameShown_ = true;
        Q_EMIT gameShownChanged();
        makeGameComponent();
    }
    changeSkinState(GAME_ROOM_STATE);
    const QString city = currentRoomName();
    track(ENTERED_A_CITY, Json{{"city", city.toStdString()}});
    dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::ENTER_CITY, Json{{"city", city.toStdString()}}));
}

void GameManagerComponent::exitGameRoom() {
    log(QStringLiteral("Exiting Game Room to Lobby. Setting gameRoomModel.inGameRoom to false."));
    if (currentGameRoom()) track(ENTERED_THE_LOBBY, Json{{"city", currentRoomName().toStdString()}});
    if (gameRoomModel_) {
        // Cleared before the update goes out, so listeners read the new value. If it stayed set,
        // the next enterGameRoom would return at its first check and the room would not show.
        gameRoomModel_->setInGameRoom(false);
        gameRoomModel_->dispatchModelUpdated();
    }
    changeSkinState(LOBBY_STATE);
}

void GameManagerComponent::enterClassicSlotsRoom() {
    log(QStringLiteral("Entering Classic Slots Room..."));
    if (!classicSlotsShown_) {
        classicSlotsShown_ = true;
        Q_EMIT classicSlotsShownChanged();
    }
    // Called on each entry, outside the first-time check, so a host that could not be made before,
    // or has since been destroyed, gets another try.
    makeClassicSlotsHost();
    changeSkinState(CLASSIC_SLOTS_STATE);
}

// A stage ratio of 0 or less keeps the plain phone scale and avoids a division by zero. For a 4:3
// phone the stretch is 1.6667 / 1.3333 = 1.25, so the lobby gets about 0.857 both ways, while a
// room gets 0.686 across and 0.857 down.
QSizeF GameManagerComponent::backgroundScale(bool phone, bool lobby, double stageRatio) {
    if (!phone) return {1, 1};
    double across = PHONE_SCALE;
    double down = PHONE_SCALE;
    if (lobby && stageRatio > 0 && stageRatio < PHONE_LOBBY_RATIO) {
        across *= PHONE_LOBBY_RATIO / stageRatio;
        down *= PHONE_LOBBY_RATIO / stageRatio;
    } else if (!lobby && stageRatio > 0 && stageRatio < PHONE_ROOM_RATIO) {
        down *= PHONE_ROOM_RATIO / stageRatio;
    }
    return {across, down};
}

QRectF GameManagerComponent::backgroundMask(bool phone, double visibleWidth, double visibleHeight) {
    const double designWidth = phone ? 800 : 860;
    // Centres the visible width in the design width and adds one unit on each side. On a tablet
    // with 760 visible, x is (860 - 760) / 2 - 1 = 49 and the width 762, so the mask runs from 49
    // to 811 around the visible 50 to 810.
    return {(designWidth - visibleWidth) / 2 - 1, -1, visibleWidth + 2, visibleHeight + 2};
}

}  // namespace caldmere
