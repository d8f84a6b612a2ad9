/*
 * Runs the slot machine as a loop of events between the host component, one shared screen and the
 * bus. A press reaches doSpin, which announces START_SPIN and turns the reels; a stop event from
 * the bus hands the result to the screen, and the screen's REEL_SPIN_FINISHED leads to
 * onSpinFinished. From there a win goes through onUserWon and a loss straight to goToNextSpin,
 * which calls doSpin again for queued free spins or auto mode. Delayed steps remember the value of
 * showing_ and do nothing once it has moved on. The mediator connects both event sources and must
 * subscribe again when the screen is made.
 */
#include "features/slots/views/ClassicSlotsGpuComponent.h"

#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/ApplicationEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/BillboardEvent.h"
#include "core/events/ModelUpdateEvent.h"
#include "core/events/SlotsEvent.h"
#include "core/records/GameRoomVO.h"
#include "core/records/SpinResultDTO.h"
#include "core/records/UserVO.h"
#include "features/lobby/views/CurrencyButton.h"
#include "features/slots/models/ClassicSlotsConstants.h"
#include "features/slots/views/BigWinAnimation.h"
#include "features/slots/views/ClassicSlotsButtons.h"
#include "features/slots/views/ClassicSlotsScreen.h"
#include "features/slots/views/GpuBetSelector.h"
#include "features/slots/views/GpuValueDisplay.h"
#include "platform/ErrorBarrier.h"
#include "ui/gpu/ScreenNavigator.h"

#include <QKeyEvent>
#include <QQuickWindow>
#include <cmath>

namespace caldmere {

namespace {

// One pointer for all instances of the component. As a QPointer it turns null when the screen is
// destroyed, which is why callers of gpuScreen() test it each time.
QPointer<ClassicSlotsScreen>& sharedScreen() {
    static QPointer<ClassicSlotsScreen> screen;
    return screen;
}

// Each layout other than "web" counts as mobile here, for the wake lock, the currency animations
// and the space key.
bool isMobile() { return AbstractSkinnableComponent::componentLayout() != QLatin1String("web"); }

}  // namespace

ClassicSlotsGpuComponent::ClassicSlotsGpuComponent(QQuickItem* parent) : AbstractGpuProxyComponent(parent) {
    setSkinName(QStringLiteral("ClassicSlotsSkin"));
    hasPhoneSkin = true;
    setObjectName(SCREEN_ID);
}

ClassicSlotsGpuComponent::~ClassicSlotsGpuComponent() {
    // The filter sits on the window, which can outlive this item. spaceKey_ tells whether it was
    // installed.
    if (QQuickWindow* w = window(); w && spaceKey_) w->removeEventFilter(this);
}

ClassicSlotsScreen* ClassicSlotsGpuComponent::gpuScreen() { return sharedScreen(); }

void ClassicSlotsGpuComponent::setWinAmount(quint32 amount) {
    // The amount is kept even without a screen, because the next count-up in onUserWon starts from
    // it.
    winAmount_ = amount;
    if (ClassicSlotsScreen* screen = gpuScreen(); screen && screen->winDisplay())
        screen->winDisplay()->setNumber(amount);
}

// Gives 0 without a profile. The value is signed, so callers clamp it with max(0, ...) before
// casting to quint32, where -1 would turn into 4294967295.
qint32 ClassicSlotsGpuComponent::coins() const { return profileModel() ? profileModel()->coin() : 0; }

void ClassicSlotsGpuComponent::later(qint64 ms, std::function<void()> call) {
    // Without a clock the call is dropped, not run at once.
    if (!clock.get()) return;
    const quint64 showing = showing_;
    QPointer<ClassicSlotsGpuComponent> self = this;
    // The handle is kept in timers_ until the next initScreen or removeGpuDisplay clears the list,
    // also after the timer has fired. The showing_ check inside covers a call that runs after the
    // count has moved on.
    timers_.push_back(clock->after(ms, [self, showing, call = std::move(call)] {
        if (self && self->showing_ == showing) call();
    }));
}

// Showing and hiding.

void ClassicSlotsGpuComponent::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        AbstractGpuProxyComponent::itemChange(change, value);
        // Qt reports this change for the effective visibility, so hiding a parent also takes the
        // display down.
        if (change != ItemVisibleHasChanged || !skin()) return;
        if (isVisible())
            addGpuDisplay();
        else
            removeGpuDisplay();
    });
}

