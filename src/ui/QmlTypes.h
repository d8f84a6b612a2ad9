#pragma once
// Makes the C++ view types and the theme known to QML under "import Caldmere".

#include <QByteArray>
#include <QMetaObject>
#include <QQmlEngine>
#include <QString>

#include <initializer_list>

namespace caldmere {

void registerQmlTypes();

// The name a view class has in QML: its own name, without the namespace.
inline QByteArray qmlNameOf(const QMetaObject& meta) {
    const QByteArray full = meta.className();
    const int cut = full.lastIndexOf("::");
    return cut < 0 ? full : full.mid(cut + 2);
}

// Registers each view class under its class name, once per process however often the wiring runs
// (every application a test boots runs it again). A feature's wiring calls it before any of its
// skins is made: `registerViewTypes<FooPanel, FooItem>();`.
template <typename... Views>
void registerViewTypes() {
    static const bool registered = [] {
        (qmlRegisterType<Views>("Caldmere", 1, 0, qmlNameOf(Views::staticMetaObject).constData()), ...);
        return true;
    }();
    (void)registered;
}

// Registers QML files that skins place as pieces, each under its file name ("qrc:/a/StoreTile.qml" is
// `StoreTile`), once per process however often the wiring runs.
void registerSkinPieces(std::initializer_list<QString> urls);

}  // namespace caldmere
