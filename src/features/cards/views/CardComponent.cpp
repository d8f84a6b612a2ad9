/*
 * Drives a card view from its index: cardVO() looks the record up in the cards model, and the
 * methods change that record, then push the result to the square views and the skin state. Called
 * numbers enter through onCallNumber(), presses through onCardNumberClick(), and automatic daubs
 * and card fixing reuse the press path by setting selected_ first. Bingo calls from the button,
 * instant-win squares and the boost meet in onBingoButtonClick(), which stays closed while
 * bingoEnabled_ is false. Replies arrive later, so they are checked against the card that was
 * asked about.
 */
#include "features/cards/views/CardComponent.h"

#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundSingleton.h"
#include "core/commands/ErrorUtil.h"
#include "core/contracts/ICalledNumbersModel.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IGameCardsModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ISoundPlayer.h"
#include "core/events/BGameEvent.h"
#include "core/events/CardEvent.h"
#include "core/events/NumberDaubEvent.h"
#include "core/events/PowerupEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/records/CardVO.h"
#include "core/records/GameRoomVO.h"
#include "core/records/PowerupDTO.h"
#include "core/records/PowerupVO.h"
#include "features/cards/views/CardNumberItemRenderer.h"
#include "features/cards/views/OverlayEvent.h"
#include "platform/ErrorBarrier.h"
#include "platform/Random.h"
#include "ui/buttons/UIButton.h"

#include <algorithm>
#include <cmath>

namespace caldmere {

namespace {
void playEffect(const QString& name) { SoundSingleton::instance().effectPlayer->play(name); }
}  // namespace

// Entries are guarded pointers: a destroyed view leaves a null under its index, so callers have to
// test what they find.
QHash<int, QPointer<CardComponent>>& CardComponent::instances() {
    static QHash<int, QPointer<CardComponent>> map;
    return map;
}

CardComponent::CardComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("CardSkin"));
    hasPhoneSkin = true;
    setScale(scaleSmall());
    setTransformOrigin(QQuickItem::TopLeft);
}

void CardComponent::setCardIndex(int index) {
    if (cardIndex_ == index) return;
    cardIndex_ = index;
    instances().insert(index, this);
    Q_EMIT cardIndexChanged();
}

// The models are fetched before the skin state is set, because without cardsModel_ cardVO() is
// null and the state would be "disabled". The room model, power-up model and random source may be
// null and are tested at their uses here; clock_ is dereferenced untested when a square is daubed.
void CardComponent::postConstructDispatch() {
    Injector& injector = Injector::require();
    cardsModel_ = injector.get<IGameCardsModel>();
    calledNumbersModel_ = injector.get<ICalledNumbersModel>();
    gameRoomModel_ = injector.find<IGameRoomModel>();
    powerupModel_ = injector.find<IPowerupModel>();
    errorUtil_ = injector.get<ErrorUtil>();
    clock_ = injector.get<Clock>();
    random_ = injector.find<Random>();
    AbstractSkinnableComponent::postConstructDispatch();
    updateSkinState();
}

// A newly attached skin starts from default parts. The button is synced by hand because the
// setters return early when their flag has not changed. The squares are filled after reset(),
// since reset() also resets the square views. Attaching a skin therefore puts the card record back
// to ACTIVE_STATE as well.
void CardComponent::skinAttached() {
    if (auto* button = part<UIButton>(QStringLiteral("bingoButton"))) {
        connectGuarded(button, &UIButton::uiClick, this, [this] { onBingoButtonClick(); });
        syncBingoButton();
    }
    reset();
    if (cardVO()) applyCells();
}

// Looked up on each call and never stored, so it follows a new deal at once. It is null before the
// models are set, for the initial index -1 and for an index with no card; callers have to test it.
std::shared_ptr<CardVO> CardComponent::cardVO() const {
    return cardsModel_ ? cardsModel_->getCardVoByIndex(cardIndex_) : nullptr;
}

QString CardComponent::cardId() const {
    const auto card = cardVO();
    return card ? card->id() : QString();
}

