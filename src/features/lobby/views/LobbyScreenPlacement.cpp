/*
 * Builds the lobby component under the stage's screens layer unless one is already there, and
 * binds its size to that layer's.
 */
#include "features/lobby/views/LobbyScreenPlacement.h"

#include "features/lobby/views/LobbyComponent.h"
#include "ui/Stage.h"

namespace caldmere {

void LobbyScreenPlacement::initialize() {
    auto* stage = qobject_cast<Stage*>(viewObject());
    QQuickItem* screens = stage ? stage->screens() : nullptr;
    if (!screens || screens->findChild<LobbyComponent*>()) return;
    auto* lobby = new LobbyComponent();
    lobby->setObjectName(OBJECT_NAME);
    lobby->setParentItem(screens);
    lobby->setSize(screens->size());
    QObject::connect(screens, &QQuickItem::widthChanged, lobby,
                     [lobby, screens] { lobby->setWidth(screens->width()); });
    QObject::connect(screens, &QQuickItem::heightChanged, lobby,
                     [lobby, screens] { lobby->setHeight(screens->height()); });
    // No QML engine creates this item, so the parser-status calls are made by hand, in this order
    // and after parent and size are set.
    auto* status = static_cast<QQmlParserStatus*>(lobby);
    status->classBegin();
    status->componentComplete();
}

}  // namespace caldmere
