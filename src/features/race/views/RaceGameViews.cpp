/*
 * Holds the race room's four views: the progress display, the target picker, the message window
 * and the avatar selector. A received power-up goes to both the display and the picker; one
 * without a target is used by clicking the display, while an aimed one opens the picker and is
 * used by clicking an opponent's seat. Seats are numbered from 1 and follow the order of the room
 * model's other players, and the pictures, ranks and clicks all rely on that. Skin parts are
 * looked up by name and may be absent, so views keep their own state and apply it again when a
 * skin attaches.
 */
#include "features/race/views/RaceGameViews.h"

#include "assets/ResourceManager.h"
#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ISoundPlayer.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/PowerupTargetEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/records/JsonRead.h"
#include "framework/Injector.h"
#include "platform/ErrorBarrier.h"
#include "ui/SymbolVisualElement.h"
#include "ui/buttons/UIButton.h"

#include <QQmlProperty>
#include <algorithm>

namespace caldmere {

namespace {
void playEffect(const QString& name) { SoundSingleton::instance().effectPlayer->play(name); }

QString raceText(const char* key) {
    return ResourceManager::getInstance().getString(QStringLiteral("race"), QString::fromLatin1(key));
}

// The picture frame of a race power-up: kinds 1050 to 1057 are frames 1 to 8.
qint32 powerupFrame(qint32 kind) { return kind - (PowerupVO::VORNIB - 1); }

// Pads the seat to two digits: "targetCharacter" and 3 give "targetCharacter03". The names must
// match the skin's part names.
QString seatName(const char* prefix, int seat) {
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(seat, 2, 10, QLatin1Char('0'));
}
}  // namespace

// -- the progress view ----------------------------------------------------------------------------

RaceGameProgressComponent::RaceGameProgressComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("RaceGameProgressComponentSkin"));
    hasPhoneSkin = true;
    changeSkinState(PROGRESS_STATE);
}

void RaceGameProgressComponent::postConstructDispatch() {
    Injector* injector = Injector::current();
    // The room model is optional, and is fetched before the base call so that whatever that call
    // sets off can already use it.
    if (injector && injector->hasMapping<IGameRoomModel>()) gameRoomModel_ = injector->get<IGameRoomModel>();
    AbstractSkinnableComponent::postConstructDispatch();
}

void RaceGameProgressComponent::skinAttached() {
    // A newly attached skin knows nothing of earlier events, so the overlay starts hidden and the
    // last received and used pictures are set again.
    setOverlayShown(false);
    if (received_) showFrame(QStringLiteral("readyPowerupType"), received_->type);
    if (used_) showFrame(QStringLiteral("usedPowerupType"), used_->type);
}

void RaceGameProgressComponent::setReady(bool on) {
    // Read before the state changes, so the signal goes out only on a real flip. The activating
    // sound plays for each power-up, even when the view was ready already.
    const bool was = ready();
    if (on) {
        changeSkinState(READY_STATE);
        playEffect(ACTIVATING_SOUND);
    } else {
        changeSkinState(PROGRESS_STATE);
    }
    if (was != ready()) Q_EMIT readyChanged();
}

void RaceGameProgressComponent::receivedPowerUp(const std::shared_ptr<RacePowerUpDTO>& powerUp) {
    if (!powerUp) return;
    // Kept for the click handler, which needs its id, and for skinAttached(), which restores its
    // picture.
    received_ = powerUp;
    if (racePowerupType_ != powerUp->typeStr) {
        racePowerupType_ = powerUp->typeStr;
        Q_EMIT racePowerupTypeChanged();
    }
    showFrame(QStringLiteral("readyPowerupType"), powerUp->type);
    setReady(true);
    setPowerupText(powerUp->name);
    // An aimed power-up is used from the picker, which this opens.
    if (powerUp->isRequireTargeting()) dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_POWERUP_TARGETING));
}

void RaceGameProgressComponent::onPowerupReadyClick() {
    // An aimed power-up is not sent from here, as it needs the target that only the picker
    // supplies.
    if (!received_ || received_->isRequireTargeting()) return;
    const Json request = {{"powerUpId", received_->id}, {"targetUserId", ""}};
    // Both callbacks do nothing: neither the answer nor a fault changes this view.
    dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::USE_RACE_POWER_UP, request, [](const Json&) {}, [](const ServiceFault&) { return QString(); }));
    playEffect(TRIGGER_SOUND);
}

