#pragma once
// The progress of start-up: login, the asset packages and the essential start-up services.
// Writable properties send a binding notice when a write changes them.

#include "core/models/AbstractModel.h"

#include <QUrl>
#include <functional>
#include <memory>

namespace caldmere {

class DefinitionSpace;
class EmbeddedPackage;
class ISoundPlayer;
class PackageLoader;
class SymbolLibrary;

class IStartupSequenceModel : public virtual IBingoModel {
public:
    // Per cent: login x 0.3 + assets x 0.6 + services x 0.1, rounded; each part runs from 0 to 100.
    virtual quint32 progress() const = 0;
    // "StartupSequenceModel::complete" when all three parts are at 100; otherwise the three part
    // states joined by commas; empty before the first state.
    virtual QString currentState() const = 0;
    // Called on every state change.
    virtual void setStateChangeCallback(std::function<void(const QString& state)> callback) = 0;
    // Called on every progress change.
    virtual void setProgressCallback(std::function<void(quint32 progress)> callback) = 0;

    // Queues a picture and animation package for the library: embedded, or, given an address and
    // no embedded package, loaded from that address into the context. Fails once loading has begun.
    virtual void addVisualAssetLoadItem(const std::shared_ptr<PackageLoader>& loader,
                                        const std::shared_ptr<DefinitionSpace>& context,
                                        const std::shared_ptr<SymbolLibrary>& library,
                                        const std::shared_ptr<const EmbeddedPackage>& assetClass,
                                        bool loadImmediate = false, const QUrl& url = QUrl()) = 0;
    // The same for a sound package and the channel that plays it.
    virtual void addAudioAssetLoadItem(const std::shared_ptr<PackageLoader>& loader,
                                       const std::shared_ptr<DefinitionSpace>& context,
                                       const std::shared_ptr<ISoundPlayer>& soundPlayer,
                                       const std::shared_ptr<const EmbeddedPackage>& assetClass,
                                       bool loadImmediate = false, const QUrl& url = QUrl()) = 0;
    // Starts at once every queued package marked load-at-once. Fails once loading has begun.
    virtual void forceImmediateAssetLoads() = 0;
    // Counts one essential start-up service as done; the first completes the services part.
    virtual void registerStartupServiceSuccess() = 0;
    // Sets the services part back to 0, marks the stored last login as logged out, posts the
    // logout-and-reset and music-stop events, and sets the login state back to logged out.
    virtual void requestLogoutAndReset(bool isExplicit = false) = 0;
};

}  // namespace caldmere