// Children of other types are skipped and the group's child order is kept. applyCells() pairs
// views with card squares by position, so a change to that order would show numbers on the wrong
// squares.
std::vector<CardNumberItemRenderer*> CardComponent::itemRenderers() const {
    std::vector<CardNumberItemRenderer*> found;
    QQuickItem* group = part(QStringLiteral("dataGroup"));
    if (!group) return found;
    for (QQuickItem* child : group->childItems())
        if (auto* renderer = qobject_cast<CardNumberItemRenderer*>(child)) found.push_back(renderer);
    return found;
}

// Matches by number and not by pointer, so a view holding another record with the same number is
// found too. Views that have no number record yet are passed over.
CardNumberItemRenderer* CardComponent::getItemRenderer(const std::shared_ptr<CardNumberVO>& cell) const {
    if (!cell) return nullptr;
    for (auto* renderer : itemRenderers())
        if (renderer->cardNumberVO() && renderer->cardNumberVO()->number() == cell->number()) return renderer;
    return nullptr;
}

void CardComponent::syncCell(const std::shared_ptr<CardNumberVO>& cell) {
    if (auto* renderer = getItemRenderer(cell)) renderer->syncData();
}

void CardComponent::updateSkinState() {
    const auto card = cardVO();
    if (!card)
        changeSkinState(QStringLiteral("disabled"));
    else if (card->state() > 0)
        changeSkinState(big_ ? QStringLiteral("bingoBig") : QStringLiteral("bingoSmall"));
    else
        changeSkinState(big_ ? QStringLiteral("big") : QStringLiteral("small"));
}

void CardComponent::setBingoEnabled(bool on) {
    if (bingoEnabled_ == on) return;
    bingoEnabled_ = on;
    syncBingoButton();
    Q_EMIT bingoChanged();
}

void CardComponent::setBingoVisible(bool on) {
    if (bingoVisible_ == on) return;
    bingoVisible_ = on;
    syncBingoButton();
    Q_EMIT bingoChanged();
}

void CardComponent::syncBingoButton() {
    if (auto* button = part<UIButton>(QStringLiteral("bingoButton"))) {
        button->setActive(bingoEnabled_);
        button->setVisible(bingoVisible_);
    }
}

// The vector's size is the setting itself. Growing adds empty slots at the old end, shrinking
// drops the oldest entries, and a negative length counts as 0, which turns tracking off.
void CardComponent::setTrackUndaubedRecents(int length) { recents_.resize(static_cast<size_t>(std::max(0, length))); }

// Turns a caught error into a described one and never returns. Just the parts that exist get a
// value, so a name listed in `fields` without a value tells that this part was missing when the
// step failed.
[[noreturn]] void CardComponent::fail(const std::exception& error, const QString& step,
                                      const QStringList& fields) const {
    const auto card = cardVO();
    QVariantMap values;
    auto put = [&](const QString& name, bool present, const QString& text) {
        if (present) values.insert(name, text);
    };
    put(QStringLiteral("dataGroup"), part(QStringLiteral("dataGroup")), QStringLiteral("dataGroup"));
    put(QStringLiteral("cardVO"), card != nullptr, card ? card->id() : QString());
    put(QStringLiteral("bingoButton"), part(QStringLiteral("bingoButton")), QStringLiteral("bingoButton"));
    put(QStringLiteral("selectedVO"), selected_ != nullptr, selected_ ? selected_->toString() : QString());
    put(QStringLiteral("calledNumbersModel"), calledNumbersModel_ != nullptr, QStringLiteral("calledNumbersModel"));
    put(QStringLiteral("configurationModel"), configurationModel() != nullptr, QStringLiteral("configurationModel"));
    throw ErrorUtil::describedError(QStringLiteral("CardComponent"), values, QString::fromUtf8(error.what()), step,
                                    fields);
}

void CardComponent::resetItemRenderers() {
    for (auto* renderer : itemRenderers()) renderer->reset();
}

// Returns the view and its card record to the start of play. Tracking of undaubed calls is
// switched off too, so its length has to be set again after a reset.
void CardComponent::reset() {
    try {
        setTrackUndaubedRecents(0);
        resetItemRenderers();
        if (auto card = cardVO()) card->setState(CardVO::ACTIVE_STATE);
        // Set before hideOverlay(), so whoever reacts to its signal or event already reads
        // hardReset() as true. The flag stays up until clearHardReset().
        hardReset_ = true;
        hideOverlay();
        if (big_) {
            big_ = false;
            Q_EMIT bigChanged();
        }
        setScale(scaleSmall());
        setBingoEnabled(true);
    } catch (const std::exception& error) {
        fail(error, QStringLiteral("reset()"),
             {QStringLiteral("dataGroup"), QStringLiteral("cardVO"), QStringLiteral("bingoButton")});
    }
    // Comes last because it reads both the card state and big_, which were changed above.
    updateSkinState();
}

