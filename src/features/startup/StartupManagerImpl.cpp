/*
 * Runs the start of the game from the first events to a loaded profile, then handles the back key,
 * backgrounding and exit. The login entry points either ask for a login screen or pass through
 * beginBingoLogin(), which sends the request once there is a connection. The reply reaches
 * onLoginResult(), which fills the profile and session models and requests levels and profile;
 * onProfileResult() then settles whether the player is new and reports to startupObserver.
 * Failures on that path lead back through returnToLoginScreen(). Callbacks that may outlive the
 * manager hold a weak_ptr to alive_ and do nothing once it has expired.
 */
#include "features/startup/StartupManagerImpl.h"

#include "assets/LSObject.h"
#include "assets/PlatformInfo.h"
#include "assets/ResourceManager.h"
#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundSingleton.h"
#include "core/config/BuildConstants.h"
#include "core/config/TrackingEvents.h"
#include "core/contracts/IBillboardModel.h"
#include "core/contracts/IDPGModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/ISoundPlayer.h"
#include "core/events/ApplicationEvent.h"
#include "core/events/BillboardEvent.h"
#include "core/events/FacebookAppEvent.h"
#include "core/events/FriendsEvent.h"
#include "core/events/KochavaEvent.h"
#include "core/events/RewardedActivityEvent.h"
#include "core/events/StartupEvent.h"
#include "core/events/TrackingEvent.h"
#include "core/events/TutorialStateEvent.h"
#include "core/records/DailyBonusDTO.h"
#include "core/records/SessionDTO.h"
#include "core/records/UserVO.h"
#include "core/util/Model.h"
#include "features/startup/models/LoginResultDTO.h"
#include "features/startup/util/AgeCheqUtil.h"
#include "net/channel/AMQPConstants.h"
#include "platform/ErrorBarrier.h"
#include "ui/MainViewManager.h"
#include "ui/popups/PopupComponent.h"
#include "ui/popups/PopupQueue.h"
#include "ui/popups/PopupUtil.h"

