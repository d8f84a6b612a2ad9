/*
 * Carries a slot machine visit from joining its city through the spins to leaving, and fetches
 * pictures ahead of time. A spin passes through two commands: StartSpinCommand runs the cycle and
 * asks for a spin, SpinServiceCommand debits the bet and calls the server, and the answer comes
 * back to the first. The reels are stopped once both a minimum time and an outcome are there. The
 * commands share the slots model and a ledger, whose visit number tells late answers and timers
 * that the player has left. While a spin is held the achievement and level-up queues are set
 * activated, and every way out has to undo that.
 */
#include "features/slots/commands/SlotsCommands.h"

#include "assets/util/TextureUtil.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/StoreEvent.h"
#include "core/events/TutorialStateEvent.h"
#include "core/records/GameRoomVO.h"
#include "core/records/JsonRead.h"
#include "core/records/SlotMachineDTO.h"
#include "core/records/SpinResultDTO.h"
#include "core/records/TournamentDTO.h"
#include "core/records/UserVO.h"
#include "core/util/LogUtil.h"
#include "core/util/Model.h"
#include "features/slots/models/ClassicSlotsConstants.h"
#include "features/slots/views/SlotsAssetLoader.h"
#include "net/ReturnCode.h"

#include <cmath>

namespace caldmere {

using E = BingoStateEvent;

namespace {

constexpr int REELS = 3;
constexpr int ROWS = 3;
constexpr qint64 CHAT_CHANNEL_DELAY_MS = 2000;

// Takes the id as text, as a qint32 or as JSON. std::any_cast matches the exact type, so a qint64
// holding 5 ends in the fallback 0, just like empty data.
qint32 realIdOf(const std::any& data) {
    if (const auto* text = std::any_cast<QString>(&data)) return loose::toInt32(loose::textToNumber(*text));
    if (const auto* number = std::any_cast<qint32>(&data)) return *number;
    if (const auto* json = std::any_cast<Json>(&data)) return loose::toInt32(loose::toNumber(*json));
    return 0;
}

// A machine that can be drawn and played: its record, pay lines and three reels.
bool isPlayable(const ISlotsGameModel& model) {
    return model.machine() && model.lines() > 0 && model.reels().size() >= std::size_t(REELS);
}

// A grid with a symbol on every row of every reel.
bool isWholeGrid(const RecordGrid<SlotSymbolDTO>& grid) {
    if (!grid || grid->size() < std::size_t(REELS)) return false;
    // Reels and rows beyond the required three are checked too, so one null symbol anywhere makes
    // the grid unusable.
    for (const auto& reel : *grid) {
        if (reel.size() < std::size_t(ROWS)) return false;
        for (const auto& symbol : reel)
            if (!symbol) return false;
    }
    return true;
}

// Keeps the entries that name one of the reels 0 to 2: [0, 2, 3, -1] gives {0, 2}. A value that is
// not finite is dropped before the cast to an integer, which is undefined for it.
std::vector<qint32> reelIndexes(const JsonList& reels) {
    std::vector<qint32> held;
    jsonread::forEachEntry(reels.items, [&held](const Json& entry) {
        const double index = loose::toNumber(entry);
        if (std::isfinite(index) && index >= 0 && index < REELS) held.push_back(qint32(index));
    });
    return held;
}

void stepTutorial(Bus& bus, const IConfigurationModel& configuration) {
    if (configuration.slotsTutorialEnabled())
        bus.dispatch(std::make_shared<TutorialStateEvent>(TutorialStateEvent::STEP_COMPLETED));
}

}  // namespace

// Opening a machine.

void ConnectToClassicSlotsCommand::execute() {
    AbstractCommand::execute();
    // The number is raised first and then remembered, so this command carries the new visit while
    // commands of an earlier one no longer match.
    ledger->nextVisit();
    visit_ = ledger->visit();
    dispatchStateChange(E::CLASSIC_SLOTS_CONNECTING);
    gameRoomModel->setInGameRoom(true);
    gameRoomModel->dispatchModelUpdated();
    const qint32 realId = event ? realIdOf(event->data()) : 0;
    // What the lobby knows fills the model before the server answers; onJoined() parses the city
    // of the reply over it.
    if (const GameRoomPtr city = lobbyModel->getRoomByRealCityId(realId)) slotsGameModel->parseGameRoomVO(city);
    dispatchServiceEvent(ServiceEvent::JOIN_SLOTS_CITY, Json{{"cityId", realId}},
                         keep(&ConnectToClassicSlotsCommand::onJoined),
                         keep([this](const ServiceFault& fault) { return onJoinFault(fault); }));
    stepTutorial(*eventDispatcher, *configurationModel);
}

// A reply without a city is not refused for that alone: the model may already hold the lobby's
// record from execute(), and isPlayable() decides on whatever is there.
void ConnectToClassicSlotsCommand::onJoined(const Json& reply) {
    if (visitIsOver()) return;
    const Json* result = jsonread::member(reply, "result");
    const Json* city = result ? jsonread::member(*result, "city") : nullptr;
    if (city && city->is_object()) {
        const auto room = makeVO<GameRoomVO>(*city);
        slotsGameModel->parseGameRoomVO(room);
        gameRoomModel->setRoomId(loose::numberToText(room->realId));
    }
    if (!isPlayable(*slotsGameModel)) {
        rlog(QStringLiteral("The machine of city %1 cannot be played.").arg(slotsGameModel->gameTitleId()));
        backToLobby();
        return;
    }
    // Entering is announced only once the machine has proved playable, so listeners to this state
    // can count on a record, lines and three reels.
    dispatchStateChange(E::ENTERED_CLASSIC_SLOTS);
    if (const auto tournament = slotsGameModel->tournament()) {
        broadcastServer->connect(tournament->channel);
        dispatchServiceEvent(
            ServiceEvent::GET_TOURNAMENT_LEADERBOARD, Json{{"id", toStd(tournament->id)}}, [](const Json&) {},
            [](const ServiceFault&) { return QString(); });
    }
    // The chat channel of this visit only: after leaving, the timer finds the visit over.
    chatTimer_ = clock->after(CHAT_CHANNEL_DELAY_MS, keep([this] {
                                  if (!visitIsOver()) broadcastServer->connect(slotsGameModel->chatRoom());
                                  chatTimer_.release();
                              }));
    stepTutorial(*eventDispatcher, *configurationModel);
}

QString ConnectToClassicSlotsCommand::onJoinFault(const ServiceFault&) {
    // When the visit is over no exit is sent, as it would take the player out of the place entered
    // since.
    if (!visitIsOver()) backToLobby();
    return QStringLiteral("User won't enter city.");
}

void ConnectToClassicSlotsCommand::backToLobby() {
    // The room exit closes the channels, resets the models and shows the lobby again.
    dispatch(std::make_shared<BGameEvent>(BGameEvent::EXIT_ROOM));
}

// The service takes the city as text. A text id goes out without a detour through a number, and a
// number such as 12 becomes "12".
void ClassicSlotsJoinCityServiceCommand::sendRequest() {
    const Json* city = jsonread::present(record(), "cityId");
    const QString cityId =
        city ? (city->is_string() ? loose::toText(*city) : loose::numberToText(loose::toNumber(*city))) : QString();
    slotsService->joinCity(requestId(), Model::userId(), cityId, resultHandler(), faultHandler());
}

// The spin cycle.

void StartSpinCommand::execute() {
    AbstractCommand::execute();
    visit_ = ledger->visit();
    // Whoever ends the spin has to reset both queues and the ledger: release(), SpinEndedCommand
    // and LeaveClassicSlotsCommand do so. A new way out of a spin must pass through one of them.
    achievementsQueue->setIsActivated(true);
    levelUpQueue->setIsActivated(true);
    ledger->spinStarted();
    const double seconds = slotsGameModel->isAutoSpinRunning() ? ClassicSlotsConstants::AUTO_SPIN_ANIMATION_DURATION
                                                               : ClassicSlotsConstants::NORMAL_SPIN_ANIMATION_DURATION;
    // Seconds become whole milliseconds by rounding: 1.5 gives 1500. The timer and the answer may
    // come in either order; whichever is second stops the reels.
    minimumTime_ = clock->after(qint64(std::lround(seconds * 1000)), keep(&StartSpinCommand::onMinimumTime));
    slotsGameModel->setHeldReels({});
    const Json* data = event ? event->dataAs<Json>() : nullptr;
    const Json* free = data ? jsonread::member(*data, "isFreeSpin") : nullptr;
    if (free && loose::toBoolean(*free)) {
        startFreeSpin();
    } else {
        // The last outcome must go before the call. Otherwise onMinimumTime() would find it and
        // stop the reels on the previous spin's result.
        slotsGameModel->setSpinResult(nullptr);
        dispatchServiceEvent(ServiceEvent::SLOTS_SPIN, Json{{"bet", slotsGameModel->currentBetAmount()}},
                             keep(&StartSpinCommand::onSpinResult),
                             keep([this](const ServiceFault& fault) { return onSpinFault(fault); }));
    }
    stepTutorial(*eventDispatcher, *configurationModel);
}

// Plays the next queued outcome without asking the server. With a total of 200 and a next entry
// worth 50, the total becomes 250, the current reward 50, and the queue is one shorter. The result
// object stays in the model, so onMinimumTime() alone stops the reels.
void StartSpinCommand::startFreeSpin() {
    const auto result = slotsGameModel->spinResult();
    if (!result || !result->freeSpinsQueue || result->freeSpinsQueue->empty()) {
        // A free spin with nothing queued has no outcome to land on.
        rlog(QStringLiteral("A free spin started with no free spin queued."));
        endWithoutOutcome();
        return;
    }
    auto queue = *result->freeSpinsQueue;
    // Copied out before the erase, which destroys the queue's own element. The queue is a copy as
    // well; the result keeps its old one until setFreeSpinsQueue().
    const auto next = queue.front();
    queue.erase(queue.begin());
    if (next->slotMachineState) slotsGameModel->setCurrentState(*next->slotMachineState);
    result->winningLines = next->winningLines;
    result->setTotalCoinReward(result->totalCoinReward + next->currentSpinCoinReward);
    result->currentSpinCoinReward = next->currentSpinCoinReward;
    slotsGameModel->setHeldReels(reelIndexes(next->heldReels));
    result->setFreeSpinsQueue(queue.empty() ? RecordList<SpinResultDTO>() : RecordList<SpinResultDTO>(queue));
}

void StartSpinCommand::onMinimumTime() {
    minimumTime_.release();
    minimumTimePassed_ = true;
    // landed_ is also set when the spin ended without an outcome, so the stop event goes out at
    // most once per spin.
    if (visitIsOver() || landed_) return;
    if (slotsGameModel->spinResult()) {
        landed_ = true;
        dispatch(std::make_shared<SlotsEvent>(SlotsEvent::STOP_SPIN_ANIMATION));
    }
}

void StartSpinCommand::onSpinResult(const Json& reply) {
    const Json* result = jsonread::member(reply, "result");
    const Json* spin = result ? jsonread::member(*result, "spinResult") : nullptr;
    const Json* user = result ? jsonread::member(*result, "user") : nullptr;
    std::shared_ptr<SpinResultDTO> outcome;
    // The outcome and the player must both be there. A broken grid counts as no outcome, because
    // the grid is dereferenced below when the current state is set.
    if (spin && spin->is_object() && user && user->is_object()) {
        outcome = makeDTO<SpinResultDTO>(*spin);
        if (!isWholeGrid(outcome->slotMachineState)) outcome.reset();
    }
    if (visitIsOver()) {
        // Left during the spin: the balance still takes the server's player, and nothing lands.
        if (outcome)
            dispatch(std::make_shared<BGameEvent>(BGameEvent::UPDATE_PROFILE_WITH_USER_VO, makeVO<UserVO>(*user)));
        else
            dispatchServiceEvent(
                ServiceEvent::GET_PROFILE, {}, [](const Json&) {}, [](const ServiceFault&) { return QString(); });
        // If a new visit has a spin of its own running, release() leaves that one's hold alone.
        release();
        return;
    }
    if (!outcome) {
        // A refused bet was stopped already by the spin call; anything else unusable ends here.
        const Json* error = jsonread::member(reply, "error");
        const Json* code = error ? jsonread::member(*error, "code") : nullptr;
        if (!(code && loose::toInt32(loose::toNumber(*code)) == ReturnCode::NOT_ENOUGH_MONEY)) {
            rlog(QStringLiteral("A spin answer without a usable result."));
            endWithoutOutcome();
        } else {
            release();
        }
        return;
    }
    outcome->setUpdatedUser(makeVO<UserVO>(*user));
    // The ledger gets the player as soon as the outcome is known, so that leaving before the reels
    // have landed can still hand the new balance to the profile.
    ledger->spinSettled(outcome->updatedUser);
    slotsGameModel->setSpinResult(outcome);
    slotsGameModel->setCurrentState(*outcome->slotMachineState);
    // The total starts at this spin's own reward; startFreeSpin() adds to it. The model is
    // complete before the events below, whose listeners may read it.
    outcome->setTotalCoinReward(outcome->currentSpinCoinReward);
    if (outcome->freeSpinsQueue) dispatch(std::make_shared<SlotsEvent>(SlotsEvent::FREE_SPIN_STARTED));
    // The answer was the slower of the two. If the minimum time is still running, onMinimumTime()
    // sends the stop instead.
    if (minimumTimePassed_ && !landed_) {
        landed_ = true;
        dispatch(std::make_shared<SlotsEvent>(SlotsEvent::STOP_SPIN_ANIMATION));
    }
}

QString StartSpinCommand::onSpinFault(const ServiceFault&) {
    // The bet left the balance shown; the server's balance comes back with the profile.
    dispatchServiceEvent(
        ServiceEvent::GET_PROFILE, {}, [](const Json&) {}, [](const ServiceFault&) { return QString(); });
    // SPIN_FAULT does not say which visit it belongs to, so a spin of a visit that is over only
    // lets go and sends nothing.
    if (visitIsOver())
        release();
    else
        endWithoutOutcome();
    return QStringLiteral("The slot machine's spin failed.");
}

// Setting landed_ and cancelling the timer keep a later stop event from following the fault. The
// hold is released before SPIN_FAULT goes out; the other way round, a spin started by a listener
// would lose its own hold here.
void StartSpinCommand::endWithoutOutcome() {
    landed_ = true;
    minimumTime_.cancel();
    release();
    dispatch(std::make_shared<SlotsEvent>(SlotsEvent::SPIN_FAULT));
}

// Say this spin began in visit 4 and the ledger is at 5: if a spin of visit 5 holds, nothing is
// touched; if none does, the ledger and the queues are still cleared.
void StartSpinCommand::release() {
    // Only the spin that holds lets go: a later spin of a new visit keeps its own hold.
    if (ledger->visit() != visit_ && ledger->holding()) return;
    ledger->spinEnded();
    achievementsQueue->setIsActivated(false);
    levelUpQueue->setIsActivated(false);
}

// The spin call.

void SpinServiceCommand::execute() {
    const Json* bet = jsonread::present(record(), "bet");
    bet_ = bet ? loose::toInt32(loose::toNumber(*bet)) : 0;
    // A balance equal to the bet is enough: 100 coins cover a bet of 100, 99 do not. A missing bet
    // counts as 0.
    if (profileModel->coin() < bet_) {
        AbstractCommand::execute();
        raiseNotEnoughCoins();
        // No call: the spin ends here.
        if (serviceEvent)
            serviceEvent->onFault()(ServiceFault{QStringLiteral("error"), QStringLiteral("Not enough coins."),
                                                 ReturnCode::NOT_ENOUGH_MONEY, QStringLiteral("Not enough coins."),
                                                 false});
        return;
    }
    // Once per spin: a repeat of the call debits nothing more.
    slotsGameModel->setPreventBetUpdate(true);
    // Subtracted in 64 bits and then clamped, so the difference cannot overflow on the way. The
    // new balance is announced while the model's flag is up; lowering the flag before
    // dispatchModelUpdated() would leave the listeners without it.
    profileModel->setCoin(loose::clampToInt32(qint64(profileModel->coin()) - bet_));
    profileModel->dispatchModelUpdated();
    slotsGameModel->setPreventBetUpdate(false);
    AbstractServiceCommand::execute();
}

void SpinServiceCommand::sendRequest() {
    const qint32 lines = slotsGameModel->lines();
    // bet_ is the stake for the whole spin, while the service wants it per line: 100 on 20 lines
    // is sent as 5. No lines gives 0 instead of a division by zero.
    const qint32 perLine = lines > 0 ? bet_ / lines : 0;
    slotsService->spin(requestId(), slotsGameModel->gameTitleId(), perLine, lines, Model::userId(), resultHandler(),
                       faultHandler());
}

// Experience and level are taken over at once, but the coins are not: they would give away the win
// while the reels still turn. The player travels on with the outcome and the ledger.
void SpinServiceCommand::onResult(const Json& reply) {
    const Json* result = jsonread::member(reply, "result");
    const Json* user = result ? jsonread::member(*result, "user") : nullptr;
    if (user && user->is_object()) {
        const auto player = makeVO<UserVO>(*user);
        levelModel->setTotalXP(player->xp);
        levelModel->updateLevel();
        levelModel->dispatchModelUpdated();
        profileModel->setXp(player->xp);
        profileModel->setLevel(player->level);
        profileModel->dispatchModelUpdated();
    } else {
        const Json* error = jsonread::member(reply, "error");
        const Json* code = error ? jsonread::member(*error, "code") : nullptr;
        if (code && loose::toInt32(loose::toNumber(*code)) == ReturnCode::NOT_ENOUGH_MONEY) {
            // The server refused a bet that passed the local check, so the shown balance was out
            // of date: the reels are stopped, the profile is fetched again and the coin offer is
            // raised.
            dispatch(std::make_shared<SlotsEvent>(SlotsEvent::MANUAL_STOP_SPIN));
            dispatchServiceEvent(
                ServiceEvent::GET_PROFILE, {}, [](const Json&) {}, [](const ServiceFault&) { return QString(); });
            raiseNotEnoughCoins();
        }
    }
    // Comes last, since StartSpinCommand counts on a refused bet having been stopped by the time
    // the reply reaches it.
    AbstractServiceCommand::onResult(reply);
}

// Shared by the local check and the server's refusal. Both answers to the offer are merely logged;
// neither resumes the spin.
void SpinServiceCommand::raiseNotEnoughCoins() {
    auto store = std::make_shared<StoreEvent>(
        StoreEvent::NOT_ENOUGH_COINS, bet_, QString(),
        [](const Json&) { LogUtil::info(QStringLiteral("Classic slots coin offer answered.")); },
        [](const ServiceFault&) {
            LogUtil::info(QStringLiteral("Classic slots coin offer failed."));
            return QString();
        },
        QStringLiteral("Classic Slots Insufficient Coins"));
    store->setData(QStringLiteral("ClassicSlots"));
    dispatch(store);
}

// The end of a spin, and leaving.

void SpinEndedCommand::execute() {
    AbstractCommand::execute();
    // No visit is compared here, unlike in StartSpinCommand::release(): the hold ends whichever
    // spin took it.
    ledger->spinEnded();
    achievementsQueue->setIsActivated(false);
    levelUpQueue->setIsActivated(false);
}

void LeaveClassicSlotsCommand::execute() {
    AbstractCommand::execute();
    // Both values are read before nextVisit() moves the ledger on, as they describe the visit
    // being left.
    const bool wasHolding = ledger->holding();
    const auto user = ledger->user();
    ledger->nextVisit();
    // With no spin held there is nothing to settle, and the queues are left as they are.
    if (!wasHolding) return;
    ledger->spinEnded();
    achievementsQueue->setIsActivated(false);
    levelUpQueue->setIsActivated(false);
    // The spin had an outcome that was not yet shown, so its player goes to the profile now.
    // Without a user nothing is sent; an answer still on its way is dealt with in onSpinResult(),
    // in its branch for a visit that is over.
    if (user) dispatch(std::make_shared<BGameEvent>(BGameEvent::UPDATE_PROFILE_WITH_USER_VO, user));
}

// Preloading.

void PreloadClassicSlotAssetsCommand::execute() {
    AbstractCommand::execute();
    const qint32 realId = event ? realIdOf(event->data()) : 0;
    const GameRoomPtr city = lobbyModel.get() ? lobbyModel->getRoomByRealCityId(realId) : nullptr;
    const auto machine = city ? city->slotMachineDTO : nullptr;
    // A loader that already exists is left alone, so a repeated request neither replaces its
    // preprocessor nor starts it again. An unknown city or one without a machine ends here too.
    if (!machine || SlotsAssetLoader::existsFor(machine)) return;
    SlotsAssetLoader* loader = SlotsAssetLoader::getInstanceFor(machine);
    // Set before processing is scheduled, so that the pictures pass through it. A picture that
    // fits SYMBOL_SIZE both ways is centred; one that is a single pixel too wide or too high takes
    // the other route.
    loader->setImagePreprocessor([](const QImage& picture) {
        const int side = SlotsAssetLoader::SYMBOL_SIZE;
        return picture.width() <= side && picture.height() <= side ? TextureUtil::simpleCenter160xHeight(picture, side)
                                                                   : TextureUtil::enforce160xHeight(picture, side);
    });
    loader->processDeferred(PRELOAD_DELAY_MS);
}

}  // namespace caldmere
