/*
 * Drives the game's models and events by hand from a developer panel. Stepper values gather in
 * steppers_ under fixed names and reach the power-up, level and profile models only when an update
 * handler copies them over and announces the change. The other handlers act at once: they deal a
 * sample card, post a made-up round result, dispatch events as if they came from elsewhere, or ask
 * a service for data. The models are fetched in postConstructDispatch(), and the handlers that use
 * them test for null first.
 */
#include "features/cards/views/MockCardWindowComponent.h"

#include "core/contracts/ICalledNumbersModel.h"
#include "core/contracts/IFacebookService.h"
#include "core/contracts/IGameCardsModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/ILevelModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/StartupEvent.h"
#include "core/records/PowerupDTO.h"
#include "core/records/RoundResultDTO.h"
#include "features/cards/views/MockCardVO.h"
#include "framework/Injector.h"
#include "net/channel/AMQPMuteButton.h"
#include "ui/Stage.h"

#include <QQuickWindow>

namespace caldmere {

// These names are the keys of steppers_, and onPowerupUpdate() spells them out again, so a renamed
// one must change in both places. Their order is also the order of the counts in the log line.
const QStringList& MockCardWindowComponent::powerupSteppers() {
    static const QStringList names{QStringLiteral("stepperSingleDaub"),     QStringLiteral("stepperDoubleDaub"),
                                   QStringLiteral("stepperInstantWin"),     QStringLiteral("stepperCoinSquare"),
                                   QStringLiteral("stepperTreasureSquare"), QStringLiteral("stepperDoubleXP"),
                                   QStringLiteral("stepperDoublePayout")};
    return names;
}

const QStringList& MockCardWindowComponent::currencySteppers() {
    static const QStringList names{QStringLiteral("stepperCoins"), QStringLiteral("stepperTokens"),
                                   QStringLiteral("stepperKeys"), QStringLiteral("stepperXP")};
    return names;
}

MockCardWindowComponent::MockCardWindowComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("MockCardWindowSkin"));
    // Each name gets its entry here because setStepper() refuses names that are not in the map
    // yet.
    for (const QString& name : powerupSteppers() + currencySteppers()) steppers_.insert(name, 0);
}

MockCardWindowComponent::~MockCardWindowComponent() = default;

QVariantList MockCardWindowComponent::powerBox() {
    QVariantList kinds;
    // Both ends are included. Unlike MockCardItemGroup::kinds(), this list has no -1 entry for
    // none.
    for (qint32 kind = PowerupDTO::SINGLE_DAUB; kind <= PowerupDTO::DOUBLE_PAYOUT; ++kind) kinds << kind;
    return kinds;
}

void MockCardWindowComponent::postConstructDispatch() {
    Injector& injector = Injector::require();
    powerupModel_ = injector.get<IPowerupModel>();
    cardsModel_ = injector.get<IGameCardsModel>();
    gameRoomModel_ = injector.get<IGameRoomModel>();
    calledNumbersModel_ = injector.get<ICalledNumbersModel>();
    levelModel_ = injector.find<ILevelModel>();
    // The social service comes with the friends feature; without it the friends button does nothing.
    socialService_ = injector.find<IFacebookService>();
    clock_ = injector.get<Clock>();
    AbstractSkinnableComponent::postConstructDispatch();
}

void MockCardWindowComponent::setStepper(const QString& name, int value) {
    // An unknown name or an unchanged value ends here without a signal. Negative values pass this
    // test and are stored as 0 below.
    if (!steppers_.contains(name) || steppers_.value(name).toInt() == value) return;
    steppers_.insert(name, std::max(0, value));
    Q_EMIT steppersChanged();
}

void MockCardWindowComponent::onPowerupUpdate() {
    if (!powerupModel_) return;
    powerupModel_->setSingleDaubCount(stepper(QStringLiteral("stepperSingleDaub")));
    powerupModel_->setDoubleDaubCount(stepper(QStringLiteral("stepperDoubleDaub")));
    powerupModel_->setInstantWinCount(stepper(QStringLiteral("stepperInstantWin")));
    powerupModel_->setCoinCount(stepper(QStringLiteral("stepperCoinSquare")));
    powerupModel_->setTreasureChestCount(stepper(QStringLiteral("stepperTreasureSquare")));
    powerupModel_->setDoubleXPCount(stepper(QStringLiteral("stepperDoubleXP")));
    powerupModel_->setDoublePayoutCount(stepper(QStringLiteral("stepperDoublePayout")));
    // All seven counts are in the model before these two calls, so whatever reacts to them sees
    // the whole new set and not a mix of old and new.
    powerupModel_->updatePowerupCount();
    powerupModel_->dispatchModelUpdated();
    QStringList counts;
    for (const QString& name : powerupSteppers()) counts << QString::number(stepper(name));
    log(QStringLiteral("power-ups"), counts.join(QLatin1Char(' ')));
}

// Only the steppers go back to 0; the model keeps its counts until onPowerupUpdate() runs.
void MockCardWindowComponent::onPowerupClear() {
    for (const QString& name : powerupSteppers()) setStepper(name, 0);
}

