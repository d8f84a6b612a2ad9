#pragma once
// The application-wide settings and switches that are not the player's profile: the servers, the
// sound mutes, the hints and tutorials, the split-test key and the edition flags of the build.

#include "core/models/AbstractModel.h"
#include "core/records/Json.h"

#include <QList>
#include <memory>

namespace caldmere {

class CollectionItemDTO;

class IConfigurationModel : public virtual IBingoModel {
public:
    virtual bool autoDaub() const = 0;
    virtual void setAutoDaub(bool value) = 0;
    // When true the service map leaves the server services unmapped.
    virtual bool mock_services() const = 0;
    virtual void setMock_services(bool value) = 0;
    virtual bool debug() const = 0;
    virtual void setDebug(bool value) = 0;
    // Cards dealt into a running round that have not caught up yet.
    virtual qint32 cardsMidGameProcessingCount() const = 0;
    virtual void setCardsMidGameProcessingCount(qint32 value) = 0;
    virtual bool isGameCovered() const = 0;
    virtual void setIsGameCovered(bool value) = 0;
    virtual bool isNewUser() const = 0;
    virtual void setIsNewUser(bool value) = 0;
    // Where every game-server call is posted.
    virtual QString bingo_rpc_server() const = 0;
    virtual void setBingo_rpc_server(const QString& value) = 0;
    // The message broker's host.
    virtual QString bingo_broadcast_server() const = 0;
    virtual void setBingo_broadcast_server(const QString& value) = 0;
    // Every collection item of every city, in the order of the city-collections result.
    virtual const QList<std::shared_ptr<CollectionItemDTO>>& cityCollection() const = 0;
    virtual void setCityCollection(QList<std::shared_ptr<CollectionItemDTO>> value) = 0;
    virtual const Json& collectionItemMap() const = 0;
    virtual void setCollectionItemMap(const Json& value) = 0;
    virtual bool effectsMuted() const = 0;
    virtual void setEffectsMuted(bool value) = 0;
    virtual bool musicMuted() const = 0;
    virtual void setMusicMuted(bool value) = 0;
    virtual bool voiceMuted() const = 0;
    virtual void setVoiceMuted(bool value) = 0;
    // How far the first-run hints have come, 0 to 5.
    virtual qint32 tutorialCompletionState() const = 0;
    virtual void setTutorialCompletionState(qint32 value) = 0;
    virtual bool tutorialEnabled() const = 0;
    virtual void setTutorialEnabled(bool value) = 0;
    virtual bool slotsTutorialEnabled() const = 0;
    virtual void setSlotsTutorialEnabled(bool value) = 0;
    // The prefix of the music and voice package paths.
    virtual QString dynamicAssetBasePath() const = 0;
    virtual void setDynamicAssetBasePath(const QString& value) = 0;
    virtual bool hasPlayedGame() const = 0;
    virtual void setHasPlayedGame(bool value) = 0;
    virtual QString split_key() const = 0;
    virtual void setSplit_key(const QString& value) = 0;
    // The game's page on Facebook's application canvas.
    virtual QString appHost() const = 0;
    virtual qint32 tutorialStep() const = 0;
    virtual void setTutorialStep(qint32 value) = 0;
    virtual const Json& amqpHosts() const = 0;
    virtual void setAmqpHosts(const Json& value) = 0;
    // The edition flags and publisher number of the build.
    virtual bool fennBehavior() const = 0;
    virtual bool corraBehavior() const = 0;
    virtual bool oxuBehavior() const = 0;
    virtual bool orvinBehavior() const = 0;
    virtual qint32 publisherId() const = 0;
    virtual bool isSubscriptionFeatureEnabled() const = 0;
    virtual void setIsSubscriptionFeatureEnabled(bool value) = 0;
};

}  // namespace caldmere
