/*
 * Turns the lobby model's current room into display values and the player's clicks into events.
 * City and lobby changes, language changes and resets lead to setCityValues and setCostPerCard,
 * which read the room anew and signal only real differences. The skin may come later than the
 * values, so parts are tested before use and the tutorial flag is applied again when the skin
 * attaches. Loading the lobbies, changing the city and entering a room are asked for by dispatched
 * events; replies to the lobby request come back through onListRoomResult or onListRoomFault.
 */
#include "features/lobby/views/LobbyComponent.h"

#include "assets/ResourceManager.h"
#include "core/config/BuildConstants.h"
#include "core/config/Constants.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IConnectivityModel.h"
#include "core/contracts/IFacebookService.h"
#include "core/contracts/IFriendsModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IInterstitialMediation.h"
#include "core/contracts/ILevelModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/CityEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/TutorialEvent.h"
#include "core/events/TutorialStateEvent.h"
#include "features/lobby/views/CitySelectorComponent.h"
#include "features/lobby/views/SlotsGameListComponent.h"
#include "platform/ErrorBarrier.h"
#include "ui/Clip.h"
#include "ui/buttons/UIButton.h"

namespace caldmere {

namespace {
// A QPointer turns null by itself when the screen is destroyed, so the destructor need not clear
// it.
QPointer<LobbyComponent> current;
const QString LOBBY_BUNDLE = QStringLiteral("lobby");

// A key without a text gives an empty string, so a room without a rules line shows none.
QString lobbyText(const QString& key) {
    const ResourceManager& texts = ResourceManager::getInstance();
    return texts.hasString(LOBBY_BUNDLE, key) ? texts.getString(LOBBY_BUNDLE, key) : QString();
}
}  // namespace

LobbyComponent::LobbyComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("LobbySkin"));
    // The parts and their listeners stay while the player is in a room.
    setAutoDetachSkin(false);
    current = this;
    ILobbyScreen::instance() = this;
}

LobbyComponent::~LobbyComponent() {
    // Cleared only while it still points here: a screen made later has put itself in this place
    // and must keep it.
    if (ILobbyScreen::instance() == this) ILobbyScreen::instance() = nullptr;
}

LobbyComponent* LobbyComponent::instance() { return current.data(); }

void LobbyComponent::postConstructDispatch() {
    Injector* injector = Injector::current();
    gameRoomModel_ = findMapped<IGameRoomModel>(injector);
    levelModel_ = findMapped<ILevelModel>(injector);
    friendsModel_ = findMapped<IFriendsModel>(injector);
    connectivityModel_ = findMapped<IConnectivityModel>(injector);
    facebookService_ = findMapped<IFacebookService>(injector);
    clock_ = findMapped<Clock>(injector);
    AbstractSkinnableComponent::postConstructDispatch();
}

// With both slot kinds built in the shift is 0, with one 39, with none 78. The count is cast first
// to keep the subtraction signed.
int LobbyComponent::tabsXOffset() { return (2 - int(BuildConstants::current().slotsEnabledCount())) * 39; }

void LobbyComponent::skinAttached() {
    log(QStringLiteral("LobbySkin::init()"));
    selector_ = part<CitySelectorComponent>(QStringLiteral("selector"));
    casinoGameSelector_ = part<SlotsGameListComponent>(QStringLiteral("casinoGameSelector"));
    playButton_ = part<UIButton>(QStringLiteral("playButton"));
    selectArrowLeft_ = part<UIButton>(QStringLiteral("selectArrowLeft"));
    selectArrowRight_ = part<UIButton>(QStringLiteral("selectArrowRight"));
    lobbyTutorialElement_ = part<Clip>(QStringLiteral("lobbyTutorialElement"));
    friendsDockComponent_ = part(QStringLiteral("friendsDockComponent"));

    if (playButton_) connectGuarded(playButton_, &UIButton::uiClick, this, [this] { playClick(); });
    if (selectArrowLeft_)
        connectGuarded(selectArrowLeft_, &UIButton::uiClick, this, [this] { onArrow(CityEvent::CHANGE_PREV); });
    if (selectArrowRight_)
        connectGuarded(selectArrowRight_, &UIButton::uiClick, this, [this] { onArrow(CityEvent::CHANGE_NEXT); });
    // Before the rooms have arrived there is no price to show; refreshDisplay sets it later.
    if (selector_ && lobbyModel() && lobbyModel()->totalCities() > 0) setCostPerCard();
    // The pointer may have been switched on before the clip existed, so the stored flag is applied
    // to it now.
    showTutorialClip();
}

void LobbyComponent::setTutorialVisible(bool visible) {
    // The flag is kept even without a skin. Equal values stop here, so a playing clip is not
    // started again by each refresh.
    if (tutorialVisible_ == visible) return;
    tutorialVisible_ = visible;
    showTutorialClip();
    Q_EMIT tutorialVisibleChanged();
}