void CardComponent::setBig() {
    big_ = true;
    setScale(scaleBig());
    Q_EMIT bigChanged();
    updateSkinState();
}

// Prepares a freshly dealt card for play. The reset runs even when there is no card at this index,
// so an emptied view does not keep its old overlay or size.
void CardComponent::setCardData() {
    hardReset_ = true;
    reset();
    const auto card = cardVO();
    if (!card) return;
    const auto room = currentGameRoom();
    const qint32 xpPerDaub = room ? room->xpPerDaub : 0;
    const qint32 coinSlotLow = room ? room->coinSlotLow : 0;
    for (const auto& cell : card->getUndaubedNumbers()) {
        cell->setXp(xpPerDaub);
        // A square that already carries coins gets double, and an empty one gets the room's low
        // amount: with a low of 5, a square with 10 goes to 20 and one with 0 goes to 5.
        cell->setCoins(cell->coins() > 0 ? cell->coins() * 2 : coinSlotLow);
    }
    applyCells();
    playAgainText_ = QStringLiteral("X") + QString::number(room ? room->restoreCardPrice : 0);
    Q_EMIT playAgainTextChanged();
    if (cardsModel_) cardsModel_->setCardsShown(true);
    updateSkinState();
}

void CardComponent::applyCells() {
    const auto card = cardVO();
    if (!card) return;
    const auto cells = card->toArray();
    const auto renderers = itemRenderers();
    // Stops at the shorter list, so a skin with fewer views than the card has squares, or the
    // reverse, stays within bounds.
    for (size_t i = 0; i < renderers.size() && i < cells.size(); ++i) renderers[i]->setCardNumberVO(cells[i]);
}

// Works as a queue of fixed length with the newest call in front. With length 3, calls A, B and C
// give [C, B, A]; A has reached the last slot still undaubed, so the notice goes out and the slots
// are emptied. Had A been daubed in between, its slot would be null and nothing would be sent. On
// a card that is not active the queue moves on without a notice.
void CardComponent::pushRecent(const std::shared_ptr<CardNumberVO>& cell) {
    if (recents_.empty()) return;
    recents_.insert(recents_.begin(), cell);
    recents_.pop_back();
    const auto card = cardVO();
    if (recents_.back() && card && card->isActive()) {
        dispatchViewEvent(std::make_shared<Event>(CardEvent::NOTIFY_UNDAUBED_CALLS, true, false));
        std::fill(recents_.begin(), recents_.end(), nullptr);
    }
}

