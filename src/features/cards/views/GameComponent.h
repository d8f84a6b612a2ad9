#pragma once
// The screen of a bingo room. It holds the four card slots, the buy-cards buttons with their
// power-up offers, the fix-cards button, the game-over clip, the ball-selection symbol and the
// pointer of the first-run buy-cards hint; its skin also places the ball strip, the history board,
// the power-up bar and the room's panels, which their own mediators drive. The view mirrors the
// room state into its skin state, lays the slots out for the cards in play, runs a purchase from
// the chosen button to the entry into the round, and puts its buttons back when a round ends or
// the player leaves. One instance serves every visit: the deal and the power-ups reach its slots
// through instance().

#include "core/contracts/IGameComponent.h"
#include "features/cards/views/ColorTransform.h"
#include "platform/Clock.h"
#include "ui/AbstractSkinnableComponent.h"

#include <QPointer>
#include <vector>

namespace caldmere {

class CardComponent;
class ICardPurchaseComponent;
class IGameCardsModel;
class IGameRoomModel;
class IPowerupModel;
class PopupQueue;
class SymbolVisualElement;
class UIButton;

class GameComponent : public AbstractSkinnableComponent, public IGameComponent {
    Q_OBJECT
    Q_PROPERTY(int cardsPlaying READ cardsPlaying NOTIFY cardsPlayingChanged)
    Q_PROPERTY(int fixCardPrice READ fixCardPrice NOTIFY fixCardPriceChanged)
    Q_PROPERTY(QString characterLinkageName READ characterLinkageName NOTIFY characterLinkageNameChanged)
    Q_PROPERTY(bool isTournamentEnabled READ isTournamentEnabled NOTIFY isTournamentEnabledChanged)
    Q_PROPERTY(bool isRaceRoom READ isRaceRoom NOTIFY isRaceRoomChanged)
public:
    static constexpr qint32 MAX_CARDS = 4;
    static constexpr quint32 NEXT_3_BALLS_TINT = 0xFF0000;
    // On a phone one card stands here instead of growing.
    static constexpr double PHONE_SINGLE_CARD_X = 151;
    // The buy-cards step of the first-run hints.
    static constexpr qint32 TUTORIAL_BUY_CARDS_STEP = 3;
    // Wait offers show only to players who hold this many power-ups or fewer.
    static constexpr qint32 WAIT_OFFER_MAX_POWERUPS = 5;

    // The one game view of the run, or null before the first room; also the contract's instance.
    static GameComponent* instance();

    explicit GameComponent(QQuickItem* parent = nullptr);
    ~GameComponent() override;

    // The cards in play, kept in the room model.
    qint32 cardsPlaying() const override;
    void setCardsPlaying(qint32 count) override;
    // The room model was announced: a count written there by others reaches the skin's bindings.
    void syncCardsPlaying();
    // A purchase is in flight, kept in the room model.
    bool boughtCards() const;
    void setBoughtCards(bool bought);

    qint32 purchaseCount() const { return purchaseCount_; }
    void setPurchaseCount(qint32 count) { purchaseCount_ = count; }
    bool consumeCards() const { return consumeCards_; }
    bool enteredGameRoom() const { return enteredGameRoom_; }
    qint32 fixCardPrice() const { return fixCardPrice_; }
    const QString& characterLinkageName() const { return characterLinkageName_; }
    bool isTournamentEnabled() const { return isTournamentEnabled_; }
    // The room is a race room: the skin places the race views in it.
    bool isRaceRoom() const { return isRaceRoom_; }
    bool nextBallsTintActive() const { return nextBallsTintActive_; }
    bool showGameOver() const { return showGameOver_; }
    void setShowGameOver(bool show);

    // The four slots, card1 to card4, and those of the cards in play.
    const std::vector<QPointer<CardComponent>>& gameCards() const { return gameCards_; }
    QList<QQuickItem*> activeGameCards() const override;
    std::vector<CardComponent*> activeCards() const;
    CardComponent* card1() const;

    // Lays the slots out for cardsPlaying.
    void prepareCards() override;
    // The purchase went through: the round is entered with the chosen count.
    void prepareForPurchasedGameEntry();
    Q_INVOKABLE void onCharacterClick();
    void refreshSkin();

    // What the mediator calls on the bus's events.
    void onConnecting();
    void onWaitingWithCards() { refreshSkin(); }
    void onWaiting();
    void checkRoomEntry();
    void onEnteredGameRoom();
    void onExitingRoom();
    void onGameEnd();
    void onUserReceivedCards();
    void clear();

    // The offer wall's free entry.
    void attemptFreeEntry();
    void onFreeEntryResult() { prepareForFreeGameEntry(); }
    QString onFreeEntryFault();

    // The next-balls tint of the ball-selection symbol.
    void applyNext3BallsTint(bool on);

Q_SIGNALS:
    void cardsPlayingChanged();
    void fixCardPriceChanged();
    void characterLinkageNameChanged();
    void isTournamentEnabledChanged();
    void isRaceRoomChanged();

protected:
    void postConstructDispatch() override;
    void skinAttached() override;
    void skinDetached() override;

private:
    ICardPurchaseComponent* purchaseButton(qint32 n) const;
    QQuickItem* waitOffer(qint32 n) const;
    UIButton* fixCardButton() const;
    QQuickItem* cardGroup() const;
    void setCardGroupVisible(bool shown);
    void setFixCardActive(bool active);
    void setFixCardPrice(qint32 price);
    void onResetButtonClick();
    void prepareForFreeGameEntry();
    void disabledNonPurchasedComponents();
    void resetPurchasedCards();
    void checkUserBalanceAgainstCodes();
    void incrementTutorialBuy();
    bool atTutorialBuyStep() const;
    void changeRoomState(const QString& state);
    void syncRaceRoom();
    QString roomState() const;
    QString cityName() const;
    void callLater(std::function<void()> work);
    // Full: a collection now; otherwise only a hint that one would suit.
    void collectGarbage(bool full);

    std::shared_ptr<IPowerupModel> powerupModel_;
    std::shared_ptr<IGameCardsModel> cardsModel_;
    std::shared_ptr<PopupQueue> popupQueue_;
    std::shared_ptr<IGameRoomModel> gameRoomModel_;
    std::shared_ptr<Clock> clock_;

    std::vector<QPointer<CardComponent>> gameCards_;
    std::vector<QPointer<CardComponent>> activeGameCards_;
    std::vector<std::function<void()>> later_;
    FrameListener laterFrame_;
    QMetaObject::Connection fixClick_;
    qint32 purchaseCount_ = 4;
    qint32 shownCardsPlaying_ = 0;
    qint32 fixCardPrice_ = 0;
    bool consumeCards_ = false;
    bool enteredGameRoom_ = false;
    bool showGameOver_ = false;
    QString characterLinkageName_;
    bool isTournamentEnabled_ = true;
    bool isRaceRoom_ = false;
    bool nextBallsTintActive_ = false;
    bool tintSaved_ = false;
    ColorTransform defaultTransform_;
    ColorTransform activeTransform_;
};

}  // namespace caldmere
