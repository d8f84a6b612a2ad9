#pragma once
// Asks the player for an e-mail address to link to the account, sends it, and thanks the player.
// The send control takes touches only once the player has typed an address that passes the test;
// the popup takes no input while the address is on its way, and a failure leaves it as it was, to
// send again. The fields stay clear of the soft keyboard (SoftKeyboardMover).

#include "core/records/Json.h"
#include "ui/FieldPrompt.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

namespace caldmere {

class Clock;
class SoftKeyboardMover;

class LinkEmailPopupComponent : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(QString enterEmailText READ enterEmailText NOTIFY textsChanged)
    Q_PROPERTY(QString successEmailUpdateText READ successEmailUpdateText NOTIFY textsChanged)
public:
    static inline const QString ENTER_EMAIL = QStringLiteral("enterEmail");
    static inline const QString SUCCESS_EMAIL_UPDATE = QStringLiteral("successEmailUpdate");

    explicit LinkEmailPopupComponent(QQuickItem* parent = nullptr);

    const QString& enterEmailText() const { return enterEmailText_; }
    const QString& successEmailUpdateText() const { return successEmailUpdateText_; }
    // The two texts follow how the player logged in.
    void setFacebookUser(bool facebookUser);
    void setClock(std::shared_ptr<Clock> clock);
    // The bus the address goes out on: the popup has no mediator to give it one.
    void setServiceBus(std::weak_ptr<Bus> bus) { serviceBus_ = std::move(bus); }

    // Searched for anywhere in the field's text, case-sensitively.
    static bool passesEmailTest(const QString& text);
    static QString getEmailPrompt();

    // The player changed the field's text.
    Q_INVOKABLE void validateEmail();
    // The send control's click.
    Q_INVOKABLE void confirmEmailUpdate();

    bool sendEnabled() const { return sendEnabled_; }
    QString emailText() const;
    SoftKeyboardMover& keyboardMover() const { return *mover_; }

    // The server's answer to the address.
    void onUpdateResult(const Json& reply);
    void onUpdateFault();

Q_SIGNALS:
    void textsChanged();

protected:
    void skinAttached() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    // The texts again, and the field's prompt in the new language while it still shows the old one.
    void languageChanged() override;

private:
    void takeTexts();
    void setSendEnabled(bool enabled);
    void gotoField(QQuickItem* field);
    void restorePrompt();

    bool facebookUser_ = false;
    bool sendEnabled_ = false;
    QString enterEmailText_, successEmailUpdateText_;
    FieldPrompt prompt_;
    SoftKeyboardMover* mover_;
    std::weak_ptr<Bus> serviceBus_;
};

}  // namespace caldmere
