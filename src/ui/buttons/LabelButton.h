#pragma once
// A button with a text label, in one of the game's button styles:
//
//     LabelButton { objectName: "play"; buttonStyle: "primary"; label: qsTr("Play") }
//
// The button is never narrower than its label plus 40, nor than its explicit width (100 without
// one); the symbol is stretched to the button's width and height.

#include "ui/buttons/UIButton.h"
#include "ui/labels/Labels.h"

namespace caldmere {

class LabelButton : public UIButton {
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(QString buttonStyle READ buttonStyle WRITE setButtonStyle NOTIFY buttonStyleChanged)
    // The room the art keeps on either side of a caption that widens it.
    Q_PROPERTY(int captionMargin READ captionMargin WRITE setCaptionMargin NOTIFY captionMarginChanged)
public:
    static inline QColor DEFAULT_PRIMARY_COLOR = QColor(QRgb(0xFFFFFF));
    static inline QColor DEFAULT_PRIMARY_ROLL_OVER_COLOR = QColor(QRgb(0xFFFFFF));
    static inline QColor DEFAULT_SECONDARY_COLOR = QColor(QRgb(0xFFFFFF));
    static inline QColor DEFAULT_SECONDARY_ROLL_OVER_COLOR = QColor(QRgb(0xFFFFFF));
    static inline QColor DEFAULT_TERTIARY_COLOR = QColor(QRgb(0xFFFFFF));
    static inline QColor DEFAULT_TERTIARY_ROLL_OVER_COLOR = QColor(QRgb(0xFFFFFF));

    explicit LabelButton(QQuickItem* parent = nullptr);

    QUrl skinClass() const override;

    const QString& label() const { return label_; }
    void setLabel(const QString& label);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    const QString& buttonStyle() const { return buttonStyle_; }
    void setButtonStyle(const QString& style);
    int captionMargin() const { return captionMargin_; }
    void setCaptionMargin(int margin);
    QColor color() const override { return color_; }
    void setColor(const QColor& color) override;
    bool explicitColor() const { return explicitColor_; }

    // A style for the label: it reaches the label part now, or when the part is made.
    Q_INVOKABLE void setStyle(const QString& name, const QVariant& value);

    DropShadowLabel* shadowLabel() const { return label_part_; }

Q_SIGNALS:
    void labelChanged();
    void fontSizeChanged();
    void buttonStyleChanged();
    void captionMarginChanged();

protected:
    void pointerPress() override;
    void pointerRelease() override;
    void pointerEnter() override;
    void pointerLeave() override;
    void onBackgroundLoaded() override;
    void skinAttached() override;
    void addedToStage() override;

private:
    struct Style {
        const char* name;
        const char* symbol;
        const QColor* color;
        const QColor* rollOver;
    };
    const Style* style() const;
    void scheduleSizing();
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updateSize();

    QString label_;
    int fontSize_ = 20;
    int captionMargin_ = 20;
    QString buttonStyle_;
    QColor color_ = DEFAULT_PRIMARY_COLOR;
    bool explicitColor_ = false;
    QVariantMap styleCache_;
    QPointer<DropShadowLabel> label_part_;
    double baseWidth_ = 0;
    // The width the caption last widened the button to, 0 while it has its own.
    double grownWidth_ = 0;
    bool sizingPending_ = false;
};

}  // namespace caldmere
