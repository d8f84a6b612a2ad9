// The bench's yardstick: the least a Qt Quick window program does, in the client's window size and
// with its one-thread render loop, so that the client's figures are read against the same machine,
// renderer and run. It logs its frames as the client does (CALDMERE_BENCH_LOG).

#include "platform/BenchProbe.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

int main(int argc, char** argv) {
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        QByteArrayLiteral("import QtQuick\n"
                          "Rectangle {\n"
                          "    width: 860; height: 700\n"
                          "    color: \"#00194c\"\n"
                          "    Text { anchors.centerIn: parent; text: \"Caldmere Bingo\"; color: \"white\" }\n"
                          "}\n"),
        QUrl(QStringLiteral("bare.qml")));
    auto* content = qobject_cast<QQuickItem*>(component.create());
    if (!content) {
        qWarning("bare window: %s", qPrintable(component.errorString()));
        return 1;
    }
    QQuickWindow window;
    window.setTitle(QStringLiteral("Caldmere bare window"));
    window.resize(860, 700);
    content->setParentItem(window.contentItem());
    caldmere::bench::watch(&window);
    window.show();
    return app.exec();
}
