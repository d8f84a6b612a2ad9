/*
 * Loads the pictures of a slot machine through a shared cache, packs its symbols into one atlas
 * and paints its background beneath a cabinet frame. Loaders sit in a registry under the machine's
 * key and are dropped when the application's transport changes. Inside a loader, process() hands
 * each wanted picture to request(), which leads to take() on success or failed() on an error;
 * take() stores the bitmap and count() signals progress and completion. The atlas is built on
 * demand once every target is counted. createBackgroundTexture() uses whatever background has
 * arrived by then, so it belongs after complete().
 */
#include "features/slots/views/SlotsAssetLoader.h"
#include "platform/Clock.h"

#include "assets/GpuReference.h"
#include "assets/cache/ContentCache.h"
#include "core/records/SlotMachineDTO.h"
#include "features/slots/models/SlotsGameModel.h"
#include "framework/Injector.h"
#include "platform/ErrorBarrier.h"
#include "platform/Http.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <stdexcept>

namespace caldmere {

namespace {

// Owns the loaders through raw pointers: they are deleted in followTransport() and resetAll(), so
// a caller must not delete one it was handed. The transport kept beside them is the one they were
// made under.
struct Registry {
    QHash<QString, SlotsAssetLoader*> loaders;
    std::shared_ptr<Http> http;
};
Registry& registry() {
    static Registry instance;
    return instance;
}

// The renderer's content scale, never below 1.
double contentScale() {
    // Without a renderer, or when the property is missing and reads as 0, the scale is 1.
    QObject* renderer = GpuReference::renderer();
    const double scale = renderer ? renderer->property("contentScaleFactor").toDouble() : 1;
    return scale >= 1 ? scale : 1;
}

// Judged by content, not by the address or its extension. After an XML prologue the svg tag has to
// appear within the first 1024 bytes; otherwise the bytes go to the picture reader.
bool isDrawing(const QByteArray& bytes) {
    const QByteArray head = bytes.left(512).trimmed();
    return head.startsWith("<svg") || (head.startsWith("<?xml") && bytes.left(1024).contains("<svg"));
}

// The smallest power of two not below n: 322 gives 512, 512 stays 512, and 0 gives 1.
std::size_t powerOfTwo(std::size_t n) {
    std::size_t p = 1;
    while (p < n) p <<= 1;
    return p;
}

// Both limits apply to pixel pictures; drawings are rendered at a size chosen in take().
constexpr qint64 MAX_PICTURE_BYTES = 4 * 1024 * 1024;
constexpr int MAX_PICTURE_SIDE = 2048;

}  // namespace

// The frame.

SlotsFrameLoader::SlotsFrameLoader(QString path, QObject* parent) : QObject(parent), path_(std::move(path)) {
    succeeded_ = QSvgRenderer(path_).isValid();
}

// The drawing is parsed anew on each call, and an unreadable one leaves the canvas as it was.
void SlotsFrameLoader::renderInto(QImage& canvas) const {
    QSvgRenderer renderer(path_);
    if (!renderer.isValid()) return;
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, canvas.width(), canvas.height()));
}

// Converts the element's bounds from view box units to canvas pixels. With a view box of 430 x 350
// at the origin and a canvas of 860 x 700, both factors are 2, so an element at (10, 50) of 400 x
// 250 becomes (20, 100) and 800 x 500.
QRectF SlotsFrameLoader::backgroundWindow(const QSize& canvas) const {
    const QRectF whole(QPointF(0, 0), QSizeF(canvas));
    QSvgRenderer renderer(path_);
    static const QString id = QStringLiteral("backgroundWindow");
    if (!renderer.isValid() || !renderer.elementExists(id)) return whole;
    const QRectF view = renderer.viewBoxF();
    // An empty view box would mean dividing by zero below.
    if (view.isEmpty()) return whole;
    const QRectF bounds = renderer.boundsOnElement(id);
    const double sx = canvas.width() / view.width(), sy = canvas.height() / view.height();
    return QRectF((bounds.x() - view.x()) * sx, (bounds.y() - view.y()) * sy, bounds.width() * sx,
                  bounds.height() * sy);
}

// The registry.

