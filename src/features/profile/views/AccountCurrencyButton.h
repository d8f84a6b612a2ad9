#pragma once
// A balance of the account tab: the amount as text (whole numbers with thousands separators; "0"
// when that would be empty) and, in its skin, a buy control. The tab hears any click on it as a
// click on the balance; the buy control also announces itself on the button.
//
//     AccountCurrencyButton { objectName: "coinCurrencyButton"; OutlinedLabel { text: parent.text } }

#include "core/contracts/INavigationCurrencyButton.h"
#include "framework/Bus.h"

#include <QQuickItem>

namespace caldmere {

class AccountCurrencyButton : public QQuickItem, public INavigationCurrencyButton {
    Q_OBJECT
    Q_PROPERTY(int currency READ currency WRITE setCurrency NOTIFY currencyChanged)
    Q_PROPERTY(QString text READ text NOTIFY currencyChanged)
    Q_PROPERTY(bool buyButtonVisible MEMBER buyButtonVisible NOTIFY buyButtonVisibleChanged)
public:
    static inline const QString BUY_CLICK = QStringLiteral("AccountCurrencyButton::buyClick");

    explicit AccountCurrencyButton(QQuickItem* parent = nullptr);

    qint32 currency() const override { return currency_; }
    void setCurrency(qint32 amount) override;
    qint32 frame() const override { return frame_; }
    void setFrame(qint32 frame) override { frame_ = frame; }
    QString buyEventName() const override { return BUY_CLICK; }
    // Balances of the account tab make no sound.
    QString updateSoundName() const override { return QString(); }
    void setUpdateSoundName(const QString&) override {}
    Bus& viewEvents() override { return events_; }

    QString text() const { return text_; }
    // The skin's buy control was clicked.
    Q_INVOKABLE void buyClick();
    // The skin reports any click on the balance; the tab listens for it.
    Q_INVOKABLE void click() { Q_EMIT clicked(); }

    bool buyButtonVisible = true;

    // The amount as the balances show it.
    static QString format(qint32 amount);

Q_SIGNALS:
    void currencyChanged();
    void buyButtonVisibleChanged();
    void clicked();

private:
    qint32 currency_ = 0;
    qint32 frame_ = 1;
    QString text_ = QStringLiteral("0");
    Bus events_;
};

// A balance of a friend's account tab: the same readout with no buy control.
class FriendsAccountCurrencyButton : public AccountCurrencyButton {
    Q_OBJECT
public:
    explicit FriendsAccountCurrencyButton(QQuickItem* parent = nullptr) : AccountCurrencyButton(parent) {
        buyButtonVisible = false;
    }
};

}  // namespace caldmere
