#pragma once
// A button of the GPU layer drawn from textures: up, down (pressed with the pointer still on it),
// hover and, optionally, disabled. A full press and release on it raises `triggered`; code may
// raise it too (`trigger`), as a simulated click. Without a disabled texture a disabled button shows
// its up face faded. Its caption, when it has one, is drawn over the face: the faces are art without
// words, so that the words follow the player's language.

#include "ui/PictureItem.h"
#include "ui/gpu/kit/GpuText.h"
#include "ui/gpu/kit/GpuTexture.h"

namespace caldmere {

class TextureButton : public PictureItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ caption NOTIFY captionChanged)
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

    // White heavy type with a dark edge, one line per line break, centred on the face above its lip
    // and shrunk to fit it; it sinks with the pressed face.
    QString caption() const { return caption_; }
    void setCaption(const QString& text);
    // The size in design units at which the caption is drawn on the up face, its shrinking to fit
    // included; 0 without a caption.
    double shownCaptionSize() const;

    // Raises `triggered` as a tap does, through the same step.
    void trigger();

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void triggered();
    void captionChanged();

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
    struct CaptionLayout {
        QRectF body;
        QFont font;
        GpuText::Look look;
    };
    CaptionLayout captionLayout(double sink) const;

    GpuTexture up_, down_, hover_, disabled_;
    QString caption_;
    bool pressed_ = false;
    bool pointerInside_ = false;
    bool hovered_ = false;
};

}  // namespace caldmere
