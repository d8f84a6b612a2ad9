#pragma once
// Process-wide values that classes read and write outside the context: the signed-in player, the
// device, the session values handed to the login calls, a few debug switches and two small pieces
// of client state. Each write of a new value sends a binding notice on staticEventDispatcher().
// Nothing resets them at logout.
//
// The session values are credentials: they never go into a log line unmasked.

#include "framework/Bus.h"

#include <QString>

namespace caldmere {

// Each global: its type, its name, its setter and its initial value. userId and deviceId are none
// (a null text) until the first login and the device-id answer. The Facebook application id and the
// three built-in session values are build settings, empty unless the build supplies them;
// fbSessionId, the Facebook access token, is replaced by the native session's token at login.
// lobbyCityIndex counts cities from 1.
#define CALDMERE_MODEL_GLOBALS(X)                                                       \
    X(bool, debug, setDebug, false)                                                     \
    X(QString, userId, setUserId, QString())                                            \
    X(QString, deviceId, setDeviceId, QString())                                        \
    X(QString, tavloSessionId, setTavloSessionId, QString())                            \
    X(bool, autoDaub, setAutoDaub, false)                                               \
    X(QString, FacebookAppId, setFacebookAppId, QStringLiteral(""))                     \
    X(QString, qebSessionId, setQebSessionId, QStringLiteral(""))                       \
    X(QString, zurvoSessionId, setZurvoSessionId, QStringLiteral(""))                   \
    X(QString, fbSessionId, setFbSessionId, QStringLiteral(""))                         \
    X(QString, standaloneLoginType, setStandaloneLoginType, QStringLiteral("facebook")) \
    X(QString, standaloneSessionId, setStandaloneSessionId, QStringLiteral(""))         \
    X(qint32, affiliateCampaignId, setAffiliateCampaignId, 0)                           \
    X(qint32, lobbyCityIndex, setLobbyCityIndex, 1)                                     \
    X(bool, fbConnected, setFbConnected, false)                                         \
    X(bool, doNotShowVideoAd, setDoNotShowVideoAd, true)

class Model {
public:
    Model() = delete;

    // Where bound views hear the notices (PropertyChangeEvent, named after the field).
    static Bus& staticEventDispatcher();

#define CALDMERE_GLOBAL(Type, name, Setter, initial) \
    static Type name();                              \
    static void Setter(const Type& value);
    CALDMERE_MODEL_GLOBALS(CALDMERE_GLOBAL)
#undef CALDMERE_GLOBAL

    // Every field back at its initial value, for tests.
    static void resetForTesting();
};

}  // namespace caldmere
