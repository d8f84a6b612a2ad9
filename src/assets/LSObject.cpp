/*
 * Keeps all entries in memory as stored forms in items_ and writes the whole set to one file after
 * a change. Each public access goes through ensureOpen() first, which loads the file once or,
 * while there is no usable storage, leaves the store closed so that the next access tries again.
 * Values are converted on the way in by LSOItem::of() and on the way out by
 * CloneUtil::strongType(), at every read.
 */
#include "assets/LSObject.h"

#include "platform/BoundedJson.h"
#include "platform/Storage.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

namespace caldmere {
namespace {

Q_LOGGING_CATEGORY(lcStore, "caldmere.store")

constexpr int FORMAT_VERSION = 1;
// The stored forms nest two JSON levels for each level of value, under the file's own three.
constexpr int MAX_JSON_DEPTH = 2 * LSOItem::MAX_DEPTH + 8;

// The items of a store file; none, with the reason, when the file is not one.
std::optional<Json> parseStore(const QByteArray& bytes, QString* why) {
    std::optional<Json> read =
        BoundedJson::parse(bytes, why, {.maxBytes = LSObject::MAX_FILE_BYTES, .maxDepth = MAX_JSON_DEPTH});
    if (!read) return std::nullopt;
    Json& root = *read;
    // is_object() must come first, since value() throws on any other JSON kind. The version number
    // in the file is not looked at.
    if (!root.is_object() || root.value("store", Json()) != LSObject::NAME.toStdString() || !root.contains("data") ||
        !root["data"].is_object()) {
        *why = QStringLiteral("not a store file");
        return std::nullopt;
    }
    // The reader gives each key once, so the entries are appended as they stand: looking each one up
    // in the ordered object would cost the square of their number.
    Json items = Json::object();
    auto& kept = *items.get_ptr<Json::object_t*>();
    for (auto& entry : *root["data"].get_ptr<Json::object_t*>()) {
        // An entry that is not a stored form is dropped alone and the rest are kept. It disappears
        // from the disk at the next write-out.
        if (LSOItem::fromJson(entry.second))
            kept.Container::emplace_back(entry.first, std::move(entry.second));
        else
            qCWarning(lcStore) << "local store" << LSObject::NAME << "drops the unreadable entry"
                               << QString::fromStdString(entry.first);
    }
    return items;
}

std::shared_ptr<Storage>& installedStorage() {
    static std::shared_ptr<Storage> storage;
    return storage;
}

}  // namespace

LSObject::LSObject(std::shared_ptr<Storage> storage) : storage_(std::move(storage)) { ensureOpen(); }

LSObject& LSObject::instance() {
    static LSObject store(installedStorage());
    return store;
}

void LSObject::install(std::shared_ptr<Storage> storage) {
    // Set before instance() is called, so that a store first made here already opens on this
    // storage.
    installedStorage() = storage;
    LSObject& store = instance();
    store.storage_ = std::move(storage);
    // Everything in memory is discarded and the file read again, so changes held back by batch
    // mode and not yet written are lost.
    store.open_ = false;
    store.items_ = Json::object();
    store.batchMode = false;
    store.ensureOpen();
}

bool LSObject::firstRun() {
    LSObject& store = instance();
    // The stored false is still a valid value; only a missing key reads as invalid.
    if (store.getObject(FIRST_RUN).isValid()) return false;
    store.add(FIRST_RUN, false);
    return true;
}

bool LSObject::ensureOpen() {
    if (open_) return true;
    if (!storage_) return false;
    // A missing file counts as an open, empty store. Nothing is created on disk until the first
    // write-out.
    if (!storage_->exists(FILE_NAME)) {
        items_ = Json::object();
        open_ = true;
        return true;
    }
    QString why;
    std::optional<Json> items;
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (QFileInfo(storage_->pathOf(FILE_NAME)).size() > MAX_FILE_BYTES) {
        why = QStringLiteral("larger than %1 bytes").arg(MAX_FILE_BYTES);
    } else {
        const auto bytes = storage_->read(FILE_NAME);
        if (!bytes) return false;  // there but unreadable: tried again on the next access
        items = parseStore(*bytes, &why);
    }
    if (items) {
        items_ = std::move(*items);
    } else {
        // Kept aside for whoever looks into it; the next write-out would overwrite it.
        const QString aside = storage_->pathOf(CORRUPT_FILE_NAME);
        // QFile::rename() does not replace an existing file, so an earlier copy has to go first.
        // Only the latest damaged file is kept.
        QFile::remove(aside);
        QFile::rename(storage_->pathOf(FILE_NAME), aside);
        qCWarning(lcStore).noquote() << "local store" << NAME << "could not be read (" + why + "); kept as"
                                     << CORRUPT_FILE_NAME << "and started empty";
        items_ = Json::object();
    }
    // A damaged file also ends as open, so it is set aside once and not parsed again on each
    // access.
    open_ = true;
    return true;
}

void LSObject::writeOut() {
    if (!open_) return;
    const Json root{{"store", NAME.toStdString()}, {"version", FORMAT_VERSION}, {"data", items_}};
    QString error;
    // A failed write is only logged. The change stays in items_, and the next write-out tries
    // again with the complete set.
    if (!storage_->write(FILE_NAME, QByteArray::fromStdString(root.dump()), &error))
        qCWarning(lcStore).noquote() << "local store" << NAME << "was not written:" << error;
}

void LSObject::add(const QString& key, const QVariant& value) {
    if (!ensureOpen()) return;
    if (!value.isValid() || value.typeId() == QMetaType::Nullptr) {
        // remove() writes out even in batch mode, so storing an empty value also puts the changes
        // held back so far on disk.
        remove(key);
        return;
    }
    // The conversion is finished before items_ is touched; a refused value therefore leaves the
    // old entry in place.
    const auto item = LSOItem::of(value);
    if (!item) {
        qCWarning(lcStore) << "local store" << NAME << "cannot hold the value of" << key << "of type"
                           << value.typeName();
        return;
    }
    items_[key.toStdString()] = item->toJson();
    if (!batchMode) writeOut();
}

QVariant LSObject::getObject(const QString& key) {
    if (!ensureOpen()) return {};
    // find() is used because indexing with an absent key would add an entry.
    const auto found = items_.find(key.toStdString());
    if (found == items_.end()) return {};
    const auto item = LSOItem::fromJson(*found);
    return item ? CloneUtil::strongType(item->source, item->type) : QVariant();
}

void LSObject::remove(const QString& key) {
    if (!ensureOpen()) return;
    items_.erase(key.toStdString());
    // The file is written even when the key was absent.
    writeOut();
}

void LSObject::clear() {
    if (!ensureOpen()) return;
    items_ = Json::object();
    writeOut();
}

void LSObject::explictFlush() {
    if (ensureOpen()) writeOut();
}

// The pointer leads to the live items_, not to a copy, so later changes show through it.
// References to single entries do not survive clear() or install().
const Json* LSObject::sharedObject() { return ensureOpen() ? &items_ : nullptr; }

QString LSObject::toString() {
    if (!ensureOpen()) return {};
    QString text = QStringLiteral("LSO Properties:");
    // Lists the keys alone, in the order items_ holds them, without their values.
    for (const auto& [key, item] : items_.items()) text += QString::fromStdString(key) + u'\n';
    return text;
}

}  // namespace caldmere
