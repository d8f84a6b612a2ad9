/*
 * Drives the bingo room view through a visit: connecting, waiting and buying, the round with its
 * cards, the round's end and leaving. The handlers for those moments update the room model's
 * counts, the purchase buttons and the card group, then let the skin follow the state held by the
 * bingo state model. Parts are looked up by name in the current skin and checked for null, so a
 * skin may leave some out. Work that must wait goes through one queue that the next clock frame
 * empties. A purchase marks its cards as playing, their arrival marks them as used, and the
 * round's end resets the buttons if they were used.
 */
#include "features/cards/views/GameComponent.h"

#include "assets/PlatformInfo.h"
#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundSingleton.h"
#include "core/config/TrackingEvents.h"
#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/ICardPurchaseComponent.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IGameCardsModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ISoundPlayer.h"
#include "core/events/AdvertisingEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/FacebookAppEvent.h"
#include "core/events/TutorialEvent.h"
#include "core/records/GameRoomVO.h"
#include "features/cards/views/CardComponent.h"
#include "platform/ErrorBarrier.h"
#include "ui/SymbolVisualElement.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopupQueue.h"

#include <QQmlEngine>

namespace caldmere {

namespace {
// Made on the first call, so it does not depend on the order in which statics are initialised. The
// QPointer reads as null once the view is destroyed.
QPointer<GameComponent>& theInstance() {
    static QPointer<GameComponent> instance;
    return instance;
}

const QString CARD_GROUP = QStringLiteral("cardComponentGroup");
const QString FIX_CARD_BUTTON = QStringLiteral("fixCardButton");
const QString GAME_OVER = QStringLiteral("gameOverElement");
const QString BALL_SELECTION = QStringLiteral("bingoBallSelection");
const QString TUTORIAL_POINTER = QStringLiteral("buyCardsTutorialElement");
}  // namespace

GameComponent* GameComponent::instance() { return theInstance(); }

GameComponent::GameComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("GameSkin"));
    hasPhoneSkin = true;
    // Both skins open on the connecting look. The room is off the screen when it is made and when
    // the player leaves it, so its skin follows the room's states only while it shows: the
    // connecting look must not keep the message window, the winners and the chat hidden.
    setSkinStateWaitsForScreen(true);
    changeSkinState(BingoStateEvent::GAME_CONNECTING);
    // The view made last takes both instance slots.
    theInstance() = this;
    IGameComponent::instance() = this;
    // The tint, built once: half the symbol's own colour, half the tint colour.
    activeTransform_.redMultiplier = activeTransform_.greenMultiplier = activeTransform_.blueMultiplier = 0.5;
    // The offset carries the tint's half of the mix. A tint channel of 200 gives an offset of 100,
    // so a symbol channel of 80 is drawn as 80 * 0.5 + 100 = 140.
    activeTransform_.redOffset = ((NEXT_3_BALLS_TINT >> 16) & 0xFF) * 0.5;
    activeTransform_.greenOffset = ((NEXT_3_BALLS_TINT >> 8) & 0xFF) * 0.5;
    activeTransform_.blueOffset = (NEXT_3_BALLS_TINT & 0xFF) * 0.5;
}

// Each slot is compared first, so the end of an older view does not wipe out a newer one that has
// taken its place.
GameComponent::~GameComponent() {
    if (theInstance() == this) theInstance() = nullptr;
    if (IGameComponent::instance() == this) IGameComponent::instance() = nullptr;
}

