/*
 * Keeps a send button in step with two text fields that live in the skin. Attaching the skin,
 * setEmailText and a change of language all end in onContentChange, which tests both fields and
 * sets the button. SoftKeyboardMover calls back through two hooks: one clears a field's prompt and
 * gives it the focus, the other puts the prompts back into fields left empty.
 */
#include "features/popups/views/MobileFeedbackPopupComponent.h"

#include "assets/PlatformInfo.h"
#include "assets/ResourceManager.h"
#include "features/popups/views/SoftKeyboardMover.h"
#include "framework/Injector.h"
#include "platform/ErrorBarrier.h"
#include "platform/extensions/AndroidUtility.h"

#include <QQuickWindow>
#include <QRegularExpression>

namespace caldmere {

namespace {
// Looked up at each call and never stored here, so a prompt can follow a change of language.
QString mobileText(const char* key) {
    return ResourceManager::getInstance().getString(QStringLiteral("mobile"), QString::fromLatin1(key));
}
// On iOS an emptied message field holds this one space instead of no text, and restorePrompts
// counts it as empty.
const QString Blank = QStringLiteral(" ");
}  // namespace

// The prompts get functions rather than finished texts. The mover is a QObject child of the popup
// and is deleted with it, so its hooks may hold `this`.
MobileFeedbackPopupComponent::MobileFeedbackPopupComponent(QQuickItem* parent)
    : AbstractSkinnablePopupComponent(parent),
      emailPrompt_(&getEmailPrompt),
      messagePrompt_(&getEntryPrompt),
      mover_(new SoftKeyboardMover(this)) {
    setSkinName(QStringLiteral("MobileFeedbackPopupSkin"));
    mover_->setFieldNames({QStringLiteral("emailInput"), QStringLiteral("messageContent")});
    mover_->gotoField = [this](QQuickItem* field) { gotoField(field); };
    mover_->restorePrompts = [this] { restorePrompts(); };
}

void MobileFeedbackPopupComponent::setClock(std::shared_ptr<Clock> clock) { mover_->setClock(std::move(clock)); }

QString MobileFeedbackPopupComponent::getEmailPrompt() { return mobileText("apprater_feedback_email_prompt"); }
QString MobileFeedbackPopupComponent::getEntryPrompt() { return mobileText("apprater_feedback_entry_prompt"); }

bool MobileFeedbackPopupComponent::emailMatches(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("[a-zA-Z0-9_]+(?:\\.[A-Za-z0-9!#$%&'*+\\/=?^_`{|}~-]+)*@(?!([a-zA-Z0-9]*\\.[a-zA-Z0-9]*\\.[a-zA-"
                       "Z0-9]*\\.))(?:[A-Za-z0-9](?:[a-zA-Z0-9-]*[A-Za-z0-9])?\\.)+[a-zA-Z0-9](?:[a-zA-Z0-9-]*[a-zA-"
                       "Z0-9])?"));
    return pattern.match(text).hasMatch();
}

// A field that the skin lacks, or no longer has, reads as an empty text.
QString MobileFeedbackPopupComponent::fieldText(const char* name) const {
    QQuickItem* field = part(QString::fromLatin1(name));
    return field ? field->property("text").toString() : QString();
}

QString MobileFeedbackPopupComponent::emailText() const { return fieldText("emailInput"); }
QString MobileFeedbackPopupComponent::messageText() const { return fieldText("messageContent"); }

void MobileFeedbackPopupComponent::setEmailText(const QString& text) {
    if (QQuickItem* field = part(QStringLiteral("emailInput"))) field->setProperty("text", text);
    // Tests the input here, so the button is right even if the skin does not report a change made
    // from code.
    onContentChange();
}

// A prompt is ordinary text in its field, so being non-empty is not enough: each text is also
// compared with its prompt.
bool MobileFeedbackPopupComponent::inputIsValid() const {
    if (!part(QStringLiteral("emailInput")) || !part(QStringLiteral("messageContent"))) return false;
    const QString email = emailText();
    const QString message = messageText();
    return !email.isEmpty() && !emailPrompt_.isPrompt(email) && emailMatches(email) && !message.isEmpty() &&
           !messagePrompt_.isPrompt(message);
}

