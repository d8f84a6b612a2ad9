/*
 * Checks a parsed call body and turns it into a Call, taking the session id from the headers.
 * Header names are lower-cased both on storing and on lookup, so the two meet whatever case the
 * client sent.
 */
#include "devserver/lib/Call.h"

namespace caldmere::devserver {

Headers::Headers(std::initializer_list<std::pair<QString, QString>> values) {
    for (const auto& [name, value] : values) set(name, value);
}

QString Headers::value(const QString& name) const {
    const auto it = values_.find(name.toLower());
    return it == values_.end() ? QString() : it->second;
}

const Json& Call::parameter(std::size_t index) const {
    // Static because a reference to it is returned and must stay valid after the function ends.
    static const Json missing;
    return parameters.is_array() && index < parameters.size() ? parameters[index] : missing;
}

std::optional<Call> parseCall(const Json& body, const Headers& headers, QString* error) {
    const auto fail = [error](const char* why) {
        if (error) *error = QString::fromLatin1(why);
        return std::nullopt;
    };
    if (!body.is_object()) return fail("The call is not an object.");
    const auto service = body.find("serviceName");
    const auto method = body.find("methodName");
    if (service == body.end() || !service->is_string() || method == body.end() || !method->is_string())
        return fail("The call names no service or method.");
    Call call;
    call.service = qText(service->get<std::string>());
    call.method = qText(method->get<std::string>());
    // An absent or null id keeps the default 0; a number or text keeps its own type.
    if (const auto id = body.find("id"); id != body.end() && !id->is_null()) {
        if (!id->is_number() && !id->is_string()) return fail("The call's id is neither a number nor a text.");
        call.id = *id;
    }
    // Absent or null parameters leave the default empty list, but an object or a text is refused.
    if (const auto parameters = body.find("parameters"); parameters != body.end() && !parameters->is_null()) {
        if (!parameters->is_array()) return fail("The call's parameters are not a list.");
        call.parameters = *parameters;
    }
    call.sessionId = headers.value(SessionHeader).trimmed();
    return call;
}

}  // namespace caldmere::devserver
