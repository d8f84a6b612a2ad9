/*
 * Known secret values are collected once, when the mask is built, so a session id set later is
 * unknown to an existing mask. text() replaces those values in a string, json() walks a value and
 * passes its strings through text(), and parameters() adds the positions listed for one call.
 * jsonText() does the masking and the writing in one pass through BoundedWriter, so that a huge
 * value need not be copied first. Both walks share isSecretName() and maskedValue(), and a new
 * rule belongs in those two or must be added to each walk.
 */
#include "net/SecretMask.h"

#include "core/util/LogUtil.h"
#include "core/util/Model.h"

#include <algorithm>
#include <set>

namespace caldmere {

namespace {

// Shorter values are too likely to occur by chance in other texts.
constexpr qsizetype MinimumSecretLength = 6;

// Positions count from 0 in the parameters array, and both names must match exactly, case
// included. For loginAsGuest, {1} means that the second parameter is masked and the first is left
// to the general rules.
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

// Null stays null, so a log still shows that the value was absent. A number, an object or an array
// becomes "***" as a whole, with no look inside.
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
    // An empty or short global is skipped here. An empty one must never get in, because text()
    // would then search for an empty string.
    for (const QString& each : candidates)
        if (each.size() >= MinimumSecretLength && !secrets_.contains(each)) secrets_ << each;
    // The longest first, so that a secret holding another is masked whole.
    std::sort(secrets_.begin(), secrets_.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

// The whole name has to match, in any letter case: "accessToken" is found as "accesstoken", but
// "myAccessToken" is not.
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
    // This relies on the constructor's order, longest first. If "abcdef" were replaced before
    // "abcdefgh", the longer value would no longer be found and its "gh" would stay readable.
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
        // A secret name decides before the type of the value does, so an object under such a name
        // is not walked but replaced whole.
        for (auto it = value.begin(); it != value.end(); ++it)
            out[it.key()] = isSecretName(toQString(it.key())) ? maskedValue(it.value()) : json(it.value());
        return out;
    }
    return value;
}

namespace {

// Writes as Json::dump() does, and stops once the text holds more than the limit.
struct BoundedWriter {
    const SecretMask& mask;
    std::size_t stop;  // in bytes: three for each character kept, the most UTF-8 spends on one
    qsizetype longestSecret;
    std::string out;
    bool cut = false;

    // Asking also records: once the text has reached the stop, cut is set and stays set. Ask only
    // when something remains to be written, if only a closing bracket.
    bool full() {
        if (out.size() >= stop) cut = true;
        return cut;
    }
    void string(const std::string& raw) {
        // A long string is masked over the part that can show and the length of a secret beyond,
        // so that a secret reaching past the cut is still masked whole.
        const std::size_t room = stop - out.size();
        // With stop at 303, 3 bytes written and a longest secret of 40, room is 300 and take is
        // 388. Of a 1000-byte string the first 388 bytes are masked, and at most 300 bytes of the
        // escaped result are kept.
        const std::size_t take = room + 2 * static_cast<std::size_t>(longestSecret) + 8;
        if (raw.size() > take) {
            cut = true;
            const std::string escaped =
                Json(toStd(mask.text(QString::fromUtf8(raw.data(), static_cast<qsizetype>(take))))).dump();
            out += escaped.substr(0, std::min(escaped.size() - 1, room));  // never the closing quote
            return;
        }
        out += Json(toStd(mask.text(toQString(raw)))).dump();
    }
    // Each level returns as soon as the text is full and leaves its brackets open, so a cut text
    // is not valid JSON and is fit for reading only.
    void value(const Json& value) {
        if (full()) return;
        if (value.is_string()) return string(value.get_ref<const std::string&>());
        if (value.is_array()) {
            out += '[';
            bool first = true;
            for (const Json& each : value) {
                if (full()) return;
                if (!first) out += ',';
                first = false;
                this->value(each);
            }
            if (!full()) out += ']';
            return;
        }
        if (value.is_object()) {
            out += '{';
            bool first = true;
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (full()) return;
                if (!first) out += ',';
                first = false;
                out += Json(it.key()).dump();
                out += ':';
                if (SecretMask::isSecretName(toQString(it.key()))) {
                    if (!full()) out += maskedValue(it.value()).dump();
                } else {
                    this->value(it.value());
                }
            }
            if (!full()) out += '}';
            return;
        }
        out += value.dump();
    }
};

}  // namespace

qsizetype SecretMask::longestSecret() const {
    qsizetype longest = 0;
    for (const QString& secret : secrets_) longest = std::max(longest, secret.size());
    return longest;
}

QString SecretMask::jsonText(const Json& value, qsizetype limit, bool* cut) const {
    // A limit of 100 gives a stop of 3 * 101 = 303 bytes, and a negative limit counts as 0. Plain
    // ASCII text can therefore run well past the limit, and the exact cut is left to the caller.
    BoundedWriter writer{*this, 3 * static_cast<std::size_t>(std::max<qsizetype>(limit, 0) + 1), longestSecret(), {}};
    writer.value(value);
    if (cut) *cut = writer.cut;
    return QString::fromUtf8(writer.out.data(), static_cast<qsizetype>(writer.out.size()));
}

Json SecretMask::parameters(const QString& serviceName, const QString& methodName, const Json& parameters) const {
    Json out = json(parameters);
    if (!out.is_array()) return out;
    for (const SecretPositions& call : secretPositions) {
        if (serviceName != QLatin1String(call.service) || methodName != QLatin1String(call.method)) continue;
        // The value is taken from the original parameters, not from the copy, so text that json()
        // has already masked is not masked a second time. A position beyond the end of a short
        // array is skipped.
        for (int position : call.positions)
            if (position < static_cast<int>(out.size())) out[position] = maskedValue(parameters[position]);
    }
    return out;
}

}  // namespace caldmere
