/*
 * Leads a purchase through the partner currency: one command asks for an account upgrade where it
 * is needed, the other shows the price and reports the payment. Both find the package first and
 * then let PartnerPlacement choose between a popup of their own, an overlay inside the popup the
 * purchase came from, or nothing. The upgrade command ends by dispatching a confirmed copy of the
 * store event, at once for a partner user or after the upgrade. The price command fetches the
 * balance before it lets the player act, and answers through the callbacks of the store event.
 */
#include "features/partner/commands/PartnerPopupCommands.h"

#include "core/contracts/IProfileModel.h"
#include "core/events/PopupEvent.h"
#include "core/records/CurrencyPackageDTO.h"
#include "features/promotions/views/BillboardDisplayPopupComponent.h"
#include "features/promotions/views/DPGPopupComponent.h"
#include "features/purchasing/models/PackageDTOUtil.h"
#include "net/ReturnCode.h"
#include "ui/MadeAsQml.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere {

namespace {

std::shared_ptr<CurrencyPackageDTO> packageIn(const QString& id, const IPackageModel::CurrencyPackages& list) {
    return CurrencyPackageDTOUtil::getDTOforProductID(id, &list);
}

// The event's own package record, else the package of its id in the list of its type.
std::shared_ptr<CurrencyPackageDTO> requestedPackage(const StoreEvent& event, const IPackageModel& packages,
                                                     bool anyList) {
    // The event may carry a record that is null; the package is then looked up by its id like one
    // without a record.
    if (const auto* record = event.dataAs<std::shared_ptr<CurrencyPackageDTO>>())
        if (*record) return *record;
    const QString& type = event.type();
    // The lists are searched in the order coins, tokens, promotions, boosts, and the first match
    // wins. The event's type plays no part here, which suits an event that was cloned to another
    // type.
    if (anyList) {
        for (const auto& list : {packages.coinPackages(), packages.tokenPackages(), packages.promoPackages(),
                                 const_cast<IPackageModel&>(packages).boostPackages()})
            if (auto found = packageIn(event.packageId, list)) return found;
        return nullptr;
    }
    // Each purchase type looks only in its own list, so an id from another list gives null, as
    // does a type that is not named here.
    if (type == StoreEvent::PURCHASE_COINS) return packageIn(event.packageId, packages.coinPackages());
    if (type == StoreEvent::PURCHASE_TOKENS) return packageIn(event.packageId, packages.tokenPackages());
    if (type == StoreEvent::PURCHASE_PROMO) return packageIn(event.packageId, packages.promoPackages());
    if (type == StoreEvent::PURCHASE_BOOSTS)
        return packageIn(event.packageId, const_cast<IPackageModel&>(packages).boostPackages());
    return nullptr;
}

// Made as QML makes a view, so that its skin is there before it is placed.
template <class V>
V* makeView() {
    auto* view = madeAsQml<V>();
    // The collaborators go in before the view is returned, so the caller can set it up and place
    // it at once.
    view->injectFrom(Injector::require());
    return view;
}

// A text of the partner's bundle, read in the language in use wherever it shows.
BundleText tavlo(const char* key, const QStringList& parameters = {}) {
    return BundleText{QStringLiteral("tavlo"), QString::fromLatin1(key), parameters};
}

}  // namespace

PartnerPlacement PartnerPlacement::of(const StoreEvent& event, const std::shared_ptr<CurrencyPackageDTO>& package,
                                      const IPackageModel& packages) {
    PartnerPlacement placement;
    const bool promo = package && packageIn(package->id, packages.promoPackages());
    QObject* parent = event.displayParent.data();
    // No host to hold it: a promotion bought from anywhere but a popup still gets its own popup.
    if (!parent || (!promo && !parent)) return placement;
    // There is a parent from here on, so the answer is an overlay or nothing. Kind stays Nothing
    // until the host is one of the two popup types that can take an overlay and its skin has the
    // overlayGroup part.
    placement.kind = Kind::Nothing;
    auto* host = qobject_cast<AbstractSkinnablePopupComponent*>(parent);
    const bool fits = qobject_cast<BillboardDisplayPopupComponent*>(parent) || qobject_cast<DPGPopupComponent*>(parent);
    if (!host || !fits) return placement;
    QQuickItem* group = host->part(QStringLiteral("overlayGroup"));
    if (!group) return placement;
    placement.kind = Kind::Content;
    placement.host = host;
    placement.overlayGroup = group;
    return placement;
}

