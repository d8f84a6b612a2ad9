/*
 * Runs the navigation bar: presses go out as events or store calls, and model values and the
 * room's state come back into skin parts and notifying properties. postConstructDispatch() looks
 * up the models and registers the listeners; updates then arrive from the bus and work the state
 * out afresh, so the handlers can run repeatedly. Parts are looked up by name at each use and
 * skipped when the skin lacks them, which lets the same code serve the desktop and phone skins.
 * The timer's return to the lobby, the collection count and the touch fix depend on the clock.
 */
#include "features/lobby/views/NavigationComponent.h"

#include "core/config/BuildConstants.h"
#include "core/contracts/IAchievementModel.h"
#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/ICalledNumbersModel.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IFriendsModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/ILevelModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/IRewardedActivityModel.h"
#include "core/contracts/ISessionModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/DPGEvent.h"
#include "core/events/FriendsEvent.h"
#include "core/events/LobbyEvent.h"
#include "core/events/RewardedActivityEvent.h"
#include "core/events/SettingsEvent.h"
#include "core/events/StartupEvent.h"
#include "core/events/StoreEvent.h"
#include "core/records/CollectionItemDTO.h"
#include "core/records/SessionDTO.h"
#include "core/records/UserVO.h"
#include "core/util/Model.h"
#include "features/lobby/views/CurrencyButton.h"
#include "platform/ErrorBarrier.h"
#include "ui/BitmapLoaderVisualElement.h"
#include "ui/MainViewManager.h"

#include <QCoreApplication>
#include <QHoverEvent>
#include <QUrlQuery>