void ClassicSlotsGpuComponent::languageChanged() {
    if (ClassicSlotsScreen* screen = gpuScreen()) screen->languageChanged();
}

void ClassicSlotsGpuComponent::addGpuDisplay() {
    // Both conditions are needed before the GPU layer is touched; a call that comes too early
    // leaves everything as it was.
    if (!isVisible() || !window()) return;
    AbstractGpuProxyComponent::addGpuDisplay();
    ScreenNavigator* navigator = ensureScreenNavigator();
    if (!navigator) return;
    // True when the screen was there before this call, so the block below runs on the first show
    // and later shows reuse the screen.
    const bool made = navigator->hasScreen(SCREEN_ID);
    if (!made) {
        const bool phone = isPhone();
        const double width = phone ? 800 : 860;
        const double height = phone ? 480 : 700;
        navigator->maxWidth = width;
        navigator->maxHeight = height;
        auto* screen = new ClassicSlotsScreen(width, height, componentLayout());
        // Stored before addScreen, so gpuScreen() already finds the screen during that call and in
        // all that follows.
        sharedScreen() = screen;
        navigator->addScreen(SCREEN_ID, screen);
    }
    // Subscribed once per showing, as removeGpuDisplay releases it. It comes before initScreen so
    // that a full view reported while the reels are being built is not missed.
    if (ClassicSlotsScreen* screen = gpuScreen(); screen && !fullView_) {
        QPointer<ClassicSlotsGpuComponent> self = this;
        fullView_ = screen->hostDispatcher().on(GpuUIEvent::FULL_VIEW_CHANGE, [self](const EventPtr&) {
            if (self) self->onFullViewChange();
        });
    }
    // On the first show SCREEN_MADE lets the mediator attach its listeners, which it could not do
    // before a screen existed. If the model is not injected yet, postConstructDispatch calls
    // initScreen later.
    if (!made) {
        if (slotsGameModel.get()) initScreen();
        dispatchViewEvent(std::make_shared<Event>(SCREEN_MADE));
    } else if (ClassicSlotsScreen* screen = gpuScreen(); screen && !screen->hasFullView()) {
        // Shown again for the machine now open: its reels are built anew.
        initScreen();
    }
    navigator->showScreen(SCREEN_ID);
    if (isMobile()) CurrencyButton::suspendAnimations = true;
    // The full view may already have been reported during initScreen; sending VIEW_INITIALIZING
    // then would overwrite the ready status.
    if (viewStatus_ != SlotsEvent::FULL_VIEW_READY) sendStatus(SlotsEvent::VIEW_INITIALIZING);
}

void ClassicSlotsGpuComponent::removeGpuDisplay() {
    if (isMobile()) CurrencyButton::suspendAnimations = false;
    // Whatever play had planned for this showing is dropped: nothing spins from the lobby.
    ++showing_;
    timers_.clear();
    // Ends a running count-up, which would otherwise go on writing the win amount of a hidden
    // machine.
    if (tweens_) tweens_->killTweensOf(this);
    ScreenNavigator* navigator = screenNavigator();
    ClassicSlotsScreen* screen = gpuScreen();
    if (!navigator || !screen) return;
    screen->cancelTimers();
    // The showing count has to move on before this reset: a big win cut short here calls its end
    // callback, which then finds a different count and starts no spin.
    screen->reset();
    // Another screen that has become active in the meantime is left in place.
    if (navigator->activeScreen() == screen) navigator->clearScreen();
    AbstractGpuProxyComponent::removeGpuDisplay();
    if (isMobile()) dispatch(std::make_shared<ApplicationEvent>(ApplicationEvent::REMOVE_WAKE_LOCK));
    if (gameRoomModel.get()) gameRoomModel->setSlotsViewReady(false);
    // Clearing the flag goes by way of onFullViewChange, which sends VIEW_NOT_READY itself, so the
    // direct send is for a view that never became full. For the same reason fullView_ is released
    // last.
    if (screen->hasFullView())
        screen->setHasFullView(false);
    else
        sendStatus(SlotsEvent::VIEW_NOT_READY);
    fullView_.reset();
}