// Applies the newest called number to the card, in fixed steps: validate an early daub, record a
// missed call, daub automatically, then catch up after joining mid-game. Each step has its own
// catch so that the error names the step. A card without undaubed numbers returns at once, before
// the catch-up too.
void CardComponent::onCallNumber() {
    const auto card = cardVO();
    std::shared_ptr<BingoNumberVO> latest;
    try {
        if (!card || card->getUndaubedNumbers().empty() || !calledNumbersModel_) return;
        latest = calledNumbersModel_->currentNumberCalled();
        if (!latest) return;
    } catch (const std::exception& error) {
        fail(error, QStringLiteral("onCallNumber: initial card check failed"),
             {QStringLiteral("cardVO"), QStringLiteral("calledNumbersModel"), QStringLiteral("configurationModel")});
    }
    const qint32 number = latest->number();
    const QStringList fields{QStringLiteral("dataGroup"), QStringLiteral("cardVO"),
                             QStringLiteral("configurationModel")};
    const auto cell = card->getCardNumberByNumber(number);
    try {
        if (cell) {
            // Read before numberCalled(), so it tells how the square stood when the call came in.
            const bool wasUndaubed = !cell->daubed();
            // A daub placed early turns valid now, and is final from here on.
            card->numberCalled(number);
            if (cell->daubed()) syncCell(cell);
            if (wasUndaubed) pushRecent(cell);
        } else if (eagerNotifications) {
            // An empty entry makes calls that are not on this card push older ones along as well.
            // Without the eager setting, only calls that hit the card move the queue.
            pushRecent(nullptr);
        }
    } catch (const std::exception& error) {
        fail(error, QStringLiteral("onCallNumber: CardNumberVO checks."), fields);
    }
    try {
        if (configurationModel() && configurationModel()->autoDaub() && part(QStringLiteral("dataGroup")) && cell) {
            // The press path does the daub, with its checks, sound and events. A square that was
            // just recorded as undaubed is blanked out of recents_ there, and a valid early daub
            // is left alone.
            selected_ = cell;
            onCardNumberClick();
        }
        // Race rooms: a called number lands under the opponent's power-up while it runs.
        if (cell && powerupModel_ && powerupModel_->isOstrelActive()) {
            cell->setPowerupKind(PowerupVO::OSTREL);
            syncCell(cell);
        }
    } catch (const std::exception& error) {
        fail(error, QStringLiteral("onCallNumber: AutoDaub click."), fields);
    }
    try {
        if (card->joinedMidGame()) {
            // The fix covers the numbers called before the player joined. The flag is then cleared
            // so it runs once per join, and the count of cards still being processed goes down by
            // one but not below 0.
            fixCard();
            card->setJoinedMidGame(false);
            if (auto configuration = configurationModel())
                configuration->setCardsMidGameProcessingCount(
                    std::max(0, configuration->cardsMidGameProcessingCount() - 1));
        }
    } catch (const std::exception& error) {
        fail(error, QStringLiteral("onCallNumber: Mid game join."), fields);
    }
}

// Toggles the selected square within limits: an undaubed one is daubed, an early daub is taken
// back, and a valid daub is final. Blank squares and cards that are not active ignore the press.
// The selection is kept in selected_, so a later call without an argument acts on the same square.
void CardComponent::onCardNumberClick(const std::shared_ptr<CardNumberVO>& pressed) {
    if (pressed) selected_ = pressed;
    const auto cell = selected_;
    const auto card = cardVO();
    const QStringList fields{QStringLiteral("selectedVO"), QStringLiteral("cardVO")};
    bool daubed = false;
    try {
        if (!cell || !card || cell->blank()) return;
        if (cell->daubed() && cell->validDaub()) return;
        if (!card->isActive()) return;
        if (cell->daubed()) {
            // Runs before removeDaub(), so the bingo call collects the card's daubs while this
            // square is still daubed. While fixCard() is at work the square is taken back without
            // calling bingo.
            if (cell->powerupKind() == PowerupDTO::INSTANT_WIN && !midFixCard_) onPowerupDaub(cell);
            cell->removeDaub();
        } else {
            // A daub counts as valid here when its number has already been called. Otherwise it is
            // an early daub, which can be taken back until its number comes.
            cell->addDaub(*clock_, calledNumbersModel_ && calledNumbersModel_->isCalled(cell->number()));
            cell->setCalled(cell->validDaub());
            daubed = true;
            // The player has answered this call, so its slot is emptied and it can no longer
            // trigger the undaubed-calls notice.
            std::replace(recents_.begin(), recents_.end(), cell, std::shared_ptr<CardNumberVO>());
            const qint32 kind = cell->powerupKind();
            // Power-ups normally wait for a valid daub; an instant-win square acts on an early
            // daub too.
            if (kind != PowerupVO::NULL_KIND && (cell->validDaub() || kind == PowerupDTO::INSTANT_WIN))
                onPowerupDaub(cell);
        }
    } catch (const std::exception& error) {
        fail(error, QStringLiteral("onCardNumberClick: Checking card and number state."), fields);
    }
    try {
        // Sent for a daub taken back as well as for a new one, whereas the race event below goes
        // out for new daubs alone.
        dispatch(std::make_shared<BGameEvent>(BGameEvent::DAUBED_NUMBER,
                                              Json{{"number", cell->number()}, {"valid", cell->called()}}));
        syncCell(cell);
        if (daubed || cell->daubed()) playDaubSound(cell);
        // Race rooms tell the other racers of every new daub.
        if (daubed && gameRoomModel_ && gameRoomModel_->isRace())
            dispatch(std::make_shared<NumberDaubEvent>(NumberDaubEvent::CLICK,
                                                       Json{{toStd(card->id()), Json::array({cell->number()})}}));
    } catch (const std::exception& error) {
        fail(error, QStringLiteral("onCardNumberClick: Sync view."), fields);
    }
}

