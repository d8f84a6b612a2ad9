/*
 * Turns package bytes into a list of entries and back, and turns those entries into symbol
 * definitions. parse validates from the outside in (size, header, manifest, then each entry), and
 * each check makes the next read possible. define then works entry by entry: pictures are decoded
 * at once, manifests go to the sound library code, and sounds are left either in their file or
 * with the installed sound function. A fault in the structure refuses the whole package, while
 * content that does not decode costs only its own entry.
 */
#include "assets/packages/DataPackage.h"

#include "assets/sound/SoundAssets.h"
#include "platform/BoundedJson.h"

#include "core/records/Json.h"
#include "core/util/LogUtil.h"
#include "platform/ErrorBarrier.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QtEndian>

namespace caldmere {
namespace {

// Eight bytes of MAGIC and four of manifest length, so the manifest starts at byte 12. It has to
// change together with MAGIC.
constexpr int HeaderBytes = 8 + 4;

// Writes the words that parse compares against; a word changed here alone would make serialize
// produce packages that parse refuses. There is no default case, so a compiler can warn when a new
// Kind is not handled.
QString kindName(DataPackage::Kind kind) {
    switch (kind) {
        case DataPackage::Kind::Picture:
            return QStringLiteral("picture");
        case DataPackage::Kind::Sound:
            return QStringLiteral("sound");
        case DataPackage::Kind::Manifest:
            break;
    }
    return QStringLiteral("manifest");
}

// The match is exact and case-sensitive: a picture of type "PNG" is refused. The accepted type
// later selects the decoder in PictureAsset::decode.
bool typeFits(DataPackage::Kind kind, const QString& type) {
    static const QStringList pictures{QStringLiteral("png"), QStringLiteral("svg")};
    static const QStringList sounds{QStringLiteral("ogg"), QStringLiteral("mp3"), QStringLiteral("wav")};
    switch (kind) {
        case DataPackage::Kind::Picture:
            return pictures.contains(type);
        case DataPackage::Kind::Sound:
            return sounds.contains(type);
        case DataPackage::Kind::Manifest:
            break;
    }
    return type == QLatin1String("xml");
}

// Accepts integers from 0 to MaxPackageBytes: 67108864 passes, 67108865 does not, and neither does
// a number written as 12.0. Unsigned values are compared as quint64 first, because one above the
// qint64 range would turn negative if it were read as qint64.
std::optional<qint64> wholeNumber(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto n = value.get<quint64>();
        if (n > quint64(DataPackage::MaxPackageBytes)) return std::nullopt;
        return qint64(n);
    }
    if (value.is_number_integer()) {
        const auto n = value.get<qint64>();
        if (n < 0 || n > DataPackage::MaxPackageBytes) return std::nullopt;
        return n;
    }
    return std::nullopt;
}

}  // namespace

bool DataPackage::isValidName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_]+$"));
    return !name.isEmpty() && name.size() <= MaxNameLength && pattern.match(name).hasMatch();
}

