/*
 * Moves the bar round a ring of phases: daubs counted in warm-up bring a pick and the ready phase,
 * a confirmed use brings the cooldown, and clock frames lead back to warm-up. A tap in the ready
 * phase disables the bar and sends the call; the phase stays put until usedNormalPowerUp() runs.
 * cooldown_ holds the length for the next drain and may be replaced beforehand by the
 * super-charged one. reset() returns to warm-up from whichever phase the bar is in. The buy-more
 * situation is recognised by the text alone, so changing powerUpText_ also changes what a tap
 * does.
 */
#include "features/round/views/PowerupBarComponent.h"

#include "assets/ResourceManager.h"
#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundSingleton.h"
#include "core/config/TrackingEvents.h"
#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IGameCardsModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IGameRulesModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/ISoundPlayer.h"
#include "core/contracts/ServiceHandlers.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/PowerupEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/TutorialEvent.h"
#include "core/records/CardVO.h"
#include "core/records/GameRoomVO.h"
#include "core/records/JsonRead.h"
#include "core/records/PowerUpsDTO.h"
#include "core/records/PowerupDTO.h"
#include "core/records/PowerupVO.h"
#include "core/records/SuperChargedSettingsDTO.h"
#include "core/util/Model.h"
#include "features/round/views/PowerupProgressClip.h"
#include "framework/Injector.h"
#include "ui/buttons/UIButton.h"

namespace caldmere {

namespace {
void playEffect(const QString& name) { SoundSingleton::instance().effectPlayer->play(name); }

QString gameText(const char* key, const char* fallback) {
    const QString text = ResourceManager::getInstance().getString(QStringLiteral("game"), QString::fromLatin1(key));
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

// A kind without a case counts as none owned, so an unknown entry in a room's permitted list adds
// nothing to the usable units.
qint32 ownedOf(const PowerUpsDTO& counts, qint32 kind) {
    switch (kind) {
        case PowerupDTO::SINGLE_DAUB:
            return counts.singleDaubCount;
        case PowerupDTO::DOUBLE_DAUB:
            return counts.doubleDaubCount;
        case PowerupDTO::INSTANT_WIN:
            return counts.instantWinCount;
        case PowerupDTO::COIN_SQUARE:
            return counts.coinCount;
        case PowerupDTO::TREASURE_SQUARE:
            return counts.treasureChestCount;
        case PowerupDTO::DOUBLE_XP:
            return counts.doubleXPCount;
        case PowerupDTO::DOUBLE_PAYOUT:
            return counts.doublePayoutCount;
        case PowerupDTO::NEXT_THREE_BALLS:
            return counts.nextThreeBallsCount;
        case PowerupDTO::SUPER_CHARGED:
            return counts.superChargedCount;
        default:
            return 0;
    }
}
}  // namespace

PowerupBarComponent::PowerupBarComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("PowerupBarSkin"));
    hasPhoneSkin = true;
    setAutoDetachSkin(false);
    // Must be done before the bar is used: isSellState() compares powerUpText_ with sellText_, and
    // while both were still empty a new bar would count as selling.
    readTexts();
    selectedPowerUp_ = std::make_shared<PowerupVO>();
    displayPowerUp_ = std::make_shared<PowerupVO>();
    IPowerupBar::setInstance(this, this);
}

PowerupBarComponent::~PowerupBarComponent() = default;

int PowerupBarComponent::selectedKind() const {
    return selectedPowerUp_ ? selectedPowerUp_->type() : PowerupVO::NULL_KIND;
}

int PowerupBarComponent::displayKind() const {
    return displayPowerUp_ ? displayPowerUp_->type() : PowerupVO::NULL_KIND;
}

QString PowerupBarComponent::displayPowerUpName() const {
    return displayPowerUp_ && displayPowerUp_->isPowerful() ? displayPowerUp_->displayName() : QString();
}

void PowerupBarComponent::postConstructDispatch() {
    Injector& injector = Injector::require();
    powerupModel_ = injector.get<IPowerupModel>();
    gameRoomModel_ = injector.get<IGameRoomModel>();
    gameCardsModel_ = injector.get<IGameCardsModel>();
    gameRulesModel_ = injector.get<IGameRulesModel>();
    clock_ = injector.get<Clock>();
    // A bar made after the round's deal has had no reset yet: it starts with the room's length.
    cooldown_ = gameRulesModel_->cooldown();
    AbstractSkinnableComponent::postConstructDispatch();
}

