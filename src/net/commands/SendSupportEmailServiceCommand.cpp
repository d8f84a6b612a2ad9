/*
 * Composes a support message by taking sender, subject and body from the command's record and
 * appending labelled rows to the body. The rows come from details(), a virtual method that joins
 * the player's block and the diagnostics, so a subclass can insert its own between them. Values
 * stay QVariants until bodyWithDetails turns each into text, which is where blanks are decided.
 */
#include "net/commands/SendSupportEmailServiceCommand.h"

#include "assets/PlatformInfo.h"
#include "core/records/PowerUpsDTO.h"
#include "core/records/SessionDTO.h"
#include "core/util/BuildInfo.h"
#include "platform/RuntimeMemory.h"

#include <QUrl>

namespace caldmere {
namespace {

const QString Rule = QString(12, u'-');

// Blanks depend on the type held: the number 0 and false give empty text, while the string "0"
// passes through the default branch and is printed.
QString detailText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QString();
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("true") : QString();
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return value.toLongLong() == 0 ? QString() : QString::number(value.toLongLong());
        case QMetaType::Double:
            return value.toDouble() == 0 ? QString() : loose::numberToText(value.toDouble());
        default:
            return value.toString();
    }
}

// Divides by 1024 * 1024, so 1572864 bytes read "1.50 Mb".
QString megabytes(qint64 bytes) { return QString::number(double(bytes) / 1048576.0, 'f', 2) + QStringLiteral(" Mb"); }

// A null pointer falls back to a default-built record, so the row still lists every count as JSON
// text.
QString powerUpsText(const std::shared_ptr<PowerUpsDTO>& counts) {
    PowerUpsDTO none;
    const PowerUpsDTO& p = counts ? *counts : none;
    const Json text{{"singleDaubCount", p.singleDaubCount},       {"doubleDaubCount", p.doubleDaubCount},
                    {"instantWinCount", p.instantWinCount},       {"coinCount", p.coinCount},
                    {"treasureChestCount", p.treasureChestCount}, {"doubleXPCount", p.doubleXPCount},
                    {"doublePayoutCount", p.doublePayoutCount},   {"nextThreeBallsCount", p.nextThreeBallsCount},
                    {"superChargedCount", p.superChargedCount}};
    return toQString(text.dump());
}

// The runtime's capabilities as one query-like text: each name, "=", its value encoded, joined by "&".
QString serverString() {
    // Values are percent-encoded so that an "&" or "=" inside one can't be taken for a separator:
    // "a&b" becomes "a%26b". Names go in as they are.
    QStringList pairs;
    for (const auto& [name, value] : PlatformInfo::capabilities())
        pairs << name + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
    return pairs.join(u'&');
}

}  // namespace

QString SendSupportEmailServiceCommand::bodyWithDetails(const QString& body, const Details& details) {
    QString out = body;
    out += u'\n' + Rule + u'\n' + QStringLiteral("DETAILS") + u'\n' + Rule + u'\n';
    for (const Detail& each : details) out += each.label + QStringLiteral(" : ") + detailText(each.value) + u'\n';
    out += Rule + u'\n';
    return out;
}

void SendSupportEmailServiceCommand::sendRequest() {
    const Json& message = record();
    // Absent or non-text members become an empty string. The contains check must come first,
    // because reading an absent key through a const Json is undefined.
    const auto member = [&message](const char* key) {
        return message.contains(key) && message[key].is_string() ? toQString(message[key].get<std::string>())
                                                                 : QString();
    };
    systemService->sendSupportEmail(requestId(), member("from"), member("subject"),
                                    bodyWithDetails(member("body"), details()), resultHandler(), faultHandler());
}

SendSupportEmailServiceCommand::Details SendSupportEmailServiceCommand::details() const {
    return commonDetails() + diagnosticDetails();
}

// Without a session the userId row holds an invalid QVariant and prints blank; without a sender
// the address row prints "_unknown_" instead.
SendSupportEmailServiceCommand::Details SendSupportEmailServiceCommand::commonDetails() const {
    const Json& message = record();
    QString from;
    if (message.contains("from") && message["from"].is_string()) from = toQString(message["from"].get<std::string>());
    const auto session = sessionModel->session();
    return {
        {QStringLiteral("name"), profileModel->name()},
        {QStringLiteral("userId"), session ? QVariant(session->userId) : QVariant()},
        {QStringLiteral("tollemar_SKU"), BuildInfo::tollemarSku()},
        {QStringLiteral("tollemar_VERSION"), BuildInfo::tollemarVersion()},
        {QStringLiteral("tokens"), profileModel->token()},
        {QStringLiteral("coins"), profileModel->coin()},
        {QStringLiteral("keys"), profileModel->keys()},
        {QStringLiteral("powerups"), powerUpsText(powerupModel->toPowerUpsDTO())},
        {QStringLiteral("emailAddress"), from.isEmpty() ? QStringLiteral("_unknown_") : from},
    };
}

SendSupportEmailServiceCommand::Details SendSupportEmailServiceCommand::diagnosticDetails() const {
    // One reading serves all three memory rows, so they come from the same snapshot.
    const RuntimeMemory memory = RuntimeMemory::read();
    return {
        heading(QStringLiteral("common Diagnostic detail"), 26),
        {QStringLiteral("freeMemory"), megabytes(memory.freeMemory)},
        {QStringLiteral("totalMemory"), megabytes(memory.totalMemory)},
        {QStringLiteral("privateMemory"), megabytes(memory.privateMemory)},
        {QStringLiteral("serverString"), serverString()},
    };
}

// Both the label and the value start with a line break, because bodyWithDetails puts " : " between
// them: "build specific info" with 21 prints an empty line, "build specific info : " and then 21
// hyphens.
SendSupportEmailServiceCommand::Detail SendSupportEmailServiceCommand::heading(const QString& label, int hyphens) {
    return {u'\n' + label, QString(u'\n') + QString(hyphens, u'-')};
}

}  // namespace caldmere
