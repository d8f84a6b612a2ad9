#include "assets/packages/EmbeddedPackage.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>

namespace caldmere {

std::shared_ptr<const EmbeddedPackage> EmbeddedPackage::symbols(const QString& package) {
    return std::shared_ptr<const EmbeddedPackage>(new EmbeddedPackage(Kind::Symbols, package));
}

std::shared_ptr<const EmbeddedPackage> EmbeddedPackage::resource(const QString& path) {
    return std::shared_ptr<const EmbeddedPackage>(new EmbeddedPackage(Kind::Bytes, path));
}

QStringList EmbeddedPackage::linkageNames() const {
    if (kind_ != Kind::Symbols) return {};
    QStringList names;
    for (const QFileInfo& info : QDir(folder()).entryInfoList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name))
        names << info.completeBaseName();
    return names;
}

QByteArray EmbeddedPackage::bytes() const {
    if (kind_ != Kind::Bytes || !name_.startsWith(QLatin1String(":/"))) return {};
    QFile file(name_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int EmbeddedPackage::define(DefinitionSpace& space, QQmlEngine* engine) const {
    int defined = 0;
    const QPointer<QQmlEngine> owner(engine);
    for (const QString& name : linkageNames()) {
        const QUrl url(QStringLiteral("qrc") + folder() + QLatin1Char('/') + name + QStringLiteral(".qml"));
        auto definition = std::make_shared<SymbolDefinition>(name, [owner, url]() -> QObject* {
            if (!owner) return nullptr;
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
