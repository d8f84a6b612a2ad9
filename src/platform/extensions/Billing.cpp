#include "platform/extensions/Billing.h"

#include "platform/BoundedJson.h"
#include "platform/Clock.h"
#include "platform/Storage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUuid>

namespace caldmere {

namespace {

QString itemTextOf(const QJsonObject& object, const char* key) { return object.value(QLatin1String(key)).toString(); }

}  // namespace

DesktopBilling::DesktopBilling(std::shared_ptr<Clock> clock, std::shared_ptr<Storage> storage, QString signingKey,
                               QString packageName)
    : clock_(std::move(clock)),
      storage_(std::move(storage)),
      signingKey_(teststore::SigningKey::fromPem(signingKey)),
      packageName_(std::move(packageName)) {
    load();
}

void DesktopBilling::startService(const QString&) {
    Scripted scripted;
    const bool failing = takeScripted(Step::Start, scripted);
    if (failing && scripted.hang) return;
    clock_->defer(0, [self = QPointer(this), failing] {
        if (!self) return;
        if (failing) {
            Q_EMIT self->serviceNotSupported();
            return;
        }
        self->running_ = true;
        Q_EMIT self->serviceReady();
    });
}

void DesktopBilling::loadInventory() {
    Scripted scripted;
    const bool failing = takeScripted(Step::Inventory, scripted);
    if (failing && scripted.hang) return;
    clock_->defer(0, [self = QPointer(this), failing, scripted] {
        if (!self) return;
        if (failing)
            Q_EMIT self->inventoryLoadFailed(scripted.errorId, scripted.text);
        else
            Q_EMIT self->inventoryLoaded(self->owned_);
    });
}

void DesktopBilling::purchase(const QString& productId, const QString& developerPayload) {
    Scripted scripted;
    if (takeScripted(Step::Purchase, scripted)) {
        if (!scripted.hang)
            clock_->defer(0, [self = QPointer(this), scripted, productId] {
                if (self) Q_EMIT self->purchaseFailed(scripted.errorId, scripted.text, productId);
            });
        return;
    }
    const bool owned = std::any_of(owned_.begin(), owned_.end(),
                                   [&](const BillingPurchase& purchase) { return purchase.itemId == productId; });
    if (owned || !pendingProduct_.isEmpty()) {
        const int id = owned ? ITEM_ALREADY_OWNED : GENERAL_ERROR;
        const QString text = owned ? QStringLiteral("Item Already Owned") : QStringLiteral("A purchase is under way");
        clock_->defer(0, [self = QPointer(this), id, text, productId] {
            if (self) Q_EMIT self->purchaseFailed(id, text, productId);
        });
        return;
    }
    pendingProduct_ = productId;
    pendingPayload_ = developerPayload;
    Q_EMIT paymentSheetRequested(productId);
}

void DesktopBilling::confirm() {
    if (pendingProduct_.isEmpty()) return;
    const QString productId = std::exchange(pendingProduct_, QString());
    const QString payload = std::exchange(pendingPayload_, QString());
    ++orderCounter_;
    // A store numbers its orders once for all of its buyers, so an order id is never met twice,
    // whichever device, installation or data directory made it; a random part gives that here.
    const QString unique = QUuid::createUuid().toString(QUuid::Id128);
    const QString orderId = QStringLiteral("TEST.%1.%2").arg(unique).arg(orderCounter_, 4, 10, QLatin1Char('0'));
    QJsonObject data{
        {QStringLiteral("orderId"), orderId},
        {QStringLiteral("packageName"), packageName_},
        {QStringLiteral("productId"), productId},
        {QStringLiteral("purchaseTime"), double(clock_->now())},
        {QStringLiteral("purchaseState"), 0},
        {QStringLiteral("developerPayload"), payload},
        {QStringLiteral("purchaseToken"), QStringLiteral("test-token.%1.%2").arg(unique).arg(orderCounter_)},
    };
    const QByteArray bytes = QJsonDocument(data).toJson(QJsonDocument::Compact);
    const BillingPurchase bought{productId, QString::fromUtf8(bytes), sign(bytes), payload};
    // The store holds the purchase from here on, whatever happens to the application; one it cannot
    // record (a full disk) it does not sell, as what it holds is what a later start gets back.
    owned_.push_back(bought);
    if (!save()) {
        owned_.pop_back();
        --orderCounter_;
        Q_EMIT paymentSheetClosed();
        clock_->defer(0, [self = QPointer(this), productId] {
            if (self)
                Q_EMIT self->purchaseFailed(GENERAL_ERROR, QStringLiteral("The order was not recorded"), productId);
        });
        return;
    }
    Q_EMIT paymentSheetClosed();
    clock_->defer(0, [self = QPointer(this), bought] {
        if (self) Q_EMIT self->purchaseSucceeded({bought});
    });
}

void DesktopBilling::cancel() {
    if (pendingProduct_.isEmpty()) return;
    const QString productId = std::exchange(pendingProduct_, QString());
    pendingPayload_.clear();
    Q_EMIT paymentSheetClosed();
    clock_->defer(0, [self = QPointer(this), productId] {
        if (self) Q_EMIT self->purchaseFailed(USER_CANCELLED, QStringLiteral("User canceled."), productId);
    });
}

void DesktopBilling::consume(const QString& productId) {
    Scripted scripted;
    if (takeScripted(Step::Consume, scripted)) {
        if (!scripted.hang)
            clock_->defer(0, [self = QPointer(this), scripted, productId] {
                if (self) Q_EMIT self->consumeFailed(scripted.errorId, scripted.text, productId);
            });
        return;
    }
    clock_->defer(0, [self = QPointer(this), productId] {
        if (self) self->consumeNow(productId);
    });
}

void DesktopBilling::consumeNow(const QString& productId) {
    const auto found = std::find_if(owned_.begin(), owned_.end(),
                                    [&](const BillingPurchase& purchase) { return purchase.itemId == productId; });
    if (found == owned_.end()) {
        Q_EMIT consumeFailed(ITEM_NOT_OWNED, QStringLiteral("Item not owned"), productId);
        return;
    }
    owned_.erase(found);
    save();
    Q_EMIT consumeSucceeded(productId);
}

void DesktopBilling::failNext(Step step, int errorId, const QString& text) {
    script_.push_back({step, errorId, text, false});
}

void DesktopBilling::hangNext(Step step) { script_.push_back({step, 0, {}, true}); }

QList<BillingPurchase> DesktopBilling::owned() const { return owned_; }

bool DesktopBilling::takeScripted(Step step, Scripted& into) {
    const auto found = std::find_if(script_.begin(), script_.end(), [&](const Scripted& s) { return s.step == step; });
    if (found == script_.end()) return false;
    into = *found;
    script_.erase(found);
    return true;
}

void DesktopBilling::load() {
    if (!storage_) return;
    const auto bytes = storage_->read(FILE_NAME);
    if (!bytes) return;
    const QJsonObject root = BoundedJson::parseDocument(*bytes).object();
    // A count that no order could have reached is not taken.
    const double orders = root.value(QStringLiteral("orders")).toDouble();
    orderCounter_ = orders > 0 && orders <= 9007199254740992.0 ? qint64(orders) : 0;
    for (const QJsonValue& entry : root.value(QStringLiteral("owned")).toArray()) {
        const QJsonObject item = entry.toObject();
        owned_.push_back({itemTextOf(item, "itemId"), itemTextOf(item, "jsonData"), itemTextOf(item, "signature"),
                          itemTextOf(item, "developerPayload")});
    }
}

bool DesktopBilling::save() const {
    if (!storage_) return true;
    QJsonArray list;
    for (const BillingPurchase& purchase : owned_)
        list.append(QJsonObject{{QStringLiteral("itemId"), purchase.itemId},
                                {QStringLiteral("jsonData"), purchase.jsonData},
                                {QStringLiteral("signature"), purchase.signature},
                                {QStringLiteral("developerPayload"), purchase.developerPayload}});
    const QJsonObject root{{QStringLiteral("orders"), double(orderCounter_)}, {QStringLiteral("owned"), list}};
    QString error;
    if (storage_->write(FILE_NAME, QJsonDocument(root).toJson(QJsonDocument::Compact), &error)) return true;
    qWarning().noquote() << "billing: the owned purchases were not written:" << error;
    return false;
}

QString DesktopBilling::sign(const QByteArray& data) const {
    if (!signingKey_) return {};
    return QString::fromLatin1(signingKey_->sign(data).toBase64());
}

}  // namespace caldmere
