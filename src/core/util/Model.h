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

class Model {
public:
    Model() = delete;

    // Where bound views hear the notices (PropertyChangeEvent, named after the field).
    static Bus& staticEventDispatcher();

#define CALDMERE_GLOBAL(Type, name, Setter) \
    static Type name();                     \
    static void Setter(const Type& value);
    CALDMERE_GLOBAL(bool, debug, setDebug)
    // None (a null text) until the first login.
    CALDMERE_GLOBAL(QString, userId, setUserId)
    // None until the device-id facility answers during the boot configuration.
    CALDMERE_GLOBAL(QString, deviceId, setDeviceId)
    CALDMERE_GLOBAL(QString, tavloSessionId, setTavloSessionId)
    CALDMERE_GLOBAL(bool, autoDaub, setAutoDaub)
    // Build settings; empty unless the build supplies them. Without a Facebook application id the
    // Facebook path works only with a native session.
    CALDMERE_GLOBAL(QString, FacebookAppId, setFacebookAppId)
    CALDMERE_GLOBAL(QString, qebSessionId, setQebSessionId)
    CALDMERE_GLOBAL(QString, zurvoSessionId, setZurvoSessionId)
    // The Facebook access token of the session, replaced by the native session's token at login.
    CALDMERE_GLOBAL(QString, fbSessionId, setFbSessionId)
    CALDMERE_GLOBAL(QString, standaloneLoginType, setStandaloneLoginType)
    CALDMERE_GLOBAL(QString, standaloneSessionId, setStandaloneSessionId)
    CALDMERE_GLOBAL(qint32, affiliateCampaignId, setAffiliateCampaignId)
    // The city shown in the lobby's selector, counted from 1.
    CALDMERE_GLOBAL(qint32, lobbyCityIndex, setLobbyCityIndex)
    CALDMERE_GLOBAL(bool, fbConnected, setFbConnected)
    CALDMERE_GLOBAL(bool, doNotShowVideoAd, setDoNotShowVideoAd)
#undef CALDMERE_GLOBAL

    // Every field back at its initial value, for tests.
    static void resetForTesting();
};

}  // namespace caldmere