namespace caldmere {

namespace {

// Recognises a picture address of Facebook's Graph API, to which fillAvatar() can add the wanted
// size.
bool isGraphPicture(const QUrl& url) {
    return url.host().endsWith(QStringLiteral("graph.facebook.com")) && url.path().endsWith(QStringLiteral("/picture"));
}
}  // namespace

NavigationComponent::NavigationComponent(QQuickItem* parent) : Component(parent) {
    setSkinName(QStringLiteral("NavigationSkin"));
    changeSkinState(isPhone() ? PHONE_STATE : NORMAL_STATE);
    // Connected after the first state is chosen, so that choice does not reach applyPhoneStyle()
    // through the signal; skinAttached() applies the style for it.
    connectGuarded(this, &AbstractSkinnableComponent::skinStateChanged, this, &NavigationComponent::applyPhoneStyle);
    INavigationBar::setInstance(this);
}

NavigationComponent::~NavigationComponent() = default;

// Null when no bar is registered, and also when the registered bar is of another class.
NavigationComponent* NavigationComponent::instance() {
    INavigationBar* bar = INavigationBar::instance();
    return bar ? dynamic_cast<NavigationComponent*>(bar) : nullptr;
}

void NavigationComponent::postConstructDispatch() {
    // Without a current injector these members stay null, and a single model may be missing too,
    // so the code below tests each one before using it.
    if (Injector* injector = Injector::current()) {
        rewardActivityModel_ = injector->find<IRewardedActivityModel>();
        sessionModel_ = injector->find<ISessionModel>();
        friendsModel_ = injector->find<IFriendsModel>();
        powerupModel_ = injector->find<IPowerupModel>();
        gameRoomModel_ = injector->find<IGameRoomModel>();
        calledNumbersModel_ = injector->find<ICalledNumbersModel>();
        levelModel_ = injector->find<ILevelModel>();
        achievementModel_ = injector->find<IAchievementModel>();
        clock_ = injector->find<Clock>();
    }
    Component::postConstructDispatch();
    // The video button follows a property change of the model itself, not a bus event, so the
    // subscription is kept in a member of its own. Other properties of that model are ignored
    // here.
    if (auto model = std::dynamic_pointer_cast<AbstractModel>(rewardActivityModel_))
        videoButtonNotice_ = model->bindings().on(PropertyChangeEvent::PROPERTY_CHANGE, [this](const EventPtr& event) {
            const auto& notice = static_cast<const PropertyChangeEvent&>(*event);
            if (notice.property == IRewardedActivityModel::VIDEO_LAUNCH_BUTTON_AVAILABLE_CHANGED) refreshVideoButton();
        });
    if (isPhone()) changeSkinState(PHONE_STATE);
    addFrameworkListener(ModelUpdateEvent::PROFILE_MODEL, [this](const EventPtr&) {
        onProfileModelChange();
        // A new login brings a new player: the partner and invite controls follow it.
        onBingoStateChange();
    });
    addFrameworkListener(ModelUpdateEvent::POWERUP_MODEL, [this](const EventPtr&) { onPowerupModelChange(); });
    addFrameworkListener(ModelUpdateEvent::CALLED_NUMBERS_MODEL, [this](const EventPtr&) {
        if (!calledNumbersModel_) return;
        // The daily timer gives way to the called numbers: with none called it may show, from the
        // first one on it is hidden. On a phone whose cards are in play it stays hidden at zero
        // numbers too.
        const bool shown = calledNumbersModel_->length() == 0 && !phoneCardsInPlay();
        // The numbers are cleared on the way into the lobby too, while the room is still shown.
        const auto& states = bingoStateModel();
        if (shown && states && states->currentState() == BingoStateEvent::ENTERED_LOBBY)
            bringTimerBackToTheLobby();
        else
            setDailyTokensVisible(shown);
    });
    addFrameworkListener(ModelUpdateEvent::BINGO_STATE_MODEL, [this](const EventPtr&) { onBingoStateChange(); });
    // Moving between the bingo lobbies and the slot machines' changes no room state.
    addFrameworkListener(LobbyEvent::LOBBY_CHANGE, [this](const EventPtr&) { onBingoStateChange(); });
    addFrameworkListener(BGameEvent::ACTIVATE_FRIENDS_FUNCTIONALITY, [this](const EventPtr&) { onBingoStateChange(); });
    addFrameworkListener(StartupEvent::STARTUP_MANAGER_FINISHED, [this](const EventPtr&) { chooseId(); });
    addFrameworkListener(ModelUpdateEvent::REWARDED_ACTIVITY_MODEL, [this](const EventPtr&) { refreshVideoButton(); });
    // Comes after the clock lookup above, because the count cannot start without the clock.
    startCollectionCount();
}

void NavigationComponent::skinAttached() {
    Component::skinAttached();
    installTouchFix(QStringLiteral("profileButton"));
    installTouchFix(QStringLiteral("settingButton"));
    applyPhoneStyle();
}

void NavigationComponent::applyPhoneStyle() {
    // The phone look enlarges the shared currency style, everywhere it is used; any other layout
    // keeps the standard size, whatever a bar of an earlier run chose.
    const bool phone = currentSkinState() == PHONE_STATE || currentSkinState() == RACE_PHONE_STATE;
    CurrencyButton::setCurrencyFontSize(phone ? PHONE_CURRENCY_FONT_SIZE : CurrencyButton::DEFAULT_CURRENCY_FONT_SIZE);
}

bool NavigationComponent::phoneCardsInPlay() const {
    const auto& states = bingoStateModel();
    return isPhone() && states && states->currentState() == BingoStateEvent::ROUND_RUNNING_WITH_CARDS;
}

void NavigationComponent::setDailyTokensVisible(bool visible) {
    // Repeated calls with the same value send no notice, which lets several handlers set this
    // without checking first.
    if (visible == dailyTokensVisible_) return;
    dailyTokensVisible_ = visible;
    Q_EMIT dailyTokensVisibleChanged();
}

// Each write starts a count of its own. The count takes the city from Model::lobbyCityIndex() when
// its timer fires, not from the index stored here.
void NavigationComponent::setCurrentCityIndex(int index) {
    lastCityIndex_ = index;
    startCollectionCount();
}

int NavigationComponent::levelNumber() const { return levelModel_ ? levelModel_->currentLevel() : 0; }

// Presses -----------------------------------------------------------------------------------

void NavigationComponent::lobbyButtonClickHandler() {
    dispatch(std::make_shared<BGameEvent>(BGameEvent::NAVIGATION_BACK));
}

void NavigationComponent::openProfile() { dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_PROFILE_POPUP)); }

