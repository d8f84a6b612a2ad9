/*
 * Turns dealt cards and called numbers into model changes, sounds and further events. A deal
 * rebuilds the cards model and replays the numbers already called as one batched message; a called
 * number first deals any cards cached for its round, then updates the numbers, the boosts and the
 * voice. The bulk command sends its numbers as separate messages. The commands share the room
 * model's list of uncalled numbers, whose front is the number expected next, and work without a
 * room model too.
 */
#include "features/cards/commands/CardCommands.h"

#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundSingleton.h"
#include "assets/sound/VoiceManager.h"
#include "core/commands/ErrorUtil.h"
#include "core/contracts/IAMQPConnectionVerifier.h"
#include "core/contracts/IAchievementsQueueModel.h"
#include "core/contracts/ICalledNumbersModel.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IGameCardsModel.h"
#include "core/contracts/IGameComponent.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/ILevelUpQueueModel.h"
#include "core/contracts/ISoundPlayer.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/records/CardVO.h"
#include "core/records/GameNumberCalledDTO.h"
#include "core/records/UserReceivedCardsDTO.h"
#include "features/cards/views/CardComponent.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere {

namespace {
// The re-apply after a deal serves the latest deal only.
qint32& lastDealCount() {
    static qint32 count = 0;
    return count;
}

// Filling a card resets its size, so a lone card is made big again each time.
void applyCardData(qint32 count) {
    for (qint32 i = 0; i < count; ++i)
        if (auto card = CardComponent::instances().value(i)) card->setCardData();
    if (count == 1)
        if (auto card = CardComponent::instances().value(0)) card->setBig();
}

// Entries that are not numbers are left out, so the result can be shorter than the list: 12, null,
// 40 gives 12, 40.
std::vector<qint32> toNumbers(const JsonList& list) {
    std::vector<qint32> numbers;
    for (const Json& value : list.items)
        if (value.is_number()) numbers.push_back(loose::toInt32(value.get<double>()));
    return numbers;
}
}  // namespace

void UserReceivedCardsCommand::execute() {
    AbstractCommand::execute();
    gameRoomModel_ = findMapped<IGameRoomModel>(&Injector::require());
    const auto held = recordIn<UserReceivedCardsDTO>(event->data());
    if (!held) return;
    const UserReceivedCardsDTO& dto = *held;
    const QString roundId = dto.round ? dto.round->id : QString();

    if (gameRoomModel_) {
        gameRoomModel_->setLastActiveRoundId(roundId);
        // The cards are the player's purchase of this round.
        gameRoomModel_->setRoundId(roundId);
        gameRoomModel_->setHasBoughtCards(true);
    }
    // Each deal starts the catching-up count afresh.
    configurationModel->setCardsMidGameProcessingCount(0);
    cardsModel->reset();
    qint32 position = 0;
    for (const Json& dealt : dto.cards.items) {
        if (!dealt.is_object()) continue;
        // The position advances only for real cards, so places have no gaps and the final value is
        // the number of cards. An object, a null and an object get places 0 and 1, and the count
        // is 2.
        cardsModel->addCard(CardVO::fromDeal(dealt, position++));
    }
    if (position == 0) {
        log(QStringLiteral("Cards not found."));
        // A deal without a usable card ends here, before the game view, the popup queue and the
        // round's state are touched.
        throw errorUtil->catchErrorResult(*this, QStringLiteral("Cards not found."), QString(), {});
    }
    // The deferred re-apply below looks at this flag: it fills the cards again only if they have
    // not been shown by then.
    cardsModel->setCardsShown(false);
    cardsModel->dispatchModelUpdated();
    if (gameRoomModel_) {
        gameRoomModel_->setCardsPlaying(position);
        gameRoomModel_->dispatchModelUpdated();
    }
    if (IGameComponent* game = IGameComponent::instance()) {
        game->setCardsPlaying(position);
        game->prepareCards();
    }

    applyCardData(position);

    // The replay needs the new cards in the model, since it marks them as joined mid-game.
    replayCalledNumbers(dto, position);

    lastDealCount() = position;
    auto cards = cardsModel.get();
    // The callback captures the model and not the command, so it does not depend on the command
    // still existing.
    clock->defer(REAPPLY_DELAY_MS, [cards] {
        if (!cards->cardsShown()) applyCardData(lastDealCount());
    });

    if (auto queue = findMapped<IAchievementsQueueModel>(&Injector::require())) queue->setIsActivated(true);
    if (auto queue = findMapped<ILevelUpQueueModel>(&Injector::require())) queue->setIsActivated(true);
    popupQueue->lock();

    // A new deal during a running round does not announce the state again.
    if (currentState() != BingoStateEvent::ROUND_RUNNING_WITH_CARDS) {
        log(QStringLiteral("changing state to ") + BingoStateEvent::ROUND_RUNNING_WITH_CARDS);
        dispatchStateChange(BingoStateEvent::ROUND_RUNNING_WITH_CARDS);
    }

    // The boosts start each deal afresh: nothing has blinked yet, and the patterns are this deal's.
    if (daubAlertManager) daubAlertManager->reset();
    if (autoBingoManager) autoBingoManager->cards(dto.cards.items);
}