// On failure the reason is written only if the caller gave a place for it; on success `error` is
// left untouched.
std::optional<DataPackage> DataPackage::parse(const QByteArray& bytes, QString* error) {
    auto fail = [error](const QString& why) -> std::optional<DataPackage> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (bytes.size() > MaxPackageBytes)
        return fail(QStringLiteral("package larger than %1 bytes").arg(MaxPackageBytes));
    // The size test has to come before the length field is read, and it also keeps the subtraction
    // two lines further down from going negative.
    if (bytes.size() < HeaderBytes || !bytes.startsWith(MAGIC)) return fail(QStringLiteral("not a data package"));
    // For example, the bytes 00 00 01 2C give 300, so the manifest fills bytes 12 to 311 and the
    // blobs start at 312.
    const quint32 manifestLength = qFromBigEndian<quint32>(bytes.constData() + MAGIC.size());
    if (manifestLength > MaxManifestBytes) return fail(QStringLiteral("manifest too large"));
    if (manifestLength > quint32(bytes.size() - HeaderBytes)) return fail(QStringLiteral("manifest cut short"));

    // The view does not copy the manifest text, so `bytes` has to stay unchanged while it is being
    // parsed.
    const std::optional<Json> read =
        BoundedJson::parse(QByteArrayView(bytes.constData() + HeaderBytes, manifestLength));
    if (!read || !read->is_object()) return fail(QStringLiteral("manifest is not a JSON object"));
    const Json& manifest = *read;
    const auto entries = manifest.find("entries");
    if (entries == manifest.end() || !entries->is_array()) return fail(QStringLiteral("manifest has no entries"));
    if (entries->size() > size_t(MaxEntries)) return fail(QStringLiteral("too many entries"));

    DataPackage package;
    // A missing name, or one that is not a string, is no failure: the package name just stays
    // empty.
    if (const auto name = manifest.find("name"); name != manifest.end() && name->is_string())
        package.name = QString::fromStdString(name->get<std::string>());
    const qint64 blobStart = HeaderBytes + qint64(manifestLength);
    const qint64 blobBytes = bytes.size() - blobStart;
    QSet<QString> seen;
    for (const Json& item : *entries) {
        if (!item.is_object()) return fail(QStringLiteral("an entry is not an object"));
        // Gives an empty string for a missing key or a value of another type; the name, kind and
        // type checks below all refuse an empty string, so no separate test is needed.
        auto text = [&item](const char* key) {
            const auto found = item.find(key);
            return found != item.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                             : QString();
        };
        Entry entry;
        entry.name = text("name");
        if (!isValidName(entry.name)) return fail(QStringLiteral("an entry has an unusable name"));
        // Names are compared with their case, so "Door" and "door" may stand in the same package.
        if (seen.contains(entry.name)) return fail(QStringLiteral("entry %1 appears twice").arg(entry.name));
        seen.insert(entry.name);
        const QString kind = text("kind");
        if (kind == QLatin1String("picture"))
            entry.kind = Kind::Picture;
        else if (kind == QLatin1String("sound"))
            entry.kind = Kind::Sound;
        else if (kind == QLatin1String("manifest"))
            entry.kind = Kind::Manifest;
        else
            return fail(QStringLiteral("entry %1 has an unknown kind").arg(entry.name));
        entry.type = text("type");
        if (!typeFits(entry.kind, entry.type))
            return fail(QStringLiteral("entry %1 has an unknown type").arg(entry.name));
        // contains comes first because operator[] on a const Json object must not be given a key
        // that is absent.
        const auto offset = item.contains("offset") ? wholeNumber(item["offset"]) : std::nullopt;
        const auto length = item.contains("length") ? wholeNumber(item["length"]) : std::nullopt;
        if (!offset || !length) return fail(QStringLiteral("entry %1 has no usable offset and length").arg(entry.name));
        // Read through value_or: the optimiser cannot see that the test above guards a plain read.
        const auto start = offset.value_or(0);
        const auto size = length.value_or(0);
        // Both are bounded above, so the sum cannot overflow.
        if (start + size > blobBytes) return fail(QStringLiteral("entry %1 runs past the end").arg(entry.name));
        // With 100 blob bytes, offset 90 and length 10 just fit, and length 11 has been refused
        // above. Entries may come in any order and may share bytes.
        entry.bytes = bytes.mid(blobStart + start, size);
        // Counted from the start of the whole package, not from the first blob: with blobs
        // starting at 312 and offset 90 this is 402. define passes it on as a position in the
        // file.
        entry.at = blobStart + start;
        package.entries << entry;
    }
    return package;
}