namespace caldmere::startup {
namespace {

// A whole number the server may send as a number or as its text.
qint64 looseInteger(const Json& value) {
    if (value.is_number()) return loose::toInt64(value);
    // Text that is not a whole number reads as 0: "7" gives 7, while "" and "7.5" both give 0. For
    // an error code, that means no error.
    if (value.is_string()) return toQString(value.get<std::string>()).toLongLong();
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    return 0;
}

// Gives text for a string or a number, so an id sent as 42 or as "42" can be handled alike.
// Anything else, null and objects included, gives an empty string.
QString looseText(const Json& value) {
    if (value.is_string()) return toQString(value.get<std::string>());
    if (value.is_number()) return loose::numberToText(value.get<double>());
    return {};
}

}  // namespace

StartupManagerImpl::~StartupManagerImpl() {
    // The handlers capture this, so they are cut off from the lifecycle object before the manager
    // goes.
    for (const auto& connection : lifecycleConnections_) QObject::disconnect(connection);
}

void StartupManagerImpl::init() {
    // The observer is reset before any login begins, so that the profile success reported later
    // counts towards this start.
    startupObserver->init();
    // Accessibility support is not built into the views, so there is nothing to switch off.
    if (connectivityModel->requiresInitialCheck()) connectivityModel->registerCurrentStatus(false);
    // The empty() test lets init() run again without connecting twice, which would mute, unmute
    // and post each lifecycle event two times over.
    if (PlatformInfo::isMobile() && lifecycleConnections_.empty()) {
        std::weak_ptr<bool> alive = alive_;
        Lifecycle* source = lifecycle.get();
        lifecycleConnections_.push_back(connectGuarded(source, &Lifecycle::deactivated, [this, alive] {
            if (!alive.expired()) onBackgroundProcessingChange(false);
        }));
        lifecycleConnections_.push_back(connectGuarded(source, &Lifecycle::activated, [this, alive] {
            if (!alive.expired()) onBackgroundProcessingChange(true);
        }));
        lifecycleConnections_.push_back(connectGuarded(source, &Lifecycle::exitingNow, [this, alive] {
            if (!alive.expired()) onApplicationExit();
        }));
    }
    dispatch(std::make_shared<ApplicationEvent>(ApplicationEvent::INITIALIZE));
    postStartup(StartupEvent::INIT_THIRD_PARTY_ACHIEVEMENTS);
    postStartup(StartupEvent::CHECK_FOR_UNFINISHED_TRANSACTIONS);
    postStartup(StartupEvent::INIT_GAMETHRIVE);
    dispatch(std::make_shared<KochavaEvent>(KochavaEvent::CHECK_STATUS));
}

void StartupManagerImpl::postStartup(const QString& type) { dispatch(std::make_shared<StartupEvent>(type)); }

// Hands post to the connectivity model as an on-connect callback under the given name. The wrapper
// checks alive_ at the time of the call, since the connection may come long after the request and
// the manager may be gone by then.
void StartupManagerImpl::dispatchWhenConnected(const QString& name, std::function<void()> post) {
    std::weak_ptr<bool> alive = alive_;
    connectivityModel->addOnConnectCallback(
        {name, [alive, post = std::move(post)](const IConnectivityModel::ConnectArguments&) {
             if (!alive.expired()) post();
         }});
}

// ---- login entry points

void StartupManagerImpl::beginExplicitLogin() {
    // Set while the player still has to get through a login screen or an outside login;
    // beginBingoLogin() clears it when the game's own login starts.
    waitingToLogin_ = true;
    postStartup(StartupEvent::CHECK_DEVICE_ID);
    dispatchWhenConnected(StartupEvent::REQUEST_LOGIN_INTERFACE,
                          [this] { postStartup(StartupEvent::REQUEST_LOGIN_INTERFACE); });
}

// Logs the guest stored on this device in again, or shows the guest screen when there is none or
// the age check stands in the way. Every path ends in loginGuest() or goGuestUI(), and the one
// with a stored PIN gets there only when the check answers.
void StartupManagerImpl::beginExplicitLoginGuest() {
    waitingToLogin_ = true;
    const QVariantMap guest = LSObject::instance().getObject(LSObject::GUEST_USER).toMap();
    if (guest.isEmpty()) return goGuestUI();
    const QString userName = guest.value(QStringLiteral("userName")).toString();
    const qint32 avatarId = guest.value(QStringLiteral("avatarId")).toInt();
    // With a valid start-up check, a stored PIN is checked again if the age check applies here; if
    // it does not apply or there is no PIN, the guest is logged in at once.
    if (!AgeCheqUtil::startupCheckInvalid()) {
        const QString pin = AgeCheqUtil::retrieveACPIN();
        if (AgeCheqUtil::isApplicable() && !pin.isEmpty()) {
            std::weak_ptr<bool> alive = alive_;
            AgeCheqUtil::performRepeatLoginCheck(
                pin,
                [this, alive, userName, avatarId] {
                    if (!alive.expired()) loginGuest(userName, avatarId);
                },
                [this, alive] {
                    if (!alive.expired()) goGuestUI();
                });
            return;
        }
        return loginGuest(userName, avatarId);
    }
    // Reached when the start-up check is invalid: the stored guest may then still log in, unless
    // guest accounts are remote only.
    if (AgeCheqUtil::remoteOnlyGuestAccount()) return goGuestUI();
    loginGuest(userName, avatarId);
}

void StartupManagerImpl::loginGuest(const QString& userName, qint32 avatarId) {
    beginBingoLoginAsGuest(userName, avatarId);
}

void StartupManagerImpl::goGuestUI() {
    dispatchWhenConnected(StartupEvent::REQUEST_GUEST_LOGIN_INTERFACE,
                          [this] { postStartup(StartupEvent::REQUEST_GUEST_LOGIN_INTERFACE); });
}

void StartupManagerImpl::beginExternalLogin(const QString& startEventType) {
    waitingToLogin_ = true;
    // The event type serves twice, as the name of the queued callback and as the event posted when
    // it runs. It is captured by value because the caller's string may be gone by then.
    dispatchWhenConnected(startEventType, [this, startEventType] { postStartup(startEventType); });
}

void StartupManagerImpl::beginZurvoLoginExternal() { beginExternalLogin(StartupEvent::BEGIN_ZURVO_LOGIN_EXTERNAL); }

void StartupManagerImpl::registerFaceBookLoginStatus(bool success) {
    // The outside login's result is only passed on as an event here. The flag stays true even on
    // success, because the game's own login has not started yet. The other three register methods
    // work the same way.
    waitingToLogin_ = true;
    postStartup(success ? StartupEvent::FACEBOOK_LOGIN_SUCCESS : StartupEvent::FACEBOOK_LOGIN_FAIL);
}

void StartupManagerImpl::registerTavloLoginStatus(bool success) {
    waitingToLogin_ = true;
    postStartup(success ? StartupEvent::TAVLO_LOGIN_SUCCESS : StartupEvent::TAVLO_LOGIN_FAIL);
}

void StartupManagerImpl::registerZurvoLoginStatus(bool success) {
    waitingToLogin_ = true;
    postStartup(success ? StartupEvent::ZURVO_LOGIN_SUCCESS : StartupEvent::ZURVO_LOGIN_FAIL);
}

void StartupManagerImpl::registerGuestLoginStatus(bool success) {
    waitingToLogin_ = true;
    postStartup(success ? StartupEvent::GUEST_LOGIN_SUCCESS : StartupEvent::GUEST_LOGIN_FAIL);
}

// The common path of the game logins. The caller supplies the handler for the reply and must guard
// it with alive_ itself, as the callers here do; the fault handler is the same for all of them and
// is guarded below.
void StartupManagerImpl::beginBingoLogin(const QString& serviceType, std::any data,
                                         ServiceEvent::ResultCallback onResult) {
    waitingToLogin_ = false;
    postStartup(StartupEvent::BEGIN_BINGO_LOGIN);
    std::weak_ptr<bool> alive = alive_;
    ServiceEvent::FaultCallback onFault = [this, alive](const ServiceFault& fault) {
        // A fault that arrives after the manager is gone still has to return a string, so it
        // answers SILENT_FAIL without touching any member.
        return alive.expired() ? SILENT_FAIL : onLoginFault(fault);
    };
    // Each request keeps its own place in the queue: two logins made offline both run.
    dispatchWhenConnected(
        {}, [this, serviceType, data = std::move(data), onResult = std::move(onResult), onFault = std::move(onFault)] {
            // The lambda is not mutable, so its captures are const here and the event receives
            // copies of the handlers and the data.
            dispatchServiceEvent(serviceType, onResult, onFault, data);
        });
}

void StartupManagerImpl::beginBingoLoginAsGuest(const QString& userName, qint32 avatarId) {
    std::weak_ptr<bool> alive = alive_;
    beginBingoLogin(ServiceEvent::LOGIN_AS_GUEST_USER, Json{{"userName", toStd(userName)}, {"avatarId", avatarId}},
                    [this, alive](const Json& reply) {
                        if (!alive.expired()) onLoginResult(reply);
                    });
}

// Defines a login method that sends no data and passes its reply to onLoginResult(). The four uses
// below differ only in the service they call; the guest and Tavlo logins send data and are written
// out.
#define CALDMERE_PLAIN_LOGIN(method, type)                                     \
    void StartupManagerImpl::method() {                                        \
        std::weak_ptr<bool> alive = alive_;                                    \
        beginBingoLogin(ServiceEvent::type, {}, [this, alive](const Json& r) { \
            if (!alive.expired()) onLoginResult(r);                            \
        });                                                                    \
    }
CALDMERE_PLAIN_LOGIN(beginBingoLoginAsFaceBookUser, LOGIN_AS_FACEBOOK_USER)
CALDMERE_PLAIN_LOGIN(beginBingoLoginAsStandaloneUser, LOGIN_AS_STANDALONE_USER)
CALDMERE_PLAIN_LOGIN(beginBingoLoginAsQEBUser, LOGIN_AS_QEB_USER)
CALDMERE_PLAIN_LOGIN(beginBingoLoginAsZurvoUser, LOGIN_AS_ZURVO_USER)
#undef CALDMERE_PLAIN_LOGIN

void StartupManagerImpl::beginBingoLoginAsTavloUser() {
    std::weak_ptr<bool> alive = alive_;
    // This login carries the stored session id and has its own reply handler, which prepares the
    // reply before onLoginResult() sees it.
    beginBingoLogin(ServiceEvent::LOGIN_AS_TAVLO_USER, Model::tavloSessionId(), [this, alive](const Json& reply) {
        if (!alive.expired()) onTavloLoginResult(reply);
    });
}

// ---- the login result and the loads after it

void StartupManagerImpl::returnToLoginScreen() {
    // A popup the failed start-up opened (the daily bonus of its login, say) would cover the login
    // screen and leave its buttons dead: it closes, and those still waiting are dropped.
    if (injector->hasMapping<PopupQueue>()) injector->get<PopupQueue>()->closeActivePopupAndEmptyQueue(false);
    // The loading screen stays under it; the login screen shows above it as before.
    beginExplicitLogin();
}

QString StartupManagerImpl::onLoginFault(const ServiceFault&) {
    // A failed request is answered by offering the login again, so the fault itself is returned as
    // silent.
    returnToLoginScreen();
    return SILENT_FAIL;
}

QString StartupManagerImpl::onLevelsAndProfileFault(const ServiceFault&) {
    // Without levels and profile the lobby cannot be entered: end this session and offer the
    // login again.
    heartbeatService->stop();
    // The session is emptied and the change announced before the login is offered again, so the
    // old player's session does not stay in the model behind the login screen.
    sessionModel->setSession(nullptr);
    sessionModel->dispatchModelUpdated();
    returnToLoginScreen();
    return SILENT_FAIL;
}

// Checks the reply, copies the player into the models and starts the loads that follow. Nothing is
// written to the models until both the error code and the user have passed, so a refused login
// leaves them as they were. The rest depends on order: the profile flags are set before they are
// read back, and the session is filled before its update is announced.
void StartupManagerImpl::onLoginResult(const Json& reply) {
    auto fail = [this] {
        postStartup(StartupEvent::BINGO_LOGIN_FAIL);
        returnToLoginScreen();
    };
    if (reply.is_object() && reply.contains("error") && reply["error"].is_object()) {
        const Json& error = reply["error"];
        // An error object counts as a failure only with a code other than 0. {"code": "7"} fails,
        // while {"code": 0} or an error without a code goes on to the user check.
        const qint64 code = looseInteger(error.value("code", Json(0)));
        if (code != 0) {
            log(QStringLiteral("onLoginResult error"), code, looseText(error.value("message", Json(""))));
            return fail();
        }
    }
    // This is a copy, because the reply is const and the decrements are added to it further down.
    // A missing result becomes an empty object, so the user check below can judge it without a
    // separate case.
    Json result =
        reply.is_object() && reply.contains("result") && reply["result"].is_object() ? reply["result"] : Json::object();
    if (!LoginResultDTO::namesPlayer(result)) {
        log(QStringLiteral("onLoginResult without a valid user"));
        return fail();
    }
    auto user = makeVO<UserVO>(result.value("user", Json::object()));
    auto session = std::make_shared<SessionDTO>();
    session->setUser(user);

    if (auto dpgModel = injector->find<IDPGModel>()) dpgModel->setFirstOpenDuringSession(true);
    configurationModel->setSplit_key(user->splitKey);
    // checkForWelcomePopup() later reads this id back to look the player up among those known on
    // this device.
    Model::setUserId(user->id);
    AMQPConstants::initPrivateKey();

    profileModel->setIsFacebookUser(!user->facebookId.isEmpty());
    profileModel->setIsQEBUser(!user->qebId.isEmpty());
    profileModel->setIsZurvoUser(!user->zurvoId.isEmpty());
    profileModel->setUserId(user->id);
    profileModel->setHasThirdPartyProfile(ThirdPartyConstants::current().THIRD_PARTY_UI_ENABLED);
    const bool facebookUser = profileModel->isFacebookUser();
    // Needs a Facebook login and, off the web, a platinum subscription too: a Facebook player
    // without one gets true on the web and false on mobile.
    configurationModel->setIsSubscriptionFeatureEnabled(facebookUser &&
                                                        (PlatformInfo::isWeb() || user->isPlatinumSubscriber));
    profileModel->setDailyTokenBonusRate(user->dailyTokenBonusRate);
    dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::LOG_FLASH_LOADED_SUCCESSFULLY));

    if (TrackingEvents::enabled) {
        QString name;
        // The first match wins, so a player with a Facebook id counts as Facebook even if other
        // ids are set. QEB and Zurvo players leave the name empty, and no login event is posted
        // for them.
        if (facebookUser)
            name = TrackingEvents::LOGGED_IN_VIA_FACEBOOK;
        else if (!user->qebId.isEmpty() || !user->zurvoId.isEmpty())
            name.clear();
        else if (profileModel->isTavloUser())
            name = TrackingEvents::LOGGED_IN_VIA_TAVLO;
        else
            name = TrackingEvents::LOGGED_IN_AS_GUEST;
        if (!name.isEmpty()) dispatch(std::make_shared<TrackingEvent>(name));
    }
    if (PlatformInfo::isMobile() && facebookUser) postStartup(StartupEvent::GET_FACEBOOK_USER);

    sessionModel->setSession(session);
    session->setFbSessionId(user->facebookId.isEmpty() ? QString() : Model::fbSessionId());
    // On the web, a user id given by the host page takes precedence over the Facebook id in the
    // login reply.
    if (PlatformInfo::isWeb() && !flashVarsModel->user_id().isEmpty())
        session->setFbId(flashVarsModel->user_id());
    else
        session->setFbId(user->facebookId);
    session->setUserId(user->id);
    // The id may come as a number or as text; a missing one becomes an empty string.
    session->setSessionId(looseText(result.value("sessionId", Json(""))));
    profileModel->dispatchModelUpdated();
    sessionModel->dispatchModelUpdated();

    const auto bonus = makeDTO<DailyBonusDTO>(result.value("dailyBonus", Json::object()));
    // The amounts of a daily bonus that is ready travel with the load request as decrements. A
    // ready bonus with 2 keys and 50 coins gives keys 2 and coins 50; if it is not ready, all four
    // are 0 whatever the bonus holds.
    const bool ready = bonus->isReady;
    result["decrements"] = Json{{"tokens", ready ? bonus->totalTokens() : 0},
                                {"powerUps", ready ? bonus->platinumPowerUps : 0},
                                {"keys", ready ? bonus->platinumKeys : 0},
                                {"coins", ready ? bonus->slotsCoins : 0}};

    std::weak_ptr<bool> alive = alive_;
    auto silentResult = [](const Json&) {};
    auto silentFault = [](const ServiceFault&) { return SILENT_FAIL; };
    if (profileModel->isTavloUser())
        dispatchServiceEvent(ServiceEvent::GET_THIRDPARTY_CURRENCY_BALANCE, silentResult, silentFault);
    dispatchServiceEvent(
        ServiceEvent::BATCHED_LOAD_LEVELS_AND_PROFILE,
        [this, alive](const Json& batchResult) {
            if (!alive.expired()) onProfileResult(batchResult);
        },
        [this, alive](const ServiceFault& fault) {
            return alive.expired() ? SILENT_FAIL : onLevelsAndProfileFault(fault);
        },
        result);
    // The heartbeat starts without waiting for levels and profile; if that load fails,
    // onLevelsAndProfileFault() stops it again.
    setupHeartbeatService();
    postStartup(StartupEvent::BINGO_LOGIN_SUCCESS);
    dispatch(std::make_shared<RewardedActivityEvent>(RewardedActivityEvent::CHECK_VIDEO_AVAILABILITY, user));
}

