/*
 * Holds a queue of asset items beside one current item, with the pass counters, progress number
 * and state text that go with them. The four add methods each return an item and differ in source
 * (embedded package or address) and in content (visual or audio). A loaded package arrives at
 * onAssetItemLoad as a LoaderInfo, while raw bytes arrive at onDataAssetItemLoad under a request
 * number. The progress and currentState getters only read stored members.
 */
#pragma once
// Loads the packages wanted after start-up one after another: the music package and the voice pack
// of the locale. Packages from outside are data packages (PackageLoader); a voice pack is handed
// over as its raw bytes.

#include "assets/packages/AssetItem.h"
#include "assets/packages/PackageLoader.h"
#include "core/contracts/IAssetItemLoader.h"

#include <QHash>
#include <deque>

namespace caldmere {

class Bus;

class AssetItemLoader : public IAssetItemLoader {
public:
    static inline const QString PROGRESS = QStringLiteral("progress");
    static inline const QString STATE_CHANGE = QStringLiteral("stateChange");
    static inline const QString LOADING_ASSETS = QStringLiteral("Loading Assets");
    static inline const QString COMPLETE = QStringLiteral("Complete");
    // Voice packs are never larger than this.
    static constexpr qint64 MaxDataBytes = 32 << 20;

    // How the loader tells the voice pack player and hands it bytes; the sound channels install them.
    struct VoicePack {
        // Both functions are empty in a default-made VoicePack, and calling an empty std::function
        // throws, so each has to be tested before use.
        std::function<bool(const ISoundPlayer* player)> isVoicePackPlayer;
        std::function<void(ISoundPlayer&, const QByteArray&)> defineFromBytes;
    };

    AssetItemLoader(std::shared_ptr<Bus> bus, AssetSources sources, VoicePack voicePack = {});

    QString updateEventConstant() const override;
    // Holds one callback: a second call replaces the first.
    void setProgressCallback(std::function<void(quint32)> callback) override {
        progressCallback_ = std::move(callback);
    }
    quint32 progress() const override { return progress_; }
    QString currentState() const override { return state_; }
    // Default arguments follow the static type of the caller's pointer, so a call through
    // IAssetItemLoader takes the defaults written there; the two sets have to agree.
    AssetItemPtr addVisualAssetFromBinary(std::shared_ptr<const EmbeddedPackage> assetClass,
                                          std::shared_ptr<PackageLoader> loader = {},
                                          std::shared_ptr<DefinitionSpace> context = {}, SymbolLibraryPtr library = {},
                                          bool loadImmediate = false) override;
    AssetItemPtr addVisualAssetFromUrl(const QString& url, std::shared_ptr<PackageLoader> loader = {},
                                       std::shared_ptr<DefinitionSpace> context = {}, SymbolLibraryPtr library = {},
                                       bool loadImmediate = false) override;
    AssetItemPtr addAudioAssetFromBinary(std::shared_ptr<PackageLoader> loader,
                                         std::shared_ptr<DefinitionSpace> context,
                                         std::shared_ptr<ISoundPlayer> soundPlayer,
                                         std::shared_ptr<const EmbeddedPackage> assetClass,
                                         bool loadImmediate = false) override;
    AssetItemPtr addAudioAssetFromUrl(const QString& url, std::shared_ptr<PackageLoader> loader = {},
                                      std::shared_ptr<DefinitionSpace> context = {},
                                      std::shared_ptr<ISoundPlayer> soundPlayer = {},
                                      bool loadImmediate = false) override;
    void beginAssetLoading() override;
    void loadNextAsset() override;
    void loadBinaryAsset() override;
    void loadUrlAsset() override;
    void dispatchProgress() override;
    void dispatchStateChange() override;
    void loadDataBinaryAsset();
    void loadDataUrlAsset();
    // The owner of a cancelled data item may finish it at once.
    void onDataAssetItemLoad(quint64 request, std::optional<QByteArray> bytes);
    static std::shared_ptr<DefinitionSpace> createLoaderContext();
    static QString getFileNameFromUrl(const QString& url);

private:
    void onAssetItemLoad(const AssetItemPtr& item, const LoaderInfo& info);
    void listen(const AssetItemPtr& item);
    void advance(const AssetItemPtr& item);
    void setState(const QString& state);
    void finishPass();

    std::shared_ptr<Bus> bus_;
    AssetSources sources_;
    VoicePack voicePack_;
    std::deque<AssetItemPtr> queue_;
    // Each entry shares ownership of its item, so the item lives while its number is in the map,
    // even after queue_ and current_ let go of it.
    QHash<quint64, AssetItemPtr> byRequest_;
    AssetItemPtr current_;
    // Both start at -1, which no real count or index can be.
    int passCount_ = -1, passIndex_ = -1;
    quint32 progress_ = 0;
    QString state_;
    quint64 nextRequest_ = 0;
    std::function<void(quint32)> progressCallback_;
    // Dies with the loader, so a weak_ptr to it tells a late callback whether the loader still
    // exists; a callback holding the shared_ptr itself would keep the token alive and spoil that
    // test.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace caldmere