void NavigationComponent::coinsButtonClickHandler() {
    log(QStringLiteral("NavigationComponent::coinsButtonClickHandler()"));
    // A store with fixed packages opens its popup and the press ends there. Otherwise the press
    // itself asks for a purchase, and the request's callbacks do nothing with the outcome.
    if (AppStore::current().hasFixedPackages()) {
        dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_STORE_POPUP));
        return;
    }
    dispatch(std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_COINS, 0, QStringLiteral("N/A"), [](const Json&) {},
        [](const ServiceFault&) { return QString(); }, QStringLiteral("Top Menu Coins Bar")));
}

void NavigationComponent::tokenButtonClickHandler() {
    log(QStringLiteral("NavigationComponent::tokenButtonClickHandler()"));
    // The same choice as for coins, except that fixed packages lead directly to the store's
    // tokens.
    if (AppStore::current().hasFixedPackages()) {
        MainViewManager::showStoreTokens();
        return;
    }
    dispatch(std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_TOKENS, 0, QStringLiteral("N/A"), [](const Json&) {},
        [](const ServiceFault&) { return QString(); }, QStringLiteral("Top Menu Token Bar")));
}

void NavigationComponent::powerupButtonClickHandler() {
    log(QStringLiteral("NavigationComponent::powerupButtonClickHandler()"));
    MainViewManager::showStorePowerups();
}

void NavigationComponent::keyButtonClickHandler() {
    log(QStringLiteral("NavigationComponent::keyButtonClickHandler()"));
    MainViewManager::showStoreKeys();
}

void NavigationComponent::onDPGButtonClick() { dispatch(std::make_shared<DPGEvent>(DPGEvent::DISPLAY_POPUP)); }

void NavigationComponent::onRewardedVideoRequestClick() {
    dispatch(std::make_shared<RewardedActivityEvent>(RewardedActivityEvent::WATCH_VIDEO_REQUEST, std::any()));
}

void NavigationComponent::onFacebookInviteButtonClick() {
    dispatch(std::make_shared<FriendsEvent>(FriendsEvent::SHOW_INVITE_FRIENDS_POPUP));
}

void NavigationComponent::settingButtonClickHandler() {
    log(QStringLiteral("NavigationComponent::settingButtonClickHandler()"));
    dispatch(std::make_shared<SettingsEvent>(SettingsEvent::OPEN));
    // The leave event is sent by hand, so the button loses its pointer-over look without the
    // pointer having moved. The position (-1, -1) lies outside the item.
    if (QQuickItem* button = part(QStringLiteral("settingButton"))) {
        QHoverEvent out(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(-1, -1));
        QCoreApplication::sendEvent(button, &out);
    }
}

void NavigationComponent::storeButtonClickHandler() { MainViewManager::showStoreTokens(true); }

void NavigationComponent::thirdPartyButtonClickHandler() {
    log(QStringLiteral("NavigationComponent::thirdPartyButtonClickHandler()"));
}

// Model changes -----------------------------------------------------------------------------

void NavigationComponent::setCurrency(const QString& name, qint32 amount) {
    if (auto* button = part<CurrencyButton>(name)) button->setCurrency(amount);
}

void NavigationComponent::onPowerupModelChange() {
    if (powerupModel_) setCurrency(QStringLiteral("powerupButton"), powerupModel_->powerupCount());
}

