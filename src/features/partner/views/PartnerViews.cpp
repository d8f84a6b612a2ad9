/*
 * Ties the price and upgrade views to their skins, texts and outcomes. Both price views, the popup
 * and the content embedded in a host, hand their confirm to a PartnerPrice and differ in the hooks
 * they give it: the popup confirms through its base class, while the content dispatches
 * OVERLAY_COMPLETED and closes its host after a payment. In both, the outcome is stored before
 * anything is announced, so a listener can read it. The upgrade views change their prompt first
 * and then pass the confirmation on.
 */
#include "features/partner/views/PartnerViews.h"

#include "assets/ResourceManager.h"
#include "core/events/PopupEvent.h"

namespace caldmere {

namespace {
// The nested `error` has the shape that errorCodeOf reads from a purchase answer. A fault with id
// -401 shows it both as `errorID` and as `error.code`; `error.message` takes the fault's original
// text, `text` its other one.
Json faultRecord(const ServiceFault& fault) {
    return Json{{"type", toStd(fault.type)},
                {"errorID", fault.errorId},
                {"text", toStd(fault.text)},
                {"error", {{"code", fault.errorId}, {"message", toStd(fault.originalText)}}}};
}
}  // namespace

// Copies the skin's implicit size once; it sets up no binding that would follow later changes.
// Without a skin the size stays as it was.
void sizeToSkin(Component& content) {
    if (QQuickItem* skin = content.skin()) content.setSize(QSizeF(skin->implicitWidth(), skin->implicitHeight()));
}

QString partnerText(const QString& bundle, const QString& key, const QStringList& parameters) {
    return ResourceManager::getInstance().getString(bundle, key, parameters);
}

ExternalCurrencyRequiredPopupComponent::ExternalCurrencyRequiredPopupComponent(QQuickItem* parent)
    : AbstractSkinnablePopupComponent(parent) {
    hasPhoneSkin = true;
    setSkinName(QStringLiteral("ExternalCurrencyRequiredPopupSkin"));
}

void ExternalCurrencyRequiredPopupComponent::setup(std::shared_ptr<IThirdPartyCurrencyModel> model,
                                                   std::shared_ptr<Bus> bus) {
    PartnerPrice::Hooks hooks;
    hooks.setUsable = [this](bool usable) { setEnabled(usable); };
    hooks.paid = [this](const Json& result) {
        outcome_ = PartnerPurchaseOutcome{QStringLiteral("result"), result};
        // The base method is named explicitly: this class's own confirm() would start another
        // purchase through `price_`.
        AbstractSkinnablePopupComponent::confirm();
    };
    // A refused payment leaves the popup usable: the player may try again or close it.
    hooks.refused = [this](const ServiceFault& fault) {
        outcome_ = PartnerPurchaseOutcome{QStringLiteral("fault"), faultRecord(fault)};
        setEnabled(true);
    };
    hooks.stillShort = [this] {
        setEnabled(true);
        // Confirms with `outcome_` untouched, as this press brought neither a payment nor a
        // refusal to record.
        AbstractSkinnablePopupComponent::confirm();
    };
    price_.setup(std::move(model), std::move(bus), std::move(hooks));
}

void ExternalCurrencyRequiredPopupComponent::confirm() { price_.confirm(); }

ExternalCurrencyRequiredPopupContent::ExternalCurrencyRequiredPopupContent(QQuickItem* parent) : Component(parent) {
    hasPhoneSkin = true;
    setSkinName(QStringLiteral("ExternalCurrencyRequiredPopupContentSkin"));
}

void ExternalCurrencyRequiredPopupContent::setup(std::shared_ptr<IThirdPartyCurrencyModel> model,
                                                 std::shared_ptr<Bus> bus) {
    PartnerPrice::Hooks hooks;
    hooks.setUsable = [this](bool usable) {
        if (usable)
            setUsable(true);
        else
            setEnabled(false);
    };
    hooks.paid = [this](const Json& result) {
        // Sent before the host closes, while this content still exists for its command to read the
        // outcome.
        complete({QStringLiteral("result"), result});
        // The host's close removes this content; it goes once the current notice is over.
        if (popupOwner) popupOwner->close();
    };
    // Reported, and usable again: a later payment that goes through is reported as well.
    hooks.refused = [this](const ServiceFault& fault) {
        complete({QStringLiteral("fault"), faultRecord(fault)});
        setUsable(true);
    };
    // Unlike the popup, the content reports nothing here. The price has already been refreshed
    // from the new balance, so the next press works with the remaining shortfall.
    hooks.stillShort = [this] { setUsable(true); };
    price_.setup(std::move(model), std::move(bus), std::move(hooks));
}

// Turning unusable disables the content but does not hide it; turning usable also shows it again
// if it was hidden.
void ExternalCurrencyRequiredPopupContent::setUsable(bool usable) {
    setEnabled(usable);
    if (usable) setVisible(true);
}

void ExternalCurrencyRequiredPopupContent::skinAttached() {
    Component::skinAttached();
    sizeToSkin(*this);
}

void ExternalCurrencyRequiredPopupContent::confirm() { price_.confirm(); }

void ExternalCurrencyRequiredPopupContent::complete(PartnerPurchaseOutcome outcome) {
    outcome_ = std::move(outcome);
    // Heard by its command only: the host's own listeners are not concerned.
    viewEvents().dispatch(std::make_shared<PopupEvent>(PopupEvent::OVERLAY_COMPLETED, nullptr, false, false));
}

UpgradePrompt::UpgradePrompt()
    : prompt_(BundleText{QStringLiteral("tavlo"), QStringLiteral("upgrade_prompt_label_guest_upgrade_required"), {}}),
      label_(BundleText{QStringLiteral("tavlo"), QStringLiteral("button_label_upgrade"), {}}) {}

// Compares the resolved texts, not the keys, so `changed` is emitted when the words differ. An
// empty text is ignored and the prompt keeps its last wording; setProceedLabel has no such check
// and accepts an empty label.
void UpgradePrompt::setPromptText(const ViewText& text) {
    const QString shown = text.text();
    if (shown.isEmpty() || shown == prompt_.text()) return;
    prompt_ = text;
    Q_EMIT changed();
}

void UpgradePrompt::setProceedLabel(const ViewText& label) {
    if (label.text() == label_.text()) return;
    label_ = label;
    Q_EMIT changed();
}

void UpgradePrompt::setProceedEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Q_EMIT changed();
}

