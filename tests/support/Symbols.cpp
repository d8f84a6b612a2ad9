/*
 * Walks the compiled-in symbol folder and registers a factory for each QML file; nothing is loaded
 * until a factory runs.
 */
#include "support/Symbols.h"

#include "core/util/SymbolRegistry.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>

namespace caldmere::testing {

int defineCompiledSymbols(SymbolRegistryImpl& registry, QQmlEngine* engine) {
    int count = 0;
    QDirIterator it(QStringLiteral(":/symbols"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The package folder is not part of the name, so files of the same name in two packages
        // are registered under one name and both counted.
        const QString name = QFileInfo(path).completeBaseName();
        // Resource paths begin with a colon, so ":/symbols/A/B.qml" becomes
        // "qrc:/symbols/A/B.qml".
        const QUrl url(QStringLiteral("qrc") + path);
        // The registry may outlive the engine; the guarded pointer then reads null and the factory
        // returns null.
        QPointer<QQmlEngine> owner(engine);
        registry.addDefinition(name, std::make_shared<SymbolDefinition>(name, [owner, url]() -> QObject* {
                                   if (!owner) return nullptr;
                                   QQmlComponent component(owner, url, QQmlComponent::PreferSynchronous);
                                   if (!component.isReady()) {
                                       qWarning().noquote() << "symbol does not load:" << component.errorString();
                                       return nullptr;
                                   }
                                   return component.create();
                               }));
        ++count;
    }
    return count;
}

}  // namespace caldmere::testing
