#pragma once
// The GPU-drawn layer: the slot machine's screen and the lobby and room backgrounds live here,
// beneath the components, and show wherever the components leave the screen clear. Its root holds
// the screen navigators. While a modal popup shows, the layer takes no touches.

#include <QPointer>
#include <QQuickItem>

namespace caldmere {

class GpuLayer : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool touchable READ touchable WRITE setTouchable NOTIFY touchableChanged)
public:
    explicit GpuLayer(QQuickItem* parent = nullptr);
    ~GpuLayer() override;

    // The layer of the running client, or null while no GPU-drawn screen was started.
    static GpuLayer* current();

    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable);
    // The root the navigators are added to, in the design size's coordinates.
    QQuickItem* root() { return this; }

Q_SIGNALS:
    void touchableChanged();

private:
    bool touchable_ = true;
};

}  // namespace caldmere
