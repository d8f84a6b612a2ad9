// Qt's QML linter over every QML file of the game and of its tests. The "Caldmere" types are
// registered from C++ as the game boots, so the test boots it first and writes down what it
// registered, as a module the linter can import: a qmldir that names the QML files registered as
// types, and a type description of the C++ ones. A warning fails the test, and so do the faults among
// what the linter only tells.

#include "features/slots/views/TournamentStatusDisplay.h"
#include "support/Driver.h"
#include "ui/QmlTypes.h"

#include <private/qqmlmetatype_p.h>
#include <private/qqmltype_p.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Every QML file the build compiles in: its path in the resources ("/ui/kit/Panel.qml") and its
// source file, from the resource list the build writes for the linter.
QMap<QString, QString> compiledQmlFiles() {
    QFile file(QStringLiteral(CALDMERE_QML_RESOURCES));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression entry(QStringLiteral("<file alias=\"([^\"]+)\">([^<]+)</file>"));
    QMap<QString, QString> files;
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        files.insert(QLatin1Char('/') + match.captured(1), match.captured(2));
    }
    return files;
}

struct TypeName {
    QString name;
    bool isPointer = false;
    bool isList = false;
};

// A C++ type as the type description writes it: pointers and lists are flags beside the name.
TypeName describe(QByteArray name) {
    TypeName type;
    for (const char* list : {"QQmlListProperty<", "QList<"}) {
        if (name.startsWith(list) && name.endsWith('>')) {
            name = name.mid(qstrlen(list), name.size() - qstrlen(list) - 1);
            type.isList = true;
        }
    }
    if (name.endsWith('*')) {
        name.chop(1);
        type.isPointer = true;
    }
    // A list of objects is always of pointers, however the declaration spells it.
    if (type.isList && name != "QVariant" && name != "QString" && !name.startsWith("double") && !name.startsWith("int"))
        type.isPointer = true;
    static const QHash<QByteArray, QByteArray> spelled{{"quint32", "uint"},
                                                       {"qint32", "int"},
                                                       {"qreal", "double"},
                                                       {"qint64", "qlonglong"},
                                                       {"quint64", "qulonglong"}};
    type.name = QString::fromLatin1(spelled.value(name, name));
    return type;
}

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

QString typeFields(const TypeName& type) {
    QString fields = QStringLiteral("type: %1").arg(quoted(type.name));
    if (type.isPointer) fields += QStringLiteral("; isPointer: true");
    if (type.isList) fields += QStringLiteral("; isList: true");
    return fields;
}

bool isOurs(const QMetaObject* meta) { return meta && QByteArray(meta->className()).startsWith("caldmere::"); }

// The type description of the C++ types of "Caldmere" and of our classes they derive from or hand out
// as properties, each with the members its own class declares.
class TypeDescription {
public:
    void add(const QMetaObject* meta, const QString& name, bool creatable) {
        exports_[meta].append(name);
        if (!creatable) uncreatable_.insert(meta);
        pending_.append(meta);
    }

