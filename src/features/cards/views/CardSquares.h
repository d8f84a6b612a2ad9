#pragma once
// The faces of a card's squares, painted as one picture: the cream square, the daub-alert blink, the
// daub ball (a star ball on the free centre) and the number. A square view stays a light item of
// its own for the rules, and draws only what moves or animates on it (the pops, a power-up's symbol
// and the number above it). The software renderer goes through every node of the window each frame;
// one picture for the 25 faces is one node where their items were hundreds. A square that changes
// paints its own pixels of the picture again, over the picture as it was: a daub repaints one face,
// not the card's 25.
//
// The software renderer draws again only what changed on the screen, but a node whose texture changes
// has changed whole: a new picture for one square would have the card's whole rectangle drawn again,
// and every node under and over it. So the node keeps the picture's own pixels as its texture, a
// square is painted again in place, and a node that draws nothing lies over the pixels painted, moved
// there in the same frame: the renderer draws again where it was and where it is, a square or two.
//
// The picture is also the one input area of its squares: a press on it goes to the square under the
// point. Qt looks for a pressed item through every enabled item under the window, mapping the point
// into each, so a card face keeps its squares out of that search and lets the picture find the one.
//
// The picture is painted where the card stands on the screen, on its pixels, from the same
// pictures the kit's boxes and the labels show, so the squares look as those items would.

#include "ui/PictureItem.h"

#include <QPointer>
#include <memory>
#include <vector>

namespace caldmere {

class CardNumberItemRenderer;

class CardSquares : public PictureItem {
    Q_OBJECT
    // The scale of the card the squares are on: a change paints them again at the new size.
    Q_PROPERTY(qreal shownScale READ shownScale WRITE setShownScale NOTIFY shownScaleChanged)
public:
    explicit CardSquares(QQuickItem* parent = nullptr);

    // A square whose face this picture paints; squares are painted in the order they joined.
    void add(CardNumberItemRenderer* square);
    void remove(CardNumberItemRenderer* square);
    // Everything the picture shows changed (the squares, their places, the scale): it is painted whole.
    void refresh();
    // One square changed what it shows: its pixels are painted again.
    void refresh(CardNumberItemRenderer* square);
    // The square under a point, in the picture's units; none off the squares.
    CardNumberItemRenderer* squareAt(QPointF point) const;
    // The squares, in the order they joined.
    std::vector<CardNumberItemRenderer*> squares() const;

    // The picture as it stands, and the part of it the last repaint painted, in its pixels.
    const QImage& picture() const { return picture_; }
    const QRect& lastPainted() const { return lastPainted_; }

    qreal shownScale() const { return shownScale_; }
    void setShownScale(qreal scale);

    // The picture of a square's number as the number label shows it, at that scale from the square's
    // units to pixels; outlined while the daub ball is hidden.
    static QImage numberPicture(const QString& text, const QColor& color, bool outlined, double scale);
    // The picture of a pop label, 80 by 30 units.
    static QImage popPicture(const QString& text, const QColor& color, double scale);
    // The scale from an item's units to the window's pixels.
    static double pixelScale(const QQuickItem* item);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void shownScaleChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void paintFace(QPainter& painter, const CardNumberItemRenderer& square, double scale);
    // The pixels of the picture a square's face may cover, under the picture's transform.
    QRect pixelsOf(const CardNumberItemRenderer& square, const QTransform& transform) const;

    // How the picture lies over the screen's pixels when it was painted; a repaint of some squares
    // is only made over a picture that still lies so.
    struct Placement {
        QRect pixels;
        QPointF origin;
        double scale = 0;
        bool operator==(const Placement&) const = default;
    };

    // The node that shows the picture, and the node over it that marks the pixels painted again.
    QSGNode* pictureNode(QQuickWindow& window) const;
    void markPainted(QSGNode& node, const QRect& pixels) const;

    std::vector<QPointer<CardNumberItemRenderer>> squares_;
    qreal shownScale_ = 1;
    // The picture's pixels, and the picture over them: the picture and its copies keep the pixels,
    // which are painted in place, never through a copy.
    std::shared_ptr<QImage> store_;
    QImage picture_;
    QRectF pictureRect_;  // where the picture lies, in the item's units
    Placement placement_;
    QRect lastPainted_;
    bool whole_ = true;
    bool newPicture_ = false;  // painted since the node was made
    QRect paintedInPlace_;     // the picture's pixels painted in place since the node last showed them
    std::vector<QPointer<CardNumberItemRenderer>> changed_;
    QPointer<QQuickWindow> watched_;
};

}  // namespace caldmere