// A hidden pointer rests on its first frame; a shown one plays.
void LobbyComponent::showTutorialClip() {
    if (!lobbyTutorialElement_) return;
    lobbyTutorialElement_->setVisible(tutorialVisible_);
    if (tutorialVisible_)
        lobbyTutorialElement_->play();
    else
        lobbyTutorialElement_->gotoAndStop(1);
}

void LobbyComponent::loadLobbies() {
    // The reply or the connection may come after the screen is gone. The callbacks hold this
    // guarded pointer instead of this and do nothing once it is null, except that a fault still
    // returns its text.
    QPointer<LobbyComponent> self(this);
    auto event = std::make_shared<ServiceEvent>(
        ServiceEvent::GET_LOBBIES, std::any(),
        [self](const Json& rooms) {
            if (self) self->onListRoomResult(rooms);
        },
        [self](const ServiceFault& fault) { return self ? self->onListRoomFault(fault) : ROOM_LIST_FAULT; });
    // Without a connectivity model the request is sent at once, as if connected.
    if (!connectivityModel_ || connectivityModel_->isConnected()) {
        dispatch(event);
        return;
    }
    connectivityModel_->addOnConnectCallback(
        {QStringLiteral("LobbyComponent::loadLobbies"), [self, event](const IConnectivityModel::ConnectArguments&) {
             if (self) self->dispatch(event);
         }});
}

// The rooms in the reply are not read here. The machine list opens its first page, and the choice
// of city is left to whoever handles CHANGE_HIGHEST.
void LobbyComponent::onListRoomResult(const Json&) {
    if (casinoGameSelector_) casinoGameSelector_->openPage(1);
    dispatch(std::make_shared<CityEvent>(CityEvent::CHANGE_HIGHEST));
}

QString LobbyComponent::onListRoomFault(const ServiceFault&) {
    // Without the lobby list the game cannot go on: back to a login screen that works.
    if (onLobbiesFailed) onLobbiesFailed();
    return ROOM_LIST_FAULT;
}

// Writes one text and emits the signal passed as a member pointer, but only on a difference, so
// bindings are not run again for nothing.
void LobbyComponent::setText(QString& field, const QString& value, void (LobbyComponent::*changed)()) {
    if (field == value) return;
    field = value;
    Q_EMIT(this->*changed)();
}

void LobbyComponent::setCityValues() {
    if (!lobbyModel()) return;
    const GameRoomPtr room = lobbyModel()->currentGameRoom();
    // With no current room the last city's values stay on display.
    if (!room) return;
    const bool locked = lobbyModel()->isCurrentRoomLocked();
    if (locked != isLocked_) {
        isLocked_ = locked;
        Q_EMIT isLockedChanged();
    }
    applyTutorialRule();
    setText(cityName_, room->displayName, &LobbyComponent::cityNameChanged);
    setText(specialRulesText_, lobbyText(QStringLiteral("lobby_skin_rule_") + room->key),
            &LobbyComponent::specialRulesTextChanged);
    // Must come before the locked text, which appends this field: for level 12 that text ends in a
    // blank and 12. In the other order it would carry the previous city's level.
    setText(unlocksAtLevel_, QString::number(room->level), &LobbyComponent::unlocksAtLevelChanged);
    // Written for open rooms as well; isLocked_ tells the skin whether the room is locked.
    const QString locked_text = room->isComingSoon ? lobbyText(QStringLiteral("lobby_skin_coming_soon"))
                                                   : lobbyText(QStringLiteral("lobby_skin_unlocks_at_level")) +
                                                         QLatin1Char(' ') + unlocksAtLevel_;
    setText(lockedText_, locked_text, &LobbyComponent::lockedTextChanged);
}

void LobbyComponent::setCostPerCard() {
    const GameRoomPtr room = lobbyModel() ? lobbyModel()->currentGameRoom() : nullptr;
    if (!room || room->costPerCard == costPerCard_) return;
    costPerCard_ = room->costPerCard;
    Q_EMIT costPerCardChanged();
}

void LobbyComponent::refreshDisplay() {
    setCostPerCard();
    setCityValues();
}

// The pointer shows only for an unlocked city of the normal lobby while the tutorial is in its
// play state. If either model is missing it is hidden.
void LobbyComponent::applyTutorialRule() {
    const bool show = lobbyModel() && configurationModel() && !lobbyModel()->isCurrentRoomLocked() &&
                      lobbyModel()->inNormalLobby() &&
                      configurationModel()->tutorialCompletionState() == TutorialEvent::PLAY_STATE;
    setTutorialVisible(show);
}

