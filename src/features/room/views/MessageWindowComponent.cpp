/*
 * Keeps the message window's text in step with the bingo state and runs the countdown to the next
 * round. A state or game status event leads to update(), which restarts the clock in a countdown
 * state and then rebuilds the text; each tick rebuilds it again and runs the once-a-second check.
 * The base class drives this through two virtual methods, and MessageWindowComponent supplies the
 * wording, the start sound and the seconds written back to the room model.
 */
#include "features/room/views/MessageWindowComponent.h"

#include "assets/ResourceManager.h"
#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/ISoundPlayer.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "features/room/views/SkinScaling.h"
#include "framework/Injector.h"

namespace caldmere {

namespace {
QString text(const QString& bundle, const QString& key, const QStringList& parameters = {}) {
    return ResourceManager::getInstance().getString(bundle, key, parameters);
}
}  // namespace

// Does nothing while already running or without a clock. The tick count isn't cleared here, so
// starting after stop() goes on from the old count; reset() is what rewinds it.
void CountdownTimer::start() {
    if (running_ || !clock_) return;
    running_ = true;
    timer_ = clock_->every(BaseMessageWindowComponent::TICK_MS, [this] {
        // Counting and stopping come before onTick, so with a repeat count of 3 the third call
        // already sees a count of 3 and running() false. A repeat count of 0 never stops by
        // itself.
        ++currentCount_;
        if (repeatCount_ > 0 && currentCount_ >= repeatCount_) stop();
        if (onTick) onTick();
    });
}

void CountdownTimer::stop() {
    running_ = false;
    timer_ = {};
}

// The repeat count stays, so after a reset countdown() shows the full number again.
void CountdownTimer::reset() {
    stop();
    currentCount_ = 0;
}

BaseMessageWindowComponent::BaseMessageWindowComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("MessageWindowSkin"));
    hasPhoneSkin = true;
}

int BaseMessageWindowComponent::adjustFilterScale(int n) const {
    // The namespace is spelled out because the member of the same name would hide the free
    // function.
    return caldmere::adjustFilterScale(n, fullScalingAdjustmentAbove(this));
}

QString BaseMessageWindowComponent::currState() const {
    return bingoStateModel() ? bingoStateModel()->currentState() : QString();
}

void BaseMessageWindowComponent::postConstructDispatch() {
    Injector* injector = Injector::current();
    if (injector && injector->hasMapping<IGameRoomModel>()) gameRoomModel_ = injector->get<IGameRoomModel>();
    if (injector && injector->hasMapping<Clock>()) countdownTimer_.setClock(injector->get<Clock>());
    AbstractSkinnableComponent::postConstructDispatch();
    countdownTimer_.onTick = [this] { onTick(); };
    // Set-up can run again for the same view, so the old listeners are taken off first; otherwise
    // one event would lead to several updates.
    removeFrameworkListener(ModelUpdateEvent::BINGO_STATE_MODEL);
    removeFrameworkListener(AMQPEvent::GAME_STATUS);
    removeFrameworkListener(BGameEvent::ENTER_LOBBY);
    addFrameworkListener(ModelUpdateEvent::BINGO_STATE_MODEL, [this](const EventPtr&) { update(); });
    addFrameworkListener(AMQPEvent::GAME_STATUS, [this](const EventPtr&) { update(); });
    addFrameworkListener(BGameEvent::ENTER_LOBBY, [this](const EventPtr&) { onEnterLobby(); });
}

void BaseMessageWindowComponent::configureCountdown() {
    const qint32 seconds = gameRoomModel_ ? gameRoomModel_->countDownSeconds() : 0;
    // Resetting first is required, as start() ignores a running clock and an old count would
    // shorten the new one. With 12 seconds, countdown() begins at 12 and reaches 0 on the twelfth
    // tick.
    countdownTimer_.reset();
    if (seconds > 0) {
        countdownTimer_.setRepeatCount(seconds);
        countdownTimer_.start();
    }
}