void CardComponent::onPowerupDaub(const std::shared_ptr<CardNumberVO>& cell) {
    const qint32 kind = cell->powerupKind();
    if (kind == PowerupDTO::INSTANT_WIN) onBingoButtonClick();
    if (kind == PowerupDTO::TREASURE_SQUARE && gameRoomModel_) {
        gameRoomModel_->setTreasureChestCount(gameRoomModel_->treasureChestCount() + 1);
        gameRoomModel_->dispatchModelUpdated();
    }
    dispatch(std::make_shared<PowerupEvent>(cell->powerup(), true));
}

// Early daubs stay silent, and so do squares whose power-up has no case here.
void CardComponent::playDaubSound(const std::shared_ptr<CardNumberVO>& cell) {
    if (!cell->daubed() || !cell->validDaub()) return;
    switch (cell->powerupKind()) {
        case PowerupVO::NULL_KIND:
            playEffect(QStringLiteral("Daub_Number_3"));
            break;
        case PowerupDTO::COIN_SQUARE:
            playEffect(QStringLiteral("Daub_Coin_1"));
            break;
        case PowerupDTO::TREASURE_SQUARE:
            playEffect(QStringLiteral("Daub_Vault_1"));
            break;
        default:
            break;
    }
}

// Sends the card's daubs to the server and leaves the verdict to the callbacks. The button closes
// before the dispatch, so a second press, an instant-win square or the boost cannot send another
// call meanwhile, and a reply that arrives during the dispatch is not overwritten.
void CardComponent::onBingoButtonClick() {
    // One call per card in flight: the boost and instant-win squares pass the same gate.
    if (!bingoEnabled_) return;
    const auto card = cardVO();
    if (!card) return;
    setBingoEnabled(false);
    const Json daubs = card->daubs();
    // The card keeps the same list that goes out as numberArray, so later daubs do not alter the
    // record of what was called.
    card->setCalledNumbers(daubs);
    Json data{{"gameRoundId", toStd(gameRoomModel_ ? gameRoomModel_->roundId() : QString())},
              {"cardId", toStd(card->id())},
              {"numberArray", daubs},
              {"userId", toStd(profileModel() ? profileModel()->userId() : QString())}};
    // The card's own squares, column by column, for the bingo story of a winning call.
    Json squares = Json::array();
    for (const auto& square : card->toArray())
        if (square) squares.push_back(square->number());
    data["cardVO"] = squares;
    // The view may be destroyed before the answer comes; the guarded pointer then turns null and
    // the callbacks do nothing to it. The card itself is kept alive by the shared pointer they
    // hold.
    QPointer<CardComponent> self(this);
    auto event = std::make_shared<ServiceEvent>(
        ServiceEvent::CALL_BINGO, data,
        [self, card](const Json& reply) {
            if (self) self->onBingoReply(card, reply);
        },
        [self, card](const ServiceFault&) {
            // A late fault for a card that a new deal replaced changes nothing on screen.
            if (self && self->cardVO() == card) {
                self->showBadCall();
                self->autoBingo_ = false;
            }
            return QStringLiteral("Show bad call.");
        });
    dispatch(event);
    for (auto* renderer : itemRenderers()) renderer->stopDaubAlert();
}

void CardComponent::showBadCall() {
    log(QStringLiteral("Bad Bingo Call."));
    // The first game's lesson never ends in a bad call.
    if (configurationModel() && configurationModel()->tutorialEnabled()) {
        if (auto card = cardVO()) card->setState(CardVO::GOOD_CALL_STATE);
        playEffect(SoundConst::GOOD_BINGO);
        return;
    }
    if (auto card = cardVO()) card->setState(CardVO::BAD_CALL_STATE);
    showOverlay(OverlayEvent::BAD_OVERLAY);
    playEffect(QStringLiteral("Bad_Call_8"));
}