void GameComponent::postConstructDispatch() {
    Injector& injector = Injector::require();
    powerupModel_ = injector.get<IPowerupModel>();
    cardsModel_ = injector.get<IGameCardsModel>();
    popupQueue_ = injector.get<PopupQueue>();
    gameRoomModel_ = injector.find<IGameRoomModel>();
    clock_ = injector.get<Clock>();
    AbstractSkinnableComponent::postConstructDispatch();
    // Each showing injects the view again; the room may have changed meanwhile.
    const auto room = currentGameRoom();
    // Without a room the name is the bare prefix. Comparing it with the last one keeps a repeated
    // showing in the same room from signalling a change.
    const QString linkage = QStringLiteral("BGameTableCharacter_") + (room ? room->key : QString());
    if (linkage != characterLinkageName_) {
        characterLinkageName_ = linkage;
        Q_EMIT characterLinkageNameChanged();
    }
    const bool tournament = room && room->tournamentDTO;
    if (tournament != isTournamentEnabled_) {
        isTournamentEnabled_ = tournament;
        Q_EMIT isTournamentEnabledChanged();
    }
    syncRaceRoom();
}

// Runs at injection and again at every skin refresh. A missing room model counts as an ordinary
// room, and the signal goes out just when the answer flips.
void GameComponent::syncRaceRoom() {
    const bool race = gameRoomModel_ && gameRoomModel_->isRace();
    if (race == isRaceRoom_) return;
    isRaceRoom_ = race;
    Q_EMIT isRaceRoomChanged();
}

// -- the room model's counts --------------------------------------------------------------------

qint32 GameComponent::cardsPlaying() const { return gameRoomModel_ ? gameRoomModel_->cardsPlaying() : 0; }

// The model is the owner of the count: it is written and announced there first, and then the
// view's own property signal follows. An equal count stops here, so no model update is sent for
// it.
void GameComponent::setCardsPlaying(qint32 count) {
    if (!gameRoomModel_ || gameRoomModel_->cardsPlaying() == count) return;
    gameRoomModel_->setCardsPlaying(count);
    gameRoomModel_->dispatchModelUpdated();
    syncCardsPlaying();
}

// Compares the model's count with the one last announced, so repeated calls with an unchanged
// count give no signal.
void GameComponent::syncCardsPlaying() {
    const qint32 count = cardsPlaying();
    if (count == shownCardsPlaying_) return;
    shownCardsPlaying_ = count;
    Q_EMIT cardsPlayingChanged();
}

bool GameComponent::boughtCards() const { return gameRoomModel_ && gameRoomModel_->boughtCards(); }

void GameComponent::setBoughtCards(bool bought) {
    if (!gameRoomModel_ || gameRoomModel_->boughtCards() == bought) return;
    gameRoomModel_->setBoughtCards(bought);
    gameRoomModel_->dispatchModelUpdated();
}

// -- parts ---------------------------------------------------------------------------------------

ICardPurchaseComponent* GameComponent::purchaseButton(qint32 n) const {
    // Counts from 1, as the skin's names do: "cardPurchase1" is the button for one card. The cast
    // gives null both for a missing part and for a part that is not a purchase component, so
    // callers test the result.
    return dynamic_cast<ICardPurchaseComponent*>(part(QStringLiteral("cardPurchase%1").arg(n)));
}

QQuickItem* GameComponent::waitOffer(qint32 n) const {
    return part(QStringLiteral("gameWaitPurchaseComponent%1").arg(n));
}

UIButton* GameComponent::fixCardButton() const { return part<UIButton>(FIX_CARD_BUTTON); }

QQuickItem* GameComponent::cardGroup() const { return part(CARD_GROUP); }

void GameComponent::setCardGroupVisible(bool shown) {
    if (auto* group = cardGroup()) group->setVisible(shown);
}

void GameComponent::setFixCardActive(bool active) {
    if (auto* button = fixCardButton()) button->setActive(active);
}

void GameComponent::setFixCardPrice(qint32 price) {
    if (fixCardPrice_ == price) return;
    fixCardPrice_ = price;
    Q_EMIT fixCardPriceChanged();
}

// Entries that have become null are skipped, so the result may be shorter than the stored list.
std::vector<CardComponent*> GameComponent::activeCards() const {
    std::vector<CardComponent*> cards;
    for (const auto& card : activeGameCards_)
        if (card) cards.push_back(card);
    return cards;
}

QList<QQuickItem*> GameComponent::activeGameCards() const {
    QList<QQuickItem*> cards;
    for (CardComponent* card : activeCards()) cards.append(card);
    return cards;
}