void PartnerPlacement::place(Component& content) const {
    // The host's own display makes room for the content first: a billboard loses its button and
    // picture, and the prize game hides its standard display.
    if (auto* billboard = qobject_cast<BillboardDisplayPopupComponent*>(host.data())) {
        for (const char* name : {"actionButton", "billboardImage"})
            if (QQuickItem* item = billboard->part(QString::fromLatin1(name))) item->setVisible(false);
    } else if (auto* prizeGame = qobject_cast<DPGPopupComponent*>(host.data())) {
        prizeGame->hideStandardDisplay();
    }
    if (!overlayGroup) return;
    // A position counts from the parent item, so the parent is set first and the content then
    // centred in it: content 300 wide in a group 400 wide gets x = 50. This is worked out once, so
    // the content needs its size before it is placed.
    content.setParentItem(overlayGroup);
    content.setPosition(
        QPointF((overlayGroup->width() - content.width()) / 2, (overlayGroup->height() - content.height()) / 2));
}

// --- the upgrade prompt ---

void ExternalCurrencyRequiredPopupCommand::execute() {
    // Only the list that belongs to the event's type is searched, as this event still has its
    // original purchase type.
    package_ = requestedPackage(*storeEvent, *packageModel, false);
    // Cloned before the account is checked, because both ways out dispatch it: directly below for
    // a partner user, or from onProceed() after an upgrade.
    confirmed_ = storeEvent->cloneToAlternateType(StoreEvent::THIRD_PARTY_CURRENCY_AVAILABLE_CONFIRMED_PURCHASE);
    if (profileModel->isTavloUser()) {
        AbstractCommand::execute();
        dispatch(confirmed_);
        return;
    }
    const PartnerPlacement placement = PartnerPlacement::of(*storeEvent, package_, *packageModel);
    if (placement.kind == PartnerPlacement::Kind::Popup) {
        PopupCommand::execute();
        return;
    }
    // The popup way has returned above, so the base's plain execute() is called and PopupCommand's
    // is passed over.
    AbstractCommand::execute();
    if (placement.kind == PartnerPlacement::Kind::Nothing) {
        log(QStringLiteral("no place for the upgrade prompt"), storeEvent->packageId);
        return;
    }
    auto* content = makeView<UserUpgradeRequiredPopupContent>();
    // The content learns which popup it lies in before it is placed; closePrompt() later closes it
    // through content_, not through popup().
    content->popupOwner = placement.host;
    placement.place(*content);
    content->setEnabled(true);
    content->setVisible(true);
    content_ = content;
    prompt_ = content->prompt();
    listenToProceed(content->viewEvents());
}

// The popup's counterpart of the overlay branch in execute(): both set prompt_ and listen for the
// confirm press, so the later steps need not know which of the two is showing.
void ExternalCurrencyRequiredPopupCommand::configurePopup() {
    PopupCommand::configurePopup();
    popup()->setIsActive(true);
    popup()->setEnabled(true);
    prompt_ = popup()->prompt();
    listenToProceed(popup()->viewEvents());
}

void ExternalCurrencyRequiredPopupCommand::onClose() {
    // The listener holds a shared pointer to this command, so the subscription is given up when
    // the popup closes.
    proceed_.reset();
    PopupCommand::onClose();
}