void ClassicSlotsGpuComponent::postConstructDispatch() {
    AbstractGpuProxyComponent::postConstructDispatch();
    // The tweens need the injected clock, so they can't be made in the constructor. Without them
    // onUserWon sets the win amount in one step.
    if (clock.get() && !tweens_) tweens_ = std::make_unique<Tweens>(clock.shared());
    // A screen can exist already, from an earlier component or from a show that came before the
    // model was injected; it gets its model now.
    if (gpuScreen()) initScreen();
    onProfileModelUpdate();
    const bool tournament = slotsGameModel.get() && slotsGameModel->tournament();
    if (tournament != isTournamentEnabled_) {
        isTournamentEnabled_ = tournament;
        Q_EMIT isTournamentEnabledChanged();
    }
}

void ClassicSlotsGpuComponent::initScreen() {
    ClassicSlotsScreen* screen = gpuScreen();
    if (!screen || !slotsGameModel.get()) return;
    // Loading a model starts a new showing even while the machine stays visible, so retries and
    // win delays of the previous play can't act on the new reels.
    ++showing_;
    timers_.clear();
    screen->processSlotsGameModel(slotsGameModel.shared());
    if (screen->betSelector()) screen->betSelector()->updateBetAccessibility(quint32(std::max(0, coins())), true);
}

void ClassicSlotsGpuComponent::onFullViewChange() {
    ClassicSlotsScreen* screen = gpuScreen();
    const bool full = screen && screen->hasFullView();
    // The property signal is sent on a real change only, while the room flag and the status below
    // go out each time.
    if (full != hasFullView_) {
        hasFullView_ = full;
        Q_EMIT hasFullViewChanged();
    }
    if (gameRoomModel.get()) gameRoomModel->setSlotsViewReady(full);
    sendStatus(full ? SlotsEvent::FULL_VIEW_READY : SlotsEvent::VIEW_NOT_READY);
}

void ClassicSlotsGpuComponent::sendStatus(const QString& status) {
    // Remembered so that adviseViewStatus can repeat it to a listener that asks later.
    viewStatus_ = status;
    dispatch(std::make_shared<SlotsEvent>(status));
}

void ClassicSlotsGpuComponent::adviseViewStatus() {
    // Before the first status there is nothing to tell, and the request stays unanswered.
    if (!viewStatus_.isEmpty()) dispatch(std::make_shared<SlotsEvent>(viewStatus_));
}

// Play.

void ClassicSlotsGpuComponent::doSpin(bool skipWhenSpinning) {
    ClassicSlotsScreen* screen = gpuScreen();
    if (!screen || !slotsGameModel.get() || !isVisible()) return;
    // This check comes before the forced stop below. Automatic callers pass true and leave turning
    // reels alone, while the spin button and the space key pass false, so a second press stops
    // them.
    if (skipWhenSpinning && screen->isSpinning()) return;
    // A win animation still running puts the spin off: the same request is tried again every 1000
    // ms until the animation is over or the showing ends.
    if (screen->hasActiveWinAnimation()) {
        later(SPIN_RETRY_MS, [this, skipWhenSpinning] { doSpin(skipWhenSpinning); });
        return;
    }
    if (screen->isSpinning()) {
        screen->forceStop();
        return;
    }
    const auto result = slotsGameModel->spinResult();
    // Queued free spins come first and skip the coin check, so they run even with a balance of 0.
    if (result && result->freeSpinsQueue && !result->freeSpinsQueue->empty()) {
        dispatch(std::make_shared<SlotsEvent>(SlotsEvent::START_SPIN, Json{{"isFreeSpin", true}}));
        screen->doSpin();
    } else if (coins() >= qint64(slotsGameModel->currentBetAmount())) {
        // START_SPIN also comes back through the mediator to onSpinStarted, which clears the win
        // display for a paid spin.
        dispatch(std::make_shared<SlotsEvent>(SlotsEvent::START_SPIN));
        screen->doSpin();
    } else {
        requestCoinStore();
        // Auto mode is ended through the button's own click, so that its face, the model's flag
        // and the wake lock change together. With 50 coins and a bet of 100, the store opens and
        // auto mode stops.
        if (slotsGameModel->isAutoSpinRunning()) screen->simulateAutoSpinClick();
    }
}