    QString text() {
        QString out = QStringLiteral("import QtQuick.tooling 1.2\nModule {\n");
        while (!pending_.isEmpty()) {
            const QMetaObject* meta = pending_.takeFirst();
            if (!isOurs(meta) || written_.contains(meta)) continue;
            written_.insert(meta);
            out += component(meta);
        }
        return out + QStringLiteral("}\n");
    }

private:
    QString component(const QMetaObject* meta) {
        QString out;
        QTextStream s(&out);
        s << "    Component {\n        name: " << quoted(QString::fromLatin1(meta->className())) << "\n";
        s << "        accessSemantics: \"reference\"\n";
        if (meta->superClass()) {
            s << "        prototype: " << quoted(QString::fromLatin1(meta->superClass()->className())) << "\n";
            pending_.append(meta->superClass());
        }
        const int defaultInfo = meta->indexOfClassInfo("DefaultProperty");
        if (defaultInfo >= meta->classInfoOffset())
            s << "        defaultProperty: " << quoted(QString::fromLatin1(meta->classInfo(defaultInfo).value()))
              << "\n";
        const QStringList exports = exports_.value(meta);
        if (!exports.isEmpty()) {
            QStringList names, revisions;
            for (const QString& name : exports) {
                names << quoted(QStringLiteral("Caldmere/%1 1.0").arg(name));
                revisions << QStringLiteral("256");
            }
            s << "        exports: [" << names.join(QStringLiteral(", ")) << "]\n";
            s << "        exportMetaObjectRevisions: [" << revisions.join(QStringLiteral(", ")) << "]\n";
        }
        if (uncreatable_.contains(meta)) s << "        isCreatable: false\n";
        for (int i = meta->enumeratorOffset(); i < meta->enumeratorCount(); ++i) {
            const QMetaEnum e = meta->enumerator(i);
            QStringList keys;
            for (int k = 0; k < e.keyCount(); ++k) keys << quoted(QString::fromLatin1(e.key(k)));
            s << "        Enum { name: " << quoted(QString::fromLatin1(e.enumName())) << "; values: ["
              << keys.join(QStringLiteral(", ")) << "] }\n";
        }
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            TypeName type = describe(p.typeName());
            if (p.isEnumType())
                type = {p.enumerator().enclosingMetaObject() == meta ? QString::fromLatin1(p.enumerator().enumName())
                                                                     : QStringLiteral("int")};
            if (const QMetaObject* object = p.metaType().metaObject(); isOurs(object)) pending_.append(object);
            s << "        Property { name: " << quoted(QString::fromLatin1(p.name())) << "; " << typeFields(type);
            if (!p.isWritable()) s << "; isReadonly: true";
            if (p.hasNotifySignal()) s << "; notify: " << quoted(QString::fromLatin1(p.notifySignal().name()));
            s << " }\n";
        }
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod m = meta->method(i);
            if (m.access() == QMetaMethod::Private) continue;
            const bool signal = m.methodType() == QMetaMethod::Signal;
            s << "        " << (signal ? "Signal" : "Method")
              << " {\n            name: " << quoted(QString::fromLatin1(m.name())) << "\n";
            if (!signal && m.returnMetaType() != QMetaType::fromType<void>())
                s << "            " << typeFields(describe(m.typeName())) << "\n";
            const auto names = m.parameterNames();
            const auto types = m.parameterTypes();
            for (int k = 0; k < types.size(); ++k)
                s << "            Parameter { name: " << quoted(QString::fromLatin1(names.value(k))) << "; "
                  << typeFields(describe(types[k])) << " }\n";
            s << "        }\n";
        }
        s << "    }\n";
        return out;
    }

    QHash<const QMetaObject*, QStringList> exports_;
    QSet<const QMetaObject*> uncreatable_;
    QList<const QMetaObject*> pending_;
    QSet<const QMetaObject*> written_;
};

// Writes the module "Caldmere" as the booted game registered it into DIR/Caldmere, the QML files
// among its types named by their source files. Returns the types whose file is not one of ours.
QStringList writeModule(const QDir& dir, const QMap<QString, QString>& sources) {
    dir.mkpath(QStringLiteral("Caldmere"));
    const QDir module(dir.filePath(QStringLiteral("Caldmere")));
    QString qmldir = QStringLiteral("module Caldmere\ntypeinfo caldmere.qmltypes\ndepends QtQuick\n");
    TypeDescription description;
    QStringList strays;
    for (const QQmlType& type : QQmlMetaType::qmlAllTypes()) {
        if (type.module() != QLatin1String("Caldmere")) continue;
        if (type.isComposite()) {
            const QString source = sources.value(type.sourceUrl().path());
            if (source.isEmpty()) {
                strays << type.sourceUrl().toString();
                continue;
            }
            qmldir += QStringLiteral("%1%2 1.0 %3\n")
                          .arg(type.isCompositeSingleton() ? QStringLiteral("singleton ") : QString(),
                               type.elementName(), module.relativeFilePath(source));
        } else {
            description.add(type.metaObject(), type.elementName(), type.isCreatable());
        }
    }
    // This linter does not follow an import by resource path ("qrc:/ui/popups/skins"): the files of such
    // a folder stand in the module too, under the names that import gives them.
    QSet<QString> folders;
    static const QRegularExpression importByPath(QStringLiteral("^import \"qrc:(/[^\"]+)\""),
                                                 QRegularExpression::MultilineOption);
    for (const QString& source : sources) {
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly)) continue;
        for (auto it = importByPath.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();)
            folders.insert(it.next().captured(1));
    }
    for (auto it = sources.begin(); it != sources.end(); ++it) {
        const QFileInfo path(it.key());
        if (!folders.contains(path.path()) ||
            qmldir.contains(QLatin1Char('\n') + path.completeBaseName() + QLatin1Char(' ')))
            continue;
        qmldir += QStringLiteral("%1 1.0 %2\n").arg(path.completeBaseName(), module.relativeFilePath(it.value()));
    }
    for (const auto& [name, text] : {std::pair{QStringLiteral("qmldir"), qmldir},
                                     std::pair{QStringLiteral("caldmere.qmltypes"), description.text()}}) {
        QFile file(module.filePath(name));
        if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
    }
    return strays;
}