void PowerupBarComponent::skinAttached() {
    button_ = part<UIButton>(QStringLiteral("powerUpProgressBar"));
    // A clip that runs into frame 47 asks here to be held. Its script asks only while playing, so
    // the gotoAndStop to that same frame does not raise the event again.
    if (button_)
        showPowerup_ = button_->viewEvents().on(PowerupProgressClip::SHOW_POWERUP,
                                                [this](const EventPtr&) { clipStop(HOLD_FRAME); });
    freePowerUps_ = part<SymbolVisualElement>(QStringLiteral("freePowerUpsElement"));
    showFreePowerUps(false);
    // A skin can be attached in any phase, so it is brought to the bar's present one.
    changeSkinState(phase_);
}

// Drops only what belongs to the skin. Phase, charge and a running cooldown stay with the bar, and
// clipStop() does nothing until a new button is found.
void PowerupBarComponent::skinDetached() {
    showPowerup_ = Subscription();
    button_ = nullptr;
    freePowerUps_ = nullptr;
}

SymbolVisualElement* PowerupBarComponent::clipElement() const {
    return button_ ? button_->backgroundElement() : nullptr;
}

PowerupProgressClip* PowerupBarComponent::progressClip() const {
    SymbolVisualElement* element = clipElement();
    return element ? qobject_cast<PowerupProgressClip*>(element->asset()) : nullptr;
}

void PowerupBarComponent::clipStop(const QVariant& frameOrLabel) {
    if (SymbolVisualElement* element = clipElement()) element->gotoAndStop(frameOrLabel);
}

bool PowerupBarComponent::roomRunningWithCards() const {
    return bingoStateModel() && bingoStateModel()->currentState() == BingoStateEvent::ROUND_RUNNING_WITH_CARDS;
}

bool PowerupBarComponent::roomIsFree() const {
    const auto room = currentGameRoom();
    return room && room->isPowerUpsFree();
}

// Without a permitted list the whole inventory counts; with one, only the owned units of the
// listed kinds do. With coin squares alone permitted, a player holding three of them and two
// treasure squares has three usable units. A room with free power-ups answers true whatever the
// count.
bool PowerupBarComponent::hasPowerUps() const {
    if (!powerupModel_) return false;
    qint32 usable = powerupModel_->powerupCount();
    const auto room = currentGameRoom();
    if (room && !room->permittedPowerUps.isNone) {
        const auto owned = powerupModel_->toPowerUpsDTO();
        usable = 0;
        for (const Json& kind : room->permittedPowerUps.items)
            usable += ownedOf(*owned, loose::toInt32(loose::toNumber(kind)));
    }
    // A full-round power-up already running cannot be offered again, so its units do not count.
    if (gameRoomModel_) {
        if (gameRoomModel_->isSuperCharged()) usable -= powerupModel_->superChargedCount();
        if (gameRoomModel_->isDoublePayoutActive()) usable -= powerupModel_->doublePayoutCount();
        if (gameRoomModel_->isDoubleXPActive()) usable -= powerupModel_->doubleXPCount();
    }
    return usable > 0 || (room && room->isPowerUpsFree());
}

void PowerupBarComponent::setPhase(const QString& phase) {
    if (phase_ == phase) return;
    phase_ = phase;
    // Leaving the cooldown by any path, its natural end or a reset, drops the clock callback here,
    // so callers need not do it.
    if (phase_ != COOLDOWN) cooldownTicks_.reset();
    changeSkinState(phase_);
    Q_EMIT powerUpStateChanged();
}

void PowerupBarComponent::setProgress(double progress) {
    // An empty bar means no daubs counted, so reset() and the end of a drain need not clear
    // charged_ themselves.
    if (progress == 0) charged_ = 0;
    if (progress_ == progress) return;
    progress_ = progress;
    Q_EMIT progressChanged();
}

void PowerupBarComponent::readTexts() {
    chargingText_ = gameText("powerup_bar_component_charging", "Charging");
    readyText_ = gameText("powerup_bar_component_powerup", "Power-up!!");
    cooldownText_ = gameText("powerup_bar_component_cooldown", "Cooldown");
    sellText_ = gameText("powerup_bar_component_buy_more", "Buy More");
}

