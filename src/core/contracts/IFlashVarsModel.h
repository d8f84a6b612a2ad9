#pragma once
// Named, typed access to the launch parameters that a host page hands to a browser build. On
// devices there are none: every text reads empty and every number 0.

#include "core/models/AbstractModel.h"

namespace caldmere {

class IFlashVarsModel : public virtual IBingoModel {
public:
    virtual QString expires() const = 0;
    virtual QString new_user() const = 0;
    // A sign-in token of the host platform: it goes only back to that platform, never to a log.
    virtual QString publisher_token() const = 0;
    virtual QString velkaServerUrl() const = 0;
    virtual QString uid() const = 0;
    virtual QString user_alert_channel() const = 0;
    virtual QString user_id() const = 0;
    // The player's sign-in token of the host platform: never to a log.
    virtual QString user_token() const = 0;
    virtual qint32 monetization_level() const = 0;
    virtual QString rpc_server() const = 0;
    virtual QString broadcast_server() const = 0;
    virtual qint32 debug() const = 0;
    virtual qint32 mock_services() const = 0;
    virtual qint32 voice() const = 0;
    virtual QString app_id() const = 0;
    virtual QString currency_url_tokens() const = 0;
    virtual QString sid() const = 0;
    virtual QString protocol() const = 0;
    virtual QString callback_url() const = 0;
    virtual QString split_key() const = 0;
    virtual QString locale() const = 0;
    virtual QString requestIds() const = 0;
};

}  // namespace caldmere
