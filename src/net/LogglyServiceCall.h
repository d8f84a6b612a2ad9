#pragma once
// One record of the remote error log: a form-encoded POST to the log collector holding the
// message, the build, the launch parameters, the player, the power-up counts, the application's
// state, the caller and the details. Nothing secret goes in: credentials are not fields, and any
// that a message or a detail carries are masked.

#include "core/contracts/IApplicationStateModel.h"
#include "core/contracts/IFlashVarsModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/LogEvent.h"
#include "net/AbstractServiceCall.h"

namespace caldmere {

class LogglyServiceCall : public AbstractServiceCall {
public:
    using Field = QPair<QString, QString>;

    // The endpoint is the three parts joined: base address, "/inputs", "/" and the token.
    void populate(const QString& url, const QString& serviceName, const QString& methodName,
                  const Json& parameters = nullptr, RequestId id = 0,
                  const QString& requestMethod = QStringLiteral("POST")) override;

    void configure(const QString& message, const IFlashVarsModel& flashVars, const IProfileModel& profile,
                   const IPowerupModel& powerups, const IApplicationStateModel& applicationState,
                   const LogCaller& caller, const std::any& data);

    // A later value of a name replaces the earlier one in its place.
    void setField(const QString& name, const QString& value);
    // The value of a field, or none.
    std::optional<QString> field(const QString& name) const;
    const QList<Field>& form() const { return form_; }

    // Puts the form into the request's body; call after the last change.
    void encode();

protected:
    // The collector's reply is not read.
    void onReply(const QByteArray& body) override { Q_UNUSED(body); }

private:
    void setDataFields(const std::any& data);

    QList<Field> form_;
};

}  // namespace caldmere