void PowerupBarComponent::languageChanged() {
    // The bar keeps showing the same phase, in the new words.
    QString* const phases[] = {&chargingText_, &readyText_, &cooldownText_, &sellText_};
    // The match has to be made before readTexts() overwrites the old words; the index then finds
    // the same text in the new language. The empty text left by reset() matches none of the four
    // and stays as it is.
    const auto shown = std::find_if(std::begin(phases), std::end(phases),
                                    [this](const QString* text) { return *text == powerUpText_; });
    const auto which = std::distance(std::begin(phases), shown);
    readTexts();
    if (shown != std::end(phases)) {
        powerUpText_ = *phases[which];
        Q_EMIT powerUpTextChanged();
    }
    // The offered power-up's name is its language's too.
    Q_EMIT displayPowerUpChanged();
}

void PowerupBarComponent::setPowerUpText(const QString& text) {
    if (powerUpText_ == text) return;
    powerUpText_ = text;
    Q_EMIT powerUpTextChanged();
}

void PowerupBarComponent::setTutorialVisible(bool visible) {
    if (tutorialVisible_ == visible) return;
    tutorialVisible_ = visible;
    Q_EMIT tutorialVisibleChanged();
}

// The selected power-up is what a use sends, tracks and consumes. It outlives the displayed one,
// which is cleared when the cooldown starts, and stays until the next pick or setSellState()
// replaces it.
void PowerupBarComponent::setSelected(std::shared_ptr<PowerupVO> powerup) {
    selectedPowerUp_ = std::move(powerup);
    Q_EMIT selectedPowerUpChanged();
}

void PowerupBarComponent::setDisplay(std::shared_ptr<PowerupVO> powerup) {
    displayPowerUp_ = std::move(powerup);
    Q_EMIT displayPowerUpChanged();
}

void PowerupBarComponent::showFreePowerUps(bool shown) {
    if (!freePowerUps_) return;
    freePowerUps_->setVisible(shown);
    if (shown)
        freePowerUps_->play();
    else
        freePowerUps_->gotoAndStop(1);
}

void PowerupBarComponent::onNumberDaubed(qint32, bool valid) {
    // Cards still catching up on a running round, and re-daubed cards, are not the player's daubs.
    if ((configurationModel() && configurationModel()->cardsMidGameProcessingCount() > 0) ||
        IPowerupBar::suppressProgress())
        return;
    if (!roomRunningWithCards()) return;
    if (phase_ == COOLDOWN || !valid || !hasPowerUps()) return;
    // This also ends the buy-more state after a purchase, since isSellState() goes by the text.
    setPowerUpText(chargingText_);
    // Whole daubs are counted, so that n daubs of 1/n each fill the bar exactly.
    const int needed = std::max(1, gameRulesModel_ ? gameRulesModel_->daubsToActivatePowerUp() : 3);
    // needed is at least 1, so the division below holds even if the rules give 0. The cap keeps
    // the count at needed when daubs go on after the bar is full, as they do in the ready phase.
    charged_ = std::min(charged_ + 1, needed);
    const bool full = charged_ >= needed;
    setProgress(full ? 1.0 : double(charged_) / needed);
    if (full) {
        if (phase_ == WARMUP) {
            playEffect(SoundConst::POWER_UP_CHARGED_FULL);
            setReadyState();
        }
        // The phase is read again because setReadyState() may just have changed it. When no pick
        // came, the bar is still in warm-up and keeps the charging text.
        if (phase_ == READY) setPowerUpText(readyText_);
        return;
    }
    // The clip clears this flag whenever it passes through frame 1, so it is set again before each
    // run. It decides where the run stops. With three daubs needed in a normal room, the first
    // gives 1/3, the level 1 sound and a run to frame 10; the second gives 2/3, the level 2 sound
    // and a run to frame 22; the third returns above as full.
    if (PowerupProgressClip* clip = progressClip())
        clip->setSuperCharge(gameRoomModel_ && gameRoomModel_->isSuperCharged());
    if (SymbolVisualElement* element = clipElement()) element->play();
    playEffect(progress_ < 0.5 ? SoundConst::POWER_UP_CHARGED_LEVEL1 : SoundConst::POWER_UP_CHARGED_LEVEL2);
}

void PowerupBarComponent::setReadyState() {
    auto pick = gameRulesModel_ ? gameRulesModel_->getPowerUpForDisplay() : nullptr;
    // No pick after the rules' tries: the bar stays full in warm-up and tries at the next daub.
    if (!pick) return;
    setSelected(pick);
    setDisplay(pick);
    setPowerUpText(chargingText_);
    // The ready frames are labelled with display names, so the name itself picks the frame.
    clipStop(pick->displayName());
    if (configurationModel() && configurationModel()->tutorialCompletionState() == TutorialEvent::POWER_UP_STATE)
        setTutorialVisible(true);
    if (roomIsFree()) showFreePowerUps(true);
    // The phase changes last, so that whoever hears powerUpStateChanged finds the pick, the text
    // and the frame already in place.
    setPhase(READY);
}