void CardComponent::onBingoReply(const std::shared_ptr<CardVO>& card, const Json& reply) {
    // A reply that comes after the card was dealt again belongs to an earlier round.
    if (cardVO() != card) return;
    try {
        // The key is tested first because reading a missing key from a const JSON object is
        // undefined. Code 0 is a good call and -206 a finished game; another code, a missing one
        // or one that is not a number ends in showBadCall().
        const Json* code = reply.is_object() && reply.contains("_returnCode") ? &reply["_returnCode"] : nullptr;
        const qint32 returnCode = code && code->is_number() ? loose::toInt32(code->get<double>()) : -1;
        if (code && code->is_number() && returnCode == 0) {
            log(QStringLiteral("Good Bingo Call."));
            card->setState(CardVO::GOOD_CALL_STATE);
            // The judged card gives up its squares and button at once.
            updateSkinState();
            showOverlay(autoBingo_ ? OverlayEvent::AUTO_BINGO_OVERLAY : OverlayEvent::WIN_OVERLAY);
            playEffect(SoundConst::GOOD_BINGO);
        } else if (code && code->is_number() && returnCode == -206) {
            log(QStringLiteral("Game Over Bingo Call."));
            showOverlay(OverlayEvent::GAME_OVER_OVERLAY);
        } else {
            showBadCall();
        }
    } catch (const std::exception&) {
        // An outcome that fails to show still reopens the button below.
    }
    setBingoEnabled(true);
    // Cleared after the outcome is shown, since the flag picks between the automatic and the
    // normal win overlay.
    autoBingo_ = false;
}

// Just sends the request; neither callback touches the card. The card comes back into play through
// playAgain().
void CardComponent::onPlayAgainButtonClick() {
    const auto card = cardVO();
    if (!card) return;
    dispatch(std::make_shared<ServiceEvent>(
        BGameEvent::CARD_PLAY_AGAIN, Json{{"cardId", toStd(card->id())}, {"cardIndex", cardIndex_}}, [](const Json&) {},
        [](const ServiceFault&) { return QStringLiteral("Silent fail."); }));
}

// The state has to be active before fixCard() runs, because presses on a card that is not active
// are ignored and nothing would be caught up. Enabling the button matters after a failed bingo
// request, which leaves it closed.
void CardComponent::playAgain() {
    if (auto card = cardVO()) card->setState(CardVO::ACTIVE_STATE);
    hardReset_ = true;
    hideOverlay();
    setBingoEnabled(true);
    fixCard();
}

// Brings the daubs in line with the called numbers through the press path. If 5 and 12 were called
// and the card holds an undaubed 5 and an early daub on 33, then 5 is daubed, 12 is skipped as not
// on the card, and 33 is taken back.
void CardComponent::fixCard() {
    const auto card = cardVO();
    if (!card) return;
    midFixCard_ = true;
    // playAgain() calls fixCard() again, but it sets the active state first, so the nested call
    // does not come back here.
    if (card->state() == CardVO::BAD_CALL_STATE) playAgain();
    if (calledNumbersModel_) {
        for (const auto& called : calledNumbersModel_->calledNumbers()) {
            const auto cell = card->getCardNumberByNumber(called->number());
            if (!cell || cell->daubed()) continue;
            const qint32 kind = cell->powerupKind();
            // Undaubed squares under a single or double daub power-up are left for the player to
            // press.
            if (kind == PowerupDTO::SINGLE_DAUB || kind == PowerupDTO::DOUBLE_DAUB) continue;
            // Daubs made by catching up carry no XP; it is cleared before the press handles the
            // square.
            cell->setXp(0);
            selected_ = cell;
            onCardNumberClick();
        }
    }
    for (const auto& cell : card->getInvalidDaubedNumbers()) {
        selected_ = cell;
        onCardNumberClick();
    }
    midFixCard_ = false;
}

void CardComponent::autoBingoBoostCall(qint32 number) {
    const auto card = cardVO();
    if (!card) return;
    const auto cell = card->getCardNumberByNumber(number);
    // The winning number stays daubed: a tap would take back an early daub on it.
    if (cell && !cell->daubed() && part(QStringLiteral("dataGroup"))) {
        selected_ = cell;
        onCardNumberClick();
    }
    // Set before the call so that the reply shows the automatic bingo overlay.
    autoBingo_ = true;
    onBingoButtonClick();
}

