/*
 * Carries out the writes of the configuration model and answers the getters whose values belong to
 * the build instead of to a field. A setter hands its field, the new value and the property's name
 * to writeProperty, and the flag at the end decides whether that write announces itself. After a
 * quiet write the caller still has to announce, once its last change is in. The edition getters
 * look up Edition::current() at the moment of the call.
 */
#include "core/models/ConfigurationModel.h"

#include "core/config/BuildConstants.h"
#include "core/config/PartnerConstants.h"
#include "core/models/WriteProperty.h"

namespace caldmere {

namespace {
// Gives the optional last argument of writeProperty a readable name. A setter that leaves it out
// gets the quiet write, so adding or dropping it changes who has to announce.
constexpr bool announces = true;
}  // namespace

// The switches players and developers flip announce themselves; the rest are written quietly by
// commands that announce once after all their changes.
void ConfigurationModel::setAutoDaub(bool value) {
    writeProperty(*this, autoDaub_, value, QStringLiteral("autoDaub"), announces);
}
// The property text follows the underscore spelling of the getter and not the field's name, so the
// two must not be aligned by renaming one of them alone.
void ConfigurationModel::setMock_services(bool value) {
    writeProperty(*this, mockServices_, value, QStringLiteral("mock_services"));
}
void ConfigurationModel::setDebug(bool value) {
    writeProperty(*this, debug_, value, QStringLiteral("debug"), announces);
}
// A command that changes nothing but this value still has to announce the model afterwards.
void ConfigurationModel::setCardsMidGameProcessingCount(qint32 value) {
    writeProperty(*this, cardsMidGameProcessingCount_, value, QStringLiteral("cardsMidGameProcessingCount"));
}
void ConfigurationModel::setIsGameCovered(bool value) {
    writeProperty(*this, isGameCovered_, value, QStringLiteral("isGameCovered"), announces);
}
void ConfigurationModel::setIsNewUser(bool value) {
    writeProperty(*this, isNewUser_, value, QStringLiteral("isNewUser"));
}
void ConfigurationModel::setBingo_rpc_server(const QString& value) {
    writeProperty(*this, rpcServer_, value, QStringLiteral("bingo_rpc_server"));
}
void ConfigurationModel::setBingo_broadcast_server(const QString& value) {
    writeProperty(*this, broadcastServer_, value, QStringLiteral("bingo_broadcast_server"));
}
// The list itself is the model's own, but its items are shared pointers: a change made to an item
// shows through the model without a write here.
void ConfigurationModel::setCityCollection(QList<std::shared_ptr<CollectionItemDTO>> value) {
    writeProperty(*this, cityCollection_, value, QStringLiteral("cityCollection"));
}
void ConfigurationModel::setCollectionItemMap(const Json& value) {
    writeProperty(*this, collectionItemMap_, value, QStringLiteral("collectionItemMap"));
}
void ConfigurationModel::setEffectsMuted(bool value) {
    writeProperty(*this, effectsMuted_, value, QStringLiteral("effectsMuted"), announces);
}
void ConfigurationModel::setMusicMuted(bool value) {
    writeProperty(*this, musicMuted_, value, QStringLiteral("musicMuted"), announces);
}
void ConfigurationModel::setVoiceMuted(bool value) {
    writeProperty(*this, voiceMuted_, value, QStringLiteral("voiceMuted"), announces);
}
// Announces, unlike the tutorial step and the two tutorial switches. A command that changes them
// together should write this one last, so that whoever reads the model on the announcement finds
// the other values in place.
void ConfigurationModel::setTutorialCompletionState(qint32 value) {
    writeProperty(*this, tutorialCompletionState_, value, QStringLiteral("tutorialCompletionState"), announces);
}
void ConfigurationModel::setTutorialEnabled(bool value) {
    writeProperty(*this, tutorialEnabled_, value, QStringLiteral("tutorialEnabled"));
}
void ConfigurationModel::setSlotsTutorialEnabled(bool value) {
    writeProperty(*this, slotsTutorialEnabled_, value, QStringLiteral("slotsTutorialEnabled"));
}
void ConfigurationModel::setDynamicAssetBasePath(const QString& value) {
    writeProperty(*this, dynamicAssetBasePath_, value, QStringLiteral("dynamicAssetBasePath"));
}
void ConfigurationModel::setHasPlayedGame(bool value) {
    writeProperty(*this, hasPlayedGame_, value, QStringLiteral("hasPlayedGame"));
}
void ConfigurationModel::setSplit_key(const QString& value) {
    writeProperty(*this, splitKey_, value, QStringLiteral("split_key"));
}
void ConfigurationModel::setTutorialStep(qint32 value) {
    writeProperty(*this, tutorialStep_, value, QStringLiteral("tutorialStep"));
}
void ConfigurationModel::setAmqpHosts(const Json& value) {
    writeProperty(*this, amqpHosts_, value, QStringLiteral("amqpHosts"));
}
void ConfigurationModel::setIsSubscriptionFeatureEnabled(bool value) {
    writeProperty(*this, isSubscriptionFeatureEnabled_, value, QStringLiteral("isSubscriptionFeatureEnabled"));
}

QString ConfigurationModel::appHost() const { return FacebookConstants::APP_URL; }
// The edition's values are not copied into the model, so there is no field to keep in step and no
// setter.
bool ConfigurationModel::fennBehavior() const { return Edition::current().fennBehavior; }
bool ConfigurationModel::corraBehavior() const { return Edition::current().corraBehavior; }
bool ConfigurationModel::oxuBehavior() const { return Edition::current().oxuBehavior; }
bool ConfigurationModel::orvinBehavior() const { return Edition::current().orvinBehavior; }
qint32 ConfigurationModel::publisherId() const { return Edition::current().publisherId; }

}  // namespace caldmere