void ClassicSlotsGpuComponent::onAutoSpinClick() {
    if (!slotsGameModel.get()) return;
    const bool on = !slotsGameModel->isAutoSpinRunning();
    // The flag is set before doSpin, which reads it when coins run short. Turning auto mode off
    // doesn't stop reels that are turning; goToNextSpin just starts no further spin.
    slotsGameModel->setIsAutoSpinRunning(on);
    if (on) doSpin(true);
    setWakeLock(on);
}

void ClassicSlotsGpuComponent::setWakeLock(bool on) {
    if (!isMobile()) return;
    dispatch(std::make_shared<ApplicationEvent>(on ? ApplicationEvent::REQUEST_WAKE_LOCK
                                                   : ApplicationEvent::REMOVE_WAKE_LOCK));
}

void ClassicSlotsGpuComponent::onMaxBetClick() {
    ClassicSlotsScreen* screen = gpuScreen();
    if (!screen || !slotsGameModel.get()) return;
    // The bet is chosen before doSpin compares the coins with the current bet.
    if (screen->betSelector()) screen->betSelector()->selectMaxBet();
    // In auto mode the press raises the bet and switches auto mode off instead of starting a spin.
    if (slotsGameModel->isAutoSpinRunning())
        screen->simulateAutoSpinClick();
    else
        doSpin(true);
}

void ClassicSlotsGpuComponent::onPaysClick() {
    if (slotsGameModel.get())
        dispatch(std::make_shared<SlotsEvent>(SlotsEvent::OPEN_PAYOUTS_POPUP, slotsGameModel->id()));
}

void ClassicSlotsGpuComponent::requestCoinStore() {
    dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_STORE_POPUP));
}

void ClassicSlotsGpuComponent::onSpinStarted() {
    // During free spins the amount stays, so that each win counts up from the total reached so
    // far.
    if (slotsGameModel.get() && slotsGameModel->freeSpinAmount() == 0) setWinAmount(0);
}

void ClassicSlotsGpuComponent::onStopSpinAnimation() {
    if (ClassicSlotsScreen* screen = gpuScreen()) screen->processSpinResult();
}

// A fault, a manual stop and a normal stop all end the reels the same way. What sets a fault apart
// is a missing spin result, which onSpinFinished handles.
void ClassicSlotsGpuComponent::onSpinFault() { onStopSpinAnimation(); }

void ClassicSlotsGpuComponent::manualStopSpin() { onStopSpinAnimation(); }

void ClassicSlotsGpuComponent::onFreeSpinStarted() {
    if (ClassicSlotsScreen* screen = gpuScreen()) screen->enableControls(false);
}

void ClassicSlotsGpuComponent::onSpinFinished() {
    ClassicSlotsScreen* screen = gpuScreen();
    if (!screen || !slotsGameModel.get()) return;
    dispatch(std::make_shared<SlotsEvent>(SlotsEvent::SPIN_FINISHED));
    const auto result = slotsGameModel->spinResult();
    if (!result) {
        // A failed or refused spin ends play here, auto mode and its wake lock included.
        screen->reset();
        if (slotsGameModel->isAutoSpinRunning()) {
            slotsGameModel->setIsAutoSpinRunning(false);
            setWakeLock(false);
        }
        return;
    }
    // The spin just played is taken off before onUserWon adds new ones: with 1 left and a line
    // that brings 5, the count goes to 0 and then to 5.
    slotsGameModel->setFreeSpinAmount(slotsGameModel->freeSpinAmount() - 1);
    if (result->winningLines && !result->winningLines->empty()) {
        onUserWon();
    } else {
        // The balance is held back until no free spins remain, and is sent before goToNextSpin,
        // whose doSpin compares coins with the bet.
        if (slotsGameModel->freeSpinAmount() == 0) syncBalance();
        goToNextSpin();
    }
    // Read again, because onUserWon may have added free spins since the subtraction.
    const qint32 free = slotsGameModel->freeSpinAmount();
    if (screen->freeSpinAnimation()) screen->freeSpinAnimation()->setSpinsAmount(quint32(std::max(0, free)));
    // Runs after the calls above, which switch the controls themselves, so this one decides: they
    // stay disabled while free spins remain.
    screen->enableControls(free == 0);
    if (free == 0) {
        const auto game = lobbyModel() ? lobbyModel()->currentCasinoGame() : nullptr;
        // The conditional makes a temporary, which the const reference keeps alive to the end of
        // the block.
        const auto& bets = game ? game->bets.items : Json::array();
        // The balance is compared with the first bet in the list: if that is 10, then 9 coins
        // trigger the billboard and 10 don't.
        if (bets.is_array() && !bets.empty() && coins() < loose::toNumber(bets.front()))
            dispatch(std::make_shared<BillboardEvent>(BillboardEvent::TRIGGER,
                                                      BillboardEvent::BILLBOARD_LOW_ON_COIN_BILLBOARD));
    }
}