void NavigationComponent::onProfileModelChange() {
    const auto& profile = profileModel();
    if (!profile) return;
    // The coins are written twice because the slot-machine strip has a coin counter of its own.
    setCurrency(QStringLiteral("coinsButton"), profile->coin());
    setCurrency(QStringLiteral("slotsCoinsButton"), profile->coin());
    setCurrency(QStringLiteral("keyButton"), profile->keys());
    setCurrency(QStringLiteral("tokenButton"), profile->token());
    Q_EMIT levelChanged();
    // Without a level model the currencies are already up to date and levelChanged has been sent;
    // only the experience display is left as it was.
    if (!levelModel_) return;
    // The experience gained in the level over what the level spans, a level that spans nothing too.
    const qint64 span = qint64(levelModel_->nextLevelXP()) - levelModel_->currentLevelXP();
    // A level that runs from 100 to 250 points, with 60 gained in it, reads "60/150". The span is
    // computed in 64 bits, so the subtraction is not done in a narrower type.
    const QString xp = QStringLiteral("%1/%2").arg(levelModel_->currentXPProgress()).arg(span);
    const int percent = levelModel_->nextLevelPercent();
    for (const QString& name : {QStringLiteral("xpLabel"), QStringLiteral("slotsXpLabel")})
        if (QQuickItem* label = part(name)) label->setProperty("text", xp);
    // Maps the percentage to a frame from 1 to 30: 100 gives 30, 50 gives 15, and 0 would give 0
    // but is raised to 1. The divisor lies a little under 10/3, so that exact steps such as 50 are
    // not cut down to the frame before.
    if (QQuickItem* picture = part(QStringLiteral("xpButton")))
        picture->setProperty("frame", std::max(1, int(percent / 3.3333)));
    // The multiplication has to come first: percent is an int, so percent / 100 would be 0 for all
    // values from 0 to 99.
    if (QQuickItem* bar = part(QStringLiteral("levelProgressBar"))) bar->setWidth(percent * PROGRESS_BAR_WIDTH / 100);
    if (QQuickItem* bar = part(QStringLiteral("slotsLevelProgressBar")))
        bar->setWidth(percent * SLOTS_PROGRESS_BAR_WIDTH / 100);
}

// Called for changes of the room state, lobby, player and friends function alike, so it derives
// everything from the models and takes nothing from the event. Without a bingo state model nothing
// is changed.
void NavigationComponent::onBingoStateChange() {
    const auto& states = bingoStateModel();
    if (!states) return;
    const bool inSlotsLobby = lobbyModel() && lobbyModel()->inClassicSlotsLobby();
    const QString state = states->currentState();
    // The room state can be ENTERED_LOBBY while the slots lobby is shown, since changing lobbies
    // does not touch it. The lobby model is therefore asked as well, and in the slots lobby this
    // is false.
    const bool lobby = state == BingoStateEvent::ENTERED_LOBBY && !inSlotsLobby;
    const bool slots =
        state == BingoStateEvent::CLASSIC_SLOTS_CONNECTING || state == BingoStateEvent::ENTERED_CLASSIC_SLOTS;
    // The member is written before the signal goes out, so a slot that reads the property sees the
    // new value. The comparison keeps repeated calls silent.
    if (slots != inSlotsGame_) {
        inSlotsGame_ = slots;
        Q_EMIT inSlotsGameChanged();
    }
    if (lobby != inBingoLobby_) {
        inBingoLobby_ = lobby;
        Q_EMIT inBingoLobbyChanged();
    }
    // The permission is set before the refresh, which reads the button's availability from the
    // same model. Should the model also announce a property change, the extra refresh finds
    // nothing new and returns.
    if (rewardActivityModel_) rewardActivityModel_->setAllowRewardVideoUI(lobby);
    refreshVideoButton();
    // The visibility of the parts below is managed for phones only; on other layouts the handler
    // leaves them alone.
    if (!isPhone()) return;
    // The phone's cards stand where the timer does from the round's start, before its first number.
    if (phoneCardsInPlay()) setDailyTokensVisible(false);
    // A skin with the phone button has just that button switched; the whole group is switched only
    // when the button is missing.
    if (QQuickItem* dpg = part(QStringLiteral("dpgButtonPhone")))
        dpg->setVisible(lobby);
    else if (QQuickItem* group = part(QStringLiteral("dpgGroup")))
        group->setVisible(lobby);
    // The invite button needs both the bingo lobby and an active friends model, so it goes away in
    // rooms and in the slots lobby.
    const bool invite = lobby && friendsModel_ && friendsModel_->isActive();
    if (QQuickItem* button = part(QStringLiteral("facebookInviteButton"))) button->setVisible(invite);
    if (QQuickItem* button = part(QStringLiteral("thirdPartyButton")))
        button->setVisible(lobby && profileModel() && profileModel()->hasThirdPartyProfile());
    if (QQuickItem* inbox = part(QStringLiteral("inboxIconComponent"))) {
        QQuickItem* button = part(QStringLiteral("facebookInviteButton"));
        // The inbox follows the button as it really appears: isVisible() of a Qt Quick item is
        // also false when an ancestor is hidden. This has to run after the button's own visibility
        // is set above. The computed value serves only when the skin has no such button.
        inbox->setVisible(button ? button->isVisible() : invite);
    }
}

