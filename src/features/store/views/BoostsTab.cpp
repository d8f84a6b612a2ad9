/*
 * Sorts the catalogue's boost packages into two lists and runs the tiles that show, sell and count
 * them down. The tab builds its lists on opening and keeps them until a reset. A tile takes its
 * record at any time but fills only once postConstructDispatch() has run; fill() ends in
 * determineState(), where the two subclasses compare the record with the running boost, choose the
 * skin state and start the countdown. A boosts update enters at determineState() too, and a
 * purchase leaves as a StoreEvent from doBuy().
 */
#include "features/store/views/BoostsTab.h"

#include "assets/ResourceManager.h"
#include "assets/util/NumberFormatter.h"
#include "assets/util/TimerHelper.h"
#include "core/contracts/IThirdPartyCurrencyUtil.h"
#include "core/models/BoostsModel.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/Json.h"
#include "features/store/views/StoreFormat.h"
#include "ui/popups/PopupComponent.h"

namespace caldmere {

namespace {
QString storeText(const QString& key) { return ResourceManager::getInstance().getString(QStringLiteral("store"), key); }
}  // namespace

// The tab ----------------------------------------------------------------------------------------

BoostsTabComponent::BoostsTabComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("BoostsTabSkin"));
}

void BoostsTabComponent::openTab() {
    // Without a model nothing is built and both lists stay null, so a later opening tries again;
    // with both lists held, reopening the tab changes nothing.
    if (!packageModel_ || (daubAlert_ && autoBingo_)) return;
    // In the catalogue's order, which is the server's.
    const auto packages = packageModel_->boostPackages();
    // Null entries are skipped. A kind with no packages still yields an empty list, which counts
    // as held and is not asked for again before a reset.
    const auto of = [&packages](qint32 effect) {
        QVariantList list;
        for (const auto& package : packages)
            if (package && package->effect == effect) list.append(QVariant::fromValue(package));
        return list;
    };
    if (!daubAlert_) daubAlert_ = of(BoostsModel::DAUB_ALERT);
    if (!autoBingo_) autoBingo_ = of(BoostsModel::AUTO_BINGO);
    Q_EMIT packagesChanged();
}

void BoostsTabComponent::reset() {
    // With nothing held there is no signal, so bindings are not evaluated again for no change.
    if (!daubAlert_ && !autoBingo_) return;
    daubAlert_.reset();
    autoBingo_.reset();
    Q_EMIT packagesChanged();
}

// An invalid QVariant means the list is not built, which a view can tell from a built list that is
// empty.
QVariant BoostsTabComponent::daubAlertPackages() const { return daubAlert_ ? QVariant(*daubAlert_) : QVariant(); }
QVariant BoostsTabComponent::autoBingoPackages() const { return autoBingo_ ? QVariant(*autoBingo_) : QVariant(); }

// The tiles --------------------------------------------------------------------------------------

BaseBoostsPackageIR::BaseBoostsPackageIR(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("BoostsPackageIRSkin"));
    changeSkinState(NORMAL_STATE);
}

void BaseBoostsPackageIR::setData(const QVariant& data) {
    // A value of another type leaves no record, and doBuy() then does nothing. Before
    // postConstructDispatch() the record is only kept, and is filled from there.
    dataDTO_ = data.canConvert<std::shared_ptr<CurrencyPackageDTO>>()
                   ? data.value<std::shared_ptr<CurrencyPackageDTO>>()
                   : nullptr;
    if (ready_ && dataDTO_) fill();
}

void BaseBoostsPackageIR::setItemIndex(int index) {
    if (index == itemIndex_) return;
    itemIndex_ = index;
    Q_EMIT filled();
}

void BaseBoostsPackageIR::postConstructDispatch() {
    AbstractSkinnableComponent::postConstructDispatch();
    // The state is set even for a tile with no record yet. A record that came early is filled
    // next, which evaluates the state a second time.
    determineState();
    ready_ = true;
    if (dataDTO_) fill();
}

void BaseBoostsPackageIR::languageChanged() {
    AbstractSkinnableComponent::languageChanged();
    if (ready_ && dataDTO_) fill();
}

void BaseBoostsPackageIR::fill() {
    // The name joins the effect and the tile's place: effect 1 at index 2 gives
    // "BStorePackageBoosts_1_2".
    iconLinkageName_ = QStringLiteral("BStorePackageBoosts_") + QString::number(dataDTO_->effect) +
                       QStringLiteral("_") + QString::number(itemIndex_);
    // An edition that prices in the partner currency shows that price, in the same format.
    const auto partner = storeFormat::partnerCurrency();
    const double price = partner ? dataDTO_->priceInExternalCurrency : loose::textToNumber(dataDTO_->usdPrice);
    const QString amount = storeFormat::amount(price, storeFormat::hasCents(price));
    costText_ = partner ? NumberFormatter::inCurrency(amount, partner->abbreviatedCurrencyName())
                        : NumberFormatter::dollars(amount);
    infoText_ = dataDTO_->description;
    Q_EMIT filled();
    // Comes last because it may restart the countdown, which needs the record that was just taken.
    determineState();
}