void ClassicSlotsGpuComponent::onUserWon() {
    ClassicSlotsScreen* screen = gpuScreen();
    const auto result = slotsGameModel.get() ? slotsGameModel->spinResult() : nullptr;
    if (!screen || !result) return;
    screen->enableControls(false);
    // A line adds as many free spins as its list has entries; null lines and lines without a list
    // are passed over.
    if (result->winningLines)
        for (const auto& line : *result->winningLines)
            if (line && line->freeSpins)
                slotsGameModel->setFreeSpinAmount(slotsGameModel->freeSpinAmount() + qint32(line->freeSpins->size()));
    const qint32 free = slotsGameModel->freeSpinAmount();
    const qint32 thisWin = result->currentSpinCoinReward;
    const qint32 total = result->totalCoinReward;
    // A big win is judged by the total, and only once no free spins remain. With a bet of 100 the
    // limit is 10 * 100 = 1000, so 1000 counts and 999 doesn't. The product is taken in 64 bits so
    // that large bets don't overflow.
    const bool bigWin = qint64(total) >= qint64(BIG_WIN_BETS) * slotsGameModel->currentBetAmount() && free == 0;
    // A spin that paid nothing still counts as winning while free spins are left.
    const bool winning = thisWin > 0 || free > 0;
    if (bigWin) {
        // The next spin then waits for the end of the big win animation; the other branch times it
        // with later() or goes on at once.
        showBigWin(quint32(std::max(0, total)), BIG_WIN_SECONDS);
    } else {
        if (winning)
            later(qint64(std::lround(ClassicSlotsConstants::DEFAULT_WIN_ANIMATION_DURATION * 1000)),
                  [this] { goToNextSpin(); });
        else
            goToNextSpin();
        if (thisWin > 0) SoundSingleton::instance().effectPlayer->play(SoundConst::CLASSIC_SLOTS_DEFAULT_PAYOUT);
    }
    if (tweens_) {
        // An earlier count-up is stopped first, or two tweens would write the same number.
        tweens_->killTweensOf(this);
        QPointer<ClassicSlotsGpuComponent> self = this;
        TweenSpec count;
        // Counting begins at the amount now shown: after 300 from earlier free spins and a new
        // total of 450, it runs from 300 to 450.
        count.from = winAmount_;
        count.to = std::max(0, total);
        count.durationMs = qint64(std::lround(ClassicSlotsConstants::AWARD_USER_ANIMATION_DURATION * 1000));
        count.easing = QEasingCurve::Linear;
        count.update = [self](double v) {
            if (self) self->setWinAmount(quint32(std::lround(v)));
        };
        tweens_->to(this, count);
    } else {
        setWinAmount(quint32(std::max(0, total)));
    }
    if (free == 0) syncBalance();
    // The last argument is true when the spin paid no coins and its lines are shown for free spins
    // alone.
    if (winning && result->winningLines) screen->animateWin(*result->winningLines, thisWin == 0);
}

void ClassicSlotsGpuComponent::showBigWin(quint32 amount, quint32 seconds) {
    ClassicSlotsScreen* screen = gpuScreen();
    if (!screen || !screen->bigWinAnimation()) return;
    dispatch(std::make_shared<SlotsEvent>(SlotsEvent::SHOW_BIG_WIN));
    screen->enableControls(false);
    const quint64 showing = showing_;
    QPointer<ClassicSlotsGpuComponent> self = this;
    // Its end, also when a reset or leaving cuts it short, goes on only within the same showing.
    screen->playBigWin(amount, seconds, [self, showing] {
        // Besides the showing, the component itself must still exist and be visible.
        if (self && self->showing_ == showing && self->isVisible()) self->goToNextSpin();
    });
}

