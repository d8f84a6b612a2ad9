/*
 * Declares the model that turns login events, package loads and service reports into one state
 * text and one percentage. Packages are queued first, and those marked immediate may be forced;
 * the login events then start the walk without a further call. Progress and state go out both as
 * events and through two callback slots, each holding one function that a later setter call
 * replaces. The private methods share the three part states and figures, and they announce through
 * updateState() and announceProgress().
 */
#pragma once
// How far start-up has come: the login (ten start-up events), the start-up packages (loaded one by
// one after login) and the essential start-up services. Their weighted sum feeds the loading bar;
// when all three are complete the model announces "StartupSequenceModel::complete".

#include "assets/sound/VoiceManager.h"
#include "core/contracts/ILastLogin.h"
#include "core/contracts/IStartupManager.h"
#include "core/contracts/IStartupSequenceModel.h"
#include "core/util/SymbolRegistry.h"
#include "framework/Bus.h"
#include "platform/Clock.h"

#include <deque>

namespace caldmere {
// Only pointers and references to these types appear here, so their full definitions are needed
// just in the source file.
struct AssetItem;
struct LoaderInfo;
}  // namespace caldmere

namespace caldmere::startup {

class StartupSequenceModel : public AbstractModel, public IStartupSequenceModel {
public:
    static inline const QString PROGRESS = QStringLiteral("progress");
    static inline const QString STATE_CHANGE = QStringLiteral("stateChange");
    // This text and the part states below are joined into currentState(), so a change of wording
    // changes what listeners receive.
    static inline const QString LOGGED_OUT = QStringLiteral("Logged Out");
    static inline const QString LOGGING_IN = QStringLiteral("Logging In");
    static inline const QString LOGGED_IN = QStringLiteral("Logged in");
    static inline const QString LOADING_NOT_STARTED = QStringLiteral("Loading Assets Not Started");
    static inline const QString LOADING_ASSETS = QStringLiteral("Loading Assets");
    static inline const QString LOADING_ASSETS_COMPLETE = QStringLiteral("Loading Assets Complete");
    static inline const QString ESSENTIAL_STARTUP_SERVICES_INCOMPLETE =
        QStringLiteral("Essential Startup Services not yet completed");
    static inline const QString ESSENTIAL_STARTUP_SERVICES_COMPLETED =
        QStringLiteral("Essential Startup Services are completed");
    // Serves both as the final state text and as the type of the event that announceState() sends
    // on reaching it.
    static inline const QString STARTUP_COMPLETE = QStringLiteral("StartupSequenceModel::complete");
    // Divisor of the services figure, so it must not be 0. With 1 a single success gives 100; with
    // 4 each would add 25.
    static constexpr quint32 STARTUP_SERVICE_COUNT = 1;
    // Pause in milliseconds before a queued load starts, and after an encoded sound before the
    // walk moves on.
    static constexpr qint64 NEXT_LOAD_DELAY_MS = 200;

    QString updateEventConstant() const override { return QStringLiteral("ModelUpdateEvent::startupSequenceModel"); }
    bool isValid() const override { return true; }

    // Subscribes on the start-up manager's bus, so it needs the injected fields and has to run
    // before the first login event, or that step is missed.
    void postConstruct();

    quint32 progress() const override;
    QString currentState() const override { return currentState_; }
    void setStateChangeCallback(std::function<void(const QString& state)> callback) override {
        stateChangeCallback_ = std::move(callback);
    }
    void setProgressCallback(std::function<void(quint32 progress)> callback) override {
        progressCallback_ = std::move(callback);
    }
    void addVisualAssetLoadItem(const std::shared_ptr<PackageLoader>& loader,
                                const std::shared_ptr<DefinitionSpace>& context,
                                const std::shared_ptr<SymbolLibrary>& library,
                                const std::shared_ptr<const EmbeddedPackage>& assetClass, bool loadImmediate = false,
                                const QUrl& url = QUrl()) override;
    void addAudioAssetLoadItem(const std::shared_ptr<PackageLoader>& loader,
                               const std::shared_ptr<DefinitionSpace>& context,
                               const std::shared_ptr<ISoundPlayer>& soundPlayer,
                               const std::shared_ptr<const EmbeddedPackage>& assetClass, bool loadImmediate = false,
                               const QUrl& url = QUrl()) override;
    // Starts only the queued items marked immediate and leaves the rest to the walk. Throws once
    // the walk has taken a package.
    void forceImmediateAssetLoads() override;
    void registerStartupServiceSuccess() override;
    // Returns the services figure to 0 and marks the login as logged out, but leaves loaded
    // packages and the asset figure as they are.
    void requestLogoutAndReset(bool isExplicit = false) override;

    quint32 startupServicesProgress() const { return servicesProgress_; }
    quint32 loginProgress() const { return loginProgress_; }
    quint32 assetProgress() const { return assetProgress_; }

private:
    void addItem(std::shared_ptr<AssetItem> item);
    void onLoginEvent(const QString& type);
    void beginAssetLoading();
    void loadNextAsset();
    void startLoad(const std::shared_ptr<AssetItem>& item);
    void onImmediateLoaded(const std::shared_ptr<AssetItem>& item, const LoaderInfo& info);
    void onQueuedLoaded(const std::shared_ptr<AssetItem>& item, const LoaderInfo& info);
    void deliver(const std::shared_ptr<AssetItem>& item, const LoaderInfo& info);
    void updateState();
    void announceState();
    void announceProgress();
    void dispatchPlain(const QString& type);

    Inject<IStartupManager> startupManager;
    Inject<SymbolRegistry> symbolRegistry;
    Inject<Injector> injector;
    Inject<Clock> clock;
    // The number caller starts with the model that holds it and fetches its voice pack itself.
    InjectOptional<VoiceManager> voiceManager;

    QString loginState_ = LOGGED_OUT;
    QString assetState_ = LOADING_NOT_STARTED;
    QString serviceState_ = ESSENTIAL_STARTUP_SERVICES_INCOMPLETE;
    QStringList loginSequence_;
    // The front is the next package to load; the walk pops each item as it reaches it.
    std::deque<std::shared_ptr<AssetItem>> queue_;
    // Stays -1 until the walk takes its first step, then holds the zero-based place in the walk,
    // counting failed and passed-over packages too.
    int assetIndex_ = -1;
    int assetCount_ = -1;
    std::shared_ptr<AssetItem> current_;
    // Owners of the forced loads still under way; each leaves on completion.
    std::vector<std::shared_ptr<AssetItem>> immediateLoads_;
    quint32 loginProgress_ = 0, assetProgress_ = 0, servicesProgress_ = 0;
    quint32 completedServices_ = 0;
    // Empty until the first updateState(), so that first call finds a difference and announces.
    QString currentState_;
    std::function<void(const QString&)> stateChangeCallback_;
    std::function<void(quint32)> progressCallback_;
    std::vector<Subscription> subscriptions_;
    // Lent as a weak pointer to loader and clock callbacks. It expires with the model, which tells
    // a late callback not to touch it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace caldmere::startup
