#include "core/util/Model.h"

#include "core/models/AbstractModel.h"

namespace caldmere {
namespace {

struct Globals {
    bool debug = false;
    QString userId;
    QString deviceId;
    QString tavloSessionId;
    bool autoDaub = false;
    QString FacebookAppId = QStringLiteral("");
    QString qebSessionId = QStringLiteral("");
    QString zurvoSessionId = QStringLiteral("");
    QString fbSessionId = QStringLiteral("");
    QString standaloneLoginType = QStringLiteral("facebook");
    QString standaloneSessionId = QStringLiteral("");
    qint32 affiliateCampaignId = 0;
    qint32 lobbyCityIndex = 1;
    bool fbConnected = false;
    bool doNotShowVideoAd = true;
};

Globals& globals() {
    static Globals values;
    return values;
}

// A write of an equal value (a null and an empty text differ) sends nothing.
template <class T>
bool same(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, QString>)
        return a == b && a.isNull() == b.isNull();
    else
        return a == b;
}

template <class T>
void write(T& field, const T& value, const char* name) {
    if (same(field, value)) return;
    const QVariant old = QVariant::fromValue(field);
    field = value;
    Model::staticEventDispatcher().dispatch(
        std::make_shared<PropertyChangeEvent>(QString::fromLatin1(name), old, QVariant::fromValue(value)));
}

}  // namespace

Bus& Model::staticEventDispatcher() {
    static Bus bus;
    return bus;
}

#define CALDMERE_GLOBAL(Type, name, Setter)       \
    Type Model::name() { return globals().name; } \
    void Model::Setter(const Type& value) { write(globals().name, value, #name); }
CALDMERE_GLOBAL(bool, debug, setDebug)
CALDMERE_GLOBAL(QString, userId, setUserId)
CALDMERE_GLOBAL(QString, deviceId, setDeviceId)
CALDMERE_GLOBAL(QString, tavloSessionId, setTavloSessionId)
CALDMERE_GLOBAL(bool, autoDaub, setAutoDaub)
CALDMERE_GLOBAL(QString, FacebookAppId, setFacebookAppId)
CALDMERE_GLOBAL(QString, qebSessionId, setQebSessionId)
CALDMERE_GLOBAL(QString, zurvoSessionId, setZurvoSessionId)
CALDMERE_GLOBAL(QString, fbSessionId, setFbSessionId)
CALDMERE_GLOBAL(QString, standaloneLoginType, setStandaloneLoginType)
CALDMERE_GLOBAL(QString, standaloneSessionId, setStandaloneSessionId)
CALDMERE_GLOBAL(qint32, affiliateCampaignId, setAffiliateCampaignId)
CALDMERE_GLOBAL(qint32, lobbyCityIndex, setLobbyCityIndex)
CALDMERE_GLOBAL(bool, fbConnected, setFbConnected)
CALDMERE_GLOBAL(bool, doNotShowVideoAd, setDoNotShowVideoAd)
#undef CALDMERE_GLOBAL

void Model::resetForTesting() { globals() = Globals(); }

}  // namespace caldmere
