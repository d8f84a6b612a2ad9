#pragma once
// The labels that carry the game's look of text: white type in the game's fonts with a dark glow
// or a thin shadow. Skins place them; code sets their text. Every one shows plain text, except
// HtmlLabel, which shows read-only simple HTML.
//
//     BLabel { labelStyle: "primary"; text: hostComponent.title }
//     GlowLabel { text: qsTr("Bingo!"); styles: ({ glowColor: Theme.ink }) }
//     OutlinedLabel { width: 120; fit: true; text: hostComponent.caption }

#include "ui/labels/PaintedLabel.h"

#include "ui/PictureItem.h"

#include <QSet>

class QTextDocument;

namespace caldmere {

// The white heavy caption with a dark outline of the kit.
class OutlinedLabel : public PaintedLabel {
    Q_OBJECT
public:
    explicit OutlinedLabel(QQuickItem* parent = nullptr);
};

// Named text styles with the shared glow and shadow of the game.
class BLabel : public PaintedLabel {
    Q_OBJECT
    Q_PROPERTY(QString labelStyle READ labelStyle WRITE setLabelStyle NOTIFY labelStyleChanged)
public:
    explicit BLabel(QQuickItem* parent = nullptr);
    ~BLabel() override;

    const QString& labelStyle() const { return labelStyle_; }
    void setLabelStyle(const QString& style);
    void syncFilter() override;
    bool glowWanted() const { return glow_; }
    bool shadowWanted() const { return shadow_; }

    // Shared by every BLabel; changing the shadow colour recolours their glows and shadows at
    // their next layout pass, but not the text of labels already set to a "tertiary" style.
    static QColor shadowColor() { return shadowColor_; }
    static void setShadowColor(const QColor& color);
    static inline bool showFilter = true;
    static inline const QColor blueShadowColor = QColor(QRgb(0x00194C));
    static inline const QColor greyShadowColor = QColor(QRgb(0x333333));
    static inline const QColor whiteShadowColor = QColor(QRgb(0xFFFFFF));
    static inline const QColor blackShadowColor = QColor(QRgb(0x000000));
    static inline QString primaryFontFamily = QStringLiteral("MikadoUltra");
    static inline QString secondaryFontFamily = QStringLiteral("MikadoBlack");
    static inline QString tertiaryFontFamily = QStringLiteral("MikadoUltra");
    static inline QString numberFontFamily = QStringLiteral("MikadoBold");
    static inline QString buttonFontFamily = QStringLiteral("MikadoBlack");

Q_SIGNALS:
    void labelStyleChanged();

private:
    static inline QColor shadowColor_ = QColor(QRgb(0x000000));
    static QSet<BLabel*>& all();

    QString labelStyle_;
    bool glow_ = false;
    bool shadow_ = false;
};

// A glow driven by the styles "glowBlurXY", "glowColor", "glowStrength" and "glowQuality".
class GlowLabel : public PaintedLabel {
    Q_OBJECT
public:
    explicit GlowLabel(QQuickItem* parent = nullptr);
    void syncFilter() override;
    static inline bool showFilter = true;

protected:
    LabelFilter glowFromStyles() const;
};

// The glow, then a drop shadow from the "shadow..." styles.
class GlowAndShadowLabel : public GlowLabel {
    Q_OBJECT
public:
    explicit GlowAndShadowLabel(QQuickItem* parent = nullptr);
    void syncFilter() override;
};

// One drop shadow, made at construction and updated from the styles "angle", "blurXY",
// "distance", "shadowAlpha", "shadowColor" and "strength".
class DropShadowLabel : public PaintedLabel {
    Q_OBJECT
public:
    explicit DropShadowLabel(QQuickItem* parent = nullptr);
    void syncFilter() override;
    static inline bool showFilter = true;

private:
    bool hasShadow_ = false;
};

// Read-only simple HTML: links and bold in the guest log-in popup's text.
class HtmlLabel : public PictureItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ htmlText WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY textChanged)
public:
    explicit HtmlLabel(QQuickItem* parent = nullptr);
    ~HtmlLabel() override;

    void setText(const QString& html);
    QString htmlText() const;
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    const QColor& color() const { return color_; }
    void setColor(const QColor& color);
    QString plainText() const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void textChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void relayout();

    std::unique_ptr<QTextDocument> document_;
    int fontSize_ = 16;
    QColor color_ = Qt::white;
};

}  // namespace caldmere