void StartupManagerImpl::onTavloLoginResult(const Json& reply) {
    // The error is checked here as well as in onLoginResult(), because the Tavlo flag set below
    // must not be set for a login the server refused.
    if (reply.is_object() && reply.contains("error") && reply["error"].is_object() &&
        looseInteger(reply["error"].value("code", Json(0))) != 0) {
        postStartup(StartupEvent::BINGO_LOGIN_FAIL);
        returnToLoginScreen();
        return;
    }
    // This has to come before onLoginResult(), which reads the flag to pick the tracking name and
    // to ask for the third-party balance.
    profileModel->setIsTavloUser(true);
    Json copy = reply;
    if (copy.is_object() && copy.contains("result") && copy["result"].is_object() && copy["result"].contains("user") &&
        copy["result"]["user"].is_object()) {
        Json& user = copy["result"]["user"];
        // The reply names the player just by id, so that id is copied to tavloId before the user
        // record is built from it.
        if (user.contains("id")) user["tavloId"] = user["id"];
    }
    onLoginResult(copy);
}

void StartupManagerImpl::dispatchServiceEvent(const QString& type, ServiceEvent::ResultCallback onResult,
                                              ServiceEvent::FaultCallback onFault, std::any data) {
    dispatch(std::make_shared<ServiceEvent>(type, std::move(data), std::move(onResult), std::move(onFault)));
}

