/*
 * Turns a call into a form post and hands the parsed reply to the result handler. populate() sets
 * the address and content type, setForm() then builds the body from the launch parameters and the
 * stored parameters, and onReply() or onFaultWrapper() ends the call.
 */
#include "net/VelkaServiceCall.h"

#include "net/SecretMask.h"
#include "platform/BoundedJson.h"

#include <algorithm>
#include <stdexcept>

namespace caldmere {

void VelkaServiceCall::populate(const QString& url, const QString& serviceName, const QString& methodName,
                                const Json& parameters, RequestId id, const QString& requestMethod) {
    AbstractServiceCall::populate(url + serviceName + methodName, serviceName, methodName, parameters, id,
                                  requestMethod);
    setTollemarHeaders();
    request_.contentType = "application/x-www-form-urlencoded";
}

void VelkaServiceCall::setForm(const IFlashVarsModel& flashVars) {
    QList<QPair<QString, QString>> form{
        {QStringLiteral("expires"), flashVars.expires()},
        {QStringLiteral("publisher_token"), flashVars.publisher_token()},
        {QStringLiteral("velkaServerUrl"), flashVars.velkaServerUrl()},
        {QStringLiteral("uid"), flashVars.uid()},
        {QStringLiteral("user_alert_channel"), flashVars.user_alert_channel()},
        {QStringLiteral("user_id"), flashVars.user_id()},
        {QStringLiteral("user_token"), flashVars.user_token()},
    };
    // A parameter named like a launch parameter, such as "uid", replaces its value in place, so no
    // name is sent twice. Strings go without JSON quotes, and other values as their JSON text: 7
    // becomes "7". Parameters that are not an object add nothing.
    if (parameters().is_object()) {
        for (auto it = parameters().begin(); it != parameters().end(); ++it) {
            const QString name = toQString(it.key());
            const QString value = it->is_string() ? toQString(it->get<std::string>()) : toQString(it->dump());
            auto same = std::find_if(form.begin(), form.end(), [&](const auto& field) { return field.first == name; });
            if (same != form.end())
                same->second = value;
            else
                form.append({name, value});
        }
    }
    request_.body = formEncode(form);
}

void VelkaServiceCall::onReply(const QByteArray& body) {
    // Masking comes before the cut to 2000 characters, so a known secret lying across that cut is
    // masked whole. The first cut, at 6000 bytes, bounds the work on a long reply.
    log(QStringLiteral("VelkaServiceCall Result: ") + serviceName() + methodName() + QLatin1Char('\n') +
        SecretMask().text(QString::fromUtf8(body.left(6000))).left(2000));
    const std::optional<Json> parsed = BoundedJson::parse(body, nullptr, replyLimits(body.size()));
    if (!parsed) throw std::runtime_error("VelkaServiceCall: the reply is not JSON");
    result_ = *parsed;
    // Copied before cleanup(), so the handler can still be called whatever happens to the stored
    // one. When parsing fails, the throw above skips both cleanup() and the handler.
    const ResultHandler callback = onResult();
    cleanup();
    callback(result_);
}

void VelkaServiceCall::onFaultWrapper(const ServiceFault& fault) {
    log(QStringLiteral("VelkaServiceCall Fault: ") + serviceName() + methodName() + QLatin1Char('\n') + fault.text);
    AbstractServiceCall::onFaultWrapper(fault);
}

}  // namespace caldmere
