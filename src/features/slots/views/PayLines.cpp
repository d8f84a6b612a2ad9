/*
 * Builds numbered marker pairs for the two sides of the reel window from a table of heights and
 * colours. The PayLines constructor fills that table once from the window size, and setLines()
 * discards the old markers and makes new ones from its first rows. Each PayLineIndicator is
 * composed of a painted MarkerBox with a text item over it.
 */
#include "features/slots/views/PayLines.h"

#include "core/records/PayLineDTO.h"
#include "features/slots/views/ClassicSlotsAssets.h"
#include "ui/gpu/kit/GpuText.h"
#include "ui/labels/Labels.h"

#include "platform/ErrorBarrier.h"
#include "ui/PictureItem.h"

#include <QPainter>
#include <algorithm>

namespace caldmere {
namespace {

// The box behind a marker's number: filled with the line's colour, a black edge, a gloss band.
class MarkerBox : public PictureItem {
public:
    MarkerBox(QColor colour, QQuickItem* parent) : PictureItem(parent), colour_(colour) {
        setAntialiasing(true);
        setAcceptedMouseButtons(Qt::NoButton);
        setSize({20, 24});
    }
    void paint(QPainter* painter) override {
        guard(QStringLiteral("paint"), [&] {
            painter->setRenderHint(QPainter::Antialiasing);
            // The 2-point pen is centred on this rectangle's edge, so the outline spans 1 to 19
            // across and 1 to 23 down and is not clipped by the 20 by 24 item.
            const QRectF box(2, 2, 16, 20);
            painter->setPen(QPen(Qt::black, 2));
            painter->setBrush(colour_);
            painter->drawRoundedRect(box, 3, 3);
            painter->setPen(Qt::NoPen);
            painter->setBrush(QColor(255, 255, 255, 70));
            painter->drawRoundedRect(QRectF(4, 4, 12, 7), 2, 2);
        });
    }

private:
    QColor colour_;
};

}  // namespace

QRgb SlotPayLineConstants::colourOf(const QString& type) {
    if (type == PayLineDTO::CENTER) return CENTER_PAYLINE_COLOR;
    if (type == PayLineDTO::TOP) return TOP_PAYLINE_COLOR;
    if (type == PayLineDTO::BOTTOM) return BOTTOM_PAYLINE_COLOR;
    if (type == PayLineDTO::DIAGONAL) return DIAGONAL_PAYLINE_COLOR;
    if (type == PayLineDTO::ANTIDIAGONAL) return ANTIDIAGONAL_PAYLINE_COLOR;
    return 0;
}

PayLineIndicator::PayLineIndicator(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
    setSize({20, 24});
}

// Meant to be called once per marker, as each call adds another box and number as children. The
// box is made first so that the number, a later sibling, lies over it. fromRgb() ignores the alpha
// bits, so constants without an alpha byte still give an opaque colour.
void PayLineIndicator::draw(int number, QRgb colour) {
    ClassicSlotsAssets::registerFonts();
    number_ = number;
    colour_ = colour;
    new MarkerBox(QColor::fromRgb(colour), this);
    auto* text =
        new GpuText(16, 20, QString::number(number), ClassicSlotsAssets::DEFAULT_FONT_NAME, 20, Qt::white, this);
    text->setGlow(BLabel::shadowColor(), 2.5);
    text->setPosition({2, 2});
    text->setSize({16, 20});
    text->setHAlign(Qt::AlignHCenter);
    text->setVAlign(Qt::AlignVCenter);
}

// The 20 taken off the width is a marker's width, so a right-hand marker placed at innerWidth_
// ends exactly at the window's edge.
PayLines::PayLines(int reelWindowWidth, int reelWindowHeight, QQuickItem* parent)
    : QQuickItem(parent), innerWidth_(reelWindowWidth - 20), innerHeight_(reelWindowHeight - 20) {
    setAcceptedMouseButtons(Qt::NoButton);
    setSize({double(reelWindowWidth), double(reelWindowHeight)});
    const double h = innerHeight_;
    // Heights are the top edges of the left and right markers, and the row order decides the line
    // numbers. A window 220 high gives h = 200: center 100, top 66, bottom 134, diagonal 20 to
    // 180, antidiagonal 180 to 20.
    table_ = {{h / 2, h / 2, SlotPayLineConstants::CENTER_PAYLINE_COLOR},
              {66, 66, SlotPayLineConstants::TOP_PAYLINE_COLOR},
              {h - 66, h - 66, SlotPayLineConstants::BOTTOM_PAYLINE_COLOR},
              {20, h - 20, SlotPayLineConstants::DIAGONAL_PAYLINE_COLOR},
              {h - 20, 20, SlotPayLineConstants::ANTIDIAGONAL_PAYLINE_COLOR}};
}

void PayLines::setLines(int lines) {
    // Old markers are deleted at once, so pointers taken from markers() earlier must not be used
    // after this call.
    for (PayLineIndicator* marker : markers_) {
        marker->setParentItem(nullptr);
        delete marker;
    }
    markers_.clear();
    // Out-of-range counts are clamped to the table: -1 gives 0 lines and 9 gives 5.
    lines_ = std::clamp(lines, 0, int(table_.size()));
    for (int i = 0; i < lines_; ++i) {
        const Entry& entry = table_[size_t(i)];
        // The left marker is stored before the right one, so line n has its pair at indexes 2n - 2
        // and 2n - 1 of markers_.
        for (const QPointF at : {QPointF(0, entry.leftY), QPointF(innerWidth_, entry.rightY)}) {
            auto* marker = new PayLineIndicator(this);
            marker->draw(i + 1, entry.colour);
            marker->setPosition(at);
            markers_.push_back(marker);
        }
    }
}

}  // namespace caldmere
