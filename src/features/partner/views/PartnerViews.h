#pragma once
// The partner currency's four views. The price views show an item's price in the partner currency
// against the player's balance and, when short, the package of it that covers the difference; the
// upgrade views ask a guest to make a partner account first. Each comes as a popup of its own, or
// as content placed inside the popup that asked for the purchase (a billboard or the daily prize
// popup), whose close then removes it. Their commands drive them; no mediator is mapped.

#include "assets/ResourceManager.h"
#include "core/contracts/IThirdPartyCurrencyModel.h"
#include "core/records/Json.h"
#include "features/partner/views/PartnerPrice.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

#include <QPointer>

namespace caldmere {

// The payment's outcome as the content reports it: "result" or "fault", and what came with it.
struct PartnerPurchaseOutcome {
    QString type;
    Json content;
};

class ExternalCurrencyRequiredPopupComponent : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(QObject* price READ price CONSTANT)
public:
    explicit ExternalCurrencyRequiredPopupComponent(QQuickItem* parent = nullptr);

    // The command's bus: the view's own arrives only with a mediator, and none is mapped.
    void setup(std::shared_ptr<IThirdPartyCurrencyModel> model, std::shared_ptr<Bus> bus);
    PartnerPrice* price() { return &price_; }
    // The confirm control: buys what is missing, then pays.
    Q_INVOKABLE void confirm() override;
    void makePurchaseViaTavCoins() { price_.makePurchaseViaTavCoins(); }
    const std::optional<PartnerPurchaseOutcome>& getPurchaseResult() const { return outcome_; }

private:
    PartnerPrice price_;
    std::optional<PartnerPurchaseOutcome> outcome_;
};

class ExternalCurrencyRequiredPopupContent : public Component {
    Q_OBJECT
    Q_PROPERTY(QObject* price READ price CONSTANT)
public:
    explicit ExternalCurrencyRequiredPopupContent(QQuickItem* parent = nullptr);

    void setup(std::shared_ptr<IThirdPartyCurrencyModel> model, std::shared_ptr<Bus> bus);
    PartnerPrice* price() { return &price_; }
    Q_INVOKABLE void confirm();
    void makePurchaseViaTavCoins() { price_.makePurchaseViaTavCoins(); }
    const std::optional<PartnerPurchaseOutcome>& getPurchaseResult() const { return outcome_; }
    // Enabled and shown.
    void setUsable(bool usable);

    QPointer<AbstractSkinnablePopupComponent> popupOwner;

protected:
    void skinAttached() override;

private:
    void complete(PartnerPurchaseOutcome outcome);

    PartnerPrice price_;
    std::optional<PartnerPurchaseOutcome> outcome_;
};

// The upgrade prompt's texts and button; the command writes them. Texts of the bundles read in the
// language in use: the view that shows the prompt says when it changed.
class UpgradePrompt : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString promptText READ promptText NOTIFY changed)
    Q_PROPERTY(QString proceedLabel READ proceedLabel NOTIFY changed)
    Q_PROPERTY(bool proceedEnabled READ proceedEnabled NOTIFY changed)
public:
    UpgradePrompt();
    QString promptText() const { return prompt_.text(); }
    QString proceedLabel() const { return label_.text(); }
    bool proceedEnabled() const { return enabled_; }
    // An empty text leaves the prompt as it was.
    void setPromptText(const ViewText& text);
    void setProceedLabel(const ViewText& label);
    void setProceedEnabled(bool enabled);
    // The language changed: the texts read anew.
    void retranslate() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();

private:
    ViewText prompt_, label_;
    bool enabled_ = true;
};

class UserUpgradeRequiredPopupComponent : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(QObject* prompt READ prompt CONSTANT)
public:
    explicit UserUpgradeRequiredPopupComponent(QQuickItem* parent = nullptr);
    UpgradePrompt* prompt() { return &prompt_; }
    void setPromptText(const ViewText& text) { prompt_.setPromptText(text); }
    // The proceed button: a cancelable "PopupEvent::confirm"; the popup closes unless it is cancelled.
    Q_INVOKABLE void confirm() override;

protected:
    void languageChanged() override { prompt_.retranslate(); }

private:
    UpgradePrompt prompt_;
};

class UserUpgradeRequiredPopupContent : public Component {
    Q_OBJECT
    Q_PROPERTY(QObject* prompt READ prompt CONSTANT)
public:
    explicit UserUpgradeRequiredPopupContent(QQuickItem* parent = nullptr);
    UpgradePrompt* prompt() { return &prompt_; }
    void setPromptText(const ViewText& text) { prompt_.setPromptText(text); }
    // The proceed button: a cancelable "PopupEvent::confirm" to the command, on this view alone.
    Q_INVOKABLE void confirm();
    // Closes the host, which removes this content.
    void close();

    QPointer<AbstractSkinnablePopupComponent> popupOwner;

protected:
    void skinAttached() override;
    void languageChanged() override { prompt_.retranslate(); }

private:
    UpgradePrompt prompt_;
};

// Content takes the size its skin draws, to be centred in its host.
void sizeToSkin(Component& content);

// The texts of the partner views.
QString partnerText(const QString& bundle, const QString& key, const QStringList& parameters = {});

}  // namespace caldmere
