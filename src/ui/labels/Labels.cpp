/*
 * Gives several kinds of label their default looks and turns their settings into drawing filters.
 * In the painted labels, syncFilter() reads the current flags, colours or named styles and hands
 * the resulting glow and shadow to setFilters(). The HTML label works apart from these: a
 * QTextDocument parses, measures and draws its text, and relayout() must follow any change to the
 * content, font or width.
 */
#include "ui/labels/Labels.h"

#include "platform/ErrorBarrier.h"
#include "ui/labels/Fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

namespace caldmere {
namespace {
// Accepts a QColor, a colour name or "#rrggbb" string, or a number read as 0xRRGGBB. The number's
// alpha bits are ignored, so 0x000000 is opaque black, as is a missing value.
QColor colorOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QColor) return value.value<QColor>();
    if (value.typeId() == QMetaType::QString) return QColor(value.toString());
    return QColor(QRgb(value.toUInt()));
}

void noPointerInput(QQuickItem* item) {
    item->setAcceptedMouseButtons(Qt::NoButton);
    item->setAcceptTouchEvents(false);
}
}  // namespace

OutlinedLabel::OutlinedLabel(QQuickItem* parent) : PaintedLabel(parent) {
    noPointerInput(this);
    setFontFamily(QStringLiteral("heavy"));
    setOutlineWidth(3);
}

// Named styles -------------------------------------------------------------------------------

QSet<BLabel*>& BLabel::all() {
    // Created on the first call. The constructor adds each label and the destructor removes it, so
    // the set holds living labels only. It has no lock, so labels must be made and destroyed on
    // one thread.
    static QSet<BLabel*> labels;
    return labels;
}

BLabel::BLabel(QQuickItem* parent) : PaintedLabel(parent) {
    noPointerInput(this);
    setColor(QColor(QRgb(0xFFFFFF)));
    all().insert(this);
}

BLabel::~BLabel() { all().remove(this); }

void BLabel::setShadowColor(const QColor& color) {
    shadowColor_ = color;
    // The colour concerns all the labels, so each is polished, not just this one. The const view
    // keeps the loop from detaching the set.
    for (BLabel* label : std::as_const(all())) label->polish();
}

void BLabel::setLabelStyle(const QString& style) {
    // Clears the previous style's effects first, because syncFilter() sets no filters when both
    // flags are off and so would leave the old ones standing. A name found in no row ends up
    // without effects but keeps its font, size and colour.
    glow_ = shadow_ = false;
    setFilters({});
    labelStyle_ = style;
    struct Row {
        const char* name;
        const QString* family;
        int size;
        bool tertiary, glow, shadow;
    };
    const Row rows[] = {
        {"primary", &primaryFontFamily, 30, false, true, true},
        {"secondary", &secondaryFontFamily, 25, false, true, false},
        {"secondary20", &secondaryFontFamily, 20, false, true, false},
        {"tertiary", &tertiaryFontFamily, 20, true, false, false},
        {"tertiary15", &tertiaryFontFamily, 15, true, false, false},
        {"number", &numberFontFamily, 30, false, false, false},
        {"button", &buttonFontFamily, 20, false, true, false},
    };
    for (const Row& row : rows) {
        if (style != QLatin1String(row.name)) continue;
        setFontFamily(*row.family);
        setFontSize(row.size);
        // "tertiary15", for example, gives text of size 15 in the shadow colour with no effects,
        // while "primary" gives white text of size 30 with both.
        setColor(row.tertiary ? shadowColor_ : QColor(QRgb(0xFFFFFF)));
        if (showFilter) {
            glow_ = row.glow;
            shadow_ = row.shadow;
        }
        break;
    }
    Q_EMIT labelStyleChanged();
    invalidate();
}

void BLabel::syncFilter() {
    if (!showFilter) return;
    LabelFilter glow{LabelFilter::Kind::Glow, shadowColor_, 4, 4, 10};
    LabelFilter shadow{LabelFilter::Kind::DropShadow, shadowColor_, 1, 1, 1};
    shadow.angle = 90;
    shadow.distance = 2;
    if (shadow_)
        setFilters(glow_ ? QList<LabelFilter>{glow, shadow} : QList<LabelFilter>{shadow});
    else if (glow_)
        setFilters({glow});
}

// Style-driven glow and shadow ------------------------------------------------------------------

GlowLabel::GlowLabel(QQuickItem* parent) : PaintedLabel(parent) {
    noPointerInput(this);
    // These are only defaults, kept as named styles so that a later setStyle() can replace them.
    setStyle(QStringLiteral("glowBlurXY"), 4);
    setStyle(QStringLiteral("glowColor"), 0x000000);
    setStyle(QStringLiteral("glowStrength"), 4);
    setStyle(QStringLiteral("glowQuality"), 1);
    setStyle(QStringLiteral("color"), 0xFFFFFF);
}

// Reads the styles afresh at each call and uses one blur for both axes. GlowAndShadowLabel builds
// its glow here too, so a change shows in both classes.
LabelFilter GlowLabel::glowFromStyles() const {
    const double blur = getStyle(QStringLiteral("glowBlurXY")).toDouble();
    LabelFilter glow{LabelFilter::Kind::Glow, colorOf(getStyle(QStringLiteral("glowColor"))), blur, blur,
                     getStyle(QStringLiteral("glowStrength")).toDouble()};
    glow.quality = getStyle(QStringLiteral("glowQuality")).toInt();
    return glow;
}

