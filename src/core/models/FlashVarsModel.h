#pragma once
// The launch parameters, read by name at the moment they are asked for. A browser build's host
// page hands them over; on devices there are none.

#include "core/contracts/IFlashVarsModel.h"

#include <QHash>
#include <optional>

namespace caldmere {

using LaunchParameters = QHash<QString, QString>;

class FlashVarsModel : public AbstractModel, public IFlashVarsModel {
public:
    // The application object's parameters, handed over once at start.
    const std::optional<LaunchParameters>& flashVars() const { return flashVars_; }
    void setFlashVars(std::optional<LaunchParameters> parameters) { flashVars_ = std::move(parameters); }

    // The parameter's text, or the empty text when there is none.
    QString getVarString(const QString& name) const;
    // The parameter read as a number (decimal or 0x, blanks ignored), cut to a whole 32-bit
    // number; 0 when missing or not a number.
    qint32 getVarInt(const QString& name) const;

    QString expires() const override { return getVarString(QStringLiteral("expires")); }
    QString new_user() const override { return getVarString(QStringLiteral("new_user")); }
    QString publisher_token() const override { return getVarString(QStringLiteral("publisher_token")); }
    QString velkaServerUrl() const override { return getVarString(QStringLiteral("velkaServerUrl")); }
    QString uid() const override { return getVarString(QStringLiteral("uid")); }
    QString user_alert_channel() const override { return getVarString(QStringLiteral("user_alert_channel")); }
    QString user_id() const override { return getVarString(QStringLiteral("user_id")); }
    QString user_token() const override { return getVarString(QStringLiteral("user_token")); }
    qint32 monetization_level() const override { return getVarInt(QStringLiteral("monetization_level")); }
    QString rpc_server() const override { return getVarString(QStringLiteral("rpc_server")); }
    QString broadcast_server() const override { return getVarString(QStringLiteral("broadcast_server")); }
    qint32 debug() const override { return getVarInt(QStringLiteral("debug")); }
    qint32 mock_services() const override { return getVarInt(QStringLiteral("mock_services")); }
    qint32 voice() const override { return getVarInt(QStringLiteral("voice")); }
    QString app_id() const override { return getVarString(QStringLiteral("app_id")); }
    QString currency_url_tokens() const override { return getVarString(QStringLiteral("currency_url_tokens")); }
    QString sid() const override { return getVarString(QStringLiteral("sid")); }
    QString protocol() const override { return getVarString(QStringLiteral("protocol")); }
    QString callback_url() const override { return getVarString(QStringLiteral("callback_url")); }
    QString split_key() const override { return getVarString(QStringLiteral("split_key")); }
    QString locale() const override { return getVarString(QStringLiteral("locale")); }
    QString requestIds() const override { return getVarString(QStringLiteral("request_ids")); }

private:
    std::optional<LaunchParameters> flashVars_;
};

}  // namespace caldmere