// The alert event goes out only when a square was really alerted: the number must be on the card,
// undaubed and shown by a view.
void CardComponent::onDaubAlert(qint32 number) {
    const auto card = cardVO();
    if (!card) return;
    const auto cell = card->getCardNumberByNumber(number);
    if (!cell || cell->daubed()) return;
    auto* renderer = getItemRenderer(cell);
    if (!renderer) return;
    renderer->playDaubAlert();
    dispatch(std::make_shared<CardEvent>(CardEvent::NUMBER_DAUB_ALERTED, number));
}

// Only marks squares; the effect comes when such a square is daubed in onCardNumberClick(). Double
// XP and double payout concern the whole card and leave through the overlay path. Kinds not listed
// leave the card unchanged, as do numbers it does not have and blank squares.
void CardComponent::applyPowerUp(qint32 kind, const Json& numbers) {
    const auto card = cardVO();
    if (!card) return;
    if (kind == PowerupDTO::DOUBLE_XP || kind == PowerupDTO::DOUBLE_PAYOUT) {
        showPowerUpOverlay(kind);
        return;
    }
    std::vector<std::pair<qint32, Json>> marks;
    if (kind == PowerupDTO::COIN_SQUARE && numbers.is_object()) {
        // Object keys are numbers as text: {"17": 50} becomes the mark (17, 50). In the list form
        // there are no coins to carry.
        for (auto it = numbers.begin(); it != numbers.end(); ++it)
            marks.emplace_back(loose::toInt32(loose::textToNumber(toQString(it.key()))), it.value());
    } else if (numbers.is_array()) {
        for (const Json& number : numbers) marks.emplace_back(loose::toInt32(loose::toNumber(number)), Json());
    }
    const bool valid = kind == PowerupDTO::SINGLE_DAUB || kind == PowerupDTO::DOUBLE_DAUB;
    const bool known = valid || kind == PowerupDTO::INSTANT_WIN || kind == PowerupDTO::TREASURE_SQUARE ||
                       kind == PowerupDTO::COIN_SQUARE;
    if (!known) return;
    for (const auto& [number, coins] : marks) {
        const auto cell = card->getCardNumberByNumber(number);
        if (!cell || cell->blank()) continue;
        cell->setPowerupKind(kind);
        cell->setValidDaub(valid || kind == PowerupDTO::COIN_SQUARE);
        if (kind == PowerupDTO::COIN_SQUARE) cell->setCoins(loose::toInt32(loose::toNumber(coins)));
        if (auto* renderer = getItemRenderer(cell)) {
            renderer->syncData();
            renderer->playPowerUp(true);
        }
    }
}

// XP is set from the room's rate, so a repeat does not stack: a rate of 2 gives 4 each time. Coins
// do build on what is there: with a low amount of 5, an empty square gets 10 and a square with 10
// gets 20.
void CardComponent::showPowerUpOverlay(qint32 kind) {
    // A judged call keeps the card as it is.
    if (OverlayEvent::isResult(shownOverlay_)) return;
    const auto card = cardVO();
    const auto room = currentGameRoom();
    const qint32 xpPerDaub = room ? room->xpPerDaub : 0;
    const qint32 coinSlotLow = room ? room->coinSlotLow : 0;
    if (kind == PowerupDTO::DOUBLE_XP) {
        showOverlay(OverlayEvent::XP_OVERLAY);
        if (card)
            for (const auto& cell : card->getUndaubedNumbers()) cell->setXp(xpPerDaub * 2);
        playEffect(QStringLiteral("Double_XP_1"));
    } else {
        showOverlay(OverlayEvent::PAY_OVERLAY);
        if (card)
            for (const auto& cell : card->getUndaubedNumbers())
                cell->setCoins(cell->coins() > 0 ? cell->coins() * 2 : coinSlotLow * 2);
        playEffect(QStringLiteral("Double_Money_1"));
    }
}

void CardComponent::enablePlayAgain() {
    dispatchViewEvent(std::make_shared<OverlayEvent>(OverlayEvent::REOPEN_PLAY_AGAIN, shownOverlay_));
}

