#pragma once
// One bingo card on screen. It owns every rule that presses and called numbers apply to a card:
// daubing and taking back an early daub, a daub turning valid (and final) when its number comes,
// fixing a card, the BINGO press that asks the server, and showing its answer. The server alone
// judges a bingo; the card sends its daubs and shows the outcome.

#include "platform/Clock.h"
#include "ui/AbstractSkinnableComponent.h"

#include <QHash>
#include <QPointer>

namespace caldmere {

class CardVO;
class CardNumberVO;
class PowerupVO;
class CardNumberItemRenderer;
class ICalledNumbersModel;
class IGameCardsModel;
class IGameRoomModel;
class IPowerupModel;
class ErrorUtil;
class Random;

class CardComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(int cardIndex READ cardIndex WRITE setCardIndex NOTIFY cardIndexChanged)
    Q_PROPERTY(bool big READ big NOTIFY bigChanged)
    Q_PROPERTY(QString shownOverlay READ shownOverlay NOTIFY overlayChanged)
    Q_PROPERTY(QString playAgainText READ playAgainText NOTIFY playAgainTextChanged)
    Q_PROPERTY(bool bingoEnabled READ bingoEnabled NOTIFY bingoChanged)
    Q_PROPERTY(bool bingoVisible READ bingoVisible NOTIFY bingoChanged)
    Q_PROPERTY(int trackUndaubedRecents READ trackUndaubedRecents WRITE setTrackUndaubedRecents)
public:
    static inline const QString STOP = QStringLiteral("stop");
    static double scaleSmall() { return isPhone() ? 0.785 : 0.5; }
    static double scaleBig() { return isPhone() ? 0.785 : 1.0; }
    // The card view that carries each card index.
    static QHash<int, QPointer<CardComponent>>& instances();

    explicit CardComponent(QQuickItem* parent = nullptr);

    int cardIndex() const { return cardIndex_; }
    void setCardIndex(int index);
    bool big() const { return big_; }
    const QString& shownOverlay() const { return shownOverlay_; }
    QString playAgainText() const { return playAgainText_; }
    bool bingoEnabled() const { return bingoEnabled_; }
    bool bingoVisible() const { return bingoVisible_; }
    bool hardReset() const { return hardReset_; }
    Q_INVOKABLE void clearHardReset() { hardReset_ = false; }
    bool midFixCard() const { return midFixCard_; }
    int trackUndaubedRecents() const { return static_cast<int>(recents_.size()); }
    void setTrackUndaubedRecents(int length);
    bool eagerNotifications = false;
    std::vector<std::shared_ptr<CardNumberVO>> undaubedRecents() const { return recents_; }

    // The card record shown: the cards model's card at this index, or none.
    std::shared_ptr<CardVO> cardVO() const;
    QString cardId() const;

    void setCardData();
    void reset();
    void setBig();
    void onCallNumber();
    // A press on a square; none acts on the selected square.
    void onCardNumberClick(const std::shared_ptr<CardNumberVO>& cell = nullptr);
    Q_INVOKABLE void onBingoButtonClick();
    Q_INVOKABLE void onPlayAgainButtonClick();
    void playAgain();
    void fixCard();
    void autoBingoBoostCall(qint32 number);
    void onDaubAlert(qint32 number);
    void onGameOver();
    // Race rooms: the power-up played on this card ran out.
    void onPowerUpTimerExpired();
    void onGameCardsModelUpdate() { updateSkinState(); }
    // The skin state follows the card: none, in play, judged, big or small.
    void updateSkinState();
    // A power-up the server used on this card: marks the listed squares (a list of numbers, or for
    // coin squares an object from number to coins), or for double XP and double payout the overlay.
    void applyPowerUp(qint32 kind, const Json& numbers);
    void showOverlay(const QString& name);
    void hideOverlay();
    // A play-again press came to nothing: the button of the bad call takes presses again.
    void enablePlayAgain();

    // A choice of squares for a power-up made on the card itself, keyed by number as text (the
    // values: empty texts, or the coins of a coin square); the server's choice is what is applied.
    Json getNumbersForPowerup(const PowerupVO& powerup);
    // An undaubed square without a power-up, not the free centre nor the number `except`; none
    // when no square is left.
    std::shared_ptr<CardNumberVO> getPowerlessNumber(qint32 except = -1);
    // Coins for a coin square: between the room's low and high amounts.
    qint32 getCoinAmount();

    // The square views of the skin, in list order (column B top to bottom first).
    std::vector<CardNumberItemRenderer*> itemRenderers() const;
    CardNumberItemRenderer* getItemRenderer(const std::shared_ptr<CardNumberVO>& cell) const;

Q_SIGNALS:
    void cardIndexChanged();
    void bigChanged();
    void overlayChanged();
    void playAgainTextChanged();
    void bingoChanged();

protected:
    void postConstructDispatch() override;
    void skinAttached() override;

private:
    void setBingoEnabled(bool on);
    void setBingoVisible(bool on);
    void syncBingoButton();
    void resetItemRenderers();
    void applyCells();
    void onPowerupDaub(const std::shared_ptr<CardNumberVO>& cell);
    void playDaubSound(const std::shared_ptr<CardNumberVO>& cell);
    void onBingoReply(const std::shared_ptr<CardVO>& card, const Json& reply);
    void showBadCall();
    void showPowerUpOverlay(qint32 kind);
    void pushRecent(const std::shared_ptr<CardNumberVO>& cell);
    void syncCell(const std::shared_ptr<CardNumberVO>& cell);
    [[noreturn]] void fail(const std::exception& error, const QString& step, const QStringList& fields) const;

    std::shared_ptr<IGameCardsModel> cardsModel_;
    std::shared_ptr<ICalledNumbersModel> calledNumbersModel_;
    std::shared_ptr<IGameRoomModel> gameRoomModel_;
    std::shared_ptr<IPowerupModel> powerupModel_;
    std::shared_ptr<ErrorUtil> errorUtil_;
    std::shared_ptr<Clock> clock_;
    std::shared_ptr<Random> random_;
    std::shared_ptr<CardNumberVO> selected_;
    std::vector<std::shared_ptr<CardNumberVO>> recents_;
    int cardIndex_ = -1;
    bool big_ = false;
    QString shownOverlay_;
    QString playAgainText_;
    bool hardReset_ = false;
    bool midFixCard_ = false;
    bool autoBingo_ = false;
    bool bingoEnabled_ = true;
    bool bingoVisible_ = true;
};

}  // namespace caldmere