void NavigationComponent::refreshVideoButton() {
    const bool shown = rewardActivityModel_ && rewardActivityModel_->videoLaunchButtonAvailable();
    // The last announced value is remembered, so the signal is sent only when the availability has
    // really changed.
    if (shown == videoButtonShown_) return;
    videoButtonShown_ = shown;
    Q_EMIT videoButtonShownChanged();
}

void NavigationComponent::setCurrencyButtonsVisibility(bool visible) {
    // The token button stands for the whole set: in a skin without it, none of the counters is
    // touched, even if some of them exist.
    if (!part(QStringLiteral("tokenButton"))) return;
    for (const QString& name :
         {QStringLiteral("coinsButton"), QStringLiteral("tokenButton"), QStringLiteral("powerupButton"),
          QStringLiteral("keyButton"), QStringLiteral("boostsCurrencyButton")})
        if (QQuickItem* item = part(name)) item->setVisible(visible);
}

void NavigationComponent::onConnectToRaceRoom() {
    // A return still waiting from the last room is cancelled first. It could otherwise fire while
    // the state is still ENTERED_LOBBY and show the timer again during the connection.
    timerReturn_.cancel();
    setDailyTokensVisible(false);
    // Only a race changes the skin state; for other rooms the bar keeps the layout it has.
    if (gameRoomModel_ && gameRoomModel_->isRace()) changeSkinState(isPhone() ? RACE_PHONE_STATE : RACE_STATE);
}

void NavigationComponent::bringTimerBackToTheLobby() {
    // The lobby state comes inside the room's exit, before the game area has put the room away:
    // the timer comes back on the next turn, so that no frame shows it over the room.
    if (!clock_) {
        setDailyTokensVisible(true);
        return;
    }
    // Keeping the handle in timerReturn_ is what lets onConnectToRaceRoom() cancel the pending
    // return.
    timerReturn_ = clock_->after(0, [this] {
        const auto& states = bingoStateModel();
        // The state is read again when the callback runs, because a new room may have been entered
        // in between; the timer then stays hidden.
        if (!states || states->currentState() == BingoStateEvent::ENTERED_LOBBY) setDailyTokensVisible(true);
    });
}

void NavigationComponent::onExitRoom() {
    bringTimerBackToTheLobby();
    // Undoes the race layout chosen in onConnectToRaceRoom(). Setting the type to normal
    // afterwards means that a second exit call finds no race and leaves the skin state alone.
    if (gameRoomModel_ && gameRoomModel_->type() == QStringLiteral("race")) {
        changeSkinState(isPhone() ? PHONE_STATE : NORMAL_STATE);
        gameRoomModel_->setType(QStringLiteral("normal"));
    }
}