// No xp stands for a profile that has never been played. Without a profile model the answer is
// false, so the player is not taken for new on that ground.
bool StartupManagerImpl::isDefaultProfile() const { return profileModel.get() && profileModel->xp() == 0; }

void StartupManagerImpl::onProfileResult(const Json&) {
    dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::LOG_FLASH_LOADED_SUCCESSFULLY));
    // The new-player flags are settled before the profile is reported, because that report may be
    // the last one awaited and finish the start-up.
    checkForWelcomePopup();
    startupObserver->setGetProfileSuccess(true);
    auto silentResult = [](const Json&) {};
    auto silentFault = [](const ServiceFault&) { return SILENT_FAIL; };
    dispatchServiceEvent(ServiceEvent::BATCHED_LOAD_USER_STATIC_DATA, silentResult, silentFault);
    dispatchServiceEvent(ServiceEvent::BATCHED_LOAD_STORE_PACKAGES, silentResult, silentFault);
}

// Decides whether the player is new, remembers them on this device and then offers the welcome
// popup and the slots tutorial. A player already listed here is never new. For an unlisted one, xp
// decides first: 300 xp means not new. With 0 xp, a Facebook player is new, and a guest is new
// unless this device has a guest history.
void StartupManagerImpl::checkForWelcomePopup() {
    auto& store = LSObject::instance();
    const bool firstRun = LSObject::firstRun();
    const QString userId = Model::userId();
    const QVariant stored = store.getObject(LSObject::RETURNING_USERS);
    QStringList returning = stored.toStringList();
    const bool newToDevice = firstRun || !stored.isValid() || !returning.contains(userId);
    if (newToDevice) {
        // The id is stored at once, so at the next login on this device the same player takes the
        // returning branch, even if still at 0 xp.
        returning.append(userId);
        store.add(LSObject::RETURNING_USERS, returning);
        if (!isDefaultProfile()) {
            configurationModel->setIsNewUser(false);
        } else if (profileModel->isFacebookUser()) {
            configurationModel->setIsNewUser(true);
            configurationModel->setHasPlayedGame(false);
        } else if (store.getObject(LSObject::GUEST_USER_HAS_HISTORY).toBool()) {
            configurationModel->setIsNewUser(false);
        } else {
            configurationModel->setIsNewUser(true);
            configurationModel->setHasPlayedGame(false);
        }
    } else {
        configurationModel->setIsNewUser(false);
    }
    // Either behaviour skips both the popup and the tutorial check, but the new-player flags above
    // have been set by then.
    if (configurationModel->fennBehavior() || configurationModel->corraBehavior()) return;
    if (configurationModel->isNewUser()) postStartup(StartupEvent::SHOW_WELCOME_POPUP);
    if (BuildConstants::current().isClassicSlotsEnabled)
        dispatch(std::make_shared<TutorialStateEvent>(TutorialStateEvent::CHECK_SLOTS_TUTORIAL_AVAILABILITY));
}

