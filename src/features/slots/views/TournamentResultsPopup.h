#pragma once
// The end of the player's tournament: the place won, the coins, tokens and power-up of the
// prizes, and a footer that invites to the next one. Closing it is what pays: the command sets the
// balances then. One skin for phones and tablets.

#include "core/records/UserFinishedTournamentDTO.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

namespace caldmere {

class TournamentResultsPopup : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(int place READ place NOTIFY dataChanged)
    Q_PROPERTY(QString placeStr READ placeStr NOTIFY dataChanged)
    Q_PROPERTY(QString plateStr READ plateStr NOTIFY dataChanged)
    Q_PROPERTY(bool showCoins READ showCoins NOTIFY dataChanged)
    Q_PROPERTY(QString coinsPayoutAmount READ coinsPayoutAmount NOTIFY dataChanged)
    Q_PROPERTY(bool showTokens READ showTokens NOTIFY dataChanged)
    Q_PROPERTY(QString tokensPayoutAmount READ tokensPayoutAmount NOTIFY dataChanged)
    Q_PROPERTY(bool showPowerUps READ showPowerUps NOTIFY dataChanged)
    Q_PROPERTY(QString powerUpLinkage READ powerUpLinkage NOTIFY dataChanged)
    Q_PROPERTY(bool hasPrizes READ hasPrizes NOTIFY dataChanged)
    Q_PROPERTY(QString footerTxt READ footerTxt NOTIFY footerChanged)
public:
    explicit TournamentResultsPopup(QQuickItem* parent = nullptr);

    // Fills the values for the skin from the record.
    void setData(const std::shared_ptr<UserFinishedTournamentDTO>& record);
    // The footer names the slots when their lobby is the current one, else the game.
    void setFooter(bool inClassicSlotsLobby);

    int place() const { return place_; }
    // The place as the results say it (2nd, 2-е место), and the short form on the cup's plate (2-е).
    const QString& placeStr() const { return placeStr_; }
    const QString& plateStr() const { return plateStr_; }
    bool showCoins() const { return showCoins_; }
    const QString& coinsPayoutAmount() const { return coinsPayoutAmount_; }
    bool showTokens() const { return showTokens_; }
    const QString& tokensPayoutAmount() const { return tokensPayoutAmount_; }
    bool showPowerUps() const { return showPowerUps_; }
    const QString& powerUpLinkage() const { return powerUpLinkage_; }
    // Something to show on the prizes' card: coins, tokens or a power-up whose picture is known.
    bool hasPrizes() const { return showCoins_ || showTokens_ || !powerUpLinkage_.isEmpty(); }
    const QString& footerTxt() const { return footerTxt_; }

    // The button of the skin.
    Q_INVOKABLE void onCollectClick() { close(); }

    // A later result arrived while this one waited: its user record no longer holds the balances.
    bool superseded() const { return superseded_; }
    void setSuperseded(bool superseded) { superseded_ = superseded; }

Q_SIGNALS:
    void dataChanged();
    void footerChanged();

protected:
    void languageChanged() override;

private:
    // The place and the amounts in the language in use.
    void writeTexts();

    int place_ = 0;
    double coins_ = 0;
    double tokens_ = 0;
    bool inClassicSlotsLobby_ = false;
    QString placeStr_;
    QString plateStr_;
    bool showCoins_ = false;
    QString coinsPayoutAmount_;
    bool showTokens_ = false;
    QString tokensPayoutAmount_;
    bool showPowerUps_ = false;
    QString powerUpLinkage_;
    QString footerTxt_;
    bool superseded_ = false;
};

// The pay table of the open slot machine: the picture the server gives for it, loaded afresh at
// each opening. Two ways to close it: the corner button and the one under the picture.
class SlotsPayTablePopup : public AbstractSkinnablePopupComponent {
    Q_OBJECT
public:
    explicit SlotsPayTablePopup(QQuickItem* parent = nullptr);

    // The address of the picture, from the machine's lobby record; empty shows no picture.
    void setPayoutImageUrl(const QString& url) { url_ = url; }
    const QString& payoutImageUrl() const { return url_; }

    // Opens as every popup, then has the picture element load the pay table.
    void open(QQuickItem* parent = nullptr) override;
    Q_INVOKABLE void onOkClick() { close(); }

private:
    QString url_;
};

}  // namespace caldmere