void RaceGameProgressComponent::reset() {
    // Skipped when the view already shows progress, so a reset at round start causes no needless
    // state change.
    if (currentSkinState() != PROGRESS_STATE) setReady(false);
    setProgress(0);
    setPowerupText(QString());
    setCurrentPlace(QString());
    setOverlayShown(false);
}

void RaceGameProgressComponent::updateProgress() {
    if (!gameRoomModel_) return;
    // Negative points are raised to 0, because the remainder of a negative number is negative and
    // would turn into a huge value in the unsigned cast.
    const qint32 points = std::max<qint32>(0, gameRoomModel_->currentPoints());
    // Gives steps from 1 up to the limit: 0 points is step 1, one point below the limit is the
    // full step, and reaching the limit wraps to step 1. Step 0 comes only from reset().
    setProgress(static_cast<uint>(points % static_cast<qint32>(PROGRESS_UPPER_LIMIT)) + 1);
    const qint32 place = gameRoomModel_->currentPlace();
    // Place 0 means no place yet and shows as blank.
    setCurrentPlace(place == 0 ? QString() : QString::number(place));
}

QString RaceGameProgressComponent::effectText(qint32 kind) {
    switch (kind) {
        case PowerupVO::VORNIB:
        case PowerupVO::SOLLUX:
        case PowerupVO::TIZZLE:
            return raceText("race_effect_double_points");
        case PowerupVO::PLESSA:
            return raceText("race_effect_minus_one_point");
        case PowerupVO::DRIMMET:
        case PowerupVO::BRANNOCK:
            return raceText("race_effect_half_speed");
        case PowerupVO::KWENDLE:
            return raceText("race_effect_minus_three_points");
        case PowerupVO::OSTREL:
            return raceText("race_effect_frozen");
        // An empty text marks a kind without an effect; callers test for it and keep the text they
        // have.
        default:
            return {};
    }
}

void RaceGameProgressComponent::powerUpUsedOnMe(const std::shared_ptr<RacePowerUpDTO>& powerUp) {
    if (!powerUp) return;
    used_ = powerUp;
    showFrame(QStringLiteral("usedPowerupType"), powerUp->type);
    const QString effect = effectText(powerUp->type);
    // The kind is remembered beside the text so that languageChanged() can look the same effect up
    // in the new language.
    if (!effect.isEmpty()) effectKind_ = powerUp->type;
    if (!effect.isEmpty() && effect != powerupUsedText_) {
        powerupUsedText_ = effect;
        Q_EMIT powerupUsedTextChanged();
    }
    setOverlayShown(true);
}

void RaceGameProgressComponent::languageChanged() {
    const QString effect = effectText(effectKind_);
    // Also returns when no effect has been shown yet, as long as effectKind_ names no known kind.
    if (effect.isEmpty() || effect == powerupUsedText_) return;
    powerupUsedText_ = effect;
    Q_EMIT powerupUsedTextChanged();
}

void RaceGameProgressComponent::powerUpExpired() { setOverlayShown(false); }

void RaceGameProgressComponent::setPowerupText(const QString& text) {
    if (text == powerupText_) return;
    powerupText_ = text;
    Q_EMIT powerupTextChanged();
}

void RaceGameProgressComponent::setCurrentPlace(const QString& text) {
    if (text == currentPlace_) return;
    currentPlace_ = text;
    Q_EMIT currentPlaceChanged();
}

void RaceGameProgressComponent::setProgress(uint step) {
    // Only the upper end needs a clamp, since the step is unsigned.
    step = std::min(step, PROGRESS_UPPER_LIMIT);
    if (step == raceGameProgress_) return;
    raceGameProgress_ = step;
    Q_EMIT raceGameProgressChanged();
}

void RaceGameProgressComponent::setOverlayShown(bool shown) {
    if (QQuickItem* overlay = part(QStringLiteral("overlayGroup"))) overlay->setVisible(shown);
}

void RaceGameProgressComponent::showFrame(const QString& partName, qint32 kind) {
    if (auto* view = part<SymbolVisualElement>(partName)) view->setFrame(powerupFrame(kind));
}