void StartupManagerImpl::setupHeartbeatService() { heartbeatService->start(); }

// ---- host-page operations

void StartupManagerImpl::onGetProfileEI() {
    // The reply and any fault are ignored here; this method does not report to startupObserver.
    dispatchServiceEvent(
        ServiceEvent::GET_PROFILE, [](const Json&) {}, [](const ServiceFault&) { return SILENT_FAIL; });
}

void StartupManagerImpl::onOpenTokenStoreEI() { MainViewManager::showStoreTokens(); }

void StartupManagerImpl::onOpenBillboardEI() {
    // The billboard is shown only if the model exists and has a current one; otherwise the call is
    // just logged.
    if (auto billboardModel = injector->find<IBillboardModel>(); billboardModel && billboardModel->currentBillboard())
        dispatch(std::make_shared<BillboardEvent>(BillboardEvent::SHOW_BILLBOARD));
    else
        log(QStringLiteral("onOpenBillboardEI: no current billboard"));
}

void StartupManagerImpl::onOpenGiftViewEI() {
    dispatch(std::make_shared<FriendsEvent>(FriendsEvent::SHOW_SEND_GIFT_POPUP));
}

void StartupManagerImpl::onGameDebug() {
    Model::setDebug(!Model::debug());
    // The configuration model keeps its own copy of the flag, so it is set from the toggled value
    // to keep the two equal.
    configurationModel->setDebug(Model::debug());
}