// Serves the popup and the overlay alike, each with its own view bus. The command has to outlive
// execute(), since the press comes later.
void ExternalCurrencyRequiredPopupCommand::listenToProceed(Bus& viewEvents) {
    // The view's listener holds this command for as long as the view lives.
    auto self = std::static_pointer_cast<ExternalCurrencyRequiredPopupCommand>(shared_from_this());
    proceed_ = viewEvents.on(PopupEvent::CONFIRM, [self](const EventPtr& event) {
        if (auto* popupEvent = dynamic_cast<PopupEvent*>(event.get())) self->onProceed(*popupEvent);
    });
}

// One button has two meanings, told apart by upgraded_. The first press starts the upgrade; after
// a success the next press closes the prompt and sends the purchase on. The default is prevented
// because this command closes the prompt itself.
void ExternalCurrencyRequiredPopupCommand::onProceed(PopupEvent& event) {
    event.preventDefault();
    // Disabled while the upgrade runs, so a second press cannot start another one.
    // onUpgradeResult() and the error cases of onUpgradeFault() enable it again.
    if (prompt_) prompt_->setProceedEnabled(false);
    if (upgraded_) {
        closePrompt();
        dispatch(confirmed_);
        return;
    }
    dispatchServiceEvent(ServiceEvent::TAVLO_GUEST_UPGRADE_FLOW, {}, keep([this](const Json&) { onUpgradeResult(); }),
                         keep([this](const ServiceFault& fault) { return onUpgradeFault(fault); }));
}

void ExternalCurrencyRequiredPopupCommand::onUpgradeResult() {
    // Set before the prompt is checked, so the success is recorded even when the prompt has gone.
    // The purchase does not go on by itself: the player has to press the button, now labelled to
    // continue.
    upgraded_ = true;
    if (!prompt_) return;
    prompt_->setPromptText(tavlo("upgrade_prompt_label_guest_upgrade_success"));
    prompt_->setProceedLabel(BundleText{QStringLiteral("global"), QStringLiteral("global_continue"), {}});
    prompt_->setProceedEnabled(true);
}

QString ExternalCurrencyRequiredPopupCommand::onUpgradeFault(const ServiceFault& fault) {
    // A failure of the network itself carries no error record: the prompt goes.
    if (fault.transportError) {
        closePrompt();
        return QString();
    }
    if (!prompt_) return QString();
    // The prompt stays open and its text follows the error id: an existing user is a duplicate
    // account, OK in a fault stands for a cancelled upgrade, and any other id shows the fault's
    // original text.
    if (fault.errorId == ReturnCode::UserExists)
        prompt_->setPromptText(tavlo("upgrade_prompt_label_guest_upgrade_fail_duplicate"));
    else if (fault.errorId == ReturnCode::OK)
        prompt_->setPromptText(tavlo("upgrade_prompt_label_guest_upgrade_fail_cancelled"));
    else
        prompt_->setPromptText(tavlo("upgrade_prompt_label_guest_upgrade_fail_unexpected", {fault.originalText}));
    // upgraded_ is still false here, so the next press runs the upgrade again instead of the
    // purchase.
    prompt_->setProceedLabel(tavlo("button_label_try_again"));
    prompt_->setProceedEnabled(true);
    return QString();
}

// content_ is set only on the overlay way, so it is tried first; otherwise the command's own popup
// is closed, if there is one.
void ExternalCurrencyRequiredPopupCommand::closePrompt() {
    if (content_)
        content_->close();
    else if (popup())
        popup()->close();
}

// --- the price view ---

void ExternalCurrencyRequiredConfirmedUserPopupCommand::execute() {
    // All the lists are searched, because the type of a confirmed event no longer tells which list
    // the package is in.
    package_ = requestedPackage(*storeEvent, *packageModel, true);
    const PartnerPlacement placement = PartnerPlacement::of(*storeEvent, package_, *packageModel);
    if (placement.kind == PartnerPlacement::Kind::Popup) {
        PopupCommand::execute();
        // The source is passed on after the popup has been made, and only if execute() left one;
        // the overlay way does the same in showContent().
        if (popup()) popup()->price()->originalSource = storeEvent->source;
        return;
    }
    AbstractCommand::execute();
    if (placement.kind == PartnerPlacement::Kind::Nothing) {
        log(QStringLiteral("no place for the price view"), storeEvent->packageId);
        return;
    }
    showContent(placement);
}