void ClassicSlotsGpuComponent::goToNextSpin() {
    ClassicSlotsScreen* screen = gpuScreen();
    const auto result = slotsGameModel.get() ? slotsGameModel->spinResult() : nullptr;
    if (!screen || !result) return;
    // Controls are enabled before the next step is chosen, so a machine left idle can be used.
    screen->enableControls();
    if (result->freeSpinsQueue && !result->freeSpinsQueue->empty()) {
        doSpin(true);
    } else if (slotsGameModel->isAutoSpinRunning()) {
        // In auto mode the selector is refreshed only when the balance no longer covers the bet.
        // doSpin then checks again, and if the bet is still too high it opens the store and ends
        // auto mode.
        if (coins() < qint64(slotsGameModel->currentBetAmount()) && screen->betSelector())
            screen->betSelector()->updateBetAccessibility(quint32(std::max(0, coins())));
        doSpin(true);
    } else {
        if (screen->betSelector()) screen->betSelector()->updateBetAccessibility(quint32(std::max(0, coins())));
        dispatch(std::make_shared<BGameEvent>(BGameEvent::CHECK_FOR_RATING));
    }
}

void ClassicSlotsGpuComponent::syncBalance() {
    const auto result = slotsGameModel.get() ? slotsGameModel->spinResult() : nullptr;
    // Does nothing when the result carries no user record.
    if (result && result->updatedUser)
        dispatch(std::make_shared<BGameEvent>(BGameEvent::UPDATE_PROFILE_WITH_USER_VO, result->updatedUser));
}

void ClassicSlotsGpuComponent::onProfileModelUpdate() {
    ClassicSlotsScreen* screen = gpuScreen();
    if (!screen) return;
    const qint32 balance = coins();
    // previousBalance_ starts at 0, so a first balance of 0 changes nothing. Without a screen the
    // method returns before storing the balance, so the same value still counts as new later.
    if (balance == previousBalance_) return;
    if (screen->betSelector() && slotsGameModel.get() && !slotsGameModel->preventBetUpdate())
        screen->betSelector()->updateBetAccessibility(quint32(std::max(0, balance)));
    previousBalance_ = balance;
}

// The space key, on the web only: it acts as the spin button while that is enabled.

void ClassicSlotsGpuComponent::listenForSpaceKey(bool on) {
    QQuickWindow* w = window();
    // Repeated calls install the filter once. Without a window spaceKey_ keeps its value, so it
    // goes on telling whether the filter is in place and a later call can try again.
    if (on == spaceKey_ || !w) return;
    spaceKey_ = on;
    if (on)
        w->installEventFilter(this);
    else
        w->removeEventFilter(this);
}

bool ClassicSlotsGpuComponent::eventFilter(QObject* watched, QEvent* event) {
    return guard(QStringLiteral("eventFilter"), false, [&]() -> bool {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
            ClassicSlotsScreen* screen = gpuScreen();
            // While the button is disabled or the screen hidden, the key goes on to the rest of
            // the window; returning true below consumes it.
            if (screen && screen->isVisible() && screen->spinButton() && screen->spinButton()->isEnabled()) {
                doSpin(false);
                return true;
            }
        }
        return AbstractGpuProxyComponent::eventFilter(watched, event);
    });
}

// The mediator.