// -- the target picker ----------------------------------------------------------------------------

RacePowerupTargetSelectorComponent::RacePowerupTargetSelectorComponent(QQuickItem* parent)
    : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("PowerupTargetSelectorComponentSkin"));
    setUseRaceSkin(true);
    hasPhoneSkin = true;
}

void RacePowerupTargetSelectorComponent::postConstructDispatch() {
    Injector* injector = Injector::current();
    if (injector && injector->hasMapping<IGameRoomModel>()) gameRoomModel_ = injector->get<IGameRoomModel>();
    if (injector && injector->hasMapping<Clock>()) clock_ = injector->get<Clock>();
    // Runs after the model and clock are fetched: seat pictures need the first and blinking needs
    // the second.
    AbstractSkinnableComponent::postConstructDispatch();
    // Every race kind but the last, which no player aims.
    if (dataProvider_.empty()) {
        // Filled only while the list is empty, so a repeated call does not double the entries.
        for (qint32 kind = PowerupVO::VORNIB; kind <= PowerupVO::BRANNOCK; ++kind)
            dataProvider_.push_back(std::make_shared<PowerupVO>(kind));
        Q_EMIT dataProviderChanged();
    }
}

QVariantList RacePowerupTargetSelectorComponent::dataProviderList() const {
    QVariantList list;
    for (const auto& powerUp : dataProvider_) list << QVariant::fromValue(powerUp);
    return list;
}

void RacePowerupTargetSelectorComponent::skinAttached() {
    hide();
    // Buttons belong to the skin, so clicks are connected each time one attaches. The seat is
    // captured by value, as the loop variable is gone when the click comes.
    for (int seat = 1; seat <= SEATS; ++seat)
        if (auto* button = part<UIButton>(seatName("targetCharacter", seat)))
            connectGuarded(button, &UIButton::uiClick, this, [this, seat] { onTargetPlayerClick(seat); });
    updateAvatarDisplay();
}

void RacePowerupTargetSelectorComponent::receivedPowerUp(const std::shared_ptr<RacePowerUpDTO>& powerUp) {
    // A null record leaves the last power-up in place.
    if (powerUp) received_ = powerUp;
}

Json RacePowerupTargetSelectorComponent::opponents() const {
    if (!gameRoomModel_) return Json();
    const Json others = gameRoomModel_->otherPlayers();
    // Anything but an array becomes a null Json, so callers need only one is_array() test before
    // they index.
    return others.is_array() ? others : Json();
}

void RacePowerupTargetSelectorComponent::onTargetPlayerClick(int seat) {
    const Json others = opponents();
    // The upper bound is the smaller of the seat count and the number of opponents: with 3
    // opponents a click on seat 4 is ignored. Without a received power-up there is nothing to aim.
    if (!others.is_array() || !received_ || seat < 1 || seat > std::min(SEATS, static_cast<int>(others.size()))) return;
    const Json& player = others[static_cast<size_t>(seat - 1)];
    const Json* id = player.is_object() ? jsonread::present(player, "id") : nullptr;
    if (!id) return;
    // The id is sent as text, whether the player record holds a number or a string.
    const Json data = {{"targetUserId", toStd(loose::toText(*id))}, {"powerUpId", received_->id}};
    dispatch(std::make_shared<PowerupTargetEvent>(PowerupTargetEvent::TARGET, data));
    hide();
    playEffect(RaceGameProgressComponent::TRIGGER_SOUND);
}

void RacePowerupTargetSelectorComponent::updateAvatarDisplay() {
    const Json others = opponents();
    const int count = others.is_array() ? static_cast<int>(others.size()) : 0;
    for (int seat = 1; seat <= SEATS; ++seat) {
        int frame = EMPTY_SEAT_FRAME;
        // Seat 1 shows others[0]. Seats past the last opponent, and opponents without a character,
        // get the empty picture, which also clears what the seat showed before.
        if (seat <= count) {
            const Json& player = others[static_cast<size_t>(seat - 1)];
            const Json* character = player.is_object() ? jsonread::present(player, "characterId") : nullptr;
            frame = character ? loose::toInt32(loose::toNumber(*character)) : EMPTY_SEAT_FRAME;
        }
        setSeatFrame(seat, frame);
    }
}

