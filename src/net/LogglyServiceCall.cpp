/*
 * Builds the form body of one log record. populate() sets the address and content type,
 * configure() gathers the fields from the models and the caller's data and masks them, and
 * encode() writes them into the request. The calls have to come in that order, since the body is a
 * snapshot: a field set after encode() is not in it. All fields live in one ordered list, where a
 * name occurs once and a later value replaces an earlier one.
 */
#include "net/LogglyServiceCall.h"

#include "core/util/BuildInfo.h"
#include "net/SecretMask.h"
#include "net/ServiceError.h"
#include "platform/ErrorBarrier.h"

namespace caldmere {

namespace {

QString flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QString number(qint64 value) { return QString::number(value); }

// A member's value as the form writes it: texts as they are, numbers in decimal, other values as JSON.
QString fieldText(const Json& value) {
    // Strings are taken out before the dump at the end, which would put quotes round them: the
    // text abc stays abc, while a list such as [1,2] is written as JSON.
    if (value.is_string()) return toQString(value.get<std::string>());
    if (value.is_boolean()) return flag(value.get<bool>());
    if (value.is_number()) return loose::numberToText(value.get<double>());
    if (value.is_null()) return QString();
    return toQString(value.dump());
}

}  // namespace

// The three parts are joined as they stand, with no separator added, so the caller supplies the
// slashes: BASE, "/inputs" and "/TOKEN" give BASE/inputs/TOKEN.
void LogglyServiceCall::populate(const QString& url, const QString& serviceName, const QString& methodName,
                                 const Json& parameters, RequestId id, const QString& requestMethod) {
    AbstractServiceCall::populate(url + serviceName + methodName, serviceName, methodName, parameters, id,
                                  requestMethod);
    request_.contentType = "application/x-www-form-urlencoded";
}

// Overwrites in place, so a replaced field keeps its position and the form holds no name twice.
void LogglyServiceCall::setField(const QString& name, const QString& value) {
    for (Field& each : form_) {
        if (each.first == name) {
            each.second = value;
            return;
        }
    }
    form_.append({name, value});
}

// No value means that the field is absent, which differs from a field with empty text: the service
// lets a record without an errorID pass, but counts an empty one as error id 0.
std::optional<QString> LogglyServiceCall::field(const QString& name) const {
    for (const Field& each : form_)
        if (each.first == name) return each.second;
    return std::nullopt;
}

void LogglyServiceCall::configure(const QString& message, const IFlashVarsModel& flashVars,
                                  const IProfileModel& profile, const IPowerupModel& powerups,
                                  const IApplicationStateModel& applicationState, const LogCaller& caller,
                                  const std::any& data) {
    setField(QStringLiteral("message"), message);
    setField(QStringLiteral("tollemarVersion"), BuildInfo::tollemarVersion());
    setField(QStringLiteral("tollemarSku"), BuildInfo::tollemarSku());
    setField(QStringLiteral("debug"), number(flashVars.debug()));
    setField(QStringLiteral("locale"), flashVars.locale());
    setField(QStringLiteral("monetization_level"), number(flashVars.monetization_level()));
    setField(QStringLiteral("new_user"), flashVars.new_user());
    setField(QStringLiteral("split_key"), flashVars.split_key());
    setField(QStringLiteral("uid"), flashVars.uid());
    setField(QStringLiteral("user_id"), flashVars.user_id());
    setField(QStringLiteral("userId"), profile.userId());
    setField(QStringLiteral("isFacebookUser"), flag(profile.isFacebookUser()));
    setField(QStringLiteral("isQEBUser"), flag(profile.isQEBUser()));
    setField(QStringLiteral("isZurvoUser"), flag(profile.isZurvoUser()));
    // Masked while it is still JSON, before fieldText() flattens it into one text.
    setField(QStringLiteral("facebookUser"), fieldText(SecretMask().json(profile.facebookUser())));
    setField(QStringLiteral("bingos"), number(profile.bingos()));
    setField(QStringLiteral("coin"), number(profile.coin()));
    setField(QStringLiteral("dailyTokenBonusRate"), number(profile.dailyTokenBonusRate()));
    setField(QStringLiteral("keys"), number(profile.keys()));
    setField(QStringLiteral("token"), number(profile.token()));
    setField(QStringLiteral("name"), profile.name());
    setField(QStringLiteral("xp"), number(profile.xp()));
    setField(QStringLiteral("level"), number(profile.level()));
    setField(QStringLiteral("coinCount"), number(powerups.coinCount()));
    setField(QStringLiteral("doubleDaubCount"), number(powerups.doubleDaubCount()));
    setField(QStringLiteral("doublePayoutCount"), number(powerups.doublePayoutCount()));
    setField(QStringLiteral("doubleXPCount"), number(powerups.doubleXPCount()));
    setField(QStringLiteral("instantWinCount"), number(powerups.instantWinCount()));
    setField(QStringLiteral("singleDaubCount"), number(powerups.singleDaubCount()));
    setField(QStringLiteral("treasureChestCount"), number(powerups.treasureChestCount()));
    setField(QStringLiteral("lastExecutedCommand"), applicationState.lastExecutedCommand());
    setField(QStringLiteral("loadProgress"), number(applicationState.loadProgress()));
    if (!caller.isNone()) setField(QStringLiteral("caller"), caller.localName);
    // Runs after the common fields, so a detail of the same name wins: a JSON detail with the key
    // "level" replaces the profile's level.
    setDataFields(data);

    // Whatever a message or a detail carried, no credential leaves the device.
    const SecretMask mask;
    // Has to stay the last step, since a field set after it would go out unmasked. A field with a
    // secret name has its value masked as a secret; in the others the mask looks through the text.
    for (Field& each : form_)
        each.second = SecretMask::isSecretName(each.first) ? maskSecret(each.second) : mask.text(each.second);
}

// any_cast matches the exact stored type, not a base class: an object stored as a type derived
// from ServiceFault misses the first branch. Data of a type not listed here adds no field and
// raises no error.
void LogglyServiceCall::setDataFields(const std::any& data) {
    if (!data.has_value()) return;
    if (const auto* fault = std::any_cast<ServiceFault>(&data)) {
        setField(QStringLiteral("text"), fault->text);
        setField(QStringLiteral("type"), fault->type);
        setField(QStringLiteral("errorID"), number(fault->errorId));
    } else if (const auto* uncaught = std::any_cast<UncaughtError>(&data)) {
        // The error event of an uncaught error carries the error number 0.
        setField(QStringLiteral("text"), uncaught->message);
        setField(QStringLiteral("type"), QStringLiteral("uncaughtError"));
        setField(QStringLiteral("errorID"), number(0));
    } else if (const auto* error = std::any_cast<ServiceError>(&data)) {
        setField(QStringLiteral("text"), error->message());
        setField(QStringLiteral("errorID"), number(error->errorID()));
    } else if (const auto* json = std::any_cast<Json>(&data)) {
        if (!json->is_object()) return;
        // A failed game server call comes this way, with serviceName, methodName and errorID.
        // After a transport failure its errorID is the empty text, which is written as an empty
        // field and so counted as error id 0.
        for (auto it = json->begin(); it != json->end(); ++it) setField(toQString(it.key()), fieldText(it.value()));
    } else if (const auto* map = std::any_cast<QVariantMap>(&data)) {
        // A value that QVariant cannot turn into text becomes an empty field; the name is still
        // sent.
        for (auto it = map->begin(); it != map->end(); ++it) setField(it.key(), it.value().toString());
    }
}

void LogglyServiceCall::encode() { request_.body = formEncode(form_); }

}  // namespace caldmere