void LobbyComponent::playClick(bool skipAd) {
    // The lock is asked of the model, not of isLocked_, which may lag behind until the next
    // refresh.
    if (!lobbyModel() || lobbyModel()->isCurrentRoomLocked()) return;
    IConfigurationModel* config = configurationModel().get();
    if (config &&
        (config->tutorialEnabled() || (config->slotsTutorialEnabled() && lobbyModel()->inClassicSlotsLobby()))) {
        dispatch(std::make_shared<TutorialStateEvent>(TutorialStateEvent::STEP_COMPLETED));
        // Read after the dispatch, so a step moved on by its handlers already counts. Step 10 goes
        // on, step 11 ends the tutorial, which is switched off before FINISH is announced.
        if (config->tutorialStep() > 10) {
            config->setTutorialEnabled(false);
            dispatch(std::make_shared<TutorialStateEvent>(TutorialStateEvent::FINISH));
        }
    }
    // Uses the completion state, not the enabled flags above, so one click can report a completed
    // step to both kinds of tutorial event.
    if (config && config->tutorialCompletionState() == TutorialEvent::PLAY_STATE)
        dispatch(std::make_shared<TutorialEvent>(TutorialEvent::STEP_COMPLETED));
    setTutorialVisible(false);
    dispatch(std::make_shared<BGameEvent>(BGameEvent::CONNECT_TO_ROOM));
    const bool newUser = config && config->isNewUser();
    const bool premium = profileModel() && profileModel()->premium();
    // The advert comes after the request to connect, never before it. New users, premium players
    // and callers that pass skipAd get none; a missing configuration or profile does not hold it
    // back.
    if (!skipAd && !newUser && !premium)
        if (IInterstitialMediation* adverts = IInterstitialMediation::installed())
            adverts->showInterstitial(IInterstitialMediation::MODE_PRIORITY, InterstitialLocationConstants::PLAY_CLICK);
    const GameRoomPtr room = lobbyModel()->currentGameRoom();
    if (profileModel() && profileModel()->isFacebookUser() && facebookService_ && room)
        facebookService_->visitUnlockCityOG(room->realId);
}

void LobbyComponent::setCurrentRoomAndPlayManually() {
    // The values are brought up to date first, because the city may have been set without a change
    // event reaching this screen.
    setCityValues();
    playClick(false);
}

void LobbyComponent::onCityChangeComplete() { refreshDisplay(); }

void LobbyComponent::onLobbyChange() {
    const bool slots = lobbyModel() && lobbyModel()->inClassicSlotsLobby();
    // Settled before the room check, so the skin can switch between city and machine list even
    // when the new lobby has no current room.
    if (slots != showsSlots_) {
        showsSlots_ = slots;
        Q_EMIT showsSlotsChanged();
    }
    if (lobbyModel() && lobbyModel()->currentGameRoom()) {
        refreshDisplay();
        if (selector_) selector_->onLobbyChangeEvent();
        // Sent after the refresh, so listeners that read this screen find the new city's values.
        dispatch(std::make_shared<CityEvent>(CityEvent::CHANGE_COMPLETE));
    }
    // Only on a phone with friends enabled; elsewhere the dock stays as enabledFriendsFunction
    // left it.
    if (phoneDockFollowsLobby_ && friendsDockComponent_ && lobbyModel())
        friendsDockComponent_->setVisible(!lobbyModel()->inClassicSlotsLobby());
}

void LobbyComponent::enabledFriendsFunction(bool enabled) {
    // Without a dock the call has no effect and is not remembered, so it must come after the skin
    // is attached.
    if (!friendsDockComponent_) return;
    friendsDockComponent_->setVisible(enabled);
    phoneDockFollowsLobby_ = enabled && isPhone();
}

void LobbyComponent::reset(bool forLevel) {
    if (lobbyModel()) {
        const bool show = forLevel
                              ? lobbyModel()->getRoomForLevel(profileModel() ? profileModel()->level() : 0) != nullptr
                              : lobbyModel()->currentGameRoom() != nullptr;
        if (show) {
            setCityValues();
            if (selector_) setCostPerCard();
        }
    }
    // Needed on its own because setCityValues applies the rule only when there is a room;
    // otherwise a pointer shown earlier could stay.
    applyTutorialRule();
}

void LobbyComponent::setCityForCurrentLevel() {
    // A direct call may arrive while a retry is waiting; cancelling first keeps at most one
    // pending.
    cityForLevelRetry_.cancel();
    // The rooms and the level may come after the screen: try again until both are there.
    if (gameRoomModel_ && levelModel_ && lobbyModel() && lobbyModel()->totalCities() > 0) {
        refreshDisplay();
        return;
    }
    // Each try sets up the next, every 2 seconds, until the data is there. Without a clock there
    // is no second try.
    if (clock_) cityForLevelRetry_ = clock_->after(CITY_FOR_LEVEL_RETRY_MS, [this] { setCityForCurrentLevel(); });
}

void LobbyComponent::onArrow(const QString& type) {
    dispatch(std::make_shared<CityEvent>(type));
    // The city change and its announcement ran within the dispatch: the name is the new city's.
    track(QStringLiteral("Scrolled through the City Selector"), Json{{"city", cityName_.toStdString()}});
}

}  // namespace caldmere