CardComponent* GameComponent::card1() const { return part<CardComponent>(QStringLiteral("card1")); }

// -- skin ----------------------------------------------------------------------------------------

void GameComponent::skinAttached() {
    gameCards_.clear();
    // A card missing from the skin still takes a null entry, which keeps card i at index i - 1.
    // prepareCards counts on that when it compares i with the number of cards playing.
    for (qint32 i = 1; i <= MAX_CARDS; ++i)
        gameCards_.emplace_back(part<CardComponent>(QStringLiteral("card%1").arg(i)));
    for (const auto& card : gameCards_)
        if (card) card->reset();
    prepareCards();
    if (auto* button = fixCardButton()) {
        // The skin may be replaced before the queued step runs, so the button is held weakly and
        // tested again there.
        QPointer<UIButton> held(button);
        callLater([held] {
            if (held) held->setActive(false);
        });
        setFixCardPrice(0);
        fixClick_ = connectGuarded(button, &UIButton::uiClick, this, [this] { onResetButtonClick(); });
    }
}

void GameComponent::skinDetached() {
    // The connection belongs to the skin that is leaving; skinAttached makes a new one for the
    // next skin's button.
    QObject::disconnect(fixClick_);
    gameCards_.clear();
}

void GameComponent::refreshSkin() {
    // The race join makes the room a race room while the view may already be on the screen.
    syncRaceRoom();
    // An empty state means there is no bingo state model or it has no state yet; the skin then
    // keeps the look it has.
    const QString state = roomState();
    if (!state.isEmpty() && state != currentSkinState()) changeSkinState(state);
}

QString GameComponent::roomState() const { return bingoStateModel() ? bingoStateModel()->currentState() : QString(); }

QString GameComponent::cityName() const {
    const auto room = currentGameRoom();
    return room ? room->name : QString();
}

// The state is dispatched first, because refreshSkin reads it back from the model and does not use
// the argument. The skin thus shows the state the model really holds.
void GameComponent::changeRoomState(const QString& state) {
    dispatchStateChange(state);
    refreshSkin();
}

// Runs work on the next clock frame, in the order it was queued. Callers that capture the view
// hold it through a QPointer and test it when the step runs.
void GameComponent::callLater(std::function<void()> work) {
    later_.push_back(std::move(work));
    // A frame that is already booked will run the whole queue, so further work just joins it.
    if (laterFrame_ || !clock_) {
        if (!clock_) {
            // Without a clock (never injected) the work runs at once.
            auto due = std::move(later_);
            later_.clear();
            for (auto& step : due) step();
        }
        return;
    }
    laterFrame_ = clock_->onFrame([this](qint64) {
        // The queue is taken out and the booking dropped before any step runs. A step that calls
        // callLater then books a new frame and does not grow the list being walked.
        auto due = std::move(later_);
        later_.clear();
        laterFrame_.reset();
        for (auto& step : due) step();
    });
}

void GameComponent::collectGarbage(bool full) {
    // The script heap is the one the view can ask about; a hint is taken on devices only, where
    // memory is short.
    if (!full && !PlatformInfo::isMobile()) return;
    // An item that no QML engine made has no engine here, and the call does nothing.
    if (auto* engine = qmlEngine(this)) engine->collectGarbage();
}

// -- layout --------------------------------------------------------------------------------------

void GameComponent::prepareCards() {
    // Lays out the cards for the count playing. With three playing, cards 1 to 3 become active and
    // a fourth is just reset and given its skin state. A lone card is moved to its own place on
    // phones and made big elsewhere.
    activeGameCards_.clear();
    consumeCards_ = false;
    const qint32 playing = cardsPlaying();
    const bool phone = isPhone();
    for (qint32 i = 1; i <= static_cast<qint32>(gameCards_.size()); ++i) {
        CardComponent* card = gameCards_[static_cast<size_t>(i - 1)];
        if (!card) continue;
        card->reset();
        if (i == 1 && playing == 1) {
            if (phone)
                card->setX(PHONE_SINGLE_CARD_X);
            else
                card->setBig();
            activeGameCards_.emplace_back(card);
        } else if (i <= playing) {
            activeGameCards_.emplace_back(card);
            // With company, the first card on a phone starts at the left edge instead of the place
            // of a lone card.
            if (phone && i == 1) card->setX(0);
        }
        card->updateSkinState();
    }
}

