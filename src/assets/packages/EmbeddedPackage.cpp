/*
 * Describes three kinds of built-in package behind one class and puts their symbols or sounds into
 * a definition space. The static makers fix the kind, and the methods then branch on it, giving an
 * empty result where a kind does not apply. Symbols are listed from their folder and built lazily,
 * when a definition's factory runs; bytes are only handed out, for PackageLoader to parse.
 */
#include "assets/packages/EmbeddedPackage.h"

#include "assets/sound/SoundAssets.h"
#include "core/util/LogUtil.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>

namespace caldmere {

// Uses new directly because make_shared cannot reach the private constructor.
std::shared_ptr<const EmbeddedPackage> EmbeddedPackage::symbols(const QString& package) {
    return std::shared_ptr<const EmbeddedPackage>(new EmbeddedPackage(Kind::Symbols, package));
}

std::shared_ptr<const EmbeddedPackage> EmbeddedPackage::resource(const QString& path) {
    return std::shared_ptr<const EmbeddedPackage>(new EmbeddedPackage(Kind::Bytes, path));
}

std::shared_ptr<const EmbeddedPackage> EmbeddedPackage::soundLibrary(const QString& library, const QString& folder) {
    auto package = std::shared_ptr<EmbeddedPackage>(new EmbeddedPackage(Kind::SoundLibrary, library));
    package->folderPath_ = folder;
    return package;
}

QStringList EmbeddedPackage::linkageNames() const {
    if (kind_ != Kind::Symbols) return {};
    QStringList names;
    // completeBaseName drops only the last suffix, so "Door.open.qml" gives "Door.open", and
    // define gets the file name back by adding ".qml".
    for (const QFileInfo& info : QDir(folder()).entryInfoList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name))
        names << info.completeBaseName();
    return names;
}

// A path outside the resource system gives empty bytes, just as a missing resource does.
QByteArray EmbeddedPackage::bytes() const {
    if (kind_ != Kind::Bytes || !name_.startsWith(QLatin1String(":/"))) return {};
    QFile file(name_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int EmbeddedPackage::define(DefinitionSpace& space, QQmlEngine* engine) const {
    if (kind_ == Kind::SoundLibrary) {
        // The result is the growth of the space: 40 definitions before and 52 after return 12.
        const int before = space.size();
        QString error;
        // A library that is not there leaves its channel silent; the game goes on without it.
        if (!soundAssets::defineFolder(space, name_, folderPath_, &error))
            LogUtil::infoOf("sound library does not load:", error);
        return space.size() - before;
    }
    int defined = 0;
    // Definitions may outlive the engine, so each factory holds a QPointer, which turns null when
    // the engine is destroyed, and tests it on every call.
    const QPointer<QQmlEngine> owner(engine);
    for (const QString& name : linkageNames()) {
        const QUrl url(QStringLiteral("qrc") + folder() + QLatin1Char('/') + name + QStringLiteral(".qml"));
        auto definition = std::make_shared<SymbolDefinition>(name, [owner, url]() -> QObject* {
            if (!owner) return nullptr;
            // With PreferSynchronous a local qrc file is normally loaded by the time the
            // constructor returns, so isReady can be asked straight away. The created object
            // outlives this local component.
            QQmlComponent component(owner, url, QQmlComponent::PreferSynchronous);
            if (!component.isReady()) {
                qWarning().noquote() << "symbol does not load:" << component.errorString();
                return nullptr;
            }
            return component.create();
        });
        if (space.define(definition)) ++defined;
    }
    return defined;
}

}  // namespace caldmere
