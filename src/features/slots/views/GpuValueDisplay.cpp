/*
 * Text and numbers both end in setNumber(), which stores the raw quint32 and writes its formatted
 * form into the label, so number() and shownText() stay in step. The width and height setters
 * resize the item, its background and its label together. The caption is made on the first call
 * that supplies a texture and reused after that.
 */
#include "features/slots/views/GpuValueDisplay.h"

#include "assets/util/NumberFormatter.h"
#include "features/slots/views/ClassicSlotsAssets.h"
#include "ui/gpu/kit/GpuText.h"

#include <cmath>

namespace caldmere {

BTextBG::BTextBG(QQuickItem* parent) : NineSliceImage(texture(), sliceGrid(), parent) {}

// Loaded once, on the first call; the reference stays valid for later boxes.
const GpuTexture& BTextBG::texture() {
    static const GpuTexture shared = GpuTexture::load(ClassicSlotsAssets::text_bg_png, 2);
    return shared;
}

GpuValueDisplay::GpuValueDisplay(int width, int height, const QString& text, const QString& font, int fontSize,
                                 QRgb colour, bool bold, QQuickItem* parent)
    : QQuickItem(parent) {
    Q_UNUSED(bold);  // the LED and display faces come in one weight
    ClassicSlotsAssets::registerFonts();
    setAcceptedMouseButtons(Qt::NoButton);
    background_ = new BTextBG(this);
    text_ = new GpuText(width - 8, height, {}, font, fontSize, QColor::fromRgb(colour), this);
    text_->setX(4);
    text_->setZ(2);
    text_->setHAlign(Qt::AlignRight);
    text_->setVAlign(Qt::AlignBottom);
    // These setters reach into background_ and text_, so both must exist by now. A width of 260
    // gives a label of 252, 4 points in from either side.
    setDisplayWidth(width);
    setDisplayHeight(height);
    setText(text);
}

void GpuValueDisplay::setDisplayWidth(double width) {
    setWidth(width);
    background_->setWidth(width);
    text_->setWidth(width - 8);
}

void GpuValueDisplay::setDisplayHeight(double height) {
    setHeight(height);
    background_->setHeight(height);
    text_->setHeight(height);
}

// Fractions are cut off and the result is held within quint32: "12.9" gives 12, "-5" gives 0 and
// "5e9" gives 4294967295. Text with group separators, such as "1,234", does not parse and gives 0.
void GpuValueDisplay::setText(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    setNumber(ok && value > 0 ? quint32(std::min(std::floor(value), 4294967295.0)) : 0);
}

QString GpuValueDisplay::shownText() const { return text_->text(); }

void GpuValueDisplay::setNumber(quint32 number) {
    number_ = number;
    text_->setText(NumberFormatter::format(double(number)));
}

void GpuValueDisplay::setVAlign(Qt::Alignment align) { text_->setVAlign(align); }

void GpuValueDisplay::setHAlign(Qt::Alignment align) { text_->setHAlign(align); }

void GpuValueDisplay::setImageDescriptionTexture(const GpuTexture& texture) {
    if (caption_) {
        caption_->setTexture(texture);
        return;
    }
    caption_ = new GpuImage(texture, this);
    caption_->setObjectName(QStringLiteral("valueDisplayCaption"));
    caption_->setPosition({4, 4});
    caption_->setZ(1);
}

// Measured from the caption's base x of 4, so repeated calls do not add up: 10 puts it at 14.
// Without a caption the offset is dropped, not remembered.
void GpuValueDisplay::setImageDescriptionHorizontalOffset(int offset) {
    if (caption_) caption_->setX(4 + offset);
}

}  // namespace caldmere
