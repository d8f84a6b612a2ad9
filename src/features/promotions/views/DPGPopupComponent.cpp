/*
 * Turns the game state into what the popup shows. setState() is the hub: it settles the won prize,
 * the button label, the background frame and which named skin parts are visible, and the setters
 * signal only real changes to the bound properties. A click on the action button goes out as a
 * view event, while the rules for the close button are kept here. Children of the overlay group
 * count as layers over the popup, and close() peels them off one at a time before the popup itself
 * goes.
 */
#include "features/promotions/views/DPGPopupComponent.h"

#include "assets/ResourceManager.h"
#include "assets/sound/SoundSingleton.h"
#include "assets/util/NumberFormatter.h"
#include "core/config/BuildConstants.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IThirdPartyCurrencyUtil.h"
#include "core/events/DPGEvent.h"
#include "core/events/TutorialEvent.h"
#include "core/records/DailyPrizeDTO.h"
#include "features/promotions/models/DPGStates.h"
#include "features/promotions/views/SpinnerSlice.h"
#include "features/promotions/views/WelcomeOfferPopupComponent.h"
#include "framework/Injector.h"
#include "platform/Tweens.h"
#include "ui/SymbolVisualElement.h"
#include "ui/popups/PopupComponent.h"

#include <QVariantMap>
#include <cmath>

