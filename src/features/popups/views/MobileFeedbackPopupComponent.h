#pragma once
// The player's suggestion to the support team, in place of a rating: an address, a message and a
// send button that takes touches only while both hold real input (not their prompts, and an
// address that the pattern finds). The fields stay clear of the soft keyboard.

#include "core/records/Json.h"
#include "ui/FieldPrompt.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

namespace caldmere {

class Clock;
class SoftKeyboardMover;

class MobileFeedbackPopupComponent : public AbstractSkinnablePopupComponent {
    Q_OBJECT
public:
    explicit MobileFeedbackPopupComponent(QQuickItem* parent = nullptr);

    static QString getEmailPrompt();
    static QString getEntryPrompt();
    // Found anywhere in the text.
    static bool emailMatches(const QString& text);

    bool inputIsValid() const;
    // The two fields' texts under "email" and "message".
    Json composerContent() const;
    QString emailText() const;
    QString messageText() const;
    void setEmailText(const QString& text);
    bool sendEnabled() const { return sendEnabled_; }
    SoftKeyboardMover& keyboardMover() const { return *mover_; }
    void setClock(std::shared_ptr<Clock> clock);

    Q_INVOKABLE void send() { confirm(); }
    Q_INVOKABLE void onContentChange();
    // The enter key in the address field.
    Q_INVOKABLE void gotoMessageContent();

protected:
    void skinAttached() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    // The prompts of the new language, in the fields that still show the old ones.
    void languageChanged() override;

private:
    QString fieldText(const char* name) const;
    void gotoField(QQuickItem* field);
    void gotoEmailContent();
    void restorePrompts();

    FieldPrompt emailPrompt_, messagePrompt_;
    bool sendEnabled_ = false;
    SoftKeyboardMover* mover_;
};

}  // namespace caldmere
