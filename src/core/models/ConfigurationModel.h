/*
 * Lays the configuration out as private fields with inline getters, while the setters live in the
 * source file because they also report the change. The defaults below are what a reader gets
 * before the boot configuration, a command or a player's switch has written a value. Five
 * read-only values about the edition and the application's host have no field at all. Adding a
 * setting takes a field with a default, a getter, a setter and the matching members in the
 * interface.
 */
#pragma once
// The one configuration model of the run. The boot configuration makes it before the other
// models, writes the two server addresses and announces it.

#include "core/contracts/IConfigurationModel.h"

namespace caldmere {

class ConfigurationModel : public AbstractModel, public IConfigurationModel {
public:
    // Stands for the model as a whole, in contrast to the property names that the setters pass for
    // single changes.
    QString updateEventConstant() const override { return ModelUpdateEvent::CONFIGURATION_MODEL; }

    bool autoDaub() const override { return autoDaub_; }
    void setAutoDaub(bool value) override;
    bool mock_services() const override { return mockServices_; }
    void setMock_services(bool value) override;
    bool debug() const override { return debug_; }
    void setDebug(bool value) override;
    qint32 cardsMidGameProcessingCount() const override { return cardsMidGameProcessingCount_; }
    void setCardsMidGameProcessingCount(qint32 value) override;
    bool isGameCovered() const override { return isGameCovered_; }
    void setIsGameCovered(bool value) override;
    bool isNewUser() const override { return isNewUser_; }
    void setIsNewUser(bool value) override;
    QString bingo_rpc_server() const override { return rpcServer_; }
    void setBingo_rpc_server(const QString& value) override;
    QString bingo_broadcast_server() const override { return broadcastServer_; }
    void setBingo_broadcast_server(const QString& value) override;
    // Hands out a reference to the field, not a copy. It shows later writes, and iterators taken
    // from it must not be kept across a call of the setter.
    const QList<std::shared_ptr<CollectionItemDTO>>& cityCollection() const override { return cityCollection_; }
    void setCityCollection(QList<std::shared_ptr<CollectionItemDTO>> value) override;
    // A reference as well, so a caller that needs the old map after a write has to copy it first.
    const Json& collectionItemMap() const override { return collectionItemMap_; }
    void setCollectionItemMap(const Json& value) override;
    // The three sound switches are stored as muted, so false, the default, means that the sound
    // may play.
    bool effectsMuted() const override { return effectsMuted_; }
    void setEffectsMuted(bool value) override;
    bool musicMuted() const override { return musicMuted_; }
    void setMusicMuted(bool value) override;
    bool voiceMuted() const override { return voiceMuted_; }
    void setVoiceMuted(bool value) override;
    qint32 tutorialCompletionState() const override { return tutorialCompletionState_; }
    void setTutorialCompletionState(qint32 value) override;
    bool tutorialEnabled() const override { return tutorialEnabled_; }
    void setTutorialEnabled(bool value) override;
    bool slotsTutorialEnabled() const override { return slotsTutorialEnabled_; }
    void setSlotsTutorialEnabled(bool value) override;
    QString dynamicAssetBasePath() const override { return dynamicAssetBasePath_; }
    void setDynamicAssetBasePath(const QString& value) override;
    bool hasPlayedGame() const override { return hasPlayedGame_; }
    void setHasPlayedGame(bool value) override;
    QString split_key() const override { return splitKey_; }
    void setSplit_key(const QString& value) override;
    QString appHost() const override;
    qint32 tutorialStep() const override { return tutorialStep_; }
    void setTutorialStep(qint32 value) override;
    const Json& amqpHosts() const override { return amqpHosts_; }
    void setAmqpHosts(const Json& value) override;
    bool fennBehavior() const override;
    bool corraBehavior() const override;
    bool oxuBehavior() const override;
    bool orvinBehavior() const override;
    qint32 publisherId() const override;
    bool isSubscriptionFeatureEnabled() const override { return isSubscriptionFeatureEnabled_; }
    void setIsSubscriptionFeatureEnabled(bool value) override;

private:
    bool autoDaub_ = false;
    bool mockServices_ = false;
    bool debug_ = false;
    qint32 cardsMidGameProcessingCount_ = 0;
    bool isGameCovered_ = false;
    bool isNewUser_ = false;
    // Both addresses are empty until they are written, so a reader that comes too early gets an
    // empty text and no error.
    QString rpcServer_;
    QString broadcastServer_;
    QList<std::shared_ptr<CollectionItemDTO>> cityCollection_;
    // Starts as an empty object, so looking up a key before the first write finds nothing instead
    // of meeting a value of another kind. The hosts further down are default-constructed and give
    // no such promise.
    Json collectionItemMap_ = Json::object();
    bool effectsMuted_ = false;
    bool musicMuted_ = false;
    bool voiceMuted_ = false;
    qint32 tutorialCompletionState_ = 0;
    bool tutorialEnabled_ = false;
    bool slotsTutorialEnabled_ = false;
    // Ends in a slash, so that a file name can be appended directly: "assets/" and "a.png" give
    // "assets/a.png". A new base path needs the slash too wherever paths are joined that way.
    QString dynamicAssetBasePath_ = QStringLiteral("assets/");
    bool hasPlayedGame_ = false;
    QString splitKey_;
    qint32 tutorialStep_ = 0;
    Json amqpHosts_;
    bool isSubscriptionFeatureEnabled_ = false;
};

}  // namespace caldmere
