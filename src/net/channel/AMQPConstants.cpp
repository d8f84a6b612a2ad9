/*
 * Fills in the channel values known only at run time: user id 42 gives the pattern "bingo.42.#",
 * and the settings replace both ports and the password.
 */
#include "net/channel/AMQPConstants.h"

#include "core/util/Model.h"
#include "platform/Settings.h"

namespace caldmere {

void AMQPConstants::initPrivateKey() {
    PRIVATE_KEY = QStringLiteral("bingo.") + Model::userId() + QStringLiteral(".#");
}

void AMQPConstants::configure(const Settings& settings) {
    MAIN_PORT = settings.integer(QStringLiteral("amqpPort"));
    SECONDARY_PORT = settings.integer(QStringLiteral("amqpAlternatePort"));
    PASSWORD = settings.text(QStringLiteral("amqpPassword"));
}

}  // namespace caldmere
