#pragma once
// One sub-call of a batch: a service, a method, positional parameters and the id under which its
// reply comes back. Without an id (or with the empty one) the id is the service name and the
// method name joined.

#include "core/records/Json.h"

namespace caldmere {

class BatchedRPCElement {
public:
    BatchedRPCElement(QString serviceName, QString methodName, Json parameters = Json::array(),
                      const QString& resultField = QString())
        : resultField(resultField.isEmpty() ? serviceName + methodName : resultField),
          serviceName_(std::move(serviceName)),
          methodName_(std::move(methodName)),
          parameters_(std::move(parameters)) {}

    const QString& serviceName() const { return serviceName_; }
    const QString& methodName() const { return methodName_; }
    const Json& parameters() const { return parameters_; }

    // The sub-call as it goes on the wire; `id` only while the result field is not empty.
    Json toJSON() const {
        Json out{{"serviceName", toStd(serviceName_)}, {"methodName", toStd(methodName_)}, {"parameters", parameters_}};
        if (!resultField.isEmpty()) out["id"] = toStd(resultField);
        return out;
    }

    // The sub-call's id; writable.
    QString resultField;

private:
    QString serviceName_;
    QString methodName_;
    Json parameters_;
};

}  // namespace caldmere