// Every QML file below the folder, leaving out build trees (a folder holding a CMakeCache.txt) and
// hidden folders.
QStringList qmlFilesBelow(const QString& folder) {
    const QDir dir(folder);
    if (dir.exists(QStringLiteral("CMakeCache.txt"))) return {};
    QStringList files;
    for (const QString& name : dir.entryList({QStringLiteral("*.qml")}, QDir::Files)) files << dir.filePath(name);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        files += qmlFilesBelow(dir.filePath(name));
    return files;
}

}  // namespace

// A QML file that no build list takes in would be neither compiled nor linted, and the client would
// not find it at its resource path.
TEST(QmlLint, EveryQmlFileOfTheTreeIsCompiledIn) {
    QSet<QString> compiled;
    for (const QString& source : compiledQmlFiles()) compiled.insert(QFileInfo(source).canonicalFilePath());
    ASSERT_FALSE(compiled.isEmpty()) << CALDMERE_QML_RESOURCES;
    QStringList left;
    for (const QString& file : qmlFilesBelow(QStringLiteral(CALDMERE_SOURCE_DIR)))
        if (!compiled.contains(QFileInfo(file).canonicalFilePath())) left << file;
    EXPECT_EQ(left, QStringList());
}

TEST(QmlLint, EveryQmlFilePassesTheLinter) {
    const QMap<QString, QString> sources = compiledQmlFiles();
    ASSERT_FALSE(sources.isEmpty()) << CALDMERE_QML_RESOURCES;
    // Booting registers the types of every feature's wiring; the leaderboard's row is registered when
    // the slot machines' tournament first shows.
    Driver driver;
    driver.start();
    registerViewTypes<TournamentLeaderboardIR>();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(writeModule(QDir(dir.path()), sources), QStringList());

    // Two checks are told rather than failed, each for a reason of this linter's, not of the files, and
    // what in them is a fault is picked out below. "unqualified": delegates read their model's roles
    // (index, modelData) and the ids and properties of the file around them by name, as the engine
    // resolves them, where this linter wants required properties; a handler of a signal the element
    // lacks is filed there too. "type": it wants a QSize where a binding gives Qt.size()'s QSizeF and
    // an Item where a Loader's item is read, and it knows no "uint"; a property that the type lacks
    // is filed there too (the few read through an Item-typed reference, such as `parent` in a
    // Repeater's delegate, say so on their line), and so is a binding to a property the element
    // lacks. "import" is off for the popup skins' import by resource path, which it does not follow
    // (the files it names stand in the module instead).
    // Everything else fails the test.
    QProcess lint;
    lint.setWorkingDirectory(dir.path());
    lint.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{QStringLiteral("-I"),
                          dir.path(),
                          QStringLiteral("--resource"),
                          QStringLiteral(CALDMERE_QML_RESOURCES),
                          QStringLiteral("--unqualified"),
                          QStringLiteral("info"),
                          QStringLiteral("--import"),
                          QStringLiteral("disable"),
                          QStringLiteral("--type"),
                          QStringLiteral("info")};
    arguments += sources.values();
    lint.start(QStringLiteral(CALDMERE_QMLLINT), arguments);
    ASSERT_TRUE(lint.waitForFinished(600000));
    const QString output = QString::fromUtf8(lint.readAll());
    EXPECT_EQ(lint.exitCode(), 0) << output.left(20000).toStdString();
    // A handler of a signal the element does not have never runs; a property it does not have reads
    // undefined, and a binding to one stops the file from loading.
    static const QRegularExpression fault(
        QStringLiteral("^Info: .*(no matching signal|signal handler|not found on type|but no property .* exists).*$"),
        QRegularExpression::MultilineOption);
    // A list property reads as a JavaScript array (join, map), which this linter does not know.
    static const QRegularExpression onList(
        QStringLiteral("not found on type \"(QStringList|QVariantList|QList<.*>)\""));
    QStringList faults;
    for (auto it = fault.globalMatch(output); it.hasNext();) {
        const QString line = it.next().captured(0);
        if (!line.contains(onList)) faults << line;
    }
    EXPECT_EQ(faults, QStringList());
}