void GlowLabel::syncFilter() {
    if (showFilter) setFilters({glowFromStyles()});
}

GlowAndShadowLabel::GlowAndShadowLabel(QQuickItem* parent) : GlowLabel(parent) {
    // The GlowLabel constructor has already set the glow's styles, so only the shadow's are added.
    setStyle(QStringLiteral("shadowBlurXY"), 0);
    setStyle(QStringLiteral("shadowStrength"), 0.35);
    setStyle(QStringLiteral("shadowAngle"), 90);
    setStyle(QStringLiteral("shadowDistance"), 1);
    setStyle(QStringLiteral("shadowAlpha"), 1);
    setStyle(QStringLiteral("shadowColor"), 0x000000);
}

void GlowAndShadowLabel::syncFilter() {
    if (!GlowLabel::showFilter) return;
    const double blur = getStyle(QStringLiteral("shadowBlurXY")).toDouble();
    LabelFilter shadow{LabelFilter::Kind::DropShadow,
                       colorOf(getStyle(QStringLiteral("shadowColor"))),
                       blur,
                       blur,
                       getStyle(QStringLiteral("shadowStrength")).toDouble(),
                       getStyle(QStringLiteral("shadowAlpha")).toDouble()};
    shadow.angle = getStyle(QStringLiteral("shadowAngle")).toDouble();
    shadow.distance = getStyle(QStringLiteral("shadowDistance")).toDouble();
    // Both filters go in one call, the glow first, in place of the glow alone that the base class
    // sets.
    setFilters({glowFromStyles(), shadow});
}

DropShadowLabel::DropShadowLabel(QQuickItem* parent) : PaintedLabel(parent) {
    if (!showFilter) return;
    setStyle(QStringLiteral("angle"), 270);
    setStyle(QStringLiteral("blurXY"), 1);
    setStyle(QStringLiteral("distance"), 1);
    setStyle(QStringLiteral("shadowAlpha"), 1);
    setStyle(QStringLiteral("shadowColor"), 0x000000);
    setStyle(QStringLiteral("strength"), 1);
    // Raised only once all the styles are in, so a syncFilter() run before that returns without
    // building a shadow from half of them. With showFilter off at construction, neither the styles
    // nor the flag are set here.
    hasShadow_ = true;
    // Inside a constructor this runs this class's own version, even for an object of a derived
    // class.
    syncFilter();
}

void DropShadowLabel::syncFilter() {
    if (!showFilter || !hasShadow_) return;
    const double blur = getStyle(QStringLiteral("blurXY")).toDouble();
    LabelFilter shadow{LabelFilter::Kind::DropShadow,
                       colorOf(getStyle(QStringLiteral("shadowColor"))),
                       blur,
                       blur,
                       getStyle(QStringLiteral("strength")).toDouble(),
                       getStyle(QStringLiteral("shadowAlpha")).toDouble()};
    shadow.angle = getStyle(QStringLiteral("angle")).toDouble();
    shadow.distance = getStyle(QStringLiteral("distance")).toDouble();
    setFilters({shadow});
}

// Simple HTML ---------------------------------------------------------------------------------

HtmlLabel::HtmlLabel(QQuickItem* parent) : PictureItem(parent), document_(std::make_unique<QTextDocument>()) {
    // Read-only: it takes no focus and offers no selection or editing.
    setActiveFocusOnTab(false);
    setAcceptedMouseButtons(Qt::NoButton);
    setAntialiasing(true);
    // Sets the font, margin and implicit size before any text arrives.
    relayout();
}

HtmlLabel::~HtmlLabel() = default;

void HtmlLabel::setText(const QString& html) {
    document_->setHtml(html);
    relayout();
    Q_EMIT textChanged();
}

// Returns the document written out again by Qt as a full HTML page, so it won't equal the string
// given to setText().
QString HtmlLabel::htmlText() const { return document_->toHtml(); }
QString HtmlLabel::plainText() const { return document_->toPlainText(); }

void HtmlLabel::setFontSize(int size) {
    fontSize_ = size;
    relayout();
    Q_EMIT textChanged();
}

void HtmlLabel::setColor(const QColor& color) {
    color_ = color;
    // The colour is handed over at painting time and moves no line, so no new layout is needed.
    update();
    Q_EMIT textChanged();
}

void HtmlLabel::relayout() {
    document_->setDefaultFont(Fonts::font(QStringLiteral("bold"), fontSize_));
    document_->setDocumentMargin(0);
    // Wraps only to a width set from outside. Without one, the item's width follows the implicit
    // width set below, and wrapping to that would feed the result back into the layout.
    if (widthValid()) document_->setTextWidth(width());
    setImplicitSize(document_->idealWidth(), document_->size().height());
    update();
}

void HtmlLabel::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    guard(QStringLiteral("geometryChange"), [&] {
        PictureItem::geometryChange(newGeometry, oldGeometry);
        // The height has no part in line breaking, so a change of height alone needs no layout.
        if (newGeometry.width() != oldGeometry.width()) relayout();
    });
}

void HtmlLabel::paint(QPainter* painter) {
    guard(QStringLiteral("paint"), [&] {
        QAbstractTextDocumentLayout::PaintContext context;
        // Colours only the text to which the HTML gives no colour of its own.
        context.palette.setColor(QPalette::Text, color_);
        context.clip = paintedArea();
        painter->setRenderHint(QPainter::Antialiasing);
        document_->documentLayout()->draw(painter, context);
    });
}

}  // namespace caldmere