std::shared_ptr<CardNumberVO> CardComponent::getPowerlessNumber(qint32 except) {
    const auto card = cardVO();
    if (!card) return nullptr;
    std::vector<std::shared_ptr<CardNumberVO>> candidates;
    for (const auto& cell : card->getUndaubedNumbers())
        if (cell && !cell->blank() && cell->powerupKind() == PowerupVO::NULL_KIND &&
            (except == -1 || cell->number() != except))
            candidates.push_back(cell);
    if (candidates.empty()) return nullptr;
    const double chance = random_ ? random_->next() : 0.0;
    // Scales the chance to an index: with 4 candidates, 0.5 picks index 2. The upper limit keeps a
    // chance of 1.0 at index 3 instead of past the end. Without a random source the first
    // candidate is taken.
    const auto at = std::min(candidates.size() - 1, static_cast<size_t>(chance * double(candidates.size())));
    return candidates[at];
}

// With amounts 5 and 10 and a chance of 0.5 the sum is 7.5, which gives 8. Without a room the
// result is 0, and without a random source it is the low amount.
qint32 CardComponent::getCoinAmount() {
    const auto room = currentGameRoom();
    const double low = room ? room->coinSlotLow : 0;
    const double high = room ? room->coinSlotHigh : 0;
    const double chance = random_ ? random_->next() : 0.0;
    // To the nearest whole number, halves upwards.
    return static_cast<qint32>(std::floor(low + chance * (high - low) + 0.5));
}

Json CardComponent::getNumbersForPowerup(const PowerupVO& powerup) {
    Json chosen = Json::object();
    // Doubles as the test for a free square: when none is left, the choice is empty for every
    // kind.
    const auto first = getPowerlessNumber();
    if (!first) return chosen;
    const QString state = currentSkinState();
    if (state == QStringLiteral("badCallBig") || state == QStringLiteral("badCallSmall")) return chosen;
    const auto put = [&chosen](const std::shared_ptr<CardNumberVO>& cell, const Json& value) {
        if (cell) chosen[toStd(QString::number(cell->number()))] = value;
    };
    switch (powerup.type()) {
        case PowerupDTO::SINGLE_DAUB:
        case PowerupDTO::INSTANT_WIN:
            put(first, "");
            break;
        case PowerupDTO::TREASURE_SQUARE:
            put(getPowerlessNumber(), "");
            break;
        case PowerupDTO::DOUBLE_DAUB:
            put(first, "");
            // Leaves out the first number so that the two squares differ. If only one square is
            // free this draw is null, put() skips it and the choice holds one number.
            put(getPowerlessNumber(first->number()), "");
            break;
        case PowerupDTO::COIN_SQUARE: {
            const std::string amount = toStd(QString::number(getCoinAmount()));
            put(getPowerlessNumber(), amount);
            put(getPowerlessNumber(), amount);
            break;
        }
        default:
            break;
    }
    // The tutorial replaces whatever was drawn with a fixed choice, but only once the early
    // returns above have been passed.
    if (configurationModel() && configurationModel()->tutorialEnabled()) chosen = Json{{"71", ""}};
    return chosen;
}

// Closes the shared gate, so instant-win squares and the boost are held back along with the
// button.
void CardComponent::onGameOver() { setBingoEnabled(false); }

void CardComponent::onPowerUpTimerExpired() {
    if (gameRoomModel_ && gameRoomModel_->isRace()) hideOverlay();
}

void CardComponent::showOverlay(const QString& name) {
    // Must come first: it makes the bingo button visible again, which would undo the hiding done
    // for result overlays below. Listeners therefore get a HIDE before each SHOW.
    hideOverlay();
    shownOverlay_ = name;
    if (OverlayEvent::isResult(name)) setBingoVisible(false);
    Q_EMIT overlayChanged();
    dispatchViewEvent(std::make_shared<OverlayEvent>(OverlayEvent::SHOW, name));
}

// Signals and sends HIDE even when no overlay is up, so listeners have to cope with repeats.
void CardComponent::hideOverlay() {
    shownOverlay_.clear();
    setBingoVisible(true);
    Q_EMIT overlayChanged();
    dispatchViewEvent(std::make_shared<OverlayEvent>(OverlayEvent::HIDE, QString()));
}

}  // namespace caldmere