void ExternalCurrencyRequiredConfirmedUserPopupCommand::configurePopup() {
    PopupCommand::configurePopup();
    ExternalCurrencyRequiredPopupComponent* view = popup();
    // The model and the dispatcher go in before the price is shown and the balance requested.
    view->setup(currencyModel.shared(), eventDispatcher.shared());
    view->price()->setDisplayValues(package_);
    view->setIsActive(true);
    // Visible but not usable until the balance request has answered; the callback enables the view
    // after a failure too, so a failed request does not lock the popup.
    view->setEnabled(false);
    // The popup can be closed and deleted before the answer comes. The QPointer is then null and
    // the callback does nothing.
    QPointer<ExternalCurrencyRequiredPopupComponent> guard(view);
    auto ready = [guard](bool fetched) {
        if (!guard) return;
        // A failed request leaves the values it had.
        if (fetched) guard->price()->refreshFromModel();
        guard->setEnabled(true);
    };
    view->price()->requestBalance(keep(std::function<void(bool)>(ready)));
}

void ExternalCurrencyRequiredConfirmedUserPopupCommand::onClose() {
    // A payment that went through answers the request that started it.
    const auto outcome = popup() ? popup()->getPurchaseResult() : std::nullopt;
    PopupCommand::onClose();
    if (outcome && outcome->type == QStringLiteral("result")) storeEvent->onResult()(outcome->content);
}

// The overlay form of configurePopup(): it is placed hidden and disabled, so the player does not
// see the price view before the balance request has answered and setUsable() is called.
void ExternalCurrencyRequiredConfirmedUserPopupCommand::showContent(const PartnerPlacement& placement) {
    auto* content = makeView<ExternalCurrencyRequiredPopupContent>();
    content->popupOwner = placement.host;
    content->setup(currencyModel.shared(), eventDispatcher.shared());
    content->price()->setDisplayValues(package_);
    content->setEnabled(false);
    content->setVisible(false);
    placement.place(*content);
    content_ = content;
    // The listener's shared pointer keeps this command alive after execute() has returned, so that
    // the outcome can still reach the store event.
    auto self = std::static_pointer_cast<ExternalCurrencyRequiredConfirmedUserPopupCommand>(shared_from_this());
    completed_ = content->viewEvents().on(PopupEvent::OVERLAY_COMPLETED,
                                          [self](const EventPtr&) { self->onOverlayCompleted(); });
    content->price()->originalSource = storeEvent->source;
    QPointer<ExternalCurrencyRequiredPopupContent> guard(content);
    auto ready = [guard](bool) {
        if (!guard) return;
        // Fetched or not, the model holds the best balance known.
        guard->price()->refreshFromModel();
        guard->setUsable(true);
    };
    content->price()->requestBalance(keep(std::function<void(bool)>(ready)));
}

void ExternalCurrencyRequiredConfirmedUserPopupCommand::onOverlayCompleted() {
    // An overlay can complete without a purchase, as when the player only leaves it; neither
    // callback is then called.
    if (!content_ || !content_->getPurchaseResult()) return;
    // A copy, so that the outcome does not depend on the content while the callbacks run.
    const PartnerPurchaseOutcome outcome = *content_->getPurchaseResult();
    if (outcome.type == QStringLiteral("result")) {
        storeEvent->onResult()(outcome.content);
        return;
    }
    ServiceFault fault;
    // Fields missing from the content get defaults: error id 0, an empty text and the type
    // "error". The id goes through the loose conversions to a number and then to 32 bits, so it
    // need not arrive as an integer.
    fault.errorId = loose::toInt32(loose::toNumber(outcome.content.value("errorID", Json(0))));
    fault.text = toQString(outcome.content.value("text", std::string()));
    fault.type = toQString(outcome.content.value("type", std::string("error")));
    storeEvent->onFault()(fault);
}

}  // namespace caldmere