void StartupManagerImpl::onGameCovered() { configurationModel->setIsGameCovered(true); }

void StartupManagerImpl::onGameUncovered() { configurationModel->setIsGameCovered(false); }

// ---- back key, background and exit

void StartupManagerImpl::setExitOnBackKey(bool value) {
    // The listener is taken or dropped only when the value changes, so setting true twice does not
    // register it again.
    if (value && !exitOnBackKey_) {
        backKeyListener_ =
            lifecycle->onKeyDown(BACK_KEY_PRIORITY, [this](KeyPress& press) { onExitViaBackKey(press); });
    } else if (!value && exitOnBackKey_) {
        backKeyListener_.reset();
    }
    exitOnBackKey_ = value;
}

void StartupManagerImpl::onExitViaBackKey(KeyPress& press) {
    if (press.key != Lifecycle::BackKey) return;
    // The press is used up here, before the delay, because by the time the deferred answer runs it
    // is too late to keep it from other listeners.
    press.preventDefault();
    press.stopImmediatePropagation();
    std::weak_ptr<bool> alive = alive_;
    clock->defer(BACK_KEY_DELAY_MS, [this, alive] {
        if (!alive.expired()) deferredBackkeyResponder();
    });
}

// Closes one thing per press, in a fixed order: a popup, the store, the player's profile, then a
// friend's profile. With nothing left open it asks for the lobby from a room, or exits the game.
// Each step returns, so a single press never closes two layers.
void StartupManagerImpl::deferredBackkeyResponder() {
    SoundSingleton::instance().effectPlayer->play(SoundConst::CLOSE_POPUP_CLICK);
    const auto gameRoomModel = injector->find<IGameRoomModel>();
    const bool inRoom = gameRoomModel && gameRoomModel->inGameRoom();
    if (inRoom) {
        PopupComponent* dialog = PopupComponent::instance();
        const QString confirm = ResourceManager::getInstance().getString(
            QStringLiteral("game"), QStringLiteral("exit_room_command_please_confirm"));
        // A second back press while the leave-room question is open counts as its Continue button.
        // The dialog is recognised by its title, so the text looked up here must be the one it was
        // opened with.
        if (dialog && dialog->isShowing() && dialog->titleText() == confirm) return dialog->clickContinue();
        // Any other extra popup in a room swallows the key: nothing closes and the room is not
        // left.
        if (PopupUtil::getExtraPopup()) return;
    }
    const auto popups = PopupUtil::getAllPopups(true);
    if (!popups.isEmpty()) return popups.last()->closeByBackKey();
    if (MainViewManager::isShowingStoreComponent()) return MainViewManager::hideAllComponents();
    if (MainViewManager::isShowingProfileComponent()) return MainViewManager::hideProfileComponent();
    // A friend's profile is closed like the player's own, rather than leaving the game under it.
    if (MainViewManager::isShowingFriendsProfileComponent()) return MainViewManager::hideMainViewComponents();
    if (inRoom) return postStartup(StartupEvent::REQUEST_GOTO_LOBBY);
    exitApplication();
}

