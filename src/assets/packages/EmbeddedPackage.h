#pragma once
// A package compiled into the application. A symbol package is the resource folder
// :/symbols/PACKAGE/ of QML files rooted in Clip, one per symbol, named by its file; a data package
// or a voice pack is one resource file of bytes. A sound library is the folder of sounds made with
// the application (see sound/SoundFolder.h): its manifest and encoded files, read as data only.

#include "core/util/SymbolLibrary.h"

#include <QByteArray>
#include <QPointer>

class QQmlEngine;

namespace caldmere {

class EmbeddedPackage {
public:
    enum class Kind { Symbols, Bytes, SoundLibrary };

    // The symbols of content/symbols/PACKAGE.
    static std::shared_ptr<const EmbeddedPackage> symbols(const QString& package);
    // A resource file (":/..."): a data package, or the raw bytes of a voice pack.
    static std::shared_ptr<const EmbeddedPackage> resource(const QString& path);
    // The sound library `library` kept in `folder` (its manifest and one file per sound).
    static std::shared_ptr<const EmbeddedPackage> soundLibrary(const QString& library, const QString& folder);

    Kind kind() const { return kind_; }
    // The package name, the resource path, or the sound library's name.
    const QString& name() const { return name_; }
    // The sound library's folder; empty for the other kinds.
    const QString& folderPath() const { return folderPath_; }
    // The symbols' linkage names, in name order; empty for a package of bytes.
    QStringList linkageNames() const;
    // The resource's bytes; empty for a symbol package or a missing resource.
    QByteArray bytes() const;

    // Defines the package's symbols in the space, made with the engine: each instance is a new
    // object of the symbol's QML file (null, with a warning, when it does not load). A sound
    // library defines its manifest and its sounds. Returns how many were defined.
    int define(DefinitionSpace& space, QQmlEngine* engine) const;

private:
    EmbeddedPackage(Kind kind, QString name) : kind_(kind), name_(std::move(name)) {}
    QString folder() const { return QStringLiteral(":/symbols/") + name_; }

    Kind kind_;
    QString name_;
    QString folderPath_;
};

}  // namespace caldmere
