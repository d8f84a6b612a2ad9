// "PaymentService" "processGoogleInAppBillingReceipt": a money purchase's receipt. The signature
// is checked against the store's public key (data/billing-public-key.txt), and each store order
// is credited once, to the buyer the signed purchase names: the package's coins, tokens, keys and
// power-ups, its boost, or for the daily prize game's paid spin the order alone. A second receipt
// of the same order is refused with -705, a receipt that does not check out with -719.

#include "devserver/lib/CallContext.h"
#include "devserver/lib/Players.h"
#include "devserver/lib/Reply.h"
#include "devserver/lib/services/Services.h"

#include <openssl/evp.h>
#include <openssl/x509.h>
#include <QFile>

namespace caldmere::devserver {

namespace {

constexpr int Invalid = -719;
constexpr int Duplicate = -705;

bool signatureHolds(const QString& dataFiles, const QByteArray& data, const QByteArray& signatureBase64) {
    QFile file(dataFiles + QStringLiteral("/billing-public-key.txt"));
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray der = QByteArray::fromBase64(file.readAll().trimmed());
    const unsigned char* cursor = reinterpret_cast<const unsigned char*>(der.constData());
    EVP_PKEY* key = d2i_PUBKEY(nullptr, &cursor, long(der.size()));
    if (!key) return false;
    const QByteArray signature = QByteArray::fromBase64(signatureBase64);
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    const bool holds = context && EVP_DigestVerifyInit(context, nullptr, EVP_sha1(), nullptr, key) == 1 &&
                       EVP_DigestVerifyUpdate(context, data.constData(), size_t(data.size())) == 1 &&
                       EVP_DigestVerifyFinal(context, reinterpret_cast<const unsigned char*>(signature.constData()),
                                             size_t(signature.size())) == 1;
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(key);
    return holds;
}

// The money package of that product id, from any group or the boosts.
Json packageOf(const GameData& data, const std::string& productId) {
    for (auto group = data.paymentPackages.begin(); group != data.paymentPackages.end(); ++group)
        for (const Json& package : group.value())
            if (package.value("id", std::string()) == productId) return package;
    for (const Json& package : data.boostPackages)
        if (package.value("id", std::string()) == productId) return package;
    return nullptr;
}

// [purchase data, signature, payload]
Json processGoogleReceipt(CallContext& context) {
    // No session needed: the signed receipt names its buyer, and the start-up sends receipts before login.
    const Json& data = context.parameter(0);
    const Json& signature = context.parameter(1);
    if (!data.is_string() || !signature.is_string()) return reply::refusal(Invalid, QStringLiteral("Not a receipt."));
    const QByteArray bytes = QByteArray::fromStdString(data.get<std::string>());
    if (!signatureHolds(context.server().options().dataFiles, bytes,
                        QByteArray::fromStdString(signature.get<std::string>())))
        return reply::refusal(Invalid, QStringLiteral("The receipt's signature does not hold."));
    const Json purchase = parseBounded(bytes);
    if (!purchase.is_object()) return reply::refusal(Invalid, QStringLiteral("The receipt does not read."));
    const std::string orderId = purchase.value("orderId", std::string());
    const std::string buyerText = purchase.value("developerPayload", std::string());
    const Json package = packageOf(context.data(), purchase.value("productId", std::string()));
    bool numeric = false;
    const qint64 buyerId = QString::fromStdString(buyerText).toLongLong(&numeric);
    // The payload sent beside the receipt must be the one the store signed.
    if (orderId.empty() || package.is_null() || !numeric ||
        textOf(context.parameter(2)) != QString::fromStdString(buyerText))
        return reply::refusal(Invalid, QStringLiteral("The receipt names no known order."));
    auto buyer = context.store().account(buyerId);
    if (!buyer) return reply::refusal(Invalid, QStringLiteral("The receipt's buyer is unknown."));
    if (!context.store().claimOrder(QString::fromStdString(orderId), buyerId, context.now()))
        return reply::refusal(Duplicate, QStringLiteral("This order was credited before."));
    const Json items = package.value("items", Json::object());
    buyer->coins += items.value("coins", 0);
    buyer->tokens += items.value("tokens", 0);
    buyer->keys += items.value("keys", 0);
    givePowerUps(*buyer, items.value("powerUps", 0));
    context.store().save(*buyer);
    // A paid spin of the daily prize game waits for the player's next play.
    if (isPrizeSpin(context.data(), package)) {
        Store::PrizeGame game = context.store().prizeGame(buyerId);
        ++game.paidSpins;
        context.store().savePrizeGame(buyerId, game);
    }
    // A boost runs for its package's time.
    if (package.contains("effect"))
        context.store().grantBoost(buyerId, package.value("effect", 0), package.value("effectRate", 0),
                                   qint64(package.value("validFor", 0)) * 1000, context.now());
    return reply::ok(Json{{"user", userRecord(context, *buyer)}});
}

}  // namespace

void addPaymentService(HandlerTable& table) {
    table.add(QStringLiteral("PaymentService"), QStringLiteral("processGoogleInAppBillingReceipt"),
              processGoogleReceipt, Access::Public);
}

}  // namespace caldmere::devserver
