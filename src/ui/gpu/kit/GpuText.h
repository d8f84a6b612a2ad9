#pragma once
// Text of the GPU layer. Fonts are asked for by face name; a face is registered from its
// description (<font><info face= size=/><glyphs source=/></font>), whose glyphs come from one of
// the game's embedded faces or theme roles, so the Russian texts follow the theme's swap. A name
// nobody registered is taken as a theme role, alias or family.

#include "ui/PictureItem.h"

#include <QColor>
#include <QFont>
#include <QHash>

namespace caldmere {

class BitmapFonts {
public:
    // Reads the description and registers its face; gives the face name, or empty when unreadable.
    static QString registerFont(const QString& descriptionPath);
    static bool isRegistered(const QString& face);
    static QFont font(const QString& face, int pixelSize);
};

class GpuText : public PictureItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
public:
    GpuText(double width, double height, const QString& text, const QString& face, int size, QColor colour,
            QQuickItem* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    QString face() const { return face_; }
    int fontSize() const { return size_; }
    QColor colour() const { return colour_; }
    void setColour(QColor colour);
    Qt::Alignment hAlign() const { return hAlign_; }
    void setHAlign(Qt::Alignment align);
    Qt::Alignment vAlign() const { return vAlign_; }
    void setVAlign(Qt::Alignment align);
    // A soft halo around the glyphs; invalid for none.
    void setGlow(QColor colour, double radius = 4);
    // A dark edge under the glyphs, `width` points wide; invalid for none.
    void setOutline(QColor colour, double width = 3);
    // The text shrinks (never grows) to fit the field, each line of it.
    void setShrinkToFit(bool on);
    // The field takes the size of its text in both directions.
    void setAutoSize(bool on);
    QSizeF textSize() const;

    void paint(QPainter* painter) override;

    // How a text is drawn into an area: its lines (split at line breaks) aligned in it, shrunk to
    // fit when asked, the glow and the outline under the fill. Buttons draw their captions with it.
    struct Look {
        Qt::Alignment hAlign = Qt::AlignLeft, vAlign = Qt::AlignTop;
        QColor fill;
        QColor outline;
        double outlineWidth = 0;
        QColor glow;
        double glowRadius = 0;
        bool shrinkToFit = false;
    };
    static void paintText(QPainter* painter, const QRectF& area, const QString& text, const QFont& font,
                          const Look& look);
    // The share of the font's size at which the text is drawn into an area of SIZE: below 1 where it
    // shrinks to fit.
    static double fitScale(const QSizeF& size, const QString& text, const QFont& font, const Look& look);
    // The size in design units at which the text is drawn, its shrinking to fit included.
    double shownFontSize() const;

Q_SIGNALS:
    void textChanged();

private:
    void fit();
    // How the text is drawn, from its properties.
    Look look() const;

    QString text_, face_;
    int size_ = 12;
    QColor colour_;
    Qt::Alignment hAlign_ = Qt::AlignLeft, vAlign_ = Qt::AlignTop;
    QColor glow_;
    double glowRadius_ = 4;
    QColor outline_;
    double outlineWidth_ = 0;
    bool shrinkToFit_ = false;
    bool autoSize_ = false;
};

}  // namespace caldmere
