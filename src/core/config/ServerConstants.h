#pragma once
// Where the game server and the message broker are. The deployment names them in its settings,
// so that the client can be pointed at the development server.

#include "platform/Settings.h"

namespace caldmere {

struct ServerConstants {
    // The broker's host, for the live room channel.
    static QString messagingUrl(const Settings& settings) { return settings.text(QStringLiteral("amqpHost")); }
    // The address every game-server call is posted to.
    static QString rpcUrl(const Settings& settings) { return settings.text(QStringLiteral("serverUrl")); }
    // No build has alternate servers.
    static QString getAlternateRpcUrl(const QString& name) {
        Q_UNUSED(name);
        return QStringLiteral("");
    }
};

}  // namespace caldmere
