#pragma once
// The in-app store's billing extension: the billing service, the player's owned (not yet
// consumed) purchases, purchases with a developer payload and their consumption. Every
// operation answers later through one of its signals, on the application's thread.
//
// The desktop stand-in plays the store on this machine: a purchase waits on a payment sheet that
// the player confirms or cancels, each purchase is signed with the stand-in's test key, and the
// owned purchases live in a file of their own under the data directory, so that they outlast the
// application as they would at the store. Tests script its failures.

#include "platform/extensions/TestStoreSignature.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>

namespace caldmere {

class Clock;
class Storage;

// One purchase as the store gives it: the signed purchase data exactly as the store wrote it,
// the signature of those bytes, and the payload given at purchase time.
struct BillingPurchase {
    QString itemId;
    QString jsonData;
    QString signature;
    QString developerPayload;
    bool operator==(const BillingPurchase&) const = default;
};

class Billing : public QObject {
    Q_OBJECT
public:
    // The outcome types of a purchase, as the answers to buyers name them.
    static inline const QString PURCHASE_SUCCEEDED = QStringLiteral("iabPurchaseSucceeded");
    static inline const QString PURCHASE_FAILED = QStringLiteral("iabPurchaseFailed");

    // Error ids. Only USER_CANCELLED is fixed by the game; the others are the extension's.
    enum Error : int {
        USER_CANCELLED = -1005,
        BAD_RESPONSE = -1002,
        VERIFICATION_FAILED = -1003,
        SEND_INTENT_FAILED = -1004,
        UNKNOWN_PURCHASE_RESPONSE = -1006,
        UNKNOWN_ERROR = -1008,
        BILLING_UNAVAILABLE = 3,
        ITEM_UNAVAILABLE = 4,
        GENERAL_ERROR = 6,
        ITEM_ALREADY_OWNED = 7,
        ITEM_NOT_OWNED = 8,
    };

    // serviceReady or serviceNotSupported follows, once.
    virtual void startService(const QString& publicKey) = 0;
    virtual bool isServiceRunning() const = 0;
    virtual void stopService() = 0;
    // inventoryLoaded or inventoryLoadFailed follows.
    virtual void loadInventory() = 0;
    // purchaseSucceeded or purchaseFailed follows.
    virtual void purchase(const QString& productId, const QString& developerPayload) = 0;
    // consumeSucceeded or consumeFailed follows.
    virtual void consume(const QString& productId) = 0;

Q_SIGNALS:
    void serviceReady();
    void serviceNotSupported();
    void inventoryLoaded(const QList<BillingPurchase>& purchases);
    void inventoryLoadFailed(int errorId, const QString& text);
    // The first purchase is the new one.
    void purchaseSucceeded(const QList<BillingPurchase>& purchases);
    void purchaseFailed(int errorId, const QString& text, const QString& itemId);
    void consumeSucceeded(const QString& itemId);
    void consumeFailed(int errorId, const QString& text, const QString& itemId);
};

class DesktopBilling : public Billing {
    Q_OBJECT
public:
    // The file that holds the owned purchases and the order counter.
    static inline const QString FILE_NAME = QStringLiteral("billing-sandbox.json");

    // `signingKey` is the PEM text of the test key that signs purchases; the store's public key
    // handed to startService must be its public half.
    DesktopBilling(std::shared_ptr<Clock> clock, std::shared_ptr<Storage> storage, QString signingKey,
                   QString packageName);

    void startService(const QString& publicKey) override;
    bool isServiceRunning() const override { return running_; }
    void stopService() override { running_ = false; }
    void loadInventory() override;
    void purchase(const QString& productId, const QString& developerPayload) override;
    void consume(const QString& productId) override;

    // The payment sheet: the product waiting for the player's answer, empty when none.
    const QString& pendingProduct() const { return pendingProduct_; }
    void confirm();
    void cancel();

    // Scripted outcomes for tests, taken in order by the operation they name. A hang never answers.
    enum class Step { Start, Inventory, Purchase, Consume };
    void failNext(Step step, int errorId, const QString& text = QStringLiteral("scripted failure"));
    void hangNext(Step step);
    // What the store holds for the player now.
    QList<BillingPurchase> owned() const;

Q_SIGNALS:
    // A purchase is waiting on the payment sheet; paymentSheetClosed follows its answer.
    void paymentSheetRequested(const QString& productId);
    void paymentSheetClosed();

private:
    // Every member starts set: an outcome not taken from the script is still copied into callbacks.
    struct Scripted {
        Step step = Step::Start;
        int errorId = 0;
        QString text;
        bool hang = false;
    };
    // Takes the next scripted outcome of the step; false when none is waiting.
    bool takeScripted(Step step, Scripted& into);
    void consumeNow(const QString& productId);
    void load();
    // Whether the file now holds the owned purchases and the counter.
    bool save() const;
    QString sign(const QByteArray& data) const;

    std::shared_ptr<Clock> clock_;
    std::shared_ptr<Storage> storage_;
    std::optional<teststore::SigningKey> signingKey_;  // none when the setting holds no key: nothing is signed
    QString packageName_;
    bool running_ = false;
    QString pendingProduct_;
    QString pendingPayload_;
    QList<BillingPurchase> owned_;
    qint64 orderCounter_ = 0;
    std::deque<Scripted> script_;
};

}  // namespace caldmere
