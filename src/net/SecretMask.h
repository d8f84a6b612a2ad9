#pragma once
// What never reaches a log line, a fault text or a remote-log record: the Facebook access token,
// the device id, session ids, receipts and signatures. The wire keeps them; only the copies that
// are written down are masked.
//
// Three rules: members whose name marks a secret, the positions of the calls that pass secrets as
// plain parameters, and every known secret value wherever it appears in a text.

#include "core/records/Json.h"

#include <QStringList>

namespace caldmere {

class SecretMask {
public:
    // The secrets of the application globals, and any others given (such as the session id).
    explicit SecretMask(const QStringList& extraSecrets = {});

    static bool isSecretName(const QString& name);
    // The length of the longest known secret value: a text cut shorter than this past its end may
    // hold the first part of one, which text() cannot know for a secret.
    qsizetype longestSecret() const;

    // Every known secret value in the text replaced by its masked form.
    QString text(const QString& text) const;
    // A copy with secret members and known secret values masked, at any depth.
    Json json(const Json& value) const;
    // The compact text of json(value), written only up to a little past `limit` characters and
    // stopped there: the cost follows the limit, not the value. Every string is masked before it is
    // written, so a secret is never cut in two. *cut is set when the text was stopped short.
    QString jsonText(const Json& value, qsizetype limit, bool* cut = nullptr) const;
    // The parameters of one call, with the call's secret positions masked as well.
    Json parameters(const QString& serviceName, const QString& methodName, const Json& parameters) const;

private:
    QStringList secrets_;
};

}  // namespace caldmere
