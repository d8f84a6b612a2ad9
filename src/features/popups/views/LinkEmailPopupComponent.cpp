#include "features/popups/views/LinkEmailPopupComponent.h"

#include "assets/PlatformInfo.h"
#include "assets/ResourceManager.h"
#include "core/events/ServiceEvent.h"
#include "features/popups/views/ReplyResult.h"
#include "features/popups/views/SoftKeyboardMover.h"
#include "framework/Injector.h"
#include "platform/ErrorBarrier.h"
#include "platform/extensions/AndroidUtility.h"

#include <QPointer>
#include <QRegularExpression>

namespace caldmere {

namespace {
QString popupText(const char* key) {
    return ResourceManager::getInstance().getString(QStringLiteral("popup"), QString::fromLatin1(key));
}
}  // namespace

LinkEmailPopupComponent::LinkEmailPopupComponent(QQuickItem* parent)
    : AbstractSkinnablePopupComponent(parent), prompt_(&getEmailPrompt), mover_(new SoftKeyboardMover(this)) {
    setSkinName(QStringLiteral("LinkEmailPopupSkin"));
    mover_->setFieldNames({QStringLiteral("emailTextInput")});
    mover_->gotoField = [this](QQuickItem* field) { gotoField(field); };
    mover_->restorePrompts = [this] { restorePrompt(); };
    // On an iPhone the lifted popup goes a little further, clear of the status bar.
    mover_->extraLift = [this] {
        QQuickItem* close = part(QStringLiteral("closeButton"));
        if (!close || !PlatformInfo::isIOS() || !PlatformInfo::device().isPhone()) return 0.0;
        const double scale = mapRectToScene(QRectF(0, 0, 0, 1)).height();
        const double height = close->mapRectToScene(QRectF(0, 0, 0, close->height())).height();
        return scale > 0 ? 0.4 * height / scale : 0.0;
    };
}

void LinkEmailPopupComponent::setClock(std::shared_ptr<Clock> clock) { mover_->setClock(std::move(clock)); }

bool LinkEmailPopupComponent::passesEmailTest(const QString& text) {
    static const QRegularExpression test(QStringLiteral("([a-z0-9._-]+?)@([a-z0-9.-]+)\\.([a-z]{2,4})"));
    return test.match(text).hasMatch();
}

QString LinkEmailPopupComponent::getEmailPrompt() { return popupText("link_email_popup_email_pattern"); }

void LinkEmailPopupComponent::setFacebookUser(bool facebookUser) {
    facebookUser_ = facebookUser;
    takeTexts();
}

void LinkEmailPopupComponent::takeTexts() {
    enterEmailText_ = popupText(facebookUser_ ? "link_email_popup_description" : "link_email_popup_description_non_fb");
    successEmailUpdateText_ =
        popupText(facebookUser_ ? "link_email_popup_description_thx" : "link_email_popup_description_thx_non_fb");
    Q_EMIT textsChanged();
}

void LinkEmailPopupComponent::skinAttached() {
    AbstractSkinnablePopupComponent::skinAttached();
    changeSkinState(ENTER_EMAIL);
    // Disabled until the player edits the field, whatever it holds now.
    setSendEnabled(false);
    takeTexts();
    if (QQuickItem* field = part(QStringLiteral("emailTextInput"))) {
        prompt_.show(field);
        int hints = Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
        const auto utility = findMapped<AndroidUtility>();
        if (utility && utility->currentKeyboard().value(AndroidUtility::PACKAGE_NAME).toString() ==
                           AndroidUtility::GOOGLE_KEYBOARD)
            hints |= Qt::ImhEmailCharactersOnly;
        field->setProperty("inputMethodHints", hints);
    }
}

void LinkEmailPopupComponent::languageChanged() {
    takeTexts();
    prompt_.follow(part(QStringLiteral("emailTextInput")));
}

void LinkEmailPopupComponent::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        AbstractSkinnablePopupComponent::itemChange(change, value);
        if (change == ItemSceneChange) mover_->setStage(value.window);
    });
}

QString LinkEmailPopupComponent::emailText() const {
    QQuickItem* field = part(QStringLiteral("emailTextInput"));
    return field ? field->property("text").toString() : QString();
}

void LinkEmailPopupComponent::setSendEnabled(bool enabled) {
    sendEnabled_ = enabled;
    if (QQuickItem* button = part(QStringLiteral("actionButton"))) {
        button->setEnabled(enabled);
        button->setOpacity(enabled ? 1 : 0.3);
    }
}

void LinkEmailPopupComponent::validateEmail() { setSendEnabled(passesEmailTest(emailText())); }

void LinkEmailPopupComponent::confirmEmailUpdate() {
    if (!sendEnabled_ || !isEnabled()) return;
    setEnabled(false);
    QPointer<LinkEmailPopupComponent> self(this);
    // Sent exactly as typed, blanks and all.
    const auto bus = serviceBus_.lock();
    if (!bus) {
        setEnabled(true);
        return;
    }
    bus->dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::UPDATE_EMAIL, emailText(),
        [self](const Json& reply) {
            if (self) self->onUpdateResult(reply);
        },
        [self](const ServiceFault&) {
            if (self) self->onUpdateFault();
            return QString();
        }));
}

void LinkEmailPopupComponent::onUpdateResult(const Json& reply) {
    // A refusal in the reply is a failure like any other.
    if (!succeededResult(reply)) {
        onUpdateFault();
        return;
    }
    setEnabled(true);
    changeSkinState(SUCCESS_EMAIL_UPDATE);
}

void LinkEmailPopupComponent::onUpdateFault() { setEnabled(true); }

void LinkEmailPopupComponent::gotoField(QQuickItem* field) {
    if (!field) return;
    const bool wasPrompt = prompt_.clear(field);
    if (!field->hasActiveFocus()) field->forceActiveFocus();
    if (wasPrompt && PlatformInfo::isIOS()) field->setProperty("cursorPosition", 0);
}

void LinkEmailPopupComponent::restorePrompt() { prompt_.showIfEmpty(part(QStringLiteral("emailTextInput"))); }

}  // namespace caldmere
