#pragma once
// The dark rectangle that the application lays in its own layout behind the popups: black at 75 %,
// from its own origin 2,000 wide and as high as the window plus 400, so it covers any screen the
// game is fitted to. It takes that size whenever it joins a window.
//
//     ModalCoverSprite { visible: false }

#include <QQuickItem>

namespace caldmere {

class ModalCoverSprite : public QQuickItem {
    Q_OBJECT
public:
    static constexpr double WIDTH = 2000;
    static constexpr double EXTRA_HEIGHT = 400;
    static constexpr double OPACITY = 0.75;

    explicit ModalCoverSprite(QQuickItem* parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
};

}  // namespace caldmere