void StartupManagerImpl::exitApplication() {
    lifecycle->exiting();
    lifecycle->requestExit();
}

void StartupManagerImpl::onApplicationExit() {
    if (!PlatformInfo::isMobile()) return;
    // The tracking session is asked to close before the exit event is posted.
    postStartup(StartupEvent::CLOSE_TRACKING_SESSION);
    dispatch(std::make_shared<ApplicationEvent>(ApplicationEvent::EXIT));
}

void StartupManagerImpl::onBackgroundProcessingChange(bool active) {
    auto& sounds = SoundSingleton::instance();
    if (!active) {
        // Going to the background mutes the players without touching the configuration, so the
        // player's own choices are still there to be read on return.
        sounds.effectPlayer->setMuted(true);
        sounds.voicePlayer->setMuted(true);
        sounds.musicPlayer->setMuted(true);
        dispatch(std::make_shared<ApplicationEvent>(ApplicationEvent::DEACTIVATE));
        return;
    }
    sounds.effectPlayer->setMuted(configurationModel->effectsMuted());
    sounds.voicePlayer->setMuted(configurationModel->voiceMuted());
    sounds.musicPlayer->setMuted(configurationModel->musicMuted());
    // A missing lobby model counts as not being in the slots lobby.
    const bool inSlotsLobby = lobbyModel.get() && lobbyModel->inClassicSlotsLobby();
    // The last music starts again only if it is not muted, some music has played before, the reset
    // is not being ignored and the player is not in the slots lobby. The muted state was restored
    // just above, so it reflects the player's setting.
    if (!sounds.musicPlayer->muted() && !sounds.musicPlayer->lastSoundName().isEmpty() &&
        !ignoreMusicActivationReset_ && !inSlotsLobby)
        sounds.musicPlayer->loop(sounds.musicPlayer->lastSoundName());
    dispatch(std::make_shared<ApplicationEvent>(ApplicationEvent::ACTIVATE));
}

}  // namespace caldmere::startup
