#pragma once
// The loading screen's overlay layer, where the login screens show above the loading bar. A
// background given with an overlay is stretched over the whole screen in place of the fill.

#include <QRectF>
#include <QtGlobal>

class QQuickItem;

namespace caldmere {

class IPreloaderOverlays {
public:
    virtual ~IPreloaderOverlays() = default;
    // Puts the item on the layer (again), fitted to the design rectangle `bounds`.
    virtual void addOverlay(QQuickItem* overlay, quint32 fill, double opacity, const QRectF& bounds,
                            QQuickItem* background = nullptr) = 0;
    virtual void removeOverlay(QQuickItem* overlay) = 0;
    virtual bool hasOverlay(QQuickItem* overlay) const = 0;
};

}  // namespace caldmere