void PowerupBarComponent::onProgressBarClick() {
    if (!isEnabled()) return;
    // A tap in plain warm-up or in cooldown does nothing. The inventory is asked again before
    // buying because the buy-more text can outlast a purchase: it stays until the next valid daub.
    if (phase_ == READY && roomRunningWithCards())
        usePowerUp();
    else if (isSellState() && !hasPowerUps())
        buyPowerUp();
}

void PowerupBarComponent::usePowerUp() {
    // Keeps a second tap from sending a second call. The bar is enabled again by the confirmation,
    // a refusing reply, a fault or a reset.
    setEnabled(false);
    Json data{{"userId", toStd(Model::userId())},
              {"roundId", toStd(gameRoomModel_ ? gameRoomModel_->roundId() : QString())},
              {"daubs", getDaubs()},
              {"powerUpType", selectedKind()}};
    // The reply may come after the bar has been destroyed, so the callbacks hold a guarded pointer
    // and not this.
    QPointer<PowerupBarComponent> self(this);
    dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::USE_POWER_UP, data,
        [self](const Json& reply) {
            if (self) self->onUsePowerUpResult(reply);
        },
        [self](const ServiceFault& fault) {
            return self ? self->onUsePowerUpFault(fault) : QStringLiteral("Reset the powerup bar.");
        }));
}

void PowerupBarComponent::buyPowerUp() {
    dispatch(std::make_shared<BGameEvent>(BGameEvent::IN_GAME_POWER_UPS_PURCHASE));
}

void PowerupBarComponent::onUsePowerUpResult(const Json& reply) {
    // The server's broadcast confirms a use. A reply that refuses it (a code that the call layer
    // lets through) is followed by no broadcast, so the bar must take taps again.
    const Json* code = reply.is_object() ? jsonread::member(reply, "_returnCode") : nullptr;
    // A code of zero, or none at all, leaves the bar disabled until usedNormalPowerUp() runs.
    if (code && code->is_number() && code->get<double>() != 0) setEnabled(true);
}

QString PowerupBarComponent::onUsePowerUpFault(const ServiceFault&) {
    setEnabled(true);
    return QStringLiteral("Reset the powerup bar.");
}

// The replaced length lasts until endCooldown() or reset() puts the rules' own back. A drain
// already running takes it up at its next frame, and a length of zero ends that drain.
void PowerupBarComponent::onActivateSuperCharged() {
    const auto settings = powerupModel_ ? powerupModel_->superChargedSettings() : nullptr;
    cooldown_ = settings ? settings->immediateCooldown : 0;
}

void PowerupBarComponent::usedNormalPowerUp() {
    setEnabled(true);
    // An exception here is logged and the cooldown still follows; otherwise the bar would stay
    // ready and offer the used power-up again.
    try {
        const auto room = currentGameRoom();
        track(TrackingEvents::POWER_UPS_USED,
              Json{{"city", toStd(room ? room->name : QString())},
                   {"powerup", toStd(selectedPowerUp_ ? selectedPowerUp_->displayName() : QString())}});
        // Nothing is consumed while the tutorial is enabled. Otherwise the unit must be gone
        // before the cooldown ends, since endCooldown() counts the inventory to choose between
        // charging and buy-more, and a cooldown of no length ends within this very call.
        if (!(configurationModel() && configurationModel()->tutorialEnabled()) && gameRulesModel_)
            gameRulesModel_->consumePowerUp(selectedPowerUp_);
        playPlacementSound(selectedKind());
        dispatch(std::make_shared<PowerupEvent>(selectedPowerUp_, false));
    } catch (const std::exception&) {
        log(QStringLiteral("Powerup Failed."));
    }
    onUsePowerUpFinally();
}

void PowerupBarComponent::playPlacementSound(qint32 kind) {
    switch (kind) {
        case PowerupDTO::SINGLE_DAUB:
        case PowerupDTO::DOUBLE_DAUB:
            playEffect(SoundConst::NORMAL_DAUB);
            break;
        case PowerupDTO::INSTANT_WIN:
            playEffect(SoundConst::ACTIVATE_PU_INSTANTWIN);
            break;
        case PowerupDTO::COIN_SQUARE:
            playEffect(SoundConst::ACTIVATE_PU_COIN);
            break;
        case PowerupDTO::TREASURE_SQUARE:
            playEffect(SoundConst::ACTIVATE_PU_CHEST);
            break;
        default:
            break;
    }
}

