/*
 * These commands carry a player through a bingo room: joining, following its rounds and leaving. A
 * join stores the room id and opens the broadcast channel, whose connection leads to the connected
 * state. From then on GAME_STATUS records, live or made from the round-state reply, fill the room
 * model, and GameStatusCommand turns the round's phase into a bingo state. GameEndCommand reads
 * that state to decide whether daubs are sent for evaluation, and ExitRoomCommand clears the
 * models. The commands share the room model and the current state, so the order in which they set
 * them matters.
 */
#include "features/round/commands/RoomCommands.h"

#include "assets/ResourceManager.h"
#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundSingleton.h"
#include "core/config/Constants.h"
#include "core/contracts/IInterstitialMediation.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/ModelUpdateEvent.h"
#include "core/events/MusicEvent.h"
#include "core/events/TutorialStateEvent.h"
#include "core/records/CardVO.h"
#include "core/records/GameRoomVO.h"
#include "core/records/JsonRead.h"
#include "core/records/RoundResultDTO.h"
#include "core/records/StatusDTO.h"
#include "core/records/TournamentDTO.h"
#include "net/ReturnCode.h"
#include "ui/popups/PopupComponent.h"

namespace caldmere {

namespace {
using E = BingoStateEvent;

// A reply without a result gives a shared null that lives as long as the program, so the returned
// reference stays valid.
const Json& resultOf(const Json& reply) {
    static const Json none;
    const Json* result = jsonread::member(reply, "result");
    return result ? *result : none;
}

// The status record an event carries, as the channel or the round-state command posts it.
std::shared_ptr<StatusDTO> statusOf(const std::any& data) {
    // std::any gives its content back only under the exact type it was stored with, so a status
    // held as a plain DTO pointer needs a cast of its own. A DTO of another kind ends as null.
    if (const auto* status = std::any_cast<std::shared_ptr<StatusDTO>>(&data)) return *status;
    if (const auto* dto = std::any_cast<std::shared_ptr<DTO>>(&data)) return std::dynamic_pointer_cast<StatusDTO>(*dto);
    return nullptr;
}

QString textOf(const Json& object, const char* key) {
    const Json* value = jsonread::present(object, key);
    return value ? loose::toText(*value) : QString();
}
}  // namespace

// The connecting state is announced before the request goes out, because the fault handler acts
// only if that state still holds.
void ConnectToRoomCommand::execute() {
    RoomCommand::execute();
    dispatchStateChange(E::GAME_CONNECTING);
    const GameRoomPtr city = currentGameRoom();
    // Without a current city the request names city 0.
    Json request = {{"userId", toStd(profileModel->userId())}, {"cityId", city ? city->id : 0}};
    dispatchServiceEvent(ServiceEvent::JOIN_CITY, request, keep(&ConnectToRoomCommand::onJoined),
                         keep([this](const ServiceFault&) {
                             // A join that never succeeds is a failed join, left the way every room
                             // is left, so that the room screen goes back to the lobby rather than
                             // waiting for a channel that never opens.
                             if (currentState() == E::GAME_CONNECTING) {
                                 // The model gets CONNECT_FAILED directly, ahead of the exit. For
                                 // a player who never got into the room, it is the state in which
                                 // ExitRoomCommand finishes an ordinary exit instead of just
                                 // logging it.
                                 bingoStateModel->changeState(E::CONNECT_FAILED);
                                 dispatchStateChange(E::EXITING_ROOM);
                             }
                             return JOIN_FAULT;
                         }));
}

// The room id must be stored before the channel is opened, since it names the channel. A reply
// without a room stores an empty id.
void ConnectToRoomCommand::onJoined(const Json& reply) {
    auto status = makeDTO<StatusDTO>(resultOf(reply));
    const Json* room = jsonread::member(status->data(), "room");
    gameRoomModel->setRoomId(room ? textOf(*room, "id") : QString());
    // The tutorial opens no channel, so no connection will report back; the event that
    // AMQPConnectedCommand would send is sent here instead.
    if (configurationModel->tutorialEnabled()) {
        dispatch(std::make_shared<BGameEvent>(BGameEvent::CONNECTED_TO_ROOM));
        return;
    }
    broadcastServer->connect(gameRoomModel->roomId());
}

void AMQPConnectedCommand::execute() {
    RoomCommand::execute();
    // Only a connection made during a join announces the room. One reported in any other state is
    // ignored, so a player already inside is not connected a second time.
    if (currentState() != E::GAME_CONNECTING) return;
    clock
        ->after(CONNECTED_DELAY_MS,
                keep([this] { dispatch(std::make_shared<BGameEvent>(BGameEvent::CONNECTED_TO_ROOM)); }))
        .release();
}

void ConnectedToRoomCommand::execute() {
    RoomCommand::execute();
    // The flag is set and published before the state changes, so listeners to CONNECTED already
    // find the player in the room.
    gameRoomModel->setInGameRoom(true);
    gameRoomModel->dispatchModelUpdated();
    dispatchStateChange(E::CONNECTED);
    const GameRoomPtr city = currentGameRoom();
    if (!city || !city->tournamentDTO) return;
    // The tutorial's room is the client's alone: neither the broker nor the server hears of it.
    if (configurationModel->tutorialEnabled()) return;
    // The tournament speaks on a channel of its own; its code fills its model from the board.
    broadcastServer->connect(city->tournamentDTO->channel);
    // The reply is not used here, and a fault returns an empty text: a missing leaderboard does
    // not stop the player from entering the room.
    dispatchServiceEvent(
        ServiceEvent::GET_TOURNAMENT_LEADERBOARD, Json{{"id", toStd(city->tournamentDTO->id)}}, [](const Json&) {},
        [](const ServiceFault&) { return QString(); });
}

void GetCurrentRoundStateCommand::execute() {
    RoomCommand::execute();
    // The flag is cleared and the listener set before the request, so that a live status arriving
    // during the wait is noticed.
    gameIsUpdated_ = false;
    statusListener_ = eventDispatcher->on(AMQPEvent::GAME_STATUS, [this](const EventPtr&) { gameIsUpdated_ = true; });
    dispatchServiceEvent(ServiceEvent::GET_CURRENT_ROUND_STATE, Json::object(),
                         keep(&GetCurrentRoundStateCommand::onState), keep([this](const ServiceFault&) {
                             // With no reply to compare against, the listener has nothing left to
                             // watch for.
                             statusListener_ = {};
                             return QString();
                         }));
}

void GetCurrentRoundStateCommand::onState(const Json& reply) {
    const Json& result = resultOf(reply);
    if (const Json* round = jsonread::present(result, "round")) {
        // Winners that are not a list are skipped, and the model keeps the ones it has.
        if (const Json* winners = jsonread::present(*round, "winners"); winners && winners->is_array()) {
            gameRoomModel->setWinners(*winners);
            dispatch(std::make_shared<ModelUpdateEvent>(ModelUpdateEvent::WINNER_MODEL, true));
        }
        // The called numbers are added to the model one by one, in the order of the reply; nothing
        // already there is removed.
        if (const Json* called = jsonread::present(*round, "calledNumbers"); called && calledNumbersModel)
            jsonread::forEachEntry(*called, [this](const Json& number) {
                calledNumbersModel->addNumber(loose::toInt32(loose::toNumber(number)));
            });
    }
    // Sent after the winners and called numbers are stored, and before any status is posted, so
    // listeners can read both.
    dispatch(std::make_shared<BGameEvent>(BGameEvent::ROUND_STATE_RECEIVED));
    // A status that came in during the wait is taken as newer than this reply. Posting the reply
    // as well would set the room back to an earlier phase.
    if (gameIsUpdated_) return;
    // The listener goes first, otherwise the status posted next would be taken for a live one and
    // set gameIsUpdated_.
    statusListener_ = {};
    dispatch(std::make_shared<AMQPEvent>(AMQPEvent::GAME_STATUS, std::any(makeDTO<StatusDTO>(result))));
}

void GameInitializeCommand::execute() {
    // Only the two waiting states move on to a running round, each keeping its with or without
    // cards side. In any other state the bingo state stays as it is, and just the running flag and
    // the countdown change.
    RoomCommand::execute();
    if (currentState() == E::WAITING_FOR_PLAYERS_WITHOUT_CARDS)
        dispatchStateChange(E::ROUND_RUNNING_WITHOUT_CARDS_NO_BINGOS);
    else if (currentState() == E::WAITING_FOR_PLAYERS_WITH_CARDS)
        dispatchStateChange(E::ROUND_RUNNING_WITH_CARDS);
    gameRoomModel->setIsRunning(true);
    gameRoomModel->dispatchModelUpdated();
    gameRoomModel->setCountDownSeconds(0);
}

void GameStatusCommand::execute() {
    RoomCommand::execute();
    const auto status = event ? statusOf(event->data()) : nullptr;
    // An event without a readable status changes nothing and publishes nothing.
    if (!status || status->data().is_null()) return;
    const Json& data = status->data();

    // Room and round are read separately, so a status carrying just one of them leaves the other's
    // values alone.
    if (const Json* room = jsonread::present(data, "room"); room && room->is_object()) {
        gameRoomModel->setRoomId(textOf(*room, "id"));
        gameRoomModel->setCurrentPlayerCount(jsonread::wholeNumber(*room, "usersNumber"));
    }
    if (const Json* round = jsonread::present(data, "round"); round && round->is_object()) {
        const QString phase = textOf(*round, "state");
        const Json* open = jsonread::member(*round, "isOpenToJoin");
        // A round that does not say whether it is open counts as closed.
        gameRoomModel->setIsOpenToJoin(open && loose::toBoolean(*open));
        gameRoomModel->setIsRunning(phase == StatusDTO::STATE_CALLING_NUMBERS);
        gameRoomModel->setCountDownSeconds(jsonread::wholeNumber(*round, "countdown"));

        // The old count is read before the new one is stored, because game over is the step down
        // to zero. Going from 3 to 0 announces it once; further statuses with 0 find 0 already
        // stored and stay quiet.
        qint32 previousLeft = 0;
        if (!gameRoomModel->isRace()) {
            gameRoomModel->setBingosCalled(jsonread::wholeNumber(*round, "calledBingo"));
            previousLeft = gameRoomModel->bingosLeft();
            gameRoomModel->setBingosLeft(jsonread::wholeNumber(*round, "leftBingo"));
            gameRoomModel->setTotalCards(jsonread::wholeNumber(*round, "cardsNumber"));
        } else {
            // A race counts free places instead of bingos, and the one number fills both fields.
            // Running out of places does not announce game over here.
            const qint32 places = jsonread::wholeNumber(*round, "placesLeft");
            gameRoomModel->setBingosCalled(places);
            previousLeft = gameRoomModel->bingosLeft();
            gameRoomModel->setBingosLeft(places);
        }
        if (!gameRoomModel->isRace() && gameRoomModel->bingosLeft() == 0 && previousLeft != 0) {
            dispatch(std::make_shared<BGameEvent>(BGameEvent::GAME_OVER));
            // A player outside the room still causes the event but hears no sound.
            if (gameRoomModel->inGameRoom()) {
                auto& sound = SoundSingleton::instance();
                sound.voicePlayer->stopAll();
                sound.effectPlayer->play(GAME_OVER_SOUND);
            }
        }
        // An empty state means the phase asks for no change, and the current one stays.
        const QString state = stateForPhase(phase, *round);
        if (!state.isEmpty()) {
            log(QStringLiteral("execute() state"), state);
            dispatchStateChange(state);
        }
    }
    gameRoomModel->dispatchModelUpdated();
}

// Chooses the bingo state from the phase and from whether cards were bought. It is more than a
// lookup: the countdown informs the connection verifier, eyes down stores the players and starts
// the round, and finishing ends it. Call it once per status, after the counts are stored, since
// the calling phase reads bingosCalled().
QString GameStatusCommand::stateForPhase(const QString& phase, const Json& round) {
    const bool cards = gameRoomModel->hasBoughtCards();
    if (phase == StatusDTO::STATE_WAITING_FOR_PLAYERS)
        return cards ? E::WAITING_FOR_PLAYERS_WITH_CARDS : E::WAITING_FOR_PLAYERS_WITHOUT_CARDS;
    if (phase == StatusDTO::STATE_COUNTDOWN) {
        connectionVerifier->bingoCountdownUpdate();
        return cards ? E::COUNTDOWN_WITH_CARDS : E::COUNTDOWN_WITHOUT_CARDS;
    }
    if (phase == StatusDTO::STATE_EYES_DOWN) {
        const Json* listed = jsonread::member(round, "players");
        const Json players = listed ? *listed : Json();
        gameRoomModel->setPlayers(players);
        Json others = Json::array();
        // With the entries A, B, the player and C, the others become A and B and C is left out. If
        // the player is not listed, all entries are opponents and the round runs without cards.
        bool takesPart = false;
        if (gameRoomModel->isRace()) {
            // Opponents up to the player's own entry; the player takes part when the walk finds it.
            jsonread::forEachEntry(players, [&](const Json& player) {
                if (takesPart) return;
                if (textOf(player, "id") == profileModel->userId())
                    takesPart = true;
                else
                    others.push_back(player);
            });
        }
        gameRoomModel->setOtherPlayers(gameRoomModel->isRace() ? others : Json::array());
        // The player lists are published before ROUND_START, so whoever starts the round can read
        // them.
        gameRoomModel->dispatchModelUpdated();
        dispatch(std::make_shared<BGameEvent>(BGameEvent::ROUND_START));
        // In a race the list decides who plays; elsewhere it is the bought cards.
        const bool withCards = gameRoomModel->isRace() ? takesPart : cards;
        return withCards ? E::ROUND_RUNNING_WITH_CARDS : E::ROUND_RUNNING_WITHOUT_CARDS_NO_BINGOS;
    }
    if (phase == StatusDTO::STATE_CALLING_NUMBERS) {
        // Cards can be bought and not yet dealt, as when the player buys while a round is already
        // running. That gives the OWNS_CARDS state, which lets GameEndCommand keep the purchase
        // for the next round.
        const bool dealt = cardsModel && !cardsModel->cards().empty();
        if (cards) return dealt ? E::ROUND_RUNNING_WITH_CARDS : E::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS_OWNS_CARDS;
        return gameRoomModel->bingosCalled() != 0 ? E::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS
                                                  : E::ROUND_RUNNING_WITHOUT_CARDS_NO_BINGOS;
    }
    // END is sent from here and the text stays empty, so the caller makes no state change of its
    // own and the ending state is left to GameEndCommand.
    if (phase == StatusDTO::STATE_FINISHING) dispatch(std::make_shared<BGameEvent>(BGameEvent::END));
    return QString();
}

void GameEndCommand::execute() {
    RoomCommand::execute();
    popupQueue->unlock();
    notBingoDaubNumbers = Json::object();
    // The state is read once, up front, because the branches below change it.
    const QString state = currentState();
    if (state == E::ROUND_RUNNING_WITH_CARDS) {
        // The daubs have to be collected before the cards are reset further down. Cards that are
        // inactive or have no id are left out, so the record may be empty and is still sent.
        if (cardsModel)
            for (const auto& card : cardsModel->cards())
                if (card && card->isActive() && !card->id().isEmpty())
                    notBingoDaubNumbers[toStd(card->id())] = card->daubs();
        gameRoomModel->setLastPlayedRoundId(gameRoomModel->roundId());
        gameRoomModel->setCardsPlaying(0);
        // Purchases stay blocked while the round is evaluated; a fault or a reply with an error
        // code opens them again.
        gameRoomModel->setDisablePurchasing(true);
        gameRoomModel->setCurrentPlace(0);
        gameRoomModel->disablePowerUps();
        dispatchServiceEvent(ServiceEvent::EVALUATE_RESULTS, notBingoDaubNumbers, keep(&GameEndCommand::onEvaluated),
                             keep([this](const ServiceFault&) {
                                 gameRoomModel->setDisablePurchasing(false);
                                 return EVALUATE_FAULT;
                             }));
        dispatchStateChange(E::ROUND_ENDING_WITHOUT_CARDS);
    } else if (state == E::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS ||
               state == E::ROUND_RUNNING_WITHOUT_CARDS_NO_BINGOS) {
        // These players had no cards in the round, so there is nothing to evaluate and only the
        // state moves on.
        dispatchStateChange(E::ROUND_ENDING_WITHOUT_CARDS);
    } else if (state == E::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS_OWNS_CARDS) {
        dispatchStateChange(E::ROUND_ENDING_WITH_CARDS);
    }
    updateStateModel();
    if (cardsModel) {
        cardsModel->reset();
        cardsModel->setCardsShown(false);
    }
    // No card is left to catch up with the calls.
    configurationModel->setCardsMidGameProcessingCount(0);
    // Tells bought cards that were played from those still waiting. A player who was dealt in has
    // just moved to ROUND_ENDING_WITHOUT_CARDS and loses the flag; one who bought during the round
    // is in ROUND_ENDING_WITH_CARDS and keeps it. The state must therefore be up to date before
    // this test.
    gameRoomModel->setHasBoughtCards(currentState() == E::ROUND_ENDING_WITH_CARDS);
}

void GameEndCommand::onEvaluated(const Json& reply) {
    // A delivered reply with an error code carries no result to show: it ends as a failure does.
    const Json* code = jsonread::present(reply, "_returnCode");
    // A missing code counts as success.
    if (code && loose::toInt32(loose::toNumber(*code)) != ReturnCode::OK) {
        onEvaluateFailed();
        return;
    }
    const Json& result = resultOf(reply);
    auto roundResult = makeDTO<RoundResultDTO>(result);
    // The result is stored and published before any event below, because those who hear
    // EVALUATE_RESULTS look for it in the model.
    gameRoomModel->setRoundResultDTO(roundResult);
    gameRoomModel->dispatchModelUpdated();
    if (const Json* user = jsonread::present(result, "user"); user && user->is_object())
        levelModel->setTotalXP(jsonread::wholeNumber(*user, "xp"));
    if (profileModel->isFacebookUser() && facebookService) facebookService->reportScore(profileModel->xp());
    // Sharing and rating are offered only when the player has at least one rank in the round.
    if (!roundResult->rankArray.empty()) {
        dispatch(std::make_shared<BGameEvent>(BGameEvent::SHARE_WIN));
        dispatch(std::make_shared<BGameEvent>(BGameEvent::CHECK_FOR_RATING));
    }
    dispatch(std::make_shared<BGameEvent>(BGameEvent::EVALUATE_RESULTS));
}

// Does for a refused reply what the fault handler does for a failed request: purchases open again
// and the fault is logged, with no results announced.
void GameEndCommand::onEvaluateFailed() {
    gameRoomModel->setDisablePurchasing(false);
    rlog(EVALUATE_FAULT);
}

// The checks run from the most special case to the ordinary one, and their order matters: a
// reconnect and the tutorial leave at once, before the tests that could ignore the exit. What
// remains is either ignored, confirmed by the player or sent straight to the server.
void ExitRoomCommand::execute() {
    if (broadcastServer->isReconnecting()) {
        finish();
        return;
    }
    if (configurationModel->tutorialEnabled()) {
        configurationModel->setMusicMuted(false);
        dispatch(std::make_shared<MusicEvent>(MusicEvent::UNMUTE));
        finish();
        return;
    }
    const QString state = currentState();
    // confirm() clears inGameRoom, so a second exit while the first waits for its reply ends here
    // with a log entry. After a failed join the flag was not set by that join, which is why
    // CONNECT_FAILED is let through.
    if (!gameRoomModel->inGameRoom()) {
        if (state == E::CONNECT_FAILED)
            finish();
        else
            log(QStringLiteral("ExitRoomCommand - not in game room"));
        return;
    }
    // A join still under way, or a lobby already reached, leaves nothing to exit.
    if (state == E::GAME_CONNECTING || state == E::ENTERED_LOBBY) return;
    RoomCommand::execute();
    // Leaving with cards in play asks first, but only while the channel is up; without a
    // connection the exit goes ahead unasked.
    if (gameRoomModel->cardsPlaying() != 0) {
        if (broadcastServer->isConnected()) {
            PopupComponent::instance()->openGenericPopup(
                BundleText{QStringLiteral("game"), QStringLiteral("exit_room_command_please_confirm"), {}},
                BundleText{QStringLiteral("game"), QStringLiteral("exit_room_command_are_you_sure"), {}},
                keep([this] { confirm(); }), true);
        } else {
            confirm();
        }
        return;
    }
    // Slots leave without an exit request to the server, after stopping the sound effects still
    // playing.
    if (lobbyModel->inClassicSlotsLobby() || state == E::ENTERED_CLASSIC_SLOTS) {
        SoundSingleton::instance().effectPlayer->stopAll();
        finish();
        return;
    }
    confirm();
}

// The player counts as gone before the server answers. Both outcomes end in finish(), so a failed
// request cannot hold the player in the room. The id is read here because finish() clears the room
// model.
void ExitRoomCommand::confirm() {
    gameRoomModel->setInGameRoom(false);
    dispatchServiceEvent(ServiceEvent::EXIT_ROOM, gameRoomModel->roomId(), keep([this](const Json&) { finish(); }),
                         keep([this](const ServiceFault&) {
                             finish();
                             return EXIT_FAULT;
                         }));
}

void ExitRoomCommand::finish() {
    // The ad is skipped when there is no login record or when it shows any kind of logout.
    bool skipInterstitial = !lastLogin || lastLogin->logoutType() != ILastLogin::LOGOUT_NONE;
    if (event) {
        if (const Json* data = event->dataAs<Json>()) {
            const QString reason = textOf(*data, "reason");
            const Json* slots = jsonread::member(*data, "isGoingToSlots");
            if (reason == ExitRoomParams::REASON_LEVELLING_UP) skipInterstitial = true;
            // Going to slots or leaving by hand are the two cases that check for the slots
            // tutorial. A level-up exit without the slots flag does not, and it skips the ad as
            // well.
            if ((slots && loose::toBoolean(*slots)) || reason == ExitRoomParams::REASON_MANUAL_EXIT)
                dispatch(std::make_shared<TutorialStateEvent>(TutorialStateEvent::CHECK_SLOTS_TUTORIAL_AVAILABILITY));
        }
    }
    if (!configurationModel->isNewUser() && !profileModel->premium() && !skipInterstitial)
        if (auto* mediation = IInterstitialMediation::installed())
            mediation->showInterstitial(IInterstitialMediation::MODE_PRIORITY,
                                        InterstitialLocationConstants::EXIT_ROOM);
    // The channel is closed before the models are cleared, so that its messages do not fill them
    // again.
    broadcastServer->closeAMQPConnection();
    gameRoomModel->clear();
    gameRoomModel->dispatchModelUpdated();
    // These models and the queue may be absent, so each is tested before it is reset.
    if (slotsGameModel) slotsGameModel->reset();
    if (tournamentModel) tournamentModel->reset();
    if (cardsModel) cardsModel->reset();
    configurationModel->setCardsMidGameProcessingCount(0);
    if (achievementsQueue) achievementsQueue->setIsActivated(false);
    if (const GameRoomPtr city = currentGameRoom())
        track(QStringLiteral("Entered the Lobby"), {{"city", toStd(city->name)}});
    // The state changes only after everything is cleared, so the screens that react to it find an
    // empty room.
    dispatchStateChange(E::EXITING_ROOM);
    // The event's callback runs last: whoever asked for the exit goes on only once the room has
    // been left.
    if (event && event->onResult) event->onResult();
}

}  // namespace caldmere
