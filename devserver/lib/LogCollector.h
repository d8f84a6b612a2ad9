#pragma once
// The stand-in for the hosted log collector: takes the client's form-encoded records posted to
// /inputs/TOKEN and keeps the latest of them in memory, for tests and for the developer's console.

#include <QByteArray>
#include <QString>
#include <deque>
#include <utility>
#include <vector>

namespace caldmere::devserver {

struct LogRecord {
    std::vector<std::pair<QString, QString>> fields;  // in the order posted
    // The last value posted under the name, or empty.
    QString value(const QString& name) const;
};

class LogCollector {
public:
    static constexpr std::size_t MaxRecords = 1000;
    static constexpr qsizetype MaxBody = 64 * 1024;

    // Takes one record; false for a malformed token or an oversized body. The token is checked for
    // form only: any customer token of the collector's shape is accepted and then forgotten.
    bool receive(const QString& token, const QByteArray& formBody);

    const std::deque<LogRecord>& records() const { return records_; }
    void clear() { records_.clear(); }

    // Decodes application/x-www-form-urlencoded text, where "+" stands for a blank.
    static std::vector<std::pair<QString, QString>> parseForm(const QByteArray& body);

private:
    std::deque<LogRecord> records_;
};

}  // namespace caldmere::devserver
