#pragma once
// The one package format read from outside the application (downloads and the asset folder). It
// carries data only, never QML or script: pictures (PNG, SVG), sounds, and the XML manifest of a
// sound library (an entry of kind "manifest" named by the library), named by linkage name.
//
//     "CALDPKG1"                 8 bytes
//     manifest length            4 bytes, big-endian
//     manifest                   UTF-8 JSON: {"name": "...", "entries": [
//                                    {"name": "BAvatarFrame", "kind": "picture", "type": "png",
//                                     "offset": 0, "length": 1234}, ...]}
//     blobs                      the entries' bytes; offsets count from the first blob byte
//
// Reading checks every length and offset against the bytes present and the bounds below; a
// package that fails a check is refused whole. Entry names are keys of the definition table only.

#include "core/util/SymbolLibrary.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QQuickPaintedItem>
#include <optional>

namespace caldmere {

class DataPackage {
public:
    static inline const QByteArray MAGIC = QByteArrayLiteral("CALDPKG1");
    static constexpr qint64 MaxPackageBytes = 64 << 20;
    static constexpr qint64 MaxManifestBytes = 1 << 20;
    static constexpr int MaxEntries = 4096;
    static constexpr int MaxNameLength = 128;

    enum class Kind { Picture, Sound, Manifest };
    struct Entry {
        QString name;
        Kind kind = Kind::Picture;
        QString type;  // "png" or "svg"; "ogg", "mp3" or "wav"; "xml"
        QByteArray bytes;
        qint64 at = -1;  // where the bytes start in the package, once it is read
    };

    QString name;
    QList<Entry> entries;
    // The file the package was read from, if it was: its sounds are then read from the file when
    // first played, and no sound's bytes stay in memory until then.
    QString file;

    // The package, or none with the reason in `error`.
    static std::optional<DataPackage> parse(const QByteArray& bytes, QString* error = nullptr);
    // The bytes of the package (the format above); what parse reads back.
    QByteArray serialize() const;

    // Whether a name may be a linkage name from outside: letters, digits and "_", not too long.
    static bool isValidName(const QString& name);

    // Defines every entry in the space: a picture's instance is a PictureAsset, a sound's comes from
    // its file (as above) or soundDefinitions(), a manifest defines its library's two manifest definitions. A picture
    // that does not decode, or is larger than PictureAsset allows, and a manifest that does not parse are reported and
    // left out, and the rest are defined. Returns how many were defined.
    int define(DefinitionSpace& space) const;

    // How a sound entry becomes a definition; the sound channels install theirs. The first one
    // keeps the encoded bytes on a SoundBytesAsset.
    using SoundDefinitions = std::function<SymbolDefinitionPtr(const QString& name, const QByteArray& bytes)>;
    static SoundDefinitions& soundDefinitions();
};

// A picture of a package, drawn stretched to the item's size; its own size is the implicit size.
class PictureAsset : public QQuickPaintedItem {
    Q_OBJECT
public:
    // Pictures larger than this on either side are refused.
    static constexpr int MaxSide = 4096;

    explicit PictureAsset(QImage image, QQuickItem* parent = nullptr);
    const QImage& image() const { return image_; }
    void paint(QPainter* painter) override;

    // PNG bytes or an SVG document, drawn at its own size; a null image when it is neither or too
    // large.
    static QImage decode(const QByteArray& bytes, const QString& type);

private:
    QImage image_;
};

// The encoded bytes of a sound of a package.
class SoundBytesAsset : public QObject {
    Q_OBJECT
public:
    explicit SoundBytesAsset(QByteArray bytes) : bytes_(std::move(bytes)) {}
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

}  // namespace caldmere