void RacePowerupTargetSelectorComponent::onRoundStart() {
    if (!gameRoomModel_ || !gameRoomModel_->isRace()) return;
    const Json others = opponents();
    if (!others.is_array()) return;
    const int count = static_cast<int>(others.size());
    // Counts the opponents only, not the local player, and signals only when the number changes.
    if (count != totalPlayers_) {
        totalPlayers_ = count;
        Q_EMIT totalPlayersChanged();
    }
    updateAvatarDisplay();
}

void RacePowerupTargetSelectorComponent::updateRanks(const Json& pointsPerUser) {
    const Json others = opponents();
    if (!others.is_array() || others.empty() || !pointsPerUser.is_object()) return;
    std::vector<std::pair<std::string, double>> entries;
    for (const auto& [user, points] : pointsPerUser.items()) entries.emplace_back(user, loose::toNumber(points));
    // Most points first. The sort is stable, so players with equal points keep the order in which
    // the object lists them and still get different ranks: 9, 9 and 5 become 1, 2 and 3.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    const int count = static_cast<int>(others.size());
    for (int seat = 1; seat <= std::min(count, SEATS); ++seat) {
        const Json& player = others[static_cast<size_t>(seat - 1)];
        const Json* id = player.is_object() ? jsonread::present(player, "id") : nullptr;
        if (!id) continue;
        // Keys of a JSON object are strings, so a numeric id must become text before it can match.
        const std::string key = toStd(loose::toText(*id));
        const auto found =
            std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == key; });
        // The rank is the position among all users in the event, not only the opponents: if the
        // local player leads, the best opponent shows 2. An opponent missing from the points keeps
        // the text already there.
        if (found != entries.end()) setRankText(seat, QString::number(found - entries.begin() + 1));
    }
    // Blanks the seats beyond the last opponent; does nothing when all seats are taken.
    for (int seat = count + 1; seat <= SEATS; ++seat) setRankText(seat, QString());
}

void RacePowerupTargetSelectorComponent::setPhoneVisibility(bool on) {
    if (on == phoneVisibility_) return;
    phoneVisibility_ = on;
    Q_EMIT phoneVisibilityChanged();
    // Applies the last request again, because on phones what is drawn depends on both flags.
    setShown(shown_);
}

void RacePowerupTargetSelectorComponent::setShown(bool on) {
    // Remembered even when nothing can be drawn now, so setPhoneVisibility() can apply it later.
    shown_ = on;
    if (!isPhone()) {
        setVisible(on);
        return;
    }
    // On phones the picker stays drawn while phoneVisibility is on; a request only lets touches
    // through or not, and blinks it to catch the eye.
    setEnabled(on);
    if (!phoneVisibility_) {
        stopFlash();
        setVisible(false);
        return;
    }
    // A request during a blink changes only whether touches pass; the running blink is not
    // restarted.
    if (!flashing()) startFlash();
}

void RacePowerupTargetSelectorComponent::startFlash() {
    // Without a clock there are no frames to count, so the picker just appears.
    if (!clock_) {
        setVisible(true);
        return;
    }
    flashFramesLeft_ = FLASH_FRAMES;
    setVisible(true);
    flash_ = clock_->onFrame([this](qint64) { onFlashFrame(); });
}

void RacePowerupTargetSelectorComponent::stopFlash() {
    flashFramesLeft_ = 0;
    flash_.reset();
}

void RacePowerupTargetSelectorComponent::onFlashFrame() {
    --flashFramesLeft_;
    if (flashFramesLeft_ <= 0) {
        // Toggles every FLASH_STEP frames until the count runs out. The last toggle may have left
        // the picker hidden, so its final visibility is set outright.
        stopFlash();
        setVisible(phoneVisibility_);
    } else if (flashFramesLeft_ % FLASH_STEP == 0) {
        setVisible(!isVisible());
    }
}

void RacePowerupTargetSelectorComponent::setSeatFrame(int seat, int frame) {
    if (auto* button = part<UIButton>(seatName("targetCharacter", seat))) button->setFrame(frame);
}

