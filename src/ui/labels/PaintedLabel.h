#pragma once
// The base of the game's labels: plain text painted once with QPainter, with an optional outline
// and a list of glow and drop-shadow filters, into a cached picture that is drawn alike on the GPU
// and on the software renderer. It paints again only when something it shows changes, at the
// scale the window shows it, so text stays sharp when the window grows. Labels that show the same
// text in the same style at the same size share one picture.
//
// Captions shrink to fit: with `fit` on and a width given, the type gets smaller (down to
// `minimumFontSize`) until the longest line fits, and wrapped text until its lines fit the height.
// Styles are named values ("color", "fontSize", "fontFamily", and the filter parameters of each
// label kind); a skin sets several at once with `styles: ({ glowColor: Theme.ink, glowStrength: 6 })`.

#include "ui/PictureItem.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QVariantMap>
#include <optional>

namespace caldmere {

// One filter as the labels describe it; angle in degrees, 90 straight down.
struct LabelFilter {
    enum class Kind { Glow, DropShadow };
    Kind kind = Kind::Glow;
    QColor color = Qt::black;
    double blurX = 4, blurY = 4;
    double strength = 1;
    double alpha = 1;
    double angle = 45;
    double distance = 4;
    int quality = 1;
    bool operator==(const LabelFilter&) const = default;
};

class PaintedLabel : public PictureItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontChanged)
    Q_PROPERTY(bool fit READ fit WRITE setFit NOTIFY layoutChanged)
    Q_PROPERTY(int minimumFontSize READ minimumFontSize WRITE setMinimumFontSize NOTIFY layoutChanged)
    Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap NOTIFY layoutChanged)
    // A line still too wide at the smallest size ends in "…" rather than running past the label.
    Q_PROPERTY(bool elide READ elide WRITE setElide NOTIFY layoutChanged)
    Q_PROPERTY(int horizontalAlignment READ horizontalAlignment WRITE setHorizontalAlignment NOTIFY layoutChanged)
    Q_PROPERTY(int verticalAlignment READ verticalAlignment WRITE setVerticalAlignment NOTIFY layoutChanged)
    Q_PROPERTY(QColor outlineColor READ outlineColor WRITE setOutlineColor NOTIFY layoutChanged)
    Q_PROPERTY(double outlineWidth READ outlineWidth WRITE setOutlineWidth NOTIFY layoutChanged)
    Q_PROPERTY(QVariantMap styles READ styles WRITE mergeStyles NOTIFY stylesChanged)
    Q_PROPERTY(int shownFontSize READ shownFontSize NOTIFY painted)
    // A font alias keeps its own face in every language rather than the language's stand-in: the
    // game's logo, whose letters are Latin in all of them.
    Q_PROPERTY(bool ownFace READ ownFace WRITE setOwnFace NOTIFY fontChanged)
    // Whether the label's pictures are kept for reuse by it and the labels alike. False for a text
    // that moves on and does not come back soon, such as a clock counting down: each of its faces
    // goes as soon as the next replaces it, instead of filling the kept pictures with faces no
    // item will show again.
    Q_PROPERTY(bool keepsPictures READ keepsPictures WRITE setKeepsPictures NOTIFY layoutChanged)
public:
    explicit PaintedLabel(QQuickItem* parent = nullptr);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    const QColor& color() const { return color_; }
    void setColor(const QColor& color);
    const QString& fontFamily() const { return family_; }
    void setFontFamily(const QString& family);
    int fontSize() const { return size_; }
    void setFontSize(int size);
    bool fit() const { return fit_; }
    void setFit(bool on);
    bool ownFace() const { return ownFace_; }
    void setOwnFace(bool on);
    bool keepsPictures() const { return keepsPictures_; }
    void setKeepsPictures(bool on);
    int minimumFontSize() const { return minimumSize_; }
    void setMinimumFontSize(int size);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    bool elide() const { return elide_; }
    void setElide(bool on);
    int horizontalAlignment() const { return hAlign_; }
    void setHorizontalAlignment(int align);
    int verticalAlignment() const { return vAlign_; }
    void setVerticalAlignment(int align);
    const QColor& outlineColor() const { return outlineColor_; }
    void setOutlineColor(const QColor& color);
    double outlineWidth() const { return outlineWidth_; }
    void setOutlineWidth(double width);

    // Named style values. "color", "fontSize" and "fontFamily" reach the properties of the same
    // meaning; the rest are kept for the label kind's filter step.
    Q_INVOKABLE void setStyle(const QString& name, const QVariant& value);
    Q_INVOKABLE QVariant getStyle(const QString& name) const { return styles_.value(name); }
    const QVariantMap& styles() const { return styles_; }
    void mergeStyles(const QVariantMap& styles);

    const QList<LabelFilter>& filters() const { return filters_; }
    void setFilters(const QList<LabelFilter>& filters);
    // Rebuilds the filters from the label's settings; runs after every layout pass.
    Q_INVOKABLE virtual void syncFilter() {}
    // Makes the picture now, among the shared pictures, at the size its polish set: the frame that
    // shows it next finds it made. For a label laid out hidden ahead of the place it moves into.
    void paintAhead();

    // The type size after shrinking to fit.
    int shownFontSize() const { return shownSize_; }
    // The font the text is drawn in, at that size.
    QFont shownFont() const { return fontAt(shownSize_); }
    // The text as drawn: its lines after wrapping and eliding.
    QString shownText() const;
    // The picture at the given scale from the label's units to pixels.
    QImage render(double scale);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void textChanged();
    void colorChanged();
    void fontChanged();
    void layoutChanged();
    void stylesChanged();
    void painted();
    // The picture is to be made again (its text, look, face, size or scale changed): for an item
    // that lays the label's picture into its own.
    void pictureChanged();

protected:
    virtual void styleChanged(const QString& name, const QVariant& value);
    void invalidate();
    void componentComplete() override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QImage rasterize(const QSize& pixels) override;
    QString pictureKey() const override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private Q_SLOTS:
    // The language's fonts changed.
    void refreshFont() { invalidate(); }

private:
    void followTheme();
    QFont fontAt(int pixelSize) const;
    QStringList lines(const QFont& font, double available) const;
    QStringList shownLines(const QFont& font, double available) const;
    double margin() const;
    void measure();
    double scaleFor(const QSize& pixels) const;

    // What the last measure() read.
    struct Measured {
        QString text;
        // The font as asked, not the font itself: a font that was measured holds its face's glyphs.
        QString family;
        int weight, pixels;
        double available, room, margin;
        int minimum;
        bool fit, wrap;
        bool operator==(const Measured&) const = default;
    };
    std::optional<Measured> measured_;

    QString text_;
    QColor color_ = Qt::white;
    QString family_ = QStringLiteral("heavy");
    int size_ = 20;
    int shownSize_ = 20;
    bool fit_ = false;
    bool ownFace_ = false;
    bool keepsPictures_ = true;
    int minimumSize_ = 8;
    bool wordWrap_ = false;
    bool elide_ = false;
    int hAlign_ = Qt::AlignHCenter;
    int vAlign_ = Qt::AlignVCenter;
    QColor outlineColor_ = QColor(0x00, 0x19, 0x4C);
    double outlineWidth_ = 0;
    QVariantMap styles_;
    QList<LabelFilter> filters_;
    double paintedScale_ = 0;
    bool dirty_ = true;
    QPointer<QQuickWindow> watched_;
    QPointer<QObject> theme_;
};

}  // namespace caldmere
