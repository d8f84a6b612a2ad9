#pragma once
// The stage's popup layer as popups use it: adding one over a parent, with a dimmed cover beneath
// it when it is modal, removing it again, and centring it over its parent.

#include <QPointer>
#include <QQuickItem>

namespace caldmere {

class Stage;

// Lies under a modal popup and takes every press, touch and wheel turn meant for what is below.
class ModalCover : public QQuickItem {
    Q_OBJECT
public:
    explicit ModalCover(QQuickItem* parent = nullptr);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

class PopupLayer {
public:
    PopupLayer() = delete;

    // The stage of the running window, or null before there is one.
    static Stage* stage();
    // The stage's popup layer, or null.
    static QQuickItem* layer();

    // Puts the popup on top of the layer; a modal one gets its cover just beneath it. A popup
    // already there is brought to the top and keeps its single cover.
    static void add(QQuickItem* popup, bool modal);
    // Takes the popup and its cover off the layer; a popup that is not there is left alone.
    static void remove(QQuickItem* popup);
    static bool contains(const QQuickItem* popup);
    // Centres the popup over the parent's box (none: the stage), in the layer's coordinates.
    static void center(QQuickItem* popup, QQuickItem* parent);
};

}  // namespace caldmere
