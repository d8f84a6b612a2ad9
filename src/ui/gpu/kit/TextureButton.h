#pragma once
// A button of the GPU layer drawn from textures: up, down (pressed with the pointer still on it),
// hover and, optionally, disabled. A full press and release on it raises `triggered`; code may
// raise it too (`trigger`), as a simulated click. Without a disabled texture a disabled button shows
// its up face faded.

#include "ui/PictureItem.h"
#include "ui/gpu/kit/GpuTexture.h"

namespace caldmere {

class TextureButton : public PictureItem {
    Q_OBJECT
public:
    enum class Face { Up, Down, Hover, Disabled };

    TextureButton(const GpuTexture& up, const GpuTexture& down, const GpuTexture& hover,
                  const GpuTexture& disabled = {}, QQuickItem* parent = nullptr);

    void setTextures(const GpuTexture& up, const GpuTexture& down, const GpuTexture& hover);
    const GpuTexture& upTexture() const { return up_; }
    const GpuTexture& downTexture() const { return down_; }
    const GpuTexture& hoverTexture() const { return hover_; }
    Face face() const;
    // The texture shown now.
    GpuTexture currentTexture() const;

    // Raises `triggered` as a tap does, through the same step.
    void trigger();

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void triggered();

protected:
    // What a tap does before `triggered` goes out.
    virtual void handleTriggered() {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    GpuTexture up_, down_, hover_, disabled_;
    bool pressed_ = false;
    bool pointerInside_ = false;
    bool hovered_ = false;
};

}  // namespace caldmere