// The transport of the running application; another application starts every loader afresh. This
// is judged where loaders are handed out, never while one of them is at work, so that no loader is
// dropped from under its own call.
namespace {
// With no transport mapped, or the same one as before, nothing changes. The first transport is
// adopted without dropping loaders; a different one later drops them all and empties the cache.
void followTransport() {
    Registry& r = registry();
    const auto http = findMapped<Http>();
    if (!http || http == r.http) return;
    if (r.http) {
        // The registry is emptied before the deletions, so it never holds a pointer to a deleted
        // loader.
        const auto loaders = r.loaders.values();
        r.loaders.clear();
        qDeleteAll(loaders);
    }
    // Set before cache() is called, which would otherwise find no transport on the first pass and
    // set the sources itself.
    r.http = http;
    ContentCache& shared = SlotsAssetLoader::cache();
    shared.clear();
    shared.setSources(AssetSources{findMapped<Clock>(), http, nullptr, nullptr});
}
}  // namespace

// The key alone decides: a second record with the same key gets the existing loader, which goes on
// using the record it was made with.
SlotsAssetLoader* SlotsAssetLoader::getInstanceFor(const std::shared_ptr<SlotMachineDTO>& machine) {
    if (!machine) return nullptr;
    followTransport();
    Registry& r = registry();
    if (auto* found = r.loaders.value(machine->key)) return found;
    auto* loader = new SlotsAssetLoader(machine);
    r.loaders.insert(machine->key, loader);
    return loader;
}

// Follows the transport first, so loaders made under a former one do not count as existing. The
// question itself can therefore delete loaders.
bool SlotsAssetLoader::existsFor(const std::shared_ptr<SlotMachineDTO>& machine) {
    if (!machine) return false;
    followTransport();
    return registry().loaders.contains(machine->key);
}

// Every loader pointer held elsewhere dangles after this. As the transport is forgotten before
// cache() is called, cache() adopts a currently mapped one again at once.
void SlotsAssetLoader::resetAll() {
    Registry& r = registry();
    const auto loaders = r.loaders.values();
    r.loaders.clear();
    qDeleteAll(loaders);
    r.http.reset();
    cache().clear();
}

// A machine named "fruits" with a symbol "cherry" gives "fruits::cherry". The machine's name is
// used here, whereas the registry goes by its key.
QString SlotsAssetLoader::getMappingName(const SlotMachineDTO& machine, const SlotSymbolDTO& symbol) {
    return machine.name + QStringLiteral("::") + symbol.name;
}

void SlotsAssetLoader::enforceBlankConsistency(SlotMachineDTO& machine) { SlotsGameModel::normaliseBlanks(machine); }

ContentCache& SlotsAssetLoader::cache() {
    static ContentCache shared;
    // A static initialiser, so the limits are set once, on the first call, before any request can
    // pass through the cache.
    static const bool configured = [] {
        shared.maxCacheEntries = MAX_CACHE_ENTRIES;
        shared.enableQueueing = true;
        shared.maxActiveRequests = MAX_ACTIVE_REQUESTS;
        return true;
    }();
    Q_UNUSED(configured);
    // A loader made before any transport was known takes the first one it meets.
    Registry& r = registry();
    if (!r.http) {
        if (const auto http = findMapped<Http>()) {
            r.http = http;
            shared.setSources(AssetSources{findMapped<Clock>(), http, nullptr, nullptr});
        }
    }
    return shared;
}