// The limits are enforced when reading, not here. Each offset is the size of the blobs so far, so
// it has to be taken before the entry's own bytes are appended: entries of 10 and 5 bytes get
// offsets 0 and 10.
QByteArray DataPackage::serialize() const {
    Json list = Json::array();
    QByteArray blobs;
    for (const Entry& entry : entries) {
        list.push_back({{"name", entry.name.toStdString()},
                        {"kind", kindName(entry.kind).toStdString()},
                        {"type", entry.type.toStdString()},
                        {"offset", blobs.size()},
                        {"length", entry.bytes.size()}});
        blobs += entry.bytes;
    }
    const Json manifest = {{"name", name.toStdString()}, {"entries", list}};
    const QByteArray text = QByteArray::fromStdString(manifest.dump());
    QByteArray out = MAGIC;
    char length[4];
    qToBigEndian<quint32>(quint32(text.size()), length);
    out.append(length, 4);
    return out + text + blobs;
}

// Returns the one shared function by reference, so assigning to it changes how every later define
// call treats sounds that have no file. An empty function is allowed and leaves those sounds
// undefined.
DataPackage::SoundDefinitions& DataPackage::soundDefinitions() {
    static SoundDefinitions definitions = soundAssets::sound;
    return definitions;
}

int DataPackage::define(DefinitionSpace& space) const {
    int defined = 0;
    for (const Entry& entry : entries) {
        SymbolDefinitionPtr definition;
        if (entry.kind == Kind::Picture) {
            // Decoded once here; the factory below captures the QImage, whose pixels are shared
            // between copies, so further instances do not decode again.
            const QImage image = PictureAsset::decode(entry.bytes, entry.type);
            if (image.isNull()) {
                LogUtil::infoOf("picture does not decode:", entry.name, name);
                continue;
            }
            definition = std::make_shared<SymbolDefinition>(entry.name, [image] { return new PictureAsset(image); });
        } else if (entry.kind == Kind::Manifest) {
            QString why;
            auto manifest =
                entry.bytes.size() <= SoundManifest::MaxBytes ? SoundManifest::parse(entry.bytes, &why) : nullptr;
            if (!manifest) {
                LogUtil::infoOf("sound manifest does not load:", entry.name, name, why);
                continue;
            }
            // Adds one to the count for the entry, however many definitions the manifest makes,
            // and skips the common define call at the end of the loop.
            if (soundAssets::defineManifest(space, entry.name, std::move(manifest))) ++defined;
            continue;
        } else if (!file.isEmpty() && entry.at >= 0) {
            // Only the position and length are passed on, not the bytes. `at` fits as a file
            // position because the package was parsed from the file's first byte.
            definition = soundAssets::soundFile(entry.name, file, entry.at, entry.bytes.size());
        } else if (const auto& sounds = soundDefinitions()) {
            definition = sounds(entry.name, entry.bytes);
        }
        // The pointer is still null when no sound function is installed or when it returned
        // nothing; a definition the space turns down is not counted either.
        if (definition && space.define(definition)) ++defined;
    }
    return defined;
}

// The size is read from image_, since the parameter has already been moved from.
PictureAsset::PictureAsset(QImage image, QQuickItem* parent) : QQuickPaintedItem(parent), image_(std::move(image)) {
    setImplicitSize(image_.width(), image_.height());
}

void PictureAsset::paint(QPainter* painter) {
    guard(QStringLiteral("paint"), [&] {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(boundingRect(), image_);
    });
}

// Any type other than "svg" takes the PNG path. Both paths check the size before the pixels are
// made: at the limit, 4096 by 4096 pixels of 4 bytes are already 64 MiB.
QImage PictureAsset::decode(const QByteArray& bytes, const QString& type) {
    if (type == QLatin1String("svg")) {
        QSvgRenderer renderer(bytes);
        if (!renderer.isValid()) return {};
        const QSize size = renderer.defaultSize();
        if (size.isEmpty() || size.width() > MaxSide || size.height() > MaxSide) return {};
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it has to be cleared before an SVG that does not
        // cover its whole area is drawn on it.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
    // Asks for the dimensions before read() decodes; an image whose size cannot be told is refused
    // as well.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MaxSide || size.height() > MaxSide) return {};
    return reader.read();
}

}  // namespace caldmere
