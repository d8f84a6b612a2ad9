#include "devserver/lib/LogCollector.h"

#include <QRegularExpression>
#include <QUrl>

namespace caldmere::devserver {

QString LogRecord::value(const QString& name) const {
    for (auto it = fields.rbegin(); it != fields.rend(); ++it)
        if (it->first == name) return it->second;
    return {};
}

std::vector<std::pair<QString, QString>> LogCollector::parseForm(const QByteArray& body) {
    const auto decode = [](QByteArray part) {
        part.replace('+', ' ');
        return QUrl::fromPercentEncoding(part);
    };
    std::vector<std::pair<QString, QString>> fields;
    for (const QByteArray& pair : body.split('&')) {
        if (pair.isEmpty()) continue;
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            fields.emplace_back(decode(pair), QString());
        else
            fields.emplace_back(decode(pair.left(equals)), decode(pair.mid(equals + 1)));
    }
    return fields;
}

bool LogCollector::receive(const QString& token, const QByteArray& formBody) {
    static const QRegularExpression shape(QStringLiteral("^[0-9A-Za-z-]{1,64}$"));
    if (!shape.match(token).hasMatch() || formBody.size() > MaxBody) return false;
    records_.push_back(LogRecord{parseForm(formBody)});
    while (records_.size() > MaxRecords) records_.pop_front();
    return true;
}

}  // namespace caldmere::devserver