const QImage& SlotsAssetLoader::blankBitmap() {
    static const QImage blank = [] {
        QImage image(SYMBOL_SIZE, SYMBOL_SIZE, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    }();
    return blank;
}

// One loader.

SlotsAssetLoader::SlotsAssetLoader(std::shared_ptr<SlotMachineDTO> machine, bool startSoon, Preprocessor preprocessor)
    : machine_(std::move(machine)), preprocessor_(std::move(preprocessor)) {
    if (!machine_) throw std::invalid_argument("SlotsAssetLoader constructor needs a valid SlotMachineDTO (null)");
    // Done before anything reads the symbols, since process() recognises the blank by its name.
    enforceBlankConsistency(*machine_);
    if (startSoon) processDeferred(START_SOON_MS);
}

// The deferred call and the request callbacks hold weak pointers to alive_, which this loader
// alone owns. Declared last, it is destroyed first among the members, so those pointers have
// expired before pending_ lets its requests go.
SlotsAssetLoader::~SlotsAssetLoader() { *alive_ = false; }

QString SlotsAssetLoader::getMappingNameForSymbol(const SlotSymbolDTO& symbol) const {
    return getMappingName(*machine_, symbol);
}

// At most one deferred start waits at a time. Without a clock nothing is scheduled and deferred_
// stays false, so a later call can try again. Once loading has started this does nothing; failed
// pictures are retried through process().
void SlotsAssetLoader::processDeferred(qint64 delayMs) {
    if (started_ || deferred_) return;
    const auto clock = findMapped<Clock>();
    if (!clock) return;
    deferred_ = true;
    std::weak_ptr<bool> alive = alive_;
    clock->defer(delayMs, [this, alive] {
        // Checked before any member is touched, as the loader may be gone when the delay ends.
        if (alive.expired()) return;
        deferred_ = false;
        process();
    });
}

void SlotsAssetLoader::process() {
    if (started_) {
        // Pictures that failed on an earlier visit are asked for again.
        if (failed_.empty() || !pending_.empty()) return;
        // Moved out first, because request() can fail at once on cached bytes and append to
        // failed_ while this loop runs.
        auto again = std::move(failed_);
        failed_.clear();
        for (const auto& symbol : again) request(symbol);
        return;
    }
    const auto symbols = machine_->symbols ? *machine_->symbols : std::vector<std::shared_ptr<SlotSymbolDTO>>();
    // Null symbols and blanks are part of the target and are counted at once below, so the sums
    // meet. Ten symbols, one of them blank, plus a background make a target of 11, with 1 counted
    // immediately and 10 pictures requested.
    targetCount_ = quint32(symbols.size()) + (machine_->backgroundImageUrl.isEmpty() ? 0 : 1);
    // Set together with the target before any request: a cached picture reaches count() inside
    // request(), and isFullyLoaded() needs both.
    started_ = true;
    std::vector<std::shared_ptr<SlotSymbolDTO>> wanted;
    for (const auto& symbol : symbols) {
        if (!symbol) {
            ++imageCount_;
            continue;
        }
        if (symbol->name == SlotSymbolDTO::BLANK_NAME) {
            blankSymbol_ = symbol;
            map_.insert(getMappingNameForSymbol(*symbol), preprocessor_ ? preprocessor_(blankBitmap()) : blankBitmap());
            ++imageCount_;
            continue;
        }
        wanted.push_back(symbol);
    }
    if (!machine_->backgroundImageUrl.isEmpty()) {
        // The background travels as a symbol so that it shares the request and retry path; take()
        // tells it apart again.
        auto background = std::make_shared<SlotSymbolDTO>();
        background->name = BACKGROUND_NAME;
        background->imageUrl = machine_->backgroundImageUrl;
        wanted.push_back(background);
    }
    for (const auto& symbol : wanted) request(symbol);
    // A machine with nothing to request never reaches take(), so its progress and completion are
    // signalled here.
    count();
}

// A picture already in the cache is taken within this call, so signals can fire before it returns.
// Otherwise the request is kept in pending_ until one of its callbacks removes it.
void SlotsAssetLoader::request(const std::shared_ptr<SlotSymbolDTO>& symbol) {
    ContentCache& shared = cache();
    const auto req = shared.load(symbol->imageUrl, machine_->name);
    if (req->complete && req->content && req->content->loaded) {
        take(symbol, req->content->bytes, symbol->imageUrl);
        return;
    }
    pending_.emplace_back(req, symbol);
    std::weak_ptr<bool> alive = alive_;
    // The callbacks are stored in the request itself; a strong pointer inside them would form a
    // cycle and keep it alive for good.
    std::weak_ptr<ContentRequest> weak = req;
    auto forget = [this, weak] {
        const auto held = weak.lock();
        pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                      [&held](const auto& entry) { return entry.first == held; }),
                       pending_.end());
    };
    req->onComplete = [this, alive, weak, symbol, forget] {
        if (alive.expired()) return;
        // Locked before forget() drops the reference in pending_, so the request and its bytes
        // last until take() is done.
        const auto held = weak.lock();
        forget();
        if (!held || !held->content || held->content->bytes.isEmpty()) return;
        take(symbol, held->content->bytes, symbol->imageUrl);
    };
    req->onIoError = [this, alive, symbol, forget](const QString& error) {
        if (alive.expired()) return;
        forget();
        failed(symbol, error, false);
    };
    req->onSecurityError = [this, alive, symbol, forget](const QString& error) {
        if (alive.expired()) return;
        forget();
        failed(symbol, error, true);
    };
}

// imageCount_ is not raised, so the loader stays short of fully loaded until a retry succeeds. The
// symbol is stored before the signal, so a listener that calls process() already finds it in the
// list.
void SlotsAssetLoader::failed(const std::shared_ptr<SlotSymbolDTO>& symbol, const QString& error, bool security) {
    failed_.push_back(symbol);
    if (security)
        Q_EMIT securityError(error);
    else
        Q_EMIT ioError(error);
}

