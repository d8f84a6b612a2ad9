/*
 * Plays single clips cut out of one compressed pack that stays inflated in memory. Defining a pack
 * inflates it, reads the manifest at its front and keeps the manifest's table of clips beside the
 * data. Playing or looping an id first tries the sound bank inherited from the base class, and
 * only an id missing there is looked up in the table, cut out and decoded. Replacing or unloading
 * a pack empties the bank too, since its sounds belong to the old data.
 */
#include "assets/sound/EncodedSoundPlayer.h"

#include "core/util/LogUtil.h"
#include "platform/BoundedJson.h"

#include <zlib.h>
#include <climits>
#include <cmath>

namespace caldmere {
namespace {

constexpr int MaxManifestDepth = 16;

// Inflates in 64 KB steps and checks the total before each append, so the result never grows past
// the limit. Only a stream that reaches its end counts; the error set for an oversized one just
// makes the final check fail.
std::optional<QByteArray> inflateWhole(const QByteArray& bytes, qsizetype limit) {
    // zlib counts its input in a uInt, so a larger size would be cut off by the cast below.
    if (bytes.size() > qsizetype(UINT_MAX)) return std::nullopt;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;  // expects the zlib header and checksum
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    QByteArray out;
    char chunk[65536];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;  // damaged, or cut short (no progress)
        const qsizetype produced = qsizetype(sizeof chunk) - stream.avail_out;
        if (out.size() + produced > limit) {
            status = Z_MEM_ERROR;
            break;
        }
        out.append(chunk, produced);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    out.squeeze();  // the pack is kept as it is, never added to: the room left by growing is waste
    return out;
}

struct PackManifest {
    Json manifest;
    quint32 dataOffset = 0;
};

// The length-prefixed JSON manifest at the start of an inflated pack.
std::optional<PackManifest> readManifest(const QByteArray& data) {
    // The first character tells how many digits the length has. For 211{"meta":{}} that is 2
    // digits, length 11, manifest from index 3 and clip data from 14. With nine digits at most,
    // the sums fit their types.
    if (data.isEmpty() || data[0] < '1' || data[0] > '9') return std::nullopt;
    const int digits = data[0] - '0';
    if (1 + digits > data.size()) return std::nullopt;
    qint64 length = 0;
    for (int i = 1; i <= digits; ++i) {
        if (data[i] < '0' || data[i] > '9') return std::nullopt;
        length = length * 10 + (data[i] - '0');
    }
    const qint64 start = 1 + digits;
    if (length > data.size() - start) return std::nullopt;
    std::optional<Json> manifest = BoundedJson::parse(QByteArrayView(data.constData() + start, length), nullptr,
                                                      {.maxBytes = length, .maxDepth = MaxManifestDepth});
    if (!manifest) return std::nullopt;
    return PackManifest{std::move(*manifest), static_cast<quint32>(start + length)};
}

QString textOf(const Json& object, const char* key) {
    return object.is_object() && object.contains(key) ? loose::toText(object[key]) : QString();
}

// A place or length in the clip data: a whole number from 0 to `limit`.
std::optional<qint64> boundedCount(const Json& entry, const char* key, qint64 limit) {
    if (!entry.contains(key) || !entry[key].is_number()) return std::nullopt;
    const double value = entry[key].get<double>();
    // The range is checked before the cast, because converting a double that does not fit an
    // integer is undefined.
    if (!std::isfinite(value) || value < 0 || value != std::floor(value) || value > double(limit)) return std::nullopt;
    return static_cast<qint64>(value);
}

void sourceError() { LogUtil::debug(QStringLiteral("error in source bytes")); }

}  // namespace

EncodedSoundPlayer::EncodedSoundPlayer(QString name, SoundOutput output)
    : AbstractSoundPlayer(std::move(name), std::move(output)) {}

bool EncodedSoundPlayer::defineFromBytes(const std::optional<QByteArray>& bytes, bool finishExisting) {
    // No bytes at all unload the pack; empty bytes are an error and leave the present pack
    // defined.
    if (!bytes) {
        clean();
        return true;
    }
    if (finishExisting) {
        // The clips playing now run out on their own, no longer this channel's to stop or count.
        for (auto& [id, record] : soundDescriptors_) record.loop = false;
        // Must come before clean(), which would halt any pack clip still recorded. The end notice
        // of a released clip finds no record and does nothing.
        if (!soundDescriptors_.empty()) soundDescriptors_.clear();
    }
    if (bytes->isEmpty()) {
        sourceError();
        return false;
    }
    std::optional<QByteArray> inflated = inflateWhole(*bytes, MaxPackBytes);
    if (!inflated) {
        sourceError();
        return false;
    }
    std::optional<PackManifest> read = readManifest(*inflated);
    if (!read) {
        sourceError();
        return false;
    }
    const Json meta = read->manifest.is_object() ? read->manifest.value("meta", Json()) : Json();
    if (defined()) {
        if (textOf(meta, "name") == currentAssetName() && textOf(meta, "buildDate") == assetBuildDate()) {
            LogUtil::debug(QStringLiteral("ignoring repeat setting"));
            return true;
        }
        // The old table must still be in place here, as stopAll() looks ids up in it.
        clean();
    }
    lookup_ = read->manifest.is_object() ? read->manifest.value("content", Json()) : Json();
    dataOffset_ = read->dataOffset;
    meta_ = meta;
    data_ = std::move(*inflated);
    return true;
}

AssetItemLoader::VoicePack EncodedSoundPlayer::assetLoaderHooks() {
    AssetItemLoader::VoicePack hooks;
    hooks.isVoicePackPlayer = [](const ISoundPlayer* player) {
        return dynamic_cast<const EncodedSoundPlayer*>(player) != nullptr;
    };
    hooks.defineFromBytes = [](ISoundPlayer& player, const QByteArray& bytes) {
        if (auto voice = dynamic_cast<EncodedSoundPlayer*>(&player)) voice->defineFromBytes(bytes);
    };
    return hooks;
}

QString EncodedSoundPlayer::currentAssetName() const { return textOf(meta_, "name"); }

quint32 EncodedSoundPlayer::assetItemCount() const {
    return meta_.is_object() && meta_.contains("size") ? loose::toUint32(loose::toNumber(meta_["size"])) : 0;
}

QString EncodedSoundPlayer::assetBuildDate() const { return textOf(meta_, "buildDate"); }

void EncodedSoundPlayer::clean() {
    stopAll();
    soundBank_.clear();
    soundDescriptors_.clear();
    soundPlayHeads_.clear();
    lookup_ = Json();
    meta_ = Json();
    data_ = QByteArray();
    dataOffset_ = 0;
}

// The pointer leads into lookup_ and is valid only until the pack is replaced or cleaned.
const Json* EncodedSoundPlayer::entryFor(const QString& id) const {
    const std::string key = toStd(id);
    if (!lookup_.is_object() || !lookup_.contains(key) || !lookup_[key].is_object()) return nullptr;
    return &lookup_[key];
}

QByteArray EncodedSoundPlayer::cut(const Json& entry) const {
    const qint64 available = data_.size() - qint64(dataOffset_);
    const auto position = boundedCount(entry, "position", available);
    if (!position) throw SoundError("the clip lies outside the pack");
    // Positions count from the end of the manifest. With 100 bytes of clip data, position 90
    // allows a size of 10 but not 11.
    const auto size = boundedCount(entry, "size", available - *position);
    if (!size) throw SoundError("the clip runs past the pack");
    return data_.sliced(dataOffset_ + *position, *size);
}

// Can throw SoundError, so callers run it inside quietly().
void EncodedSoundPlayer::startClip(const QString& id, const Json& entry, bool loop) { startNew(id, cut(entry), loop); }

void EncodedSoundPlayer::prepare(const QString& name) {
    quietly([&] {
        if (!defined()) return;
        if (const Json* entry = entryFor(name)) keepAhead(name, cut(*entry));
    });
}

void EncodedSoundPlayer::play(const QString& name) {
    quietly([&] {
        if (!defined() || muted_) return;
        const Json* entry = entryFor(name);
        if (!entry) {
            LogUtil::debug(QStringLiteral("no data for"), {name});
            return;
        }
        const bool loops = loose::toBoolean(entry->value("loop", Json()));
        // False only when the bank lacks the id. A kept clip restarts here, from its paused
        // position if one is saved.
        if (playExisting(name, loops)) return;
        startClip(name, *entry, loops);
    });
}

void EncodedSoundPlayer::loop(const QString& name, bool stopOthers) {
    quietly([&] {
        // A looping clip that ends comes back through here from soundComplete(). It is in the bank
        // by then, so it restarts without reaching stopAll() and the other clips play on.
        if (playExisting(name, true)) {
            lastSoundName_ = name;
            return;
        }
        if (muted_ || !defined()) return;
        if (stopOthers) stopAll();
        lastSoundName_ = name;
        const Json* entry = entryFor(name);
        if (!entry) {
            LogUtil::debug(QStringLiteral("no data for"), {name});
            return;
        }
        startClip(name, *entry, true);
    });
}

void EncodedSoundPlayer::stopAll() {
    quietly([&] {
        // Walks a copy of the ids, since halt() erases records. Ids the pack does not list, such
        // as streams, keep playing. Clips paused earlier have no record, so their saved positions
        // survive for resume().
        for (const QString& id : playingIds()) {
            if (!entryFor(id)) continue;
            halt(id);
            soundPlayHeads_.erase(id);
        }
    });
}

}  // namespace caldmere