// Takes the texts as they stand, prompts included; ask inputIsValid first.
Json MobileFeedbackPopupComponent::composerContent() const {
    return Json{{"email", toStd(emailText())}, {"message", toStd(messageText())}};
}

void MobileFeedbackPopupComponent::skinAttached() {
    AbstractSkinnablePopupComponent::skinAttached();
    QQuickItem* email = part(QStringLiteral("emailInput"));
    QQuickItem* message = part(QStringLiteral("messageContent"));
    // Each field starts with its prompt, which never counts as input.
    if (email) {
        emailPrompt_.show(email);
        // An address is no dictionary word, so prediction and automatic capitals are off. The
        // restriction to e-mail characters is added only when AndroidUtility is mapped and reports
        // the one keyboard named below.
        int hints = Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
        const auto utility = findMapped<AndroidUtility>();
        if (utility && utility->currentKeyboard().value(AndroidUtility::PACKAGE_NAME).toString() ==
                           AndroidUtility::GOOGLE_KEYBOARD)
            hints |= Qt::ImhEmailCharactersOnly;
        email->setProperty("inputMethodHints", hints);
    }
    messagePrompt_.show(message);
    onContentChange();
}

void MobileFeedbackPopupComponent::languageChanged() {
    emailPrompt_.follow(part(QStringLiteral("emailInput")));
    messagePrompt_.follow(part(QStringLiteral("messageContent")));
    onContentChange();
}

void MobileFeedbackPopupComponent::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        AbstractSkinnablePopupComponent::itemChange(change, value);
        // The window is null when the popup leaves the stage; the mover then drops its event
        // filter and any waiting move.
        if (change == ItemSceneChange) mover_->setStage(value.window);
    });
}

void MobileFeedbackPopupComponent::onContentChange() {
    sendEnabled_ = inputIsValid();
    if (QQuickItem* button = part(QStringLiteral("sendButton"))) {
        button->setProperty("active", sendEnabled_);
        // Disabling the item is what keeps touches away; the opacity only shows it.
        button->setEnabled(sendEnabled_);
        button->setOpacity(sendEnabled_ ? 1 : 0.7);
    }
}

void MobileFeedbackPopupComponent::gotoField(QQuickItem* field) {
    if (field == part(QStringLiteral("emailInput")))
        gotoEmailContent();
    else if (field == part(QStringLiteral("messageContent")))
        gotoMessageContent();
}

void MobileFeedbackPopupComponent::gotoEmailContent() {
    QQuickItem* field = part(QStringLiteral("emailInput"));
    if (!field) return;
    const bool cleared = emailPrompt_.clear(field);
    // Taking the focus makes the mover call gotoField again, through the window's change of focus
    // item. The check stops that second pass from asking for the focus once more.
    if (!field->hasActiveFocus()) field->forceActiveFocus();
    // Only when the prompt has just gone: a caret that the player placed in a typed address stays
    // where it is.
    if (cleared && PlatformInfo::isIOS()) field->setProperty("cursorPosition", 0);
}

void MobileFeedbackPopupComponent::gotoMessageContent() {
    QQuickItem* field = part(QStringLiteral("messageContent"));
    if (!field) return;
    messagePrompt_.clear(field, PlatformInfo::isIOS() ? Blank : QString());
    if (!field->hasActiveFocus()) field->forceActiveFocus();
    // A field that was already empty, with no prompt to clear, gets its space here. The caret then
    // goes behind the space, to position 1; in a longer text it is not moved.
    if (PlatformInfo::isIOS()) {
        if (field->property("text").toString().isEmpty()) field->setProperty("text", Blank);
        if (field->property("text").toString() == Blank) field->setProperty("cursorPosition", 1);
    }
}

// Called by the mover when it puts the skin back.
void MobileFeedbackPopupComponent::restorePrompts() {
    if (QQuickItem* message = part(QStringLiteral("messageContent"))) {
        const QString text = message->property("text").toString();
        if (text.isEmpty() || text == Blank) messagePrompt_.show(message);
    }
    emailPrompt_.showIfEmpty(part(QStringLiteral("emailInput")));
}

}  // namespace caldmere