void SlotsAssetLoader::take(const std::shared_ptr<SlotSymbolDTO>& symbol, const QByteArray& bytes, const QString& url) {
    QImage bitmap;
    // Name and address are not enough: a machine may have a real symbol with the same two values.
    // The search compares pointers, so a symbol from the machine's own list is never taken for the
    // background.
    const bool isBackground = symbol->name == BACKGROUND_NAME && symbol->imageUrl == machine_->backgroundImageUrl &&
                              !(machine_->symbols && std::find(machine_->symbols->begin(), machine_->symbols->end(),
                                                               symbol) != machine_->symbols->end());
    if (isDrawing(bytes) && isBackground) {
        // The background drawing keeps its own size in design units: the canvas it is composed on
        // has one pixel per unit.
        QSvgRenderer renderer(bytes);
        if (!renderer.isValid()) return failed(symbol, QStringLiteral("Unreadable drawing: ") + url, false);
        // Each side is capped on its own: a drawing of 1000 x 600 is rendered at 860 x 600.
        const QSize own = renderer.defaultSize().boundedTo(QSize(BACKGROUND_WIDTH, BACKGROUND_HEIGHT));
        if (own.isEmpty()) return failed(symbol, QStringLiteral("Unreadable drawing: ") + url, false);
        bitmap = QImage(own, QImage::Format_ARGB32_Premultiplied);
        bitmap.fill(Qt::transparent);
        QPainter painter(&bitmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(own)));
    } else if (isDrawing(bytes)) {
        // A drawing is rendered into a cell at the renderer's scale; the symbols follow that scale.
        QSvgRenderer renderer(bytes);
        if (!renderer.isValid()) return failed(symbol, QStringLiteral("Unreadable drawing: ") + url, false);
        // Rounded up to whole pixels: a scale of 1.5 gives 240, and 1.33 gives 212.8, hence 213.
        const int side = int(std::ceil(SYMBOL_SIZE * contentScale()));
        bitmap = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        bitmap.fill(Qt::transparent);
        QPainter painter(&bitmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The drawing keeps its size relative to the 160-unit cell, from the top left corner. At
        // scale 2 a drawing of 80 x 160 covers 160 x 320 of the 320 x 320 pixels; one without a
        // size of its own fills the cell.
        const QSizeF own = renderer.defaultSize().isEmpty() ? QSizeF(SYMBOL_SIZE, SYMBOL_SIZE) : renderer.defaultSize();
        renderer.render(&painter, QRectF(QPointF(0, 0), own * (double(side) / SYMBOL_SIZE)));
        painter.end();
        // Taken from the real pixel width, after rounding; buildAtlas() derives its cell size from
        // it.
        if (!isBackground) symbolsScaleFactor_ = double(bitmap.width()) / SYMBOL_SIZE;
    } else {
        if (bytes.size() > MAX_PICTURE_BYTES) return failed(symbol, QStringLiteral("Picture too large: ") + url, false);
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        // The size is asked for before decoding, so a picture with too long a side is refused
        // without its pixels being read.
        const QSize size = reader.size();
        if (!size.isValid() || size.width() > MAX_PICTURE_SIDE || size.height() > MAX_PICTURE_SIDE ||
            !reader.read(&bitmap))
            return failed(symbol, QStringLiteral("Unreadable picture: ") + url, false);
        bitmap = bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Applies to pixel pictures of symbols, as to the blank in process(); drawings and the
        // background are left as they are.
        if (preprocessor_ && !isBackground) bitmap = preprocessor_(bitmap);
    }
    if (isBackground)
        background_ = bitmap;
    else
        map_.insert(getMappingNameForSymbol(*symbol), bitmap);
    ++imageCount_;
    count();
}

void SlotsAssetLoader::count() {
    Q_EMIT progress(imageCount_, targetCount_);
    if (isFullyLoaded()) Q_EMIT complete();
}

const GpuTexture& SlotsAssetLoader::textureAtlas() {
    if (isFullyLoaded() && atlas_.isNull()) buildAtlas();
    return atlas_;
}