void RacePowerupTargetSelectorComponent::setRankText(int seat, const QString& text) {
    // Set through the property system because the part is known only as an item; the skin's label
    // must have a "text" property.
    if (QQuickItem* label = part(seatName("racePosition", seat))) label->setProperty("text", text);
}

// -- the message window ---------------------------------------------------------------------------

void RaceMessageWindowComponent::setFinalCountdown(bool on) {
    if (on == finalCountdown_) return;
    finalCountdown_ = on;
    Q_EMIT finalCountDownChanged();
}

void RaceMessageWindowComponent::_setMessageText() {
    const QString state = currState();
    if (state == BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS ||
        state == BingoStateEvent::WAITING_FOR_PLAYERS_WITH_CARDS) {
        setMessageText(raceText("race_message_waiting"));
        setFinalCountdown(false);
    } else if (state == BingoStateEvent::COUNTDOWN_WITH_CARDS || state == BingoStateEvent::COUNTDOWN_WITHOUT_CARDS) {
        // Alone among the branches, this one leaves finalCountdown_ as it is: _checkRoundStart()
        // turns it on during the countdown, and clearing it at each new text would undo that.
        setMessageText(ResourceManager::getInstance().getString(
            QStringLiteral("race"), QStringLiteral("race_message_countdown"), {_getSeconds()}));
    } else if (state == BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_NO_BINGOS ||
               state == BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS ||
               state == BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS_OWNS_CARDS ||
               state == BingoStateEvent::ROUND_ENDING_WITHOUT_CARDS) {
        setMessageText(raceText("race_message_running"));
        setFinalCountdown(false);
    } else {
        setMessageText(QString());
        setFinalCountdown(false);
    }
}

void RaceMessageWindowComponent::_checkRoundStart() {
    // Tests for the exact second rather than "at most", so later seconds of the countdown do not
    // announce it again. Players without cards get no final countdown.
    if (currState() != BingoStateEvent::COUNTDOWN_WITH_CARDS || countdown() != FINAL_COUNTDOWN_SECONDS) return;
    setFinalCountdown(true);
    dispatchViewEvent(std::make_shared<Event>(COUNT_DOWN_RACE_MESSAGE));
}

// -- the avatar selector --------------------------------------------------------------------------

QuibAvatarSelector::QuibAvatarSelector(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("QuibAvatarSelectorSkin"));
}

QVariantList QuibAvatarSelector::characters() const {
    QVariantList list;
    // Characters count from 1 while list positions count from 0, so position i holds character i +
    // 1.
    for (int character = 1; character <= CHARACTERS; ++character) list.append(character);
    return list;
}

void QuibAvatarSelector::postConstructDispatch() {
    AbstractSkinnableComponent::postConstructDispatch();
    changeSkinState(isPhone() ? PHONE_STATE : NORMAL_STATE);
    // The profile's choice can be marked only if the skin has its list; if not,
    // onConnectedToRoomHandler() tries again.
    if (part(QStringLiteral("characterList"))) selectFromProfile();
}

int QuibAvatarSelector::selectedCharacter() const {
    QQuickItem* list = part(QStringLiteral("characterList"));
    if (!list) return 0;
    const int index = list->property("currentIndex").toInt();
    const QVariantList entries = characters();
    // Returns 0 for no choice: with index 2 the result is character 3, with -1 or an index past
    // the end it is 0.
    return index >= 0 && index < entries.size() ? entries[index].toInt() : 0;
}

void QuibAvatarSelector::selectionChangeHandler() {
    const int character = selectedCharacter();
    // A cleared selection must not overwrite the character saved in the profile.
    if (character == 0 || !profileModel()) return;
    profileModel()->setCharacterId(character);
    playEffect(SoundConst::DEFAULT_CLICK);
}

void QuibAvatarSelector::onConnectedToRoomHandler() { selectFromProfile(); }

void QuibAvatarSelector::selectFromProfile() {
    QQuickItem* list = part(QStringLiteral("characterList"));
    if (!list || !profileModel()) return;
    // The reverse of selectedCharacter(): character 3 selects index 2, and an id of 0 gives -1,
    // which reads back as no choice.
    list->setProperty("currentIndex", profileModel()->characterId() - 1);
}

}  // namespace caldmere
