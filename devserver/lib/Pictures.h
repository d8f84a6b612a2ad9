#pragma once
// The pictures the server hands out addresses for (avatars among them), served from one folder.
// A requested path is looked up inside that folder only.

#include <QString>
#include <optional>

namespace caldmere::devserver {

class Pictures {
public:
    explicit Pictures(QString root) : root_(std::move(root)) {}

    // The file for a path below the folder ("avatars/avatar_m1.png"), or nothing for a path that is
    // malformed, leaves the folder or names no picture.
    std::optional<QString> resolve(const QString& path) const;
    // The content type of a picture file, by its suffix.
    static QString contentType(const QString& file);

private:
    QString root_;
};

}  // namespace caldmere::devserver