// Lays the bitmaps out in two columns with one spare pixel after each cell, which keeps neighbours
// apart when the texture is sampled. Eleven pictures at scale 1 need 6 rows: the width 2 x 161 =
// 322 becomes 512, and the height 6 x 161 = 966 becomes 1024.
void SlotsAssetLoader::buildAtlas() {
    const int cell = int(std::ceil(SYMBOL_SIZE * symbolsScaleFactor_));
    const std::size_t n = std::size_t(map_.size());
    const std::size_t rows = (n + 1) / 2;
    const int width = int(powerOfTwo(std::size_t(2 * (cell + 1))));
    const int height = int(powerOfTwo(std::max<std::size_t>(1, rows * std::size_t(cell + 1))));
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QStringList names = map_.keys();
    // The hash has no fixed order; sorting gives the same names the same cells each time.
    names.sort();
    entries_.clear();
    for (int i = 0; i < names.size(); ++i) {
        const QImage& bitmap = map_[names[i]];
        // Index 3 with a cell of 160 lands in the second column of the second row, at (161, 161).
        const QPoint at((i % 2) * (cell + 1), (i / 2) * (cell + 1));
        // A picture with no visible pixel is declared small and copies nothing.
        bool empty = true;
        for (int y = 0; y < bitmap.height() && empty; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
            for (int x = 0; x < bitmap.width(); ++x)
                if (qAlpha(line[x]) != 0) {
                    empty = false;
                    break;
                }
        }
        if (!empty) painter.drawImage(at, bitmap);
        entries_.push_back({names[i], QRect(at, QSize(cell, cell)), empty ? QSize(3, 3) : bitmap.size()});
    }
    // The painter has to finish before the picture it draws on is moved away.
    painter.end();
    atlas_ = GpuTexture(std::move(picture), symbolsScaleFactor_);
}

// Gives a null texture until the machine is fully loaded, and for an unknown name. The first ask
// builds the atlas, and each region found is remembered for the next ask.
GpuTexture SlotsAssetLoader::getTextureForMappingName(const QString& name) {
    if (textureAtlas().isNull()) return {};
    if (const auto it = textures_.constFind(name); it != textures_.constEnd()) return *it;
    for (const AtlasEntry& entry : entries_) {
        if (entry.name != name) continue;
        const double s = symbolsScaleFactor_;
        // Regions are given in points, not pixels: at scale 2 the second column starts at pixel
        // 321, which is 160.5 points.
        const QRectF points(entry.cell.x() / s, entry.cell.y() / s, entry.cell.width() / s, entry.cell.height() / s);
        GpuTexture texture = atlas_.region(points);
        textures_.insert(name, texture);
        return texture;
    }
    return {};
}

GpuTexture SlotsAssetLoader::getTextureForSymbolName(const QString& name) {
    return getTextureForMappingName(machine_->name + QStringLiteral("::") + name);
}

void SlotsAssetLoader::createBackgroundTexture(SlotsFrameLoader* frame,
                                               std::function<void(const GpuTexture&)> callback) {
    // One composition waits at a time: a new call drops the earlier wait and replaces its
    // callback, which is then never called. If the frame is ready, the new callback runs before
    // this call returns.
    QObject::disconnect(frameWait_);
    frame_ = frame;
    composed_ = std::move(callback);
    if (!frame) return;
    if (frame->succeeded()) {
        compose();
        return;
    }
    frameWait_ = connectGuarded(frame, &SlotsFrameLoader::success, this, [this] {
        QObject::disconnect(frameWait_);
        compose();
    });
}

void SlotsAssetLoader::compose() {
    QImage canvas(BACKGROUND_WIDTH, BACKGROUND_HEIGHT, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    if (!background_.isNull()) {
        // This painter ends with the block, before renderInto() opens its own on the same canvas.
        // The frame comes second so that it covers the background's edges.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Only inside the cabinet: beside it stand other parts of the screen.
        // Its top just above the cabinet's hole, whichever cabinet it is.
        const QRectF window = frame_ ? frame_->backgroundWindow(canvas.size()) : QRectF(0, 88, 0, 0);
        if (frame_) painter.setClipRect(window);
        painter.drawImage(QPointF(25, window.top() - 3), background_);
    }
    if (frame_) frame_->renderInto(canvas);
    // The same texture object is kept; its picture is replaced on every visit.
    backgroundTexture_ = GpuTexture(std::move(canvas), 1);
    // Taken out of the member before the call, so a callback that asks for another composition
    // does not have its new request cleared.
    auto callback = std::move(composed_);
    composed_ = nullptr;
    if (callback) callback(backgroundTexture_);
}

}  // namespace caldmere
