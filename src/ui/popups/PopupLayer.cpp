/*
 * Finds the running stage and shows popups as child items of its popup layer. A modal popup
 * carries its cover in a dynamic property, through which later add() and remove() calls find the
 * same cover again. The first add() with a mapped Lifecycle also starts listening for the back
 * key, which is passed on to PopupUtil. Without a stage, adding, removing and centring do nothing.
 */
#include "ui/popups/PopupLayer.h"

#include "framework/Injector.h"
#include "platform/ErrorBarrier.h"
#include "platform/Lifecycle.h"
#include "ui/Stage.h"
#include "ui/popups/PopupUtil.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGSimpleRectNode>

namespace caldmere {

namespace {

const char* const coverProperty = "caldmereModalCover";

ModalCover* coverOf(const QQuickItem* popup) {
    // An unset property gives a null object here, which callers read as "no cover".
    return qobject_cast<ModalCover*>(popup->property(coverProperty).value<QObject*>());
}

}  // namespace

ModalCover::ModalCover(QQuickItem* parent) : QQuickItem(parent) {
    setObjectName(QStringLiteral("modalCover"));
    // A QQuickItem accepts no mouse buttons by default, so without this presses would pass through
    // to the items below.
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    // Qt calls updatePaintNode() only for items with this flag.
    setFlag(ItemHasContents);
}

QSGNode* ModalCover::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    return guard(QStringLiteral("updatePaintNode"), old, [&]() -> QSGNode* {
        auto* node = static_cast<QSGSimpleRectNode*>(old);
        // The node is made on the first paint and reused afterwards.
        if (!node) node = new QSGSimpleRectNode();
        // The ink of the theme, dimmed: the popup stands out and the screen below stays readable.
        node->setColor(QColor(0x00, 0x19, 0x4C, 160));
        node->setRect(boundingRect());
        return node;
    });
}

void ModalCover::mousePressEvent(QMouseEvent* event) {
    guard(QStringLiteral("mousePressEvent"), [&] { event->accept(); });
}
void ModalCover::mouseReleaseEvent(QMouseEvent* event) {
    guard(QStringLiteral("mouseReleaseEvent"), [&] { event->accept(); });
}
void ModalCover::touchEvent(QTouchEvent* event) {
    guard(QStringLiteral("touchEvent"), [&] { event->accept(); });
}
void ModalCover::wheelEvent(QWheelEvent* event) {
    guard(QStringLiteral("wheelEvent"), [&] { event->accept(); });
}

Stage* PopupLayer::stage() {
    static QPointer<Stage> cached;
    // A stage taken out of its window no longer counts, and the windows are searched again.
    if (cached && cached->window()) return cached;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        // A window that is being destroyed has no content item any more.
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->contentItem())
            if (auto* found = quick->contentItem()->findChild<Stage*>(QString(), Qt::FindDirectChildrenOnly)) {
                cached = found;
                return found;
            }
    return nullptr;
}

QQuickItem* PopupLayer::layer() {
    Stage* root = stage();
    return root ? root->popups() : nullptr;
}

namespace {

// The back key closes the top visible popup and goes no further; with none open it does what it
// would do anyway.
void hearBackKey() {
    static std::weak_ptr<Lifecycle> heard;
    static std::shared_ptr<void> listener;
    Injector* injector = Injector::current();
    if (!injector || !injector->hasMapping<Lifecycle>()) return;
    auto lifecycle = injector->get<Lifecycle>();
    // Registers once for each Lifecycle. The weak pointer does not keep an old one alive, so a new
    // one is noticed and gets its own listener.
    if (heard.lock() == lifecycle) return;
    heard = lifecycle;
    listener = lifecycle->onKeyDown(100, [](KeyPress& press) {
        // closeTopPopup() stands last because it acts: it must not run for another key or for a
        // press already handled.
        if (press.key == Lifecycle::BackKey && !press.defaultPrevented && PopupUtil::closeTopPopup())
            press.preventDefault();
    });
}

}  // namespace

void PopupLayer::add(QQuickItem* popup, bool modal) {
    QQuickItem* popups = layer();
    if (!popup || !popups) return;
    hearBackKey();
    ModalCover* cover = coverOf(popup);
    if (modal && !cover) {
        cover = new ModalCover(popups);
        popup->setProperty(coverProperty, QVariant::fromValue<QObject*>(cover));
        auto fill = [cover, popups] { cover->setSize(popups->size()); };
        fill();
        connectGuarded(popups, &QQuickItem::widthChanged, cover, fill);
        connectGuarded(popups, &QQuickItem::heightChanged, cover, fill);
        // The cover belongs to the layer, not to the popup, so it has to be told when the popup
        // dies.
        QObject::connect(popup, &QObject::destroyed, cover, &QObject::deleteLater);
    } else if (!modal && cover) {
        popup->setProperty(coverProperty, QVariant());
        cover->deleteLater();
        // deleteLater() waits for the event loop; detaching the cover makes it vanish at once.
        cover->setParentItem(nullptr);
        cover = nullptr;
    }
    if (cover) {
        cover->setParentItem(popups);
        cover->setVisible(true);
    }
    popup->setParentItem(popups);
    // On top of everything on the layer, its cover right beneath it.
    const auto children = popups->childItems();
    // Setting the same parent again does not change the order, so it is done by hand. With cover,
    // P, B on the layer, adding P again gives cover, B, P, and the next step gives B, cover, P.
    if (!children.isEmpty() && children.last() != popup) popup->stackAfter(children.last());
    if (cover) cover->stackBefore(popup);
}

void PopupLayer::remove(QQuickItem* popup) {
    if (!popup || !contains(popup)) return;
    // The cover is only detached and stays in the popup's property, ready for the next modal
    // add().
    if (ModalCover* cover = coverOf(popup)) cover->setParentItem(nullptr);
    popup->setParentItem(nullptr);
}

bool PopupLayer::contains(const QQuickItem* popup) {
    QQuickItem* popups = layer();
    return popup && popups && popup->parentItem() == popups;
}

void PopupLayer::center(QQuickItem* popup, QQuickItem* parent) {
    QQuickItem* popups = layer();
    if (!popup || !popups) return;
    // stage() cannot be null here, since layer() was found through it.
    if (!parent) parent = stage();
    const QRectF box = parent->mapRectToItem(popups, QRectF(QPointF(), parent->size()));
    // The size counts as drawn. A 400 by 300 popup at scale 0.5 takes 200 by 150, so over a 1000
    // by 600 box at the origin it goes to (400, 225).
    const QSizeF shown = popup->size() * popup->scale();
    popup->setPosition(
        QPointF(std::round(box.center().x() - shown.width() / 2), std::round(box.center().y() - shown.height() / 2)));
}

}  // namespace caldmere