// XP goes to two places, the level model's total and the profile. Every value is written before
// updateLevel() and before either model announces itself, so a listener to one model that reads
// the other finds the new numbers there too. Either model may be absent, and the other is still
// updated.
void MockCardWindowComponent::onCurrencyUpdate() {
    const qint32 xp = stepper(QStringLiteral("stepperXP"));
    if (levelModel_) levelModel_->setTotalXP(xp);
    if (auto profile = profileModel()) {
        profile->setXp(xp);
        profile->setCoin(stepper(QStringLiteral("stepperCoins")));
        profile->setToken(stepper(QStringLiteral("stepperTokens")));
        profile->setKeys(stepper(QStringLiteral("stepperKeys")));
    }
    log(QStringLiteral("xp"), QString::number(xp), QStringLiteral("coins"),
        QString::number(stepper(QStringLiteral("stepperCoins"))), QStringLiteral("tokens"),
        QString::number(stepper(QStringLiteral("stepperTokens"))), QStringLiteral("keys"),
        QString::number(stepper(QStringLiteral("stepperKeys"))));
    if (levelModel_) {
        levelModel_->updateLevel();
        levelModel_->dispatchModelUpdated();
    }
    if (auto profile = profileModel()) profile->dispatchModelUpdated();
}

void MockCardWindowComponent::onCurrencyClear() {
    for (const QString& name : currencySteppers()) setStepper(name, 0);
}

void MockCardWindowComponent::onResetClick() {
    // The called numbers are wiped before the card goes in, so the new card does not arrive while
    // the earlier calls still stand. create() builds a new record at each press, so nothing marked
    // on the previous sample card carries over.
    if (calledNumbersModel_) calledNumbersModel_->reset();
    if (cardsModel_) cardsModel_->addCard(MockCardVO::create());
}

void MockCardWindowComponent::onClick() {
    if (!gameRoomModel_) return;
    auto result = std::make_shared<RoundResultDTO>();
    result->xp = 17;
    result->coin = 590;
    result->token = 5;
    result->keys = 5;
    for (qint32 rank : {1, 45, 61, 80}) result->rankArray.push_back(BingoRank{rank});
    // The result is handed over only once it is filled in, with four ranks as sample winners.
    gameRoomModel_->setRoundResultDTO(result);
}

void MockCardWindowComponent::onAchievementButton() {
    // As the room's channel would hand it on, so that the achievement command reads its own record.
    const Json achievement{{"number", 1},
                           {"openfeintId", 1234},
                           {"name", "New Kid on the Block"},
                           {"description", "We are testing this achievement"},
                           {"afterDescription", "Still testing... does it work?"},
                           {"image", "achievements/1.png"}};
    dispatch(std::make_shared<AMQPEvent>(
        AMQPEvent::NOTIFICATION_RECEIVED,
        Json{{"type", toStd(AMQPEvent::ACHIEVEMENT_RECEIVED)},
             {"data", {{"achievement", achievement}, {"award", Json::object()}, {"user", Json::object()}}}}));
}

void MockCardWindowComponent::onWelcomeDialogButton() {
    dispatch(std::make_shared<StartupEvent>(StartupEvent::SHOW_WELCOME_POPUP));
}

// No guard() wraps this throw, so the exception leaves the method and reaches whoever called it.
void MockCardWindowComponent::onThrowExceptionButton() { throw std::runtime_error(INTENTIONAL_ERROR.toStdString()); }

void MockCardWindowComponent::onGetFriendsButton() {
    if (!socialService_) return;
    // The reply may come after the panel is gone; the QPointer is null by then and the callback
    // does nothing.
    QPointer<MockCardWindowComponent> self(this);
    socialService_->getFriendsList([self](const Json& friends) {
        if (self) self->log(QStringLiteral("friends"), toQString(friends.dump()));
    });
}

// Works as a toggle: one press adds the mute button, the next takes it away. Removal comes before
// the window test, so it also works when the panel is in no window.
void MockCardWindowComponent::onAMQPMuting() {
    QQuickItem* mainView = window() ? window()->contentItem() : nullptr;
    if (muteButton_) {
        // Clearing the parent item takes the button off the screen at once, while deleteLater()
        // leaves its destruction to the event loop. muteButton_ is then emptied so that the next
        // press makes a new button.
        muteButton_->setParentItem(nullptr);
        muteButton_->deleteLater();
        muteButton_ = nullptr;
        return;
    }
    if (!mainView) return;
    auto* button = makeComponent<AMQPMuteButton>(mainView, QStringLiteral("LabelButtonSkin"));
    button->setObjectName(QStringLiteral("amqpMuteButton"));
    // The button sits in the window's content item, beside the main view's other children, and the
    // high z draws it over siblings with a lower one.
    button->setZ(2000);
    muteButton_ = button;
}

void MockCardWindowComponent::onTestButton() { dispatch(std::make_shared<BGameEvent>(BGameEvent::OPEN_CHESTS)); }

void MockCardWindowComponent::onStart() {
    if (clock_) ticks_ = clock_->every(3000, [] {});
}

}  // namespace caldmere
