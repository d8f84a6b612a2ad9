#include "ui/QmlTypes.h"

#include "ui/Clip.h"
#include "ui/Component.h"

#include <QQmlEngine>

namespace caldmere {

void registerQmlTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    qmlRegisterType<Clip>("Caldmere", 1, 0, "Clip");
    qmlRegisterType<Component>("Caldmere", 1, 0, "Component");
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/ui/theme/Theme.qml")), "Caldmere", 1, 0, "Theme");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/assets/views/SmoothIconItemRenderer.qml")), "Caldmere", 1, 0,
                    "SmoothIconItemRenderer");
}

}  // namespace caldmere
