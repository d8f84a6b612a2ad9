#include "devserver/lib/Faults.h"

namespace caldmere::devserver {

void Faults::fail(const QString& service, const QString& method, int code, int times) {
    add(service, method, Fault{Fault::Kind::Fail, code, {}}, times);
}

void Faults::hang(const QString& service, const QString& method, int times) {
    add(service, method, Fault{Fault::Kind::Hang, 0, {}}, times);
}

void Faults::answer(const QString& service, const QString& method, Json reply, int times) {
    add(service, method, Fault{Fault::Kind::Answer, 0, std::move(reply)}, times);
}

void Faults::failBatch(const QString& subMethod, int code, int times) {
    if (times > 0) batchRules_[subMethod] = Rule{Fault{Fault::Kind::Fail, code, {}}, times};
}

std::optional<Fault> Faults::take(const QString& service, const QString& method, const Json& parameters) {
    if (service == QLatin1String("BatchService") && method == QLatin1String("request") && parameters.is_array()) {
        for (const Json& element : parameters) {
            if (!element.is_object()) continue;
            const auto it = batchRules_.find(textOf(element.value("methodName", Json())));
            if (it == batchRules_.end()) continue;
            Fault fault = it->second.fault;
            if (--it->second.remaining == 0) batchRules_.erase(it);
            return fault;
        }
    }
    return take(service, method);
}

void Faults::add(const QString& service, const QString& method, Fault fault, int times) {
    if (times > 0) rules_[{service, method}].push_back(Rule{std::move(fault), times});
}

std::optional<Fault> Faults::take(const QString& service, const QString& method) {
    const auto it = rules_.find({service, method});
    if (it == rules_.end()) return std::nullopt;
    Rule& rule = it->second.front();
    Fault fault = rule.fault;
    if (--rule.remaining == 0) {
        it->second.pop_front();
        if (it->second.empty()) rules_.erase(it);
    }
    return fault;
}

}  // namespace caldmere::devserver