// -- room entry and rounds -------------------------------------------------------------------------

void GameComponent::onConnecting() {
    refreshSkin();
    setCardGroupVisible(false);
}

void GameComponent::onWaiting() {
    // With a clock, the entry work is put off to the next frame, so it runs after the count has
    // been cleared and the card group hidden below.
    checkRoomEntry();
    setCardsPlaying(0);
    checkUserBalanceAgainstCodes();
    refreshSkin();
    setCardGroupVisible(false);
}

void GameComponent::checkRoomEntry() {
    if (enteredGameRoom_) return;
    QPointer<GameComponent> self(this);
    callLater([self] {
        // The flag is tested again because several waits within one frame can each queue this
        // step; the first to run sets it and the others do nothing.
        if (self && !self->enteredGameRoom_) self->onEnteredGameRoom();
    });
}

void GameComponent::onEnteredGameRoom() {
    // Leaves the entered flag unset, so a later wait tries the entry again.
    if (roomState() == BingoStateEvent::ENTERED_LOBBY) return;
    if (atTutorialBuyStep())
        if (auto* pointer = part<SymbolVisualElement>(TUTORIAL_POINTER)) {
            pointer->setVisible(true);
            pointer->play();
        }
    const auto room = currentGameRoom();
    if (purchaseButton(1)) {
        // Button n shows the price of n cards: at 5 tokens a card, button 3 costs 15. Without a
        // room the costs are 0. The first button stands for the set, and a skin without it skips
        // the loop.
        for (qint32 n = 1; n <= MAX_CARDS; ++n)
            if (auto* button = purchaseButton(n)) button->setCost((room ? room->costPerCard : 0) * n);
    }
    setFixCardPrice(room ? room->cardDaubsCheckPrice : 0);
    QPointer<GameComponent> self(this);
    callLater([self] {
        if (self) self->refreshSkin();
    });
    enteredGameRoom_ = true;
}

void GameComponent::checkUserBalanceAgainstCodes() {
    const auto profile = profileModel();
    if (!profile || !gameRoomModel_) return;
    const qint32 cardCost = gameRoomModel_->cardCost();
    const qint32 tokens = profile->token();
    // Stops when the player can pay for four cards. The product is taken in 64 bits so that a high
    // price cannot overflow. At 10 tokens a card, 40 tokens return here, while 35 go on with
    // canAfford 3.
    if (static_cast<qint64>(tokens) >= 4LL * cardCost) return;
    // The two tests keep a zero price from being a divisor and make an empty or negative balance
    // count as no cards.
    const qint32 canAfford = tokens > 0 && cardCost > 0 ? tokens / cardCost : 0;
    dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::NOT_ENOUGH_TOKENS,
                                                Json{{"canAfford", canAfford}, {"city", toStd(cityName())}}));
    // Without a configuration model the player counts as not new, so premium alone decides about
    // the advertisement.
    const bool isNew = configurationModel() && configurationModel()->isNewUser();
    if (!profile->premium() && !isNew)
        dispatch(std::make_shared<AdvertisingEvent>(AdvertisingEvent::SHOW_APPNEXT_INTERSTITIAL));
}

void GameComponent::setShowGameOver(bool show) {
    // Kept even when the skin has no game-over clip.
    showGameOver_ = show;
    auto* clip = part<SymbolVisualElement>(GAME_OVER);
    if (!clip) return;
    QQuickItem* group = cardGroup();
    // An item's visibility in Qt includes its parents', so the clip also stays hidden when
    // something above the card group is hidden. Each showing starts again from frame 1.
    if (show && group && group->isVisible()) {
        clip->setVisible(true);
        clip->gotoAndPlay(1);
    } else {
        clip->setVisible(false);
    }
}

