#pragma once
// What a player must be able to read and press on a small screen: every caption at the size it
// reaches the screen (12 pixels or more) and drawn whole, and every part named as a button at least
// 40 units each way under a finger.

#include "ui/labels/PaintedLabel.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <algorithm>
#include <string>

namespace caldmere::testing {

// Walks what ITEM shows; WHERE names it in a failure.
inline void expectReadableAndPressable(QQuickItem* item, const std::string& where) {
    if (!item || !item->isVisible() || item->opacity() <= 0) return;
    const QRectF unit = item->mapRectToScene(QRectF(0, 0, 1, 1));
    if (auto* label = qobject_cast<PaintedLabel*>(item); label && !label->text().trimmed().isEmpty()) {
        EXPECT_GE(label->shownFontSize() * unit.height(), 11.99)
            << where << ": \"" << label->text().toStdString() << "\" (" << label->objectName().toStdString() << ")";
        // Drawn whole: a caption at its smallest size still fits its box rather than being cut.
        if (!label->wordWrap() && label->fontSize() > 0) {
            EXPECT_LE(label->implicitWidth() * label->shownFontSize() / label->fontSize(), label->width() + 2)
                << where << ": \"" << label->text().toStdString() << "\" (" << label->objectName().toStdString()
                << ") is cut";
        }
    }
    if (item->objectName().endsWith(QStringLiteral("Button")) && item->isEnabled()) {
        const QRectF shown = item->mapRectToScene(item->boundingRect());
        EXPECT_GE(std::min(shown.width(), shown.height()), 39.99)
            << where << ": " << item->objectName().toStdString() << " is " << shown.width() << "x" << shown.height();
    }
    for (QQuickItem* child : item->childItems()) expectReadableAndPressable(child, where);
}

}  // namespace caldmere::testing
