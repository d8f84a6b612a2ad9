/*
 * Clears what the client holds about the leaving player and returns the views to the login state,
 * passing over optional models that are not mapped. The session found at the start is kept in
 * logoutSession_. It is cleared at once or, while a game room is being joined, only after the join
 * has finished and the exit request has been answered; the rest of the reset does not wait for
 * that. The late room callbacks compare the current session with the kept one, so a newer login
 * keeps its session.
 */
#include "features/startup/commands/MobileLogoutCommand.h"

#include "core/contracts/IAchievementsQueueModel.h"
#include "core/contracts/IBillboardModel.h"
#include "core/contracts/ICollectionModel.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IHeartBeatService.h"
#include "core/contracts/ILevelModel.h"
#include "core/contracts/ILevelUpQueueModel.h"
#include "core/contracts/IMainApplication.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ISessionModel.h"
#include "core/contracts/IStartupManager.h"
#include "core/events/AbstractEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/LobbyEvent.h"
#include "core/events/PostcardEvent.h"
#include "core/records/GameRoomVO.h"
#include "core/records/SessionDTO.h"
#include "core/util/TutorialTimers.h"
#include "features/startup/models/LastLogin.h"
#include "features/startup/util/MobileFacebookSessionManager.h"
#include "net/ServiceError.h"
#include "platform/extensions/Facebook.h"
#include "ui/MainViewManager.h"

namespace caldmere {

template <class T>
std::shared_ptr<T> MobileLogoutCommand::optional() const {
    return injector->find<T>();
}

void MobileLogoutCommand::execute() {
    AbstractCommand::execute();
    if (auto heartbeat = optional<IHeartBeatService>()) heartbeat->stop();
    if (auto level = optional<ILevelModel>()) {
        level->setXpLevel(std::nullopt);
        level->setCurrentLevel(0);
        level->setCurrentLevelXP(0);
        level->setNextLevelXP(0);
        level->setNextLevelNumber(0);
        level->setNextLevelPercent(0);
        level->setTotalXP(0);
    }
    // Level-ups and achievements held for the leaving player must not reach the next one's profile.
    if (auto queue = optional<ILevelUpQueueModel>()) {
        queue->clear();
        queue->setIsActivated(false);
    }
    if (auto queue = optional<IAchievementsQueueModel>()) {
        queue->clear();
        queue->setIsActivated(false);
    }
    // Read before clearOwnSession() can empty the model: the Facebook test below and the late room
    // callbacks still need this session.
    logoutSession_ = sessionModel->session();
    const LastLogin last = lastLogin->retrieve();
    const bool facebookPlayer = logoutSession_ && !logoutSession_->fbId.isEmpty();
    if (auto gameRoom = optional<IGameRoomModel>()) gameRoom->setCardsPlaying(0);

    if (currentState() == BingoStateEvent::GAME_CONNECTING && logoutSession_) {
        // The room is being joined: it is left once joined, and the session stays until then.
        connected_ = eventDispatcher->on(BingoStateEvent::CONNECTED, keep([this](const EventPtr&) { onConnected(); }));
    } else {
        clearOwnSession();
    }

    // An implicit logout leaves the Facebook session open, because AutoLoginCommand needs it and
    // its token to log the player in again. Without a game session there is no Facebook id to go
    // by, and nothing is closed here.
    if (facebookPlayer && facebook->isSupported() && last.logoutType == LastLogin::LOGOUT_EXPLICIT &&
        facebookSession->isCurrentlyLoggedIn())
        facebookSession->logout();

    configurationModel->setCityCollection({});
    configurationModel->setTutorialCompletionState(0);
    if (auto collections = optional<ICollectionModel>()) collections->reset();
    dispatch(std::make_shared<AbstractEvent>(PostcardEvent::RESET));
    dispatch(std::make_shared<AbstractEvent>(BGameEvent::ACTIVATE_FRIENDS_FUNCTIONALITY, false));
    // The store and the profiles belong to the player who is leaving.
    MainViewManager::hideMainViewComponents();
    if (auto application = optional<IMainApplication>()) application->restartAtFBLogin();
    dispatch(std::make_shared<AbstractEvent>(LobbyEvent::LOBBY_CHANGE, LobbyEvent::LOBBY_NORMAL));
    if (auto helper = optional<IStartupHelper>()) helper->init(true);
    profileModel->reset();
    // A tutorial left by the logout ends with it: nothing of its script runs for the next player,
    // whose rooms are real ones again.
    if (auto timers = optional<TutorialTimers>()) timers->cancelAll();
    configurationModel->setTutorialEnabled(false);
    configurationModel->setTutorialStep(0);
    // TutorialCommand looks up its next step by this number, so a value left from this player
    // would start the next one midway.
    configurationModel->setTutorialCompletionState(0);
    if (auto billboards = optional<IBillboardModel>()) billboards->reset();
}

// Compares the pointers, not the contents: another SessionDTO, even one for the same player,
// counts as a newer login and stays. If the logout found no session and there is still none, null
// equals null and the update is announced all the same.
void MobileLogoutCommand::clearOwnSession() {
    if (sessionModel->session() != logoutSession_) return;
    sessionModel->setSession(nullptr);
    sessionModel->dispatchModelUpdated();
}

void MobileLogoutCommand::onConnected() {
    // One join is enough: without the reset, a room joined later would run this again.
    connected_.reset();
    auto gameRoom = optional<IGameRoomModel>();
    // A room joined under a newer login is that login's business.
    if (sessionModel->session() != logoutSession_ || !gameRoom || !gameRoom->inGameRoom()) return;
    const GameRoomPtr room = currentGameRoom();
    // With no current room the request goes out with an empty value for the id. Success and fault
    // both end in onRoomExited(), so a refused exit still clears the session.
    dispatchServiceEvent(ServiceEvent::EXIT_ROOM, room ? std::any(room->id) : std::any(),
                         keep([this](const Json&) { onRoomExited(); }), keep([this](const ServiceFault&) {
                             onRoomExited();
                             return QStringLiteral("onExitGameRoomFault during logout");
                         }));
}

void MobileLogoutCommand::onRoomExited() {
    // Zeroed a second time, since the join was completed after execute() had done it.
    if (auto gameRoom = optional<IGameRoomModel>()) gameRoom->setCardsPlaying(0);
    MainViewManager::hideMainViewComponents();
    if (sessionModel->session() != logoutSession_) return;
    // The exit event goes out before the session is cleared, and only when the state is not
    // already the lobby.
    if (currentState() != BingoStateEvent::ENTERED_LOBBY)
        dispatch(std::make_shared<AbstractEvent>(BGameEvent::EXIT_ROOM));
    clearOwnSession();
}

}  // namespace caldmere
