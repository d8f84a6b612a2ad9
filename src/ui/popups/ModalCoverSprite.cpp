/*
 * Paints one translucent black rectangle through the scene graph, sized from the window it joins.
 */
#include "ui/popups/ModalCoverSprite.h"
#include "platform/ErrorBarrier.h"

#include <QQuickWindow>
#include <QSGSimpleRectNode>

namespace caldmere {

// Without this flag Qt Quick would not call updatePaintNode.
ModalCoverSprite::ModalCoverSprite(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void ModalCoverSprite::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        QQuickItem::itemChange(change, value);
        // The window is null when the item leaves its scene, and the size then stays.
        if (change == ItemSceneChange && value.window) {
            setSize({WIDTH, value.window->height() + EXTRA_HEIGHT});
            update();
        }
    });
}

QSGNode* ModalCoverSprite::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    return guard(QStringLiteral("updatePaintNode"), old, [&]() -> QSGNode* {
        auto* node = static_cast<QSGSimpleRectNode*>(old);
        // The node is made once and reused. The alpha is 255 * 0.75 = 191.25, rounded to 191.
        if (!node) node = new QSGSimpleRectNode();
        node->setColor(QColor(0, 0, 0, qRound(255 * OPACITY)));
        node->setRect(boundingRect());
        return node;
    });
}

}  // namespace caldmere