void PowerupBarComponent::onUsePowerUpFinally() {
    setDisplay(nullptr);
    charged_ = 0;
    // Taken at the start, so that the first frame adds only the time since the use and not the
    // clock's whole reading.
    previousReading_ = clock_ ? clock_->elapsed() : 0;
    cooldownElapsed_ = 0;
    setPhase(COOLDOWN);
    if (clock_) cooldownTicks_ = clock_->onFrame([this](qint64) { updateCooldown(); });
    setPowerUpText(cooldownText_);
    if (configurationModel() && configurationModel()->tutorialCompletionState() == TutorialEvent::POWER_UP_STATE) {
        setTutorialVisible(false);
        dispatch(std::make_shared<TutorialEvent>(TutorialEvent::STEP_COMPLETED));
    }
    if (roomIsFree()) showFreePowerUps(false);
    // A cooldown of no length is over as soon as it starts.
    if (cooldown_ <= 0) {
        // The clock callback is already registered here, so the phase change in endCooldown()
        // removes it. Ending first would leave it running through warm-up.
        setProgress(0);
        endCooldown();
    }
}

void PowerupBarComponent::updateCooldown() {
    if (phase_ != COOLDOWN) return;
    // The length can fall to zero during a drain, and it is the divisor below.
    if (cooldown_ <= 0) {
        setProgress(0);
        endCooldown();
        return;
    }
    const qint64 now = clock_->elapsed();
    // Time is summed from clock readings and not from frames, so the frame rate does not change
    // how long the drain lasts.
    cooldownElapsed_ += double(now - previousReading_) / 1000.0;
    previousReading_ = now;
    const double length = cooldown_;
    // The cap makes the last quotient exactly 1 and the progress exactly 0, which the comparison
    // at the end relies on.
    cooldownElapsed_ = std::min(cooldownElapsed_, length);
    setProgress(1.0 - cooldownElapsed_ / length);
    // For a cooldown of 10 seconds with 4 gone, the progress is 0.6 and the frame is 118 + 0.4 *
    // 464 = 303.6, cut to 303.
    clipStop(int(COOLDOWN_FRAME + cooldownElapsed_ / length * (LAST_COOLDOWN_FRAME - COOLDOWN_FRAME)));
    if (progress_ == 0) endCooldown();
}

void PowerupBarComponent::endCooldown() {
    clipStop(1);
    setPhase(WARMUP);
    if (hasPowerUps()) {
        setPowerUpText(chargingText_);
    } else {
        // Out of units, the bar goes from the empty frame 1 to the "null" one, still in warm-up. A
        // free room never gets here, as hasPowerUps() is true there.
        setPowerUpText(sellText_);
        clipStop(NULL_LABEL);
    }
    // Undoes a super-charged length, which thus serves one cooldown.
    cooldown_ = gameRulesModel_ ? gameRulesModel_->cooldown() : 0;
}

void PowerupBarComponent::reset() {
    // Clearing the text also ends the buy-more state, so a tap between rounds starts no purchase.
    setPowerUpText(QString());
    clipStop(1);
    showFreePowerUps(false);
    setProgress(0);
    setPhase(WARMUP);
    setTutorialVisible(false);
    cooldown_ = gameRulesModel_ ? gameRulesModel_->cooldown() : 0;
    // A reset also frees a bar whose use call never came back.
    setEnabled(true);
}

void PowerupBarComponent::onGameStart() {
    // The reset comes first and in every case, so a deal that leaves the player without a running
    // round still clears the last one's charge and cooldown.
    reset();
    if (!roomRunningWithCards()) return;
    setPowerUpText(chargingText_);
    if (!hasPowerUps()) setSellState();
}

void PowerupBarComponent::setSellState() {
    if (roomIsFree()) return;
    setSelected(std::make_shared<PowerupVO>());
    setDisplay(std::make_shared<PowerupVO>());
    clipStop(NULL_LABEL);
    setPowerUpText(sellText_);
}

Json PowerupBarComponent::getDaubs() const {
    return gameCardsModel_ ? CardVO::daubsByCard(gameCardsModel_->cards()) : Json::object();
}

}  // namespace caldmere
