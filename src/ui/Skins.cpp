#include "ui/Skins.h"

#include "ui/QmlTypes.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace caldmere {
namespace {
QQmlEngine* theEngine = nullptr;
FormFactor theFormFactor = FormFactor::Tablet;
}  // namespace

QHash<QString, QUrl>& Skins::index() {
    static QHash<QString, QUrl> files;
    return files;
}

void Skins::initialize(QQmlEngine* engine, FormFactor formFactor) {
    registerQmlTypes();
    theEngine = engine;
    theFormFactor = formFactor;
    auto& files = index();
    files.clear();
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*Skin.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QFileInfo(path).completeBaseName(), QUrl(QStringLiteral("qrc") + path));
    }
}

void Skins::detach(QQmlEngine* engine) {
    if (theEngine == engine) theEngine = nullptr;
}

QQmlEngine* Skins::engine() { return theEngine; }
FormFactor Skins::formFactor() { return theFormFactor; }

QUrl Skins::find(const QString& skinName) { return index().value(skinName); }

QQuickItem* Skins::make(const QUrl& url, QQuickItem* host) {
    const QString skinName = QFileInfo(url.path()).completeBaseName();
    if (url.isEmpty() || !theEngine) {
        qWarning().noquote() << "missing skin" << skinName;
        return nullptr;
    }
    QQmlComponent component(theEngine, url, QQmlComponent::PreferSynchronous);
    if (!component.isReady()) {
        qWarning().noquote() << "skin" << skinName << "does not load:" << component.errorString();
        return nullptr;
    }
    QObject* made =
        component.createWithInitialProperties({{QStringLiteral("hostComponent"), QVariant::fromValue(host)}},
                                              qmlContext(host) ? qmlContext(host) : theEngine->rootContext());
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        qWarning().noquote() << "skin" << skinName << "is not an Item";
        delete made;
        return nullptr;
    }
    return item;
}

}  // namespace caldmere