// The collection counter --------------------------------------------------------------------

void NavigationComponent::startCollectionCount() {
    // Without a clock no count is made at all, not even a first one, since the work is done only
    // in the timer's callback.
    if (!clock_) return;
    auto timer = std::make_shared<Timer>();
    // The callback belongs to the timer, so it holds only a weak pointer: a shared one would make
    // the timer keep itself alive.
    std::weak_ptr<Timer> weak = timer;
    *timer = clock_->every(COLLECTION_RETRY_MS, [this, weak] {
        // A false result leaves the timer running, and the count is tried again after the next
        // interval.
        if (!updateCollectionCount()) return;
        // The count is done: this timer goes; others started by later writes run on.
        if (auto done = weak.lock()) {
            // The pointer from lock() keeps the timer alive while its entry is removed from the
            // list.
            done->cancel();
            std::erase(collectionTimers_, done);
        }
    });
    // The list is the lasting owner. Without this entry the timer would be released at the end of
    // the function.
    collectionTimers_.push_back(std::move(timer));
}

bool NavigationComponent::updateCollectionCount() {
    const auto& configuration = configurationModel();
    // False means that the collection has not arrived yet and asks the caller to try again. Once
    // there are items the result is true, even when none is owned or some are missing.
    if (!configuration || configuration->cityCollection().isEmpty()) return false;
    const auto& items = configuration->cityCollection();
    int owned = 0;
    for (int i = 1; i <= CITY_ITEMS; ++i) {
        // Items lie in one list, a block of CITY_ITEMS for each city, with cities counted from 1.
        // Item 1 of city 1 is at position 0, and item 1 of city 2 is at position CITY_ITEMS. A
        // city index of 0 gives negative positions throughout, which the next test skips.
        const qsizetype position = i + CITY_ITEMS * (Model::lobbyCityIndex() - 1) - 1;
        if (position < 0 || position >= items.size() || !items[position]) {
            log(QStringLiteral("updateCollectionCount()"), QStringLiteral("no collection item at %1").arg(position));
            continue;
        }
        if (items[position]->owned) ++owned;
    }
    // The total is the fixed size of a city's block, so a missing item counts as not owned and
    // does not shorten the total.
    collectionText_ = QStringLiteral("%1/%2").arg(owned).arg(CITY_ITEMS);
    Q_EMIT collectionTextChanged();
    return true;
}

// The avatar --------------------------------------------------------------------------------

void NavigationComponent::chooseId() {
    const auto session = sessionModel_ ? sessionModel_->session() : nullptr;
    // With no user the pictures already shown stay as they are.
    if (!session || !session->user) {
        log(QStringLiteral("chooseId()"), QStringLiteral("no signed-in user"));
        return;
    }
    const QString address = session->user->avatarUrl;
    // The tie-in edition shows the player's picture round; the others round its corners.
    const bool round = configurationModel() && configurationModel()->fennBehavior();
    fillAvatar(QStringLiteral("profilePictureElement"), address, round ? ROUND_PICTURE : AVATAR_CORNER);
    // The slots strip passes a corner of 0, which leaves its picture square in every edition.
    fillAvatar(QStringLiteral("slotsProfilePictureElement"), address, 0);
    if (isPhone()) drawPhoneDupe(address);
}