// The clock is set before the text is built, because the text includes countdown(). Each such
// event in a countdown state takes the seconds from the room model again.
void BaseMessageWindowComponent::update() {
    const QString state = currState();
    if (state == BingoStateEvent::COUNTDOWN_WITH_CARDS || state == BingoStateEvent::COUNTDOWN_WITHOUT_CARDS)
        configureCountdown();
    _setMessageText();
}

// Stops the ticking on the way to the lobby, then lets the subclass rebuild the text for the state
// of that moment.
void BaseMessageWindowComponent::onEnterLobby() {
    countdownTimer_.reset();
    _setMessageText();
}

void BaseMessageWindowComponent::onTick() {
    _setMessageText();
    _checkRoundStart();
}

QString BaseMessageWindowComponent::_getSeconds() const {
    return ResourceManager::getInstance().getCountedString(QStringLiteral("global"), QStringLiteral("global_seconds"),
                                                           countdown());
}

void BaseMessageWindowComponent::setMessageText(const QString& text) {
    // The text is rebuilt at least once per tick, so equal text returns early and the signal goes
    // out only on a real change.
    if (text == messageText_) return;
    messageText_ = text;
    Q_EMIT messageTextChanged();
}

// Two or more cards take the plural text, one card the singular; none, or no room model, gives the
// call to buy. The leading line break lets callers append it to their own line.
QString MessageWindowComponent::buyPrompt() const {
    const qint32 cards = gameRoomModel() ? gameRoomModel()->cardsPlaying() : 0;
    const QString key = cards > 1    ? QStringLiteral("message_window_component_you_purchased_cards")
                        : cards == 1 ? QStringLiteral("message_window_component_you_purchased_card")
                                     : QStringLiteral("message_window_component_buy_your_cards");
    return QStringLiteral("\n") + text(QStringLiteral("game"), key);
}

void MessageWindowComponent::_setMessageText() {
    // During the tutorial the panel is emptied whatever the state.
    if (configurationModel() && configurationModel()->tutorialEnabled()) {
        setMessageText(QString());
        return;
    }
    const QString game = QStringLiteral("game");
    const QString state = currState();
    // Stays empty for a state not handled below, which clears the panel.
    QString message;
    if (state == BingoStateEvent::COUNTDOWN_WITH_CARDS || state == BingoStateEvent::COUNTDOWN_WITHOUT_CARDS) {
        message =
            text(game, QStringLiteral("message_window_component_a_new_game_in_about"), {_getSeconds()}) + buyPrompt();
    } else if (state == BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_NO_BINGOS) {
        message = text(game, QStringLiteral("message_window_component_buy_cards"));
    } else if (state == BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS ||
               state == BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS_OWNS_CARDS) {
        const qint32 left = gameRoomModel() ? gameRoomModel()->bingosLeft() : 0;
        // With no bingos left, or no room model, both the count and the prompt are left out.
        if (left > 0)
            message =
                text(game, QStringLiteral("message_window_component_a_new_game_bingos"), {QString::number(left)}) +
                buyPrompt();
    } else if (state == BingoStateEvent::ROUND_ENDING_WITHOUT_CARDS ||
               state == BingoStateEvent::ROUND_ENDING_WITH_CARDS) {
        message = text(game, QStringLiteral("message_window_component_getting_ready_for_next_round")) + buyPrompt();
    }
    setMessageText(message);
}

void MessageWindowComponent::_checkRoundStart() {
    // The state is tested again because update() doesn't stop the clock when a countdown state
    // ends. This runs only after a tick, so a count of 10 plays the sound on the sixth, while one
    // that starts at 4 is already at 3 here and plays none.
    if (currState() == BingoStateEvent::COUNTDOWN_WITH_CARDS && countdown() == 4)
        SoundSingleton::instance().effectPlayer->play(SoundConst::ROUND_START);
    // Written on each tick in whatever state, down to the final 0.
    if (gameRoomModel()) gameRoomModel()->setCurrentCountDownSeconds(countdown());
}

}  // namespace caldmere