UserUpgradeRequiredPopupComponent::UserUpgradeRequiredPopupComponent(QQuickItem* parent)
    : AbstractSkinnablePopupComponent(parent) {
    hasPhoneSkin = true;
    setSkinName(QStringLiteral("UserUpgradeRequiredPopupSkin"));
}

void UserUpgradeRequiredPopupComponent::confirm() {
    // Set before the confirmation goes out, so that a prompt text set by a listener in reply is
    // not overwritten by this one.
    prompt_.setPromptText(
        BundleText{QStringLiteral("tavlo"), QStringLiteral("upgrade_prompt_label_guest_upgrade_beginning"), {}});
    AbstractSkinnablePopupComponent::confirm();
}

UserUpgradeRequiredPopupContent::UserUpgradeRequiredPopupContent(QQuickItem* parent) : Component(parent) {
    hasPhoneSkin = true;
    setSkinName(QStringLiteral("UserUpgradeRequiredPopupContentSkin"));
}

// Being a plain Component, not a popup, it dispatches CONFIRM itself, again after the prompt has
// changed.
void UserUpgradeRequiredPopupContent::confirm() {
    prompt_.setPromptText(
        BundleText{QStringLiteral("tavlo"), QStringLiteral("upgrade_prompt_label_guest_upgrade_beginning"), {}});
    viewEvents().dispatch(std::make_shared<PopupEvent>(PopupEvent::CONFIRM, nullptr, false, true));
}

void UserUpgradeRequiredPopupContent::skinAttached() {
    Component::skinAttached();
    sizeToSkin(*this);
}

// Closes the host popup, not just this content; without a host it does nothing.
void UserUpgradeRequiredPopupContent::close() {
    if (popupOwner) popupOwner->close();
}

}  // namespace caldmere
