#include "ui/Skins.h"

#include "core/config/BuildConstants.h"
#include "ui/QmlTypes.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>
#include <future>
#include <stdexcept>

namespace caldmere {
namespace {
QQmlEngine* theEngine = nullptr;
FormFactor theFormFactor = FormFactor::Tablet;
const QString resourcesRoot = QStringLiteral(":/");

// Every QML file below the root, by its base name ("GameSkin"), with its path.
using QmlFiles = QList<std::pair<QString, QString>>;
QmlFiles qmlFiles(const QString& root) {
    QmlFiles found;
    QDirIterator it(root, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        found.emplace_back(QFileInfo(path).completeBaseName(), path);
    }
    return found;
}

std::future<QmlFiles>& resourcesAhead() {
    static std::future<QmlFiles> walk;
    return walk;
}
}  // namespace

void Skins::listResourcesAhead() {
    if (!resourcesAhead().valid())
        resourcesAhead() = std::async(std::launch::async, [] { return qmlFiles(resourcesRoot); });
}

QHash<QString, QUrl>& Skins::index() {
    static QHash<QString, QUrl> files;
    return files;
}

void Skins::initialize(QQmlEngine* engine, FormFactor formFactor, const QString& root) {
    registerQmlTypes();
    theEngine = engine;
    theFormFactor = formFactor;
    auto& files = index();
    files.clear();
    // One walk of the resources: the skins by their ending, and the files whose names lack it,
    // reached only through a row. A name is one file: a second of the same name, in any folder,
    // would take its place unseen, so it is refused.
    QSet<QString> rowFiles;
    for (const auto& [name, file] : rows())
        if (!file.endsWith(QLatin1String("Skin"))) rowFiles.insert(file);
    // The resources do not change while the program runs: a walk started ahead serves the first call.
    const QmlFiles found = root == resourcesRoot && resourcesAhead().valid() ? resourcesAhead().get() : qmlFiles(root);
    QHash<QString, QUrl> otherFiles;
    QStringList clashes;
    for (const auto& [base, path] : found) {
        QHash<QString, QUrl>* into = base.endsWith(QLatin1String("Skin")) ? &files
                                     : rowFiles.contains(base)            ? &otherFiles
                                                                          : nullptr;
        if (!into) continue;
        const QUrl url = path.startsWith(u':') ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path);
        if (into->contains(base))
            clashes << QStringLiteral("%1 (%2 and %3)").arg(base, into->value(base).toString(), url.toString());
        else
            into->insert(base, url);
    }
    if (!clashes.isEmpty()) {
        files.clear();
        clashes.sort();
        throw std::runtime_error(
            QStringLiteral("two skins of one name: %1").arg(clashes.join(QStringLiteral("; "))).toStdString());
    }
    // A row replaces a file of its own name: phones use the tablet's friends dock, for one.
    for (const auto& [name, file] : rows()) {
        const QUrl url = files.value(file, otherFiles.value(file));
        if (!url.isEmpty()) files.insert(name, url);
    }
    if (!BuildConstants::current().isClassicSlotsEnabled)
        for (const QString& name : classicSlotsPhoneSkins()) files.remove(name);
}

const QList<std::pair<QString, QString>>& Skins::rows() {
    static const QList<std::pair<QString, QString>> table{
        {QStringLiteral("LinkEmailPopupSkin"), QStringLiteral("MobileLinkEmailPopupSkin")},
        {QStringLiteral("PhoneFriendsDockComponentSkin"), QStringLiteral("FriendsDockComponentSkin")},
        {QStringLiteral("WelcomeLoginPopup"), QStringLiteral("WelcomeLoginPopup")},
        // The phone's winner line is asked for by this name; the payout panel is a plain group that
        // the lobby's skins place.
        {QStringLiteral("PhoneWinnerItemRenderer"), QStringLiteral("PhoneWinnerItemRendererSkin")},
        {QStringLiteral("PayoutPanel"), QStringLiteral("PayoutPanel")},
    };
    return table;
}

const QStringList& Skins::classicSlotsPhoneSkins() {
    static const QStringList names{QStringLiteral("PhoneClassicSlotsSkin"), QStringLiteral("PhoneSlotsChatSkin"),
                                   QStringLiteral("PhoneSlotsTutorialOverlaySkin")};
    return names;
}

QStringList Skins::names() { return index().keys(); }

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