void ClassicSlotsGpuComponentMediator::initializeContextListeners() {
    // Ties an event type to a method without arguments; the event's data is dropped, and nothing
    // runs once the view is gone.
    auto to = [this](const QString& type, void (ClassicSlotsGpuComponent::*call)()) {
        addContextListener(type, [this, call](const EventPtr&) {
            if (view) (view.get()->*call)();
        });
    };
    to(SlotsEvent::START_SPIN, &ClassicSlotsGpuComponent::onSpinStarted);
    to(SlotsEvent::STOP_SPIN_ANIMATION, &ClassicSlotsGpuComponent::onStopSpinAnimation);
    to(SlotsEvent::FREE_SPIN_STARTED, &ClassicSlotsGpuComponent::onFreeSpinStarted);
    to(SlotsEvent::SPIN_FAULT, &ClassicSlotsGpuComponent::onSpinFault);
    to(ModelUpdateEvent::PROFILE_MODEL, &ClassicSlotsGpuComponent::onProfileModelUpdate);
    addContextListener(ModelUpdateEvent::TOURNAMENT_LEADERBOARD_MODEL, [this](const EventPtr&) {
        // The leaderboard goes straight to the screen, and the model is optional, so both are
        // tested.
        if (ClassicSlotsScreen* screen = ClassicSlotsGpuComponent::gpuScreen(); screen && tournamentModel)
            screen->updateTournament(*tournamentModel);
    });
    addContextListener(BGameEvent::CHAT_FOCUS_IN, [this](const EventPtr&) {
        if (view) view->listenForSpaceKey(false);
    });
    // Leaving the chat's input gives the space key back on every platform, also where it was not
    // listened for at first (a device with a keyboard then spins with it too).
    addContextListener(BGameEvent::CHAT_FOCUS_OUT, [this](const EventPtr&) {
        if (view) view->listenForSpaceKey(true);
    });
    to(SlotsEvent::REQUEST_VIEW_STATUS, &ClassicSlotsGpuComponent::adviseViewStatus);
    to(SlotsEvent::MANUAL_STOP_SPIN, &ClassicSlotsGpuComponent::manualStopSpin);
}

void ClassicSlotsGpuComponentMediator::initializeViewListeners() {
    // The screen may be made after the mediator: its listeners follow then.
    addViewListener(ClassicSlotsGpuComponent::SCREEN_MADE, [this](const EventPtr&) { listenToScreen(); });
    // Serves a screen that exists already; with none it returns at once.
    listenToScreen();
}

void ClassicSlotsGpuComponentMediator::listenToScreen() {
    ClassicSlotsScreen* screen = ClassicSlotsGpuComponent::gpuScreen();
    if (!screen || !view) return;
    // This method can run twice, at setup and on SCREEN_MADE. Without clearing first, one press
    // would call doSpin(false) twice, and the second call could stop the reels the first had
    // started.
    screenListeners_.clear();
    Bus& events = screen->hostDispatcher();
    // The screen can outlive the component, so its listeners hold the host weakly.
    QPointer<ClassicSlotsGpuComponent> host = view.get();
    auto to = [&](const QString& type, std::function<void(ClassicSlotsGpuComponent&)> call) {
        screenListeners_.push_back(events.on(type, [host, call](const EventPtr&) {
            if (host) call(*host);
        }));
    };
    to(GpuUIEvent::SPIN_BUTTON_PRESSED, [](ClassicSlotsGpuComponent& h) { h.doSpin(false); });
    to(GpuUIEvent::PAYS_BUTTON_PRESSED, [](ClassicSlotsGpuComponent& h) { h.onPaysClick(); });
    to(GpuUIEvent::MAX_BET_BUTTON_PRESSED, [](ClassicSlotsGpuComponent& h) { h.onMaxBetClick(); });
    to(GpuUIEvent::AUTO_SPIN_BUTTON_PRESSED, [](ClassicSlotsGpuComponent& h) { h.onAutoSpinClick(); });
    to(GpuUIEvent::REEL_SPIN_FINISHED, [](ClassicSlotsGpuComponent& h) { h.onSpinFinished(); });
    for (const QString& type : {GpuUIEvent::SPIN_BUTTON_PRESSED, GpuUIEvent::PAYS_BUTTON_PRESSED,
                                GpuUIEvent::AUTO_SPIN_BUTTON_PRESSED, GpuUIEvent::MAX_BET_BUTTON_PRESSED})
        screen->configureSounds(type, SoundConst::DEFAULT_CLICK);
    if (!isMobile()) view->listenForSpaceKey(true);
}

void ClassicSlotsGpuComponentMediator::unsetViewListeners() {
    // Dropping the subscriptions detaches this view from the shared screen, which may go on to
    // serve another component.
    screenListeners_.clear();
    if (view) view->listenForSpaceKey(false);
}

}  // namespace caldmere
