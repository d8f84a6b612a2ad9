#include "net/SecretMask.h"

#include "core/util/LogUtil.h"
#include "core/util/Model.h"

#include <algorithm>
#include <set>

namespace caldmere {

namespace {

// Shorter values are too likely to occur by chance in other texts.
constexpr qsizetype MinimumSecretLength = 6;

struct SecretPositions {
    const char* service;
    const char* method;
    std::initializer_list<int> positions;
};

// The calls whose plain parameters carry credentials or purchase proofs.
const SecretPositions secretPositions[] = {
    {"LoginService", "loginAsFacebookUser", {0}},
    {"LoginService", "loginAsGuest", {1}},
    {"LoginService", "getAccount", {0}},
    {"LoginService", "loginAsQebUser", {0}},
    {"LoginService", "loginAsZurvoUser", {0}},
    {"LoginService", "loginAsStandaloneUser", {0}},
    {"PaymentService", "processGoogleInAppBillingReceipt", {0, 1}},
};

Json maskedValue(const Json& value) {
    if (value.is_string()) return toStd(maskSecret(toQString(value.get<std::string>())));
    if (value.is_null()) return value;
    return "***";
}

}  // namespace

SecretMask::SecretMask(const QStringList& extraSecrets) {
    const QStringList candidates =
        QStringList{Model::fbSessionId(),  Model::deviceId(),       Model::tavloSessionId(),
                    Model::qebSessionId(), Model::zurvoSessionId(), Model::standaloneSessionId()} +
        extraSecrets;
    for (const QString& each : candidates)
        if (each.size() >= MinimumSecretLength && !secrets_.contains(each)) secrets_ << each;
    // The longest first, so that a secret holding another is masked whole.
    std::sort(secrets_.begin(), secrets_.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

bool SecretMask::isSecretName(const QString& name) {
    static const std::set<QString> names{
        QStringLiteral("sessionid"),    QStringLiteral("session_id"),      QStringLiteral("fbsessionid"),
        QStringLiteral("accesstoken"),  QStringLiteral("access_token"),    QStringLiteral("deviceid"),
        QStringLiteral("device_id"),    QStringLiteral("receipt"),         QStringLiteral("signature"),
        QStringLiteral("purchasedata"), QStringLiteral("jsondata"),        QStringLiteral("purchasetoken"),
        QStringLiteral("signeddata"),   QStringLiteral("publisher_token"), QStringLiteral("user_token"),
    };
    return names.count(name.toLower()) != 0;
}

QString SecretMask::text(const QString& text) const {
    QString out = text;
    for (const QString& secret : secrets_)
        if (out.contains(secret)) out.replace(secret, maskSecret(secret));
    return out;
}

Json SecretMask::json(const Json& value) const {
    if (value.is_string()) {
        const QString original = toQString(value.get<std::string>());
        const QString masked = text(original);
        return masked == original ? value : Json(toStd(masked));
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const Json& each : value) out.push_back(json(each));
        return out;
    }
    if (value.is_object()) {
        Json out = Json::object();
        for (auto it = value.begin(); it != value.end(); ++it)
            out[it.key()] = isSecretName(toQString(it.key())) ? maskedValue(it.value()) : json(it.value());
        return out;
    }
    return value;
}

Json SecretMask::parameters(const QString& serviceName, const QString& methodName, const Json& parameters) const {
    Json out = json(parameters);
    if (!out.is_array()) return out;
    for (const SecretPositions& call : secretPositions) {
        if (serviceName != QLatin1String(call.service) || methodName != QLatin1String(call.method)) continue;
        for (int position : call.positions)
            if (position < static_cast<int>(out.size())) out[position] = maskedValue(parameters[position]);
    }
    return out;
}

}  // namespace caldmere