void BaseBoostsPackageIR::clearCountdown() {
    timer_.cancel();
    if (timeLeftText_.isEmpty()) return;
    timeLeftText_.clear();
    Q_EMIT timeLeftTextChanged();
}

// Cancels the earlier timer first, so a tile has one countdown however often its state is
// evaluated. It needs both the clock and the boosts model, and leaves the tile without a countdown
// when either is absent.
void BaseBoostsPackageIR::runTimer() {
    timer_.cancel();
    if (!clock_ || !boostsModel_) return;
    // The end is where the last profile load put it: a tile filled later counts to the same moment.
    endsAt_ = boostsModel_->receivedAt() + TICK_MS * validFor();
    // The pointer turns null when the tile is destroyed, so a late tick does nothing.
    QPointer<BaseBoostsPackageIR> self(this);
    timer_ = clock_->every(TICK_MS, [self] {
        if (self) self->tick();
    });
    // The first text is written at once instead of a second later.
    tick();
}

void BaseBoostsPackageIR::tick() {
    if (!clock_) return;
    // Whole seconds left, less one, and not below zero. With the end at 95000 and the clock at
    // 5000 this is 90 - 1 = 89; at 1999 ms before the end it is 1 - 1 = 0.
    const qint64 left = std::max<qint64>(0, (endsAt_ - clock_->now()) / TICK_MS - 1);
    // The caption on its line, the time whole on the next: a wrap never parts a count from its unit
    // or the hours from the minutes.
    timeLeftText_ = storeText(QStringLiteral("boost_package_ir_in_use")).trimmed() + u'\n' +
                    TimerHelper::formatBoostsPackageTimer(left).trimmed().replace(u' ', QChar::Nbsp);
    Q_EMIT timeLeftTextChanged();
    // Stops the timer but leaves the last text on the tile; the next determineState() clears it.
    if (left == 0) timer_.cancel();
}

// Buys one of the record's package. The answer reaches the tile only if it still exists, and a
// fault is answered with SILENT_FAIL.
void BaseBoostsPackageIR::doBuy() {
    if (!dataDTO_) return;
    QPointer<BaseBoostsPackageIR> self(this);
    dispatch(std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_BOOSTS, 1, dataDTO_->id,
        [self](const Json& result) {
            if (self) self->onPurchaseResult(result);
        },
        [](const ServiceFault&) { return SILENT_FAIL; }, QStringLiteral("Store - Buy Boosts")));
}

void DaubAlertIR::determineState() {
    // The base clears the countdown first, so a tile that stops being the active one does not go
    // on ticking.
    BaseBoostsPackageIR::determineState();
    if (!boostsModel_ || !dataDTO_) return;
    if (!boostsModel_->isDaubAlertActive()) {
        changeSkinState(NORMAL_STATE);
        return;
    }
    // With a running amount of 3, a tile of rate 2 is disabled, one of rate 3 is active and counts
    // down, and one of rate 4 stays normal.
    const qint64 running = boostsModel_->daubAlertsAmount();
    if (dataDTO_->effectRate < running) {
        changeSkinState(DISABLED_STATE);
    } else if (dataDTO_->effectRate == running) {
        changeSkinState(ACTIVE_STATE);
        runTimer();
    } else {
        changeSkinState(NORMAL_STATE);
    }
}

void DaubAlertIR::buyClick() {
    // A disabled tile takes no tap.
    if (!dataDTO_ || currentSkinState() == DISABLED_STATE) return;
    // The question is only for a higher rate than the running one: with 3 running, a tile of 4
    // asks, while a tile of 3 goes straight to doBuy(). The purchase waits for the popup's
    // callback, hence the return.
    if (boostsModel_ && boostsModel_->isDaubAlertActive() &&
        dataDTO_->effectRate > qint64(boostsModel_->daubAlertsAmount())) {
        // A different rate replaces the one running: the player agrees first.
        QPointer<DaubAlertIR> self(this);
        PopupComponent::instance()->openGenericContinuePopup(
            QString(), BundleText{QStringLiteral("store"), QStringLiteral("different_boost_confirmation_popup"), {}},
            [self] {
                if (self) self->doBuy();
            },
            true);
        return;
    }
    doBuy();
}

void AutoBingoIR::determineState() {
    BaseBoostsPackageIR::determineState();
    if (!boostsModel_ || !dataDTO_) return;
    // No rate is compared here, so while the boost runs each tile with a record turns active and
    // keeps its own timer.
    if (boostsModel_->isAutoBingoActive()) {
        changeSkinState(ACTIVE_STATE);
        runTimer();
    } else {
        changeSkinState(NORMAL_STATE);
    }
}

}  // namespace caldmere
