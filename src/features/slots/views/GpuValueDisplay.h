#pragma once
// The LED number boxes of the slot machine: BTextBG, the stretchable box behind the bet selector
// and the value displays, and GpuValueDisplay, a number in LED digits over it with an optional
// caption picture. The screen builds its PAYOUT display as
//   auto* payout = new GpuValueDisplay(260, 40, "0", ClassicSlotsAssets::LED_FONT_NAME, 30, 0xE21017);
//   payout->setImageDescriptionTexture(GpuTexture::load(ClassicSlotsAssets::PAYOUT_text, 3));
// and the host counts it with a tween on setNumber(). Neither takes touches.

#include "ui/gpu/kit/GpuImages.h"

#include <QColor>

namespace caldmere {

class GpuText;

class BTextBG : public NineSliceImage {
    Q_OBJECT
public:
    explicit BTextBG(QQuickItem* parent = nullptr);
    // The nine-slice picture shared by every box, built on first use.
    static const GpuTexture& texture();
    static QRectF sliceGrid() { return {8, 8, 84, 28}; }
};

class GpuValueDisplay : public QQuickItem {
    Q_OBJECT
public:
    GpuValueDisplay(int width, int height, const QString& text, const QString& font = QStringLiteral("Verdana"),
                    int fontSize = 12, QRgb colour = 0, bool bold = false, QQuickItem* parent = nullptr);

    void setDisplayWidth(double width);
    void setDisplayHeight(double height);
    // The text is read as a number (anything else as 0) and shown formatted.
    void setText(const QString& text);
    QString shownText() const;
    quint32 number() const { return number_; }
    void setNumber(quint32 number);
    void setVAlign(Qt::Alignment align);
    void setHAlign(Qt::Alignment align);
    void setImageDescriptionTexture(const GpuTexture& texture);
    void setImageDescriptionHorizontalOffset(int offset);

    BTextBG* background() const { return background_; }
    GpuText* textField() const { return text_; }
    GpuImage* caption() const { return caption_; }

private:
    BTextBG* background_;
    GpuText* text_;
    GpuImage* caption_ = nullptr;
    quint32 number_ = 0;
};

}  // namespace caldmere
