/*
 * Puts a consent PIN to the parental-consent service and reduces the JSON answer to yes-or-no
 * readings, beside a few flags shared by the whole process. checkPIN() hands on the answer as
 * text, parse() makes an object of it, and the readers look at its "rtn" and "data" members. Flag
 * getters are masked by the platform setting, while the setters store their value regardless.
 */
#include "features/startup/util/AgeCheqUtil.h"

#include "assets/LSObject.h"
#include "core/config/BuildConstants.h"
#include "framework/Injector.h"
#include "platform/BoundedJson.h"
#include "platform/extensions/ParentalConsent.h"
#include "platform/extensions/ProtectedStorage.h"

#include <QDateTime>

namespace caldmere::startup {
namespace {

// Takes a parsed object or a JSON text. Anything else becomes an empty object, in which the
// readers find no keys and so answer false.
Json answerObject(const Json& answer) {
    if (answer.is_object()) return answer;
    if (answer.is_string()) return AgeCheqUtil::parse(toQString(answer.get<std::string>()));
    return Json::object();
}

// Missing or malformed data reads as empty: an answer of only {"rtn":"ok"} counts as successful,
// yet neither verified, authorized nor blocked.
Json dataOf(const Json& answer) {
    const Json object = answerObject(answer);
    const auto data = object.find("data");
    return data != object.end() && data->is_object() ? *data : Json::object();
}

std::shared_ptr<ProtectedStorage> protectedStorage() {
    Injector* injector = Injector::current();
    return findMapped<ProtectedStorage>(injector);
}

}  // namespace

bool AgeCheqUtil::isRelevant() { return AgeCheqConstants::current().IS_VALID_PLATFORM; }
bool AgeCheqUtil::startupCheckInvalid() { return startupCheckInvalid_ && isRelevant(); }
void AgeCheqUtil::setStartupCheckInvalid(bool value) { startupCheckInvalid_ = value; }
bool AgeCheqUtil::isApplicable() { return isRelevant() && isApplicable_; }
void AgeCheqUtil::setIsApplicable(bool value) { isApplicable_ = value; }
bool AgeCheqUtil::remoteOnlyGuestAccount() { return isRelevant() && remoteOnlyGuestAccount_; }
void AgeCheqUtil::setRemoteOnlyGuestAccount(bool value) { remoteOnlyGuestAccount_ = value; }

QString AgeCheqUtil::retrieveACPIN() {
    const auto storage = protectedStorage();
    return storage ? storage->read(LSObject::AGE_CHEQ_PIN) : QString();
}

void AgeCheqUtil::storeACPIN(const QString& pin) {
    const auto storage = protectedStorage();
    // An empty PIN means forget: PIN and date both go, and startupCheckInvalid_ keeps its value.
    if (pin.isEmpty()) {
        if (storage) storage->remove(LSObject::AGE_CHEQ_PIN);
        LSObject::instance().remove(LSObject::LAST_AGE_CHEQ_DATE);
        return;
    }
    if (storage) storage->write(LSObject::AGE_CHEQ_PIN, pin);
    LSObject::instance().add(LSObject::LAST_AGE_CHEQ_DATE, QDateTime::currentDateTimeUtc());
    startupCheckInvalid_ = false;
}

void AgeCheqUtil::checkPIN(const QString& pin, std::function<void(const QString& answer)> callback) {
    Injector* injector = Injector::current();
    if (isRelevant() && injector && injector->hasMapping<ParentalConsent>()) {
        injector->get<ParentalConsent>()->check(AgeCheqConstants::DEV_KEY, AgeCheqConstants::APP_ID, pin,
                                                std::move(callback));
        return;
    }
    // Without the service the refusal takes the same JSON form as an answer, so callers parse one
    // format. The callback then runs before checkPIN() returns and must not be empty.
    const Json failure{{"rtn", "fail"}, {"rtnmsg", toStd(NOT_SUPPORTED)}};
    callback(toQString(failure.dump()));
}

void AgeCheqUtil::performRepeatLoginCheck(const QString& pin, std::function<void()> success,
                                          std::function<void()> fail) {
    checkPIN(pin, [success = std::move(success), fail = std::move(fail)](const QString& text) {
        const Json answer = parse(text);
        // All four conditions must hold, so a verified and authorized answer that also has
        // "appblocked" true still fails.
        if (isSuccessfulResponse(answer) && parentIsVerfied(answer) && isAuthorizedResponse(answer) &&
            !isBlockedResponse(answer)) {
            wasBlockedRepeatCheck = false;
            if (success) success();
        } else {
            // Set on any failure, an unreadable answer included, and before the callback so that
            // fail() can read it.
            wasBlockedRepeatCheck = true;
            if (fail) fail();
        }
    });
}

Json AgeCheqUtil::parse(const QString& answerText) {
    std::optional<Json> parsed = BoundedJson::parse(answerText.toUtf8());
    return parsed && parsed->is_object() ? std::move(*parsed) : Json::object();
}

bool AgeCheqUtil::isSuccessfulResponse(const Json& answer) {
    const Json object = answerObject(answer);
    // Compares JSON values, so an "rtn" of another type, such as the number 1, is simply unequal
    // and does not throw.
    return object.value("rtn", Json("")) == Json("ok");
}

bool AgeCheqUtil::parentIsVerfied(const Json& answer) {
    if (!isSuccessfulResponse(answer)) return false;
    const Json value = dataOf(answer).value("parentverified", Json(0));
    // Only a number above 0 counts: 1 passes, while 0, true and "1" do not.
    return value.is_number() && value.get<double>() > 0;
}

bool AgeCheqUtil::isAuthorizedResponse(const Json& answer) {
    return isSuccessfulResponse(answer) && dataOf(answer).value("appauthorized", Json(false)) == Json(true);
}

bool AgeCheqUtil::isBlockedResponse(const Json& answer) {
    // False also for a failed answer, so it means "not blocked" only together with
    // isSuccessfulResponse().
    return isSuccessfulResponse(answer) && dataOf(answer).value("appblocked", Json(false)) == Json(true);
}

// Touches only the flags in memory; the stored PIN and date remain.
void AgeCheqUtil::reset() {
    startupCheckInvalid_ = false;
    isApplicable_ = true;
    remoteOnlyGuestAccount_ = false;
    wasBlockedRepeatCheck = false;
}

}  // namespace caldmere::startup
