#pragma once
// The pictures of one slot machine as GPU textures: every symbol in one atlas of 160-unit cells,
// and the machine's background composed under the common cabinet frame into one 860 x 700 texture.
// There is one loader per machine key for the whole run, so a machine's pictures come down once;
// the preload starts loaders ahead of their machine, the screen takes the loader of the machine it
// opens. Pictures come through one cache of the slot machines' own (400 entries, 2 downloads at a
// time). A picture that failed is asked for again the next time the loader is started, so a
// machine whose picture failed once can still open at a later visit.

#include "ui/gpu/kit/GpuTexture.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace caldmere {

class ContentCache;
struct ContentRequest;
class SlotMachineDTO;
class SlotSymbolDTO;

// The cabinet frame drawn over every machine's background: our drawing among the slot assets,
// rendered on demand. Made once for all screens; it succeeds at once when the drawing is there.
class SlotsFrameLoader : public QObject {
    Q_OBJECT
public:
    explicit SlotsFrameLoader(QString path, QObject* parent = nullptr);
    bool succeeded() const { return succeeded_; }
    // The frame stretched over the whole image.
    void renderInto(QImage& canvas) const;
    // Where the machine's own background may show on such an image: the frame's element
    // "backgroundWindow"; the whole image when the frame has none.
    QRectF backgroundWindow(const QSize& canvas) const;

Q_SIGNALS:
    void success();

private:
    QString path_;
    bool succeeded_ = false;
};

class SlotsAssetLoader : public QObject {
    Q_OBJECT
public:
    static inline const QString BACKGROUND_NAME = QStringLiteral("background");
    static constexpr int SYMBOL_SIZE = 160;
    static constexpr int BACKGROUND_WIDTH = 860;
    static constexpr int BACKGROUND_HEIGHT = 700;
    static constexpr int MAX_CACHE_ENTRIES = 400;
    static constexpr int MAX_ACTIVE_REQUESTS = 2;
    static constexpr qint64 START_SOON_MS = 10;

    using Preprocessor = std::function<QImage(const QImage&)>;

    // One atlas entry: its cell and what it declares.
    struct AtlasEntry {
        QString name;
        QRect cell;    // the frame: the whole cell, in pixels
        QSize bounds;  // the picture's own size; 3 x 3 for an empty one
    };

    // The machine's loader, made (idle, without a preprocessor) on the first ask; null for none.
    static SlotsAssetLoader* getInstanceFor(const std::shared_ptr<SlotMachineDTO>& machine);
    static bool existsFor(const std::shared_ptr<SlotMachineDTO>& machine);
    static QString getMappingName(const SlotMachineDTO& machine, const SlotSymbolDTO& symbol);
    static void enforceBlankConsistency(SlotMachineDTO& machine);
    // The cache the slot loaders share.
    static ContentCache& cache();
    // The shared picture of the blank: transparent, 160 x 160.
    static const QImage& blankBitmap();
    // Drops every loader (a new application in the same process starts afresh).
    static void resetAll();

    // A null machine is refused with an error that says so.
    explicit SlotsAssetLoader(std::shared_ptr<SlotMachineDTO> machine, bool startSoon = false,
                              Preprocessor preprocessor = {});
    ~SlotsAssetLoader() override;

    const std::shared_ptr<SlotMachineDTO>& machine() const { return machine_; }
    void setImagePreprocessor(Preprocessor preprocessor) { preprocessor_ = std::move(preprocessor); }
    bool isFullyLoaded() const { return started_ && imageCount_ == targetCount_; }
    bool isActive() const { return started_; }
    bool isDeferred() const { return deferred_; }
    quint32 imageCount() const { return imageCount_; }
    quint32 targetCount() const { return targetCount_; }
    std::shared_ptr<SlotSymbolDTO> blankSymbol() const { return blankSymbol_; }
    double symbolsScaleFactor() const { return symbolsScaleFactor_; }
    // The atlas picture, built on the first ask after the full load; null before.
    const GpuTexture& textureAtlas();
    const std::vector<AtlasEntry>& atlasEntries() const { return entries_; }
    QString getMappingNameForSymbol(const SlotSymbolDTO& symbol) const;
    GpuTexture getTextureForSymbolName(const QString& name);
    GpuTexture getTextureForMappingName(const QString& name);
    const QHash<QString, QImage>& bitmaps() const { return map_; }

    // Starts loading; once it has started this does nothing, unless pictures failed: those are
    // asked for again.
    void process();
    void processDeferred(qint64 delayMs);
    // Composes the background under the frame once the frame is there, and hands it over once.
    void createBackgroundTexture(SlotsFrameLoader* frame, std::function<void(const GpuTexture&)> callback);
    const GpuTexture& backgroundTexture() const { return backgroundTexture_; }

Q_SIGNALS:
    void progress(quint32 loaded, quint32 total);
    void complete();
    void ioError(const QString& error);
    void securityError(const QString& error);

private:
    void request(const std::shared_ptr<SlotSymbolDTO>& symbol);
    void take(const std::shared_ptr<SlotSymbolDTO>& symbol, const QByteArray& bytes, const QString& url);
    void failed(const std::shared_ptr<SlotSymbolDTO>& symbol, const QString& error, bool security);
    void count();
    void buildAtlas();
    void compose();

    std::shared_ptr<SlotMachineDTO> machine_;
    Preprocessor preprocessor_;
    bool started_ = false;
    bool deferred_ = false;
    quint32 imageCount_ = 0;
    quint32 targetCount_ = 0;
    QHash<QString, QImage> map_;
    QImage background_;
    GpuTexture backgroundTexture_;
    GpuTexture atlas_;
    std::vector<AtlasEntry> entries_;
    QHash<QString, GpuTexture> textures_;
    double symbolsScaleFactor_ = 1;
    std::shared_ptr<SlotSymbolDTO> blankSymbol_;
    // Requests in flight, and the symbols whose pictures failed (asked for again at the next start).
    std::vector<std::pair<std::shared_ptr<ContentRequest>, std::shared_ptr<SlotSymbolDTO>>> pending_;
    std::vector<std::shared_ptr<SlotSymbolDTO>> failed_;
    QPointer<SlotsFrameLoader> frame_;
    std::function<void(const GpuTexture&)> composed_;
    QMetaObject::Connection frameWait_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace caldmere