void GameComponent::onGameEnd() {
    // The buttons are reset when this round's cards were shown to the player. Otherwise the
    // purchase is for a round still to come and its buttons stay marked.
    if (consumeCards_) resetPurchasedCards();
    consumeCards_ = false;
    QPointer<GameComponent> self(this);
    // With a clock, the full collection waits for the next frame and so comes after the cards have
    // been hidden.
    callLater([self] {
        if (self) self->collectGarbage(true);
    });
    refreshSkin();
    setFixCardActive(false);
    setCardGroupVisible(false);
    // Cards bought for the next round keep their count and their buttons.
    if (!gameRoomModel_ || !gameRoomModel_->hasBoughtCards()) setCardsPlaying(0);
}

void GameComponent::onUserReceivedCards() {
    SoundSingleton::instance().effectPlayer->play(QStringLiteral("Bingo_Board_Flip_1"));
    // A player without cards in the round is not tracked, and the mark that makes onGameEnd reset
    // the purchase buttons stays unset.
    if (cardsPlaying() > 0) {
        consumeCards_ = true;
        track(TrackingEvents::CARDS_DISPLAYED,
              Json{{"city", toStd(cityName())},
                   {"cardsDisplayed", cardsModel_ ? static_cast<qint32>(cardsModel_->cards().size()) : 0}});
    }
    setFixCardActive(true);
    setCardGroupVisible(true);
    refreshSkin();
    collectGarbage(false);
}

void GameComponent::onExitingRoom() {
    clear();
    // Set directly and not through refreshSkin, which would follow the state the model still
    // holds.
    changeSkinState(BingoStateEvent::GAME_CONNECTING);
}

void GameComponent::clear() {
    if (cardsModel_) cardsModel_->setCardsShown(false);
    resetPurchasedCards();
    activeGameCards_.clear();
    // Lets the next wait run the entry work again, with the prices of the room then entered.
    enteredGameRoom_ = false;
    consumeCards_ = false;
    if (popupQueue_) popupQueue_->unlock();
    setCardsPlaying(0);
}

void GameComponent::onResetButtonClick() {
    auto* button = fixCardButton();
    // The button is made active when cards arrive and inactive at the round's end, so a press
    // between rounds sends nothing.
    if (button && button->active()) dispatch(std::make_shared<BGameEvent>(BGameEvent::FIX_CARDS));
}

void GameComponent::onCharacterClick() {
    const auto room = currentGameRoom();
    dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_PROFILE_POPUP,
                                          Json{{"tabName", "collectionsTab"}, {"cityId", room ? room->realId : 0}}));
}

// -- buying --------------------------------------------------------------------------------------

void GameComponent::prepareForPurchasedGameEntry() {
    // purchaseCount_ holds the size of the purchase. It is used here for tracking, then for the
    // count playing, then to pick the button to mark as purchased, so it must be set before this
    // call.
    track(TrackingEvents::BOUGHT_CARDS, Json{{"city", toStd(cityName())}, {"cardsBought", purchaseCount_}});
    setBoughtCards(false);
    setCardsPlaying(purchaseCount_);
    disabledNonPurchasedComponents();
    incrementTutorialBuy();
    // While a round with cards is running, the state is left alone, so buying does not take that
    // round off the screen.
    if (roomState() != BingoStateEvent::ROUND_RUNNING_WITH_CARDS) changeRoomState(BingoStateEvent::PURCHASED_CARDS);
}

void GameComponent::prepareForFreeGameEntry() {
    setCardsPlaying(purchaseCount_);
    setBoughtCards(false);
    disabledNonPurchasedComponents();
    incrementTutorialBuy();
    refreshSkin();
    if (roomState() != BingoStateEvent::ROUND_RUNNING_WITH_CARDS) changeRoomState(BingoStateEvent::PURCHASED_CARDS);
}

