#pragma once
// The phone's floor as a player meets it: a caption is 12 px or more and a button 40 units or more
// on the screen, whatever scale the parts above it apply.

#include <QRectF>
#include <string>

class QQuickItem;

namespace caldmere::testing {

// The part's box as the screen shows it.
QRectF onScreen(const QQuickItem* item);
// The size in pixels at which the label draws its text on the screen.
double shownPixelSize(const QQuickItem* label);
// Walks what ITEM shows: every caption at 12 px or more and drawn whole, and every enabled part named
// as a button 40 units or more each way.
void expectReadableAndPressable(const QQuickItem* item, const std::string& where);

}  // namespace caldmere::testing