void UserReceivedCardsCommand::replayCalledNumbers(const UserReceivedCardsDTO& dto, qint32 cardCount) {
    if (gameRoomModel_)
        gameRoomModel_->setUncalledNumbers(dto.round ? toNumbers(dto.round->numbers) : std::vector<qint32>{});
    if (!dto.round || dto.round->calledNumbers.items.empty()) return;
    auto& voice = *SoundSingleton::instance().voicePlayer;
    const bool wasMuted = voice.muted();
    // Replayed numbers should not be heard. The previous setting is restored afterwards, so a
    // player who had muted the voice stays muted.
    voice.setMuted(true);
    configurationModel->setCardsMidGameProcessingCount(cardCount);
    auto called = std::make_shared<GameNumberCalledDTO>();
    // A batch goes around the voice and the boosts, and its numbers come off the uncalled list in
    // turn: with 12, 40, 7 in the round and 12, 40 called, 7 is left.
    called->type = GameNumberCalledDTO::TYPE_BATCHED;
    called->roundId = dto.round->id;
    called->batch = dto.round->calledNumbers;
    dispatch(std::make_shared<AMQPEvent>(AMQPEvent::GAME_NUMBER_CALLED, called));
    for (const auto& card : cardsModel->cards()) card->setJoinedMidGame(true);
    voice.setMuted(wasMuted);
}

void NumberCalledCommand::dealFromCache(const QString& roundId) {
    if (!gameRoomModel_) return;
    const auto cache = gameRoomModel_->cardsCache();
    if (!cache || !cache->round || cache->round->id != roundId) return;
    // The cache is emptied before the deal is sent, because that deal replays its numbers through
    // NumberCalledCommand, which comes back here. If cards are already held, the cached deal is
    // simply dropped.
    gameRoomModel_->setCardsCache(nullptr);
    if (!cardsModel->cards().empty()) return;
    dispatch(std::make_shared<AMQPEvent>(AMQPEvent::USER_RECEIVED_CARDS, cache));
}

void NumberCalledCommand::execute() {
    AbstractCommand::execute();
    gameRoomModel_ = findMapped<IGameRoomModel>(&Injector::require());
    const auto held = recordIn<GameNumberCalledDTO>(event->data());
    if (!held) return;
    const GameNumberCalledDTO& message = *held;
    // The cards must be dealt before the number is recorded. The reference to the uncalled list is
    // also taken only after this, because the deal replaces that list.
    dealFromCache(message.roundId);

    std::vector<qint32> none;
    std::vector<qint32>& uncalled = gameRoomModel_ ? gameRoomModel_->uncalledNumbers() : none;
    auto takeFront = [&uncalled](qint32 number) {
        // Only a match at the front is removed; a number out of the expected order leaves the list
        // as it is.
        if (!uncalled.empty() && uncalled.front() == number) uncalled.erase(uncalled.begin());
    };
    bool counted = false;
    bool batch = false;
    if (message.type == GameNumberCalledDTO::TYPE_BATCHED) {
        // A batch with entries triggers the update below even if none of its numbers was new, and
        // does so once for the whole batch.
        batch = !message.batch.items.empty();
        for (qint32 number : toNumbers(message.batch)) {
            calledNumbersModel->addNumber(number);
            takeFront(number);
        }
    } else {
        counted = calledNumbersModel->addNumber(message.number);
        // Taken off before the voice is used, so the front is then the following number: with 12,
        // 40 left, a call of 12 speaks 12 and prepares 40.
        takeFront(message.number);
        // The boosts hear every single call, a repeat too; batches never reach them.
        if (boostsModel && daubAlertManager && boostsModel->isDaubAlertActive())
            daubAlertManager->numberCalled(message.number);
        if (boostsModel && autoBingoManager && boostsModel->isAutoBingoActive())
            autoBingoManager->numberCalled(message.number);
        if (counted && gameRoomModel_ && gameRoomModel_->bingosLeft() != 0)
            if (auto voice = findMapped<VoiceManager>(&Injector::require())) {
                voice->callNumber(message.number, calledNumbersModel->isFastForwarding());
                // The round's order says which number comes next: its clip is made ready meanwhile.
                if (!uncalled.empty()) voice->prepareNumber(uncalled.front());
            }
    }
    if (counted || batch) calledNumbersModel->dispatchModelUpdated();
    // Batched calls count for the verifier as well, including the replay after a deal; only local
    // ones do not.
    if (message.type != GameNumberCalledDTO::TYPE_LOCAL) connectionVerifier->bingoNumberCalled();
}

void BulkCallNumbersCommand::execute() {
    AbstractCommand::execute();
    const auto* numbers = event->dataAs<Json>();
    if (!numbers || !numbers->is_array()) return;
    auto& voice = *SoundSingleton::instance().voicePlayer;
    const bool wasMuted = voice.muted();
    voice.setMuted(true);
    for (const Json& number : *numbers) {
        auto called = std::make_shared<GameNumberCalledDTO>();
        // An entry that is not a number is sent as 0 instead of being left out, so the count of
        // messages matches the list.
        called->number = number.is_number() ? loose::toInt32(number.get<double>()) : 0;
        dispatch(std::make_shared<AMQPEvent>(AMQPEvent::GAME_NUMBER_CALLED, called));
    }
    voice.setMuted(wasMuted);
}

}  // namespace caldmere