void NavigationComponent::drawPhoneDupe(const QString& address) {
    // The phone's slot-machine strip shows the avatar once more, 30 units square in the bar's
    // measure whatever its group's scale, beneath everything else of the group.
    QQuickItem* group = part(QStringLiteral("slotsProfileGroup"));
    if (!group) return;
    // Created once and then reused: a later call only changes its size and address. Stacking it
    // before the group's first child puts it beneath the others.
    if (!phoneDupe_) {
        phoneDupe_ = new BitmapLoaderVisualElement(group);
        phoneDupe_->setObjectName(QStringLiteral("phoneDupe"));
        const QList<QQuickItem*> children = group->childItems();
        if (!children.isEmpty() && children.first() != phoneDupe_) phoneDupe_->stackBefore(children.first());
    }
    // Dividing by the group's scale cancels it: at a scale of 0.5 the side becomes 60 and is drawn
    // as 30. A scale of 0 or less counts as 1, which avoids a division by zero.
    const double side = PHONE_DUPE_SIDE / (group->scale() > 0 ? group->scale() : 1);
    phoneDupe_->setPosition(QPointF(4, 7));
    phoneDupe_->setSize(QSizeF(side, side));
    phoneDupe_->setUrl(address);
}

void NavigationComponent::fillAvatar(const QString& holderName, const QString& address, double corner) {
    QQuickItem* holder = part(holderName);
    if (!holder) return;
    QUrl url(address);
    if (isGraphPicture(url)) {
        QUrlQuery query(url);
        // Sizes already in the address are removed first, so that each name occurs once. An
        // address with width=200 for a holder 49.6 units wide ends up with width=50, and its other
        // query items are kept.
        query.removeAllQueryItems(QStringLiteral("width"));
        query.removeAllQueryItems(QStringLiteral("height"));
        query.addQueryItem(QStringLiteral("width"), QString::number(qRound(holder->width())));
        query.addQueryItem(QStringLiteral("height"), QString::number(qRound(holder->height())));
        url.setQuery(query);
    }
    // Only earlier pictures are deleted; other children of the holder stay. childItems() returns a
    // list of its own, so deleting a child does not disturb the loop.
    for (QQuickItem* child : holder->childItems())
        if (qobject_cast<BitmapLoaderVisualElement*>(child)) delete child;
    auto* picture = new BitmapLoaderVisualElement(holder);
    picture->setObjectName(holderName + QStringLiteral("Picture"));
    picture->setSize(holder->size());
    // ROUND_PICTURE is a marker and not a radius: it makes the ellipse as wide and as high as the
    // holder. Other values are used as the corner size directly.
    picture->setEllipseWidth(corner == ROUND_PICTURE ? holder->width() : corner);
    picture->setEllipseHeight(corner == ROUND_PICTURE ? holder->height() : corner);
    picture->setUrl(url.toString());
}

// The touch fix -----------------------------------------------------------------------------

void NavigationComponent::installTouchFix(const QString& name) {
    QQuickItem* button = part(name);
    if (!button) return;
    button->installEventFilter(this);
    // The entry is what eventFilter() looks for. A button with the filter installed but not listed
    // here would be treated as any other object.
    touchFixed_.emplace_back(button);
}

bool NavigationComponent::eventFilter(QObject* watched, QEvent* event) {
    return guard(QStringLiteral("eventFilter"), false, [&]() -> bool {
        auto* button = qobject_cast<QQuickItem*>(watched);
        if (!button || std::find(touchFixed_.begin(), touchFixed_.end(), button) == touchFixed_.end())
            return Component::eventFilter(watched, event);
        // A touched button keeps no highlight: the pointer-over is stopped before anyone sees it, and
        // a pointer-out follows each release.
        if (event->type() == QEvent::HoverEnter) return true;
        if (event->type() == QEvent::MouseButtonRelease && clock_) {
            // The callback runs after a delay in which the skin may have deleted the button, so it
            // holds a guarded pointer and tests it first.
            QPointer<QQuickItem> released = button;
            clock_->defer(TOUCH_FIX_MS, [released] {
                if (!released) return;
                QHoverEvent out(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(-1, -1));
                QCoreApplication::sendEvent(released, &out);
            });
        }
        // The release is passed on as usual and not swallowed, so the press still works; only the
        // leave event follows later.
        return Component::eventFilter(watched, event);
    });
}

}  // namespace caldmere