void GameComponent::attemptFreeEntry() {
    // The order matters: this step reads purchaseCount_ before it is put back to the maximum, and
    // it clears the bought mark that the last line sets.
    prepareForFreeGameEntry();
    purchaseCount_ = MAX_CARDS;
    setBoughtCards(true);
}

QString GameComponent::onFreeEntryFault() {
    purchaseCount_ = MAX_CARDS;
    // Takes back the mark that attemptFreeEntry set.
    setBoughtCards(false);
    return QStringLiteral("Allows users to buy cards.");
}

// With a purchase of 2, button 2 is shown as purchased and the others are disabled; wait offer 2
// may show and the others are hidden. Above the power-up limit the matching offer keeps the
// visibility it had. Without a power-up model the count is 0, which allows the offer.
void GameComponent::disabledNonPurchasedComponents() {
    const qint32 held = powerupModel_ ? powerupModel_->powerupCount() : 0;
    for (qint32 n = 1; n <= MAX_CARDS; ++n) {
        if (auto* button = purchaseButton(n)) {
            if (n == purchaseCount_)
                button->setPurchased();
            else
                button->disable();
        }
        if (auto* offer = waitOffer(n)) {
            if (n != purchaseCount_)
                offer->setVisible(false);
            else if (held <= WAIT_OFFER_MAX_POWERUPS)
                offer->setVisible(true);
        }
    }
}

void GameComponent::resetPurchasedCards() {
    for (qint32 n = 1; n <= MAX_CARDS; ++n) {
        if (auto* button = purchaseButton(n)) button->reset();
        if (auto* offer = waitOffer(n)) offer->setVisible(false);
    }
}

// Without a configuration model the tutorial counts as not being at this step.
bool GameComponent::atTutorialBuyStep() const {
    return configurationModel() && configurationModel()->tutorialCompletionState() == TUTORIAL_BUY_CARDS_STEP;
}

// Both ways into a game call this, and outside the buying step it does nothing. The step is
// reported as completed even if the skin has no pointer.
void GameComponent::incrementTutorialBuy() {
    if (!atTutorialBuyStep()) return;
    if (auto* pointer = part<SymbolVisualElement>(TUTORIAL_POINTER)) {
        // Hidden, the hint stops by itself; whether it was bobbing is asked first.
        const bool wasPlaying = pointer->hasLoaded() && pointer->isPlaying();
        pointer->setVisible(false);
        if (wasPlaying) {
            if (pointer->asset()) pointer->asset()->stop();
            collectGarbage(false);
        } else if (!pointer->hasLoaded()) {
            // Nothing is loaded yet whose playing could be stopped, so the element itself is told
            // to stand at frame 1.
            pointer->gotoAndStop(1);
        }
    }
    dispatch(std::make_shared<TutorialEvent>(TutorialEvent::STEP_COMPLETED));
}

// -- the next-balls tint ---------------------------------------------------------------------------

void GameComponent::applyNext3BallsTint(bool on) {
    auto* selection = part<SymbolVisualElement>(BALL_SELECTION);
    QQuickItem* symbol = selection ? selection->assetItem() : nullptr;
    // Until the symbol is loaded nothing is saved or switched, so the active flag keeps its old
    // value.
    if (!symbol) return;
    // The symbol's own colours are read once, before the first write; a later read could take the
    // tinted colours for its own. A red multiplier of 0.8 gives 0.4 for the tint, while the
    // offsets stay those the constructor worked out.
    if (!tintSaved_) {
        defaultTransform_ = ColorTransform::read(symbol);
        activeTransform_.redMultiplier = defaultTransform_.redMultiplier * 0.5;
        activeTransform_.greenMultiplier = defaultTransform_.greenMultiplier * 0.5;
        activeTransform_.blueMultiplier = defaultTransform_.blueMultiplier * 0.5;
        tintSaved_ = true;
    }
    nextBallsTintActive_ = on;
    (on ? activeTransform_ : defaultTransform_).writeTo(symbol);
}

}  // namespace caldmere
