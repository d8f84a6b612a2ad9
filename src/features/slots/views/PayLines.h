#pragma once
// The pay-line markers on both sides of the reel window: one numbered, coloured pair per pay line
// of the machine, in the fixed order center, top, bottom, diagonal, antidiagonal.
//
// The screen makes PayLines with the reel window's size (the size of ClassicSlotsAssets::reelOverlay)
// and lays it over the reel window at the same scale, then writes setLines(model->lines()) each time
// it prepares a machine. It takes no touches.

#include <QQuickItem>
#include <QRgb>
#include <vector>

namespace caldmere {

struct SlotPayLineConstants {
    static constexpr QRgb CENTER_PAYLINE_COLOR = 0xB5E61D;
    static constexpr QRgb TOP_PAYLINE_COLOR = 0xA349A4;
    static constexpr QRgb BOTTOM_PAYLINE_COLOR = 0x00A2E8;
    static constexpr QRgb DIAGONAL_PAYLINE_COLOR = 0xED1C24;
    static constexpr QRgb ANTIDIAGONAL_PAYLINE_COLOR = 0xFFC90E;
    // The colour of a pay line's type; black for a shape that is none of the five.
    static QRgb colourOf(const QString& type);
};

class PayLineIndicator : public QQuickItem {
    Q_OBJECT
public:
    explicit PayLineIndicator(QQuickItem* parent = nullptr);
    // One marker: a box in the colour with the number on it.
    void draw(int number, QRgb colour);
    int number() const { return number_; }
    QRgb colour() const { return colour_; }

private:
    int number_ = 0;
    QRgb colour_ = 0;
};

class PayLines : public QQuickItem {
    Q_OBJECT
public:
    PayLines(int reelWindowWidth, int reelWindowHeight, QQuickItem* parent = nullptr);

    int lines() const { return lines_; }
    // Replaces every marker by one pair per line, at most five.
    void setLines(int lines);
    const std::vector<PayLineIndicator*>& markers() const { return markers_; }
    int innerWidth() const { return innerWidth_; }
    int innerHeight() const { return innerHeight_; }

    struct Entry {
        double leftY, rightY;
        QRgb colour;
    };
    const std::vector<Entry>& table() const { return table_; }

private:
    int innerWidth_, innerHeight_;
    int lines_ = 0;
    std::vector<Entry> table_;
    std::vector<PayLineIndicator*> markers_;
};

}  // namespace caldmere
