/*
 * Measures parts of a running scene in screen coordinates and turns the results into test
 * expectations. Sizes are mapped through the scene, so the scale of every ancestor counts. The
 * walk checks captions and press targets one item at a time and then descends into the children;
 * the language run repeats that walk after each switch and finally switches back. Failures are
 * reported through gtest, so these checks need a running test.
 */
#include "support/Finger.h"

#include "assets/LocaleManager.h"
#include "support/Driver.h"
#include "ui/labels/PaintedLabel.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QQuickItem>

#include <algorithm>

namespace caldmere::testing {

QRectF onScreen(const QQuickItem* item) { return item->mapRectToScene(QRectF(QPointF(), item->size())); }

double shownPixelSize(const QQuickItem* item) {
    const auto* label = qobject_cast<const PaintedLabel*>(item);
    if (!label) return 0;
    return label->shownFontSize() * item->mapRectToScene(QRectF(0, 0, 1, 1)).height();
}

QRect inkBounds(const QImage& picture, int alphaAbove) {
    // The box starts inside out, so the first pixel found sets all four edges; a right edge still
    // at -1 means no pixel passed. A single pixel at (3, 5) gives a box at (3, 5) of size 1x1.
    int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > alphaAbove) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    return QRect(left, top, right - left + 1, bottom - top + 1);
}

QRectF inkOf(PaintedLabel* label) {
    // Pixel positions serve directly as the label's own coordinates, so the picture must be drawn
    // at one pixel per unit. Alpha of 24 or less is not counted as ink.
    const QRect ink = inkBounds(label->render(1.0), 24);
    if (ink.isEmpty()) return {};
    return label->mapRectToScene(QRectF(ink));
}

namespace {

// A button's picture inside a larger part that takes the press (the bar's counters, whose whole
// capsule opens the store) is no target of its own: only a part that takes presses, itself or
// through a part inside it, is measured as one.
bool takesPresses(const QQuickItem* item) {
    if (item->acceptedMouseButtons() != Qt::NoButton) return true;
    for (const QQuickItem* child : item->childItems())
        if (takesPresses(child)) return true;
    return false;
}

}  // namespace

void expectReadableAndPressable(const QQuickItem* item, const std::string& where) {
    // A hidden or fully transparent part ends the walk for everything below it. Null passes
    // silently, so a caller that needs the part must check for it.
    if (!item || !item->isVisible() || item->opacity() <= 0) return;
    if (auto* label = qobject_cast<const PaintedLabel*>(item); label && !label->text().trimmed().isEmpty()) {
        EXPECT_GE(shownPixelSize(label), 11.99)
            << where << ": \"" << label->text().toStdString() << "\" (" << label->objectName().toStdString() << ")";
        // Drawn whole: a caption at its smallest size still fits its box rather than being cut. One
        // that elides draws its start and "…" inside its box.
        if (!label->wordWrap() && !label->elide() && label->fontSize() > 0) {
            // The natural width is scaled to the shown size: 200 wide at font 20, shown at 12,
            // needs 120, so a box of 118 still passes with the 2 units of slack.
            EXPECT_LE(label->implicitWidth() * label->shownFontSize() / label->fontSize(), label->width() + 2)
                << where << ": \"" << label->text().toStdString() << "\" (" << label->objectName().toStdString()
                << ") is cut";
        }
    }
    const QString name = item->objectName();
    if ((name.endsWith(QStringLiteral("Button")) || name.endsWith(QStringLiteral("Toggle"))) && item->isEnabled() &&
        takesPresses(item)) {
        const QRectF shown = onScreen(item);
        EXPECT_GE(std::min(shown.width(), shown.height()), 39.99)
            << where << ": " << item->objectName().toStdString() << " is " << shown.width() << "x" << shown.height();
    }
    for (const QQuickItem* child : item->childItems()) expectReadableAndPressable(child, where);
}

void expectReadableAndPressableInLanguages(Driver& driver, const std::function<const QQuickItem*()>& item,
                                           const std::string& where, const QString& picture) {
    LocaleManager* manager = LocaleManager::instance();
    ASSERT_NE(manager, nullptr) << "the application is not started";
    const QString first = manager->locale();
    for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("ru_RU"), QStringLiteral("fr_FR")}) {
        const std::string here = where + " in " + locale.toStdString();
        driver.switchLanguage(locale, QString::fromStdString(here));
        if (!picture.isEmpty()) driver.shot(locale == QStringLiteral("en_US") ? picture : picture + u'-' + locale);
        const QQuickItem* shown = item();
        // An expectation, not an assertion: a missing part is recorded, yet the loop goes on and
        // the first language is still restored.
        EXPECT_NE(shown, nullptr) << here;
        expectReadableAndPressable(shown, here);
    }
    driver.switchLanguage(first, QString::fromStdString(where));
}

}  // namespace caldmere::testing
