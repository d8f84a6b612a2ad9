#pragma once
// The three ways tokens turn into cards: buying cards for the next round, playing a bad-called
// card again, and fixing every card of the running round. Each falls back to the default token
// package when the balance is short.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IPackageModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/CardEvent.h"
#include "net/commands/AbstractServiceCommand.h"

#include <memory>
#include <vector>

namespace caldmere {

class CardVO;
class StoreEvent;

// Tokens and package of the fallback purchase: the default token package while the store sells
// fixed packages, else nothing named.
std::shared_ptr<StoreEvent> defaultTokenPurchase(IPackageModel* packages, ServiceEvent::ResultCallback onResult,
                                                 ServiceEvent::FaultCallback onFault, const QString& source);

// "CardEvent::purchaseCards": one to four cards for the next round.
class CardPurchaseCommand : public AbstractCommand {
public:
    static inline const QString FAULT_TEXT = QStringLiteral("Enable player to attempt to buy cards.");
    void execute() override;

private:
    void onCardPurchaseClick(qint32 count);
    void showPurchaseOverlay();
    void onCardPurchaseResult(const Json& reply);
    QString onCardPurchaseFault(const ServiceFault& fault);
    void onTokenPurchaseResult(const Json& result);
    // The purchase ended without cards: the flags go and the buy buttons come back.
    void abandon();
    void setBoughtCards(bool bought);

    InjectEvent<CardEvent> event;
    Inject<IGameRoomModel> gameRoomModel;
    Inject<IProfileModel> profileModel;
    Inject<IConfigurationModel> configurationModel;
    InjectOptional<IPackageModel> packageModel;
    CardEvent::PurchaseRequest request_;
};

// "BGameEvent::cardPlayAgain": the server restores a bad-called card for the room's price.
class CardPlayAgainCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;

private:
    void restoreCard();
    void onPurchaseTokenResult(const Json& result);
    void onRestoreCardResult(const Json& reply);
    QString onRestoreCardFault(const ServiceFault& fault);
    // The press did not lead to a restore: the card's play-again button takes presses again.
    void reopen();

    Inject<IGameRoomModel> gameRoomModel;
    InjectOptional<IPackageModel> packageModel;
    QString cardId_;
    qint32 cardIndex_ = -1;
    // The card record that was pressed; a later deal's card is never restored by this reply.
    std::shared_ptr<CardVO> card_;
    bool started_ = false;
};

// "BGameEvent::fixCards": every called number daubed and every invalid daub taken off, on all cards.
class FixCardsCommand : public AbstractCommand {
public:
    static inline const QString FAULT_TEXT = QStringLiteral("Cards won't daub or restore.");
    void execute() override;

private:
    void doFixCards();
    void onTokenSuccess(const Json& result);
    void onRightDaubsResult(const Json& reply);

    Inject<IGameRoomModel> gameRoomModel;
    Inject<IProfileModel> profileModel;
    InjectOptional<IPackageModel> packageModel;
    // The cards of the round the fix was asked for.
    std::vector<std::shared_ptr<CardVO>> cards_;
};

// Re-daubing by play again and fix cards: no effects and no charging of the power-up bar
// meanwhile, and both put back as they were afterwards.
class QuietRedaub {
public:
    QuietRedaub();
    ~QuietRedaub();
    QuietRedaub(const QuietRedaub&) = delete;
    QuietRedaub& operator=(const QuietRedaub&) = delete;

private:
    bool wasMuted_;
    bool wasSuppressed_;
};

}  // namespace caldmere