namespace caldmere {

namespace {
QString dpgText(const char* key, const QStringList& parameters = {}) {
    return ResourceManager::getInstance().getString(QStringLiteral("dpg"), QString::fromLatin1(key), parameters);
}
}  // namespace

DPGPopupComponent::DPGPopupComponent(QQuickItem* parent)
    : AbstractNavigationAscenderPopupComponent(true, true, true, parent) {
    setSkinName(QStringLiteral("DPGPopupComponentSkin"));
}

// Defined here because the header only forward-declares Tweens, and destroying the unique_ptr
// member needs the complete type.
DPGPopupComponent::~DPGPopupComponent() = default;

// Without a model the platinum test is false, and priceText() then falls back to a text of its
// own, so a label can be built before the model is given.
QString DPGPopupComponent::contextTextFor(const QString& state) const {
    const bool platinum = dpgModel && dpgModel->subscriptionGameAllowed();
    if (state == DPGStates::ELIGIBLE) return dpgText("dpg_popup_component_eligible");
    if (state == DPGStates::PLATINUM_SPIN) return dpgText("dpg_popup_component_platinum_spin");
    if (state == DPGStates::WIN_CELEBRATION || state == DPGStates::RE_BUY)
        return platinum ? dpgText("dpg_popup_component_platinum_spin")
                        : dpgText("dpg_popup_component_buy", {priceText()});
    if (state == DPGStates::SPINNING) return dpgText("dpg_popup_component_stop");
    return {};
}

// Builds the label again from labelState_, not state_: during a purchase contextTextFor(state_) is
// empty, and using it would blank a label that is meant to stay.
void DPGPopupComponent::languageChanged() {
    if (!labelState_.isEmpty()) setContextButtonText(contextTextFor(labelState_));
}

// The won prize depends on both the old and the new state, so it must be settled before state_ is
// overwritten. Going from purchasing back to the rebuy leaves the won prize as it was, because the
// old state is not spinning.
void DPGPopupComponent::setState(const QString& state) {
    // A spin that ends on a prize says what it won until the next spin starts.
    if (state_ == DPGStates::SPINNING && (state == DPGStates::RE_BUY || state == DPGStates::PLATINUM_SPIN))
        setWonPrize(dpgModel ? dpgModel->winningPrize() : nullptr);
    else if (state == DPGStates::SPINNING || state == DPGStates::ELIGIBLE)
        setWonPrize(nullptr);
    state_ = state;
    // Purchasing, error and the closed state keep the label as it was.
    if (const QString label = contextTextFor(state); !label.isEmpty()) {
        labelState_ = state;
        setContextButtonText(label);
    }

    // The pool of slice looks is static and shared by all slices, so each state change starts it
    // again at the first look for whichever slices are given prizes next.
    SpinnerSlice::refillFrames();

    if (configurationModel() && configurationModel()->tutorialCompletionState() == TutorialEvent::DPG_STATE) {
        if (state == DPGStates::ELIGIBLE) showPart("returnHintGroup", true);
        if (state == DPGStates::RE_BUY) {
            showPart("hintCloseArrow", true);
            showPart("dontmissHintGroup", true);
        }
    }

    const bool celebrating = state == DPGStates::WIN_CELEBRATION;
    // Frame 2 is the celebration and frame 1 everything else; the signal goes out only when the
    // frame really changes.
    if (backgroundFrame_ != (celebrating ? 2 : 1)) {
        backgroundFrame_ = celebrating ? 2 : 1;
        Q_EMIT displayChanged();
    }
    // Spinning starts with the button hidden; enableStop() brings it back later as the stop
    // button. A caller that shows the button must therefore do so after setState(), or this line
    // hides it again.
    showPart("contextButton",
             state != DPGStates::SPINNING && state != DPGStates::PURCHASING && state != DPGStates::ERROR);
    showPart("BButtonMarquee", state == DPGStates::ELIGIBLE);
    // The wheel and the winner display exclude each other, so exactly one of the two groups is
    // shown after any state change.
    showPart("spinnerGroup", !celebrating);
    showPart("winnerGroup", celebrating);
    showPart("closeButton", state != DPGStates::SPINNING);
}

QString DPGPopupComponent::priceText() const {
    const auto package = dpgModel ? dpgModel->paidEntryPackage() : nullptr;
    if (BuildConstants::current().hasThirdPartyCurrency) {
        // The rebuy is paid in the partner currency: that price beside its short name, as the
        // language in use writes a price (TC 4 in English, 4 TC in French).
        const auto partner = findMapped<IThirdPartyCurrencyUtil>(&Injector::require());
        const QString name = partner ? partner->abbreviatedCurrencyName() : QString();
        // A missing package gives NaN, which the finite test below turns into an empty amount. A
        // whole price is written without decimals and any other with two, so 4 stays 4 and 4.5
        // gets two decimals.
        const double price = package ? package->priceInExternalCurrency : std::nan("");
        const QString amount =
            std::isfinite(price) ? NumberFormatter::format(price, std::floor(price) == price ? 0 : 2) : QString();
        return NumberFormatter::inCurrency(amount, name);
    }
    // In dollars, as the language in use writes a price (0,99 $ in French).
    if (package && !package->usdPrice.isEmpty()) return WelcomeOfferPopupComponent::priceText(package->usdPrice);
    // With no package or an empty price, the bare sign still gives the buy label something to
    // show.
    return QStringLiteral("$");
}

void DPGPopupComponent::showPart(const char* name, bool shown) {
    if (QQuickItem* item = part(QString::fromLatin1(name))) item->setVisible(shown);
}

// The meter must play before the flags are cleared, because playProgressMeter() reads
// firstOpenDuringDay() to choose between animating and jumping to the end.
void DPGPopupComponent::open(QQuickItem* parent) {
    AbstractNavigationAscenderPopupComponent::open(parent);
    playProgressMeter();
    if (dpgModel) {
        dpgModel->setFirstOpenDuringDay(false);
        dpgModel->setFirstOpenDuringSession(false);
    }
}

void DPGPopupComponent::playProgressMeter() {
    if (!dpgModel) return;
    // The day is held to 0 to 5, so the meter ends at frame 75 at most. A later opening on the
    // same day, a day without a spin, or day 0 sets the frame at once, with no animation or sound.
    const int day = std::clamp(dpgModel->day(), 0, DAYS);
    const bool spinAllowed = dpgModel->freeGameAllowed() || dpgModel->paidGameAllowed();
    if (!(dpgModel->firstOpenDuringDay() && spinAllowed) || day < 1) return setMeterFrame(day * FRAMES_PER_DAY);
    // The day's stretch of the meter plays frame by frame at the tick's rate.
    const int from = (day - 1) * FRAMES_PER_DAY + 2, to = day * FRAMES_PER_DAY;
    // On day 3 the meter runs from frame 32 to 45. Those 13 frames last 433 ms at 30 frames a
    // second; the lower bound of 1 on the rate prevents a division by zero.
    setMeterFrame(from);
    if (auto* injector = Injector::current(); injector && injector->hasMapping<Clock>()) {
        auto clock = injector->get<Clock>();
        tweens_ = std::make_unique<Tweens>(clock);
        tweens_->to(this, {double(from),
                           double(to),
                           (to - from) * 1000 / std::max(1, clock->frameRate()),
                           0,
                           QEasingCurve::Linear,
                           [this](double value) { setMeterFrame(int(value)); },
                           {}});
    } else {
        // Without an injector or a mapped clock there is nothing to drive a tween, so the meter
        // goes straight to its final frame; the sound plays either way.
        setMeterFrame(to);
    }
    if (auto& player = SoundSingleton::instance().effectPlayer) player->play(QStringLiteral("DPG_Slide_Up"));
}

void DPGPopupComponent::setContextButtonText(const QString& text) {
    if (text == contextButtonText_) return;
    contextButtonText_ = text;
    Q_EMIT contextButtonTextChanged();
}

void DPGPopupComponent::setMeterFrame(int frame) {
    if (frame == meterFrame_) return;
    meterFrame_ = frame;
    Q_EMIT meterFrameChanged();
}

// A click while spinning hides the button at once, so the same spin cannot be stopped twice from
// here. The event carries no state.
void DPGPopupComponent::onContextButtonClick() {
    if (state_ == DPGStates::SPINNING) hideActionBtn();
    dispatchViewEvent(std::make_shared<DPGEvent>(DPGEvent::ACTION_BUTTON_CLICK));
}

// A null prize empties the list, and the signal still goes out so that an earlier prize does not
// stay on show.
void DPGPopupComponent::showWin(const std::shared_ptr<DailyPrizeDTO>& prize) {
    rewardItems_.clear();
    if (prize) {
        QVariantMap item;
        item.insert(QStringLiteral("name"), prize->name);
        item.insert(QStringLiteral("image_url"), prize->pictureUrl());
        rewardItems_.append(item);
    }
    Q_EMIT rewardItemsChanged();
    showPart("contextButton", true);
}

// Compares pointers, not contents: another object holding the same prize still counts as a change.
void DPGPopupComponent::setWonPrize(const std::shared_ptr<DailyPrizeDTO>& prize) {
    if (prize == wonPrize_) return;
    wonPrize_ = prize;
    Q_EMIT wonChanged();
}

int DPGPopupComponent::wonAmount() const { return wonPrize_ ? SpinnerSlice::amountOf(*wonPrize_) : 0; }

QString DPGPopupComponent::wonPictureUrl() const { return wonPrize_ ? wonPrize_->pictureUrl() : QString(); }

QString DPGPopupComponent::wonName() const { return wonPrize_ ? wonPrize_->name : QString(); }

void DPGPopupComponent::enableStop() { showPart("contextButton", true); }

void DPGPopupComponent::hideActionBtn() { showPart("contextButton", false); }

void DPGPopupComponent::setMarqueeFrame(int frame) {
    if (frame == marqueeFrame_) return;
    marqueeFrame_ = frame;
    Q_EMIT displayChanged();
}

void DPGPopupComponent::onCloseButtonClick() {
    // A call or a purchase still under way keeps the popup: its answer has to land somewhere.
    // A partner-currency payment is answered inside the popup's own overlay, and a payment that
    // fails leaves the state purchasing: there the close gives the rebuy back, then closes.
    if (state_ == DPGStates::PURCHASING && BuildSwitches::current().features.hasThirdPartyCurrency) {
        // The state goes back first, then close() takes only the top overlay if there is one, so
        // the popup can stay open with the rebuy on offer again.
        if (dpgModel) dpgModel->setState(DPGStates::RE_BUY);
        close();
        return;
    }
    if (state_ == DPGStates::SPINNING || state_ == DPGStates::PURCHASING) {
        log(QStringLiteral("onCloseButtonClick() ignored"), state_);
        return;
    }
    // The tie-in and scripture editions ask before a player walks away from a free spin.
    const auto& configuration = configurationModel();
    // Without a configuration or a dialog instance no question is asked, and the popup closes
    // directly.
    if (dpgModel && dpgModel->freeGameAllowed() && configuration && !configuration->oxuBehavior() &&
        !configuration->orvinBehavior()) {
        if (PopupComponent* dialog = PopupComponent::instance()) {
            dialog->openGenericContinuePopup(
                BundleText{QStringLiteral("game"), QStringLiteral("exit_room_command_please_confirm"), {}},
                BundleText{QStringLiteral("dpg"), QStringLiteral("dpg_popup_component_are_you_sure"), {}},
                [self = QPointer(this)] {
                    // Calls close() and not onCloseButtonClick(), which would ask again while the
                    // free game is still allowed. The QPointer covers a popup destroyed while the
                    // dialog is open.
                    if (self) self->close();
                },
                true);
            return;
        }
    }
    close();
}

// The overlays have to go first, since close() would otherwise remove just the top one and leave
// the popup open. childItems() returns a list by value, so detaching items inside the loop does
// not disturb it.
void DPGPopupComponent::closeForLogout() {
    if (QQuickItem* overlays = part(QStringLiteral("overlayGroup")))
        for (QQuickItem* overlay : overlays->childItems()) {
            overlay->setParentItem(nullptr);
            overlay->deleteLater();
        }
    close();
}

// The cover is itself a child of the overlay group, so close() counts it as a layer. A second call
// finds the group occupied and adds nothing.
void DPGPopupComponent::hideStandardDisplay() {
    QQuickItem* overlays = part(QStringLiteral("overlayGroup"));
    if (!overlays || !overlays->childItems().isEmpty()) return;
    auto* cover = new SymbolVisualElement(overlays);
    cover->setObjectName(QStringLiteral("standardDisplayCover"));
    cover->setLinkageName(QStringLiteral("BBluePopupBig"));
    cover->setSize(overlays->size());
}

void DPGPopupComponent::close() {
    QQuickItem* overlays = part(QStringLiteral("overlayGroup"));
    if (overlays && !overlays->childItems().isEmpty()) {
        QQuickItem* top = overlays->childItems().last();
        // Detaching takes the item out of childItems() immediately, while deleteLater() waits for
        // the event loop; a second close() before then already sees the next layer.
        top->setParentItem(nullptr);
        top->deleteLater();
        return;
    }
    // The meter tween's callback holds a raw pointer to this popup, so it is stopped before the
    // popup closes.
    if (tweens_) tweens_->killTweensOf(this);
    AbstractNavigationAscenderPopupComponent::close();
}

}  // namespace caldmere
