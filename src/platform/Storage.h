#pragma once
// Files under the player's data directory. Writes are atomic: a crash mid-write leaves the old
// content or the new, never neither, and a write that does not wholly reach the disk (a full
// one, say) leaves the old content and answers false with the reason. What a crash mid-write left
// half made goes when the next storage opens the folder.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace caldmere {

class Storage {
public:
    explicit Storage(QString root);

    const QString& root() const { return root_; }
    // Names are relative to the root; one that climbs out of it ("..", absolute) is refused.
    bool write(const QString& name, const QByteArray& content, QString* error = nullptr) const;
    std::optional<QByteArray> read(const QString& name) const;
    bool exists(const QString& name) const;
    bool remove(const QString& name) const;  // a file, or a folder with all it holds
    QStringList list(const QString& folder = {}) const;
    bool makeFolder(const QString& name) const;
    QString pathOf(const QString& name) const;  // empty when the name is refused

private:
    // Removes what writes stopped half way left in FOLDER: of the file NAME, or of any file.
    static void removeUnfinished(const QString& folder, const QString& name);

    QString root_;
};

}  // namespace caldmere
