#pragma once
// The phone's floor as a player meets it: a caption is 12 px or more and a button 40 units or more
// on the screen, whatever scale the parts above it apply.

#include <QImage>
#include <QQuickItem>
#include <QRect>
#include <QRectF>
#include <QString>
#include <functional>
#include <string>

namespace caldmere {
class PaintedLabel;
}

namespace caldmere::testing {

class Driver;

// The first item of class T below ROOT, shown or not.
template <class T>
T* itemOf(QQuickItem* root) {
    for (QQuickItem* child : root->childItems()) {
        if (auto* found = qobject_cast<T*>(child)) return found;
        if (auto* found = itemOf<T>(child)) return found;
    }
    return nullptr;
}

// The part's box as the screen shows it.
QRectF onScreen(const QQuickItem* item);
// The size in pixels at which the label draws its text on the screen.
double shownPixelSize(const QQuickItem* label);
// The smallest rectangle holding every pixel of the picture more opaque than the alpha given; empty
// when there is none.
QRect inkBounds(const QImage& picture, int alphaAbove);
// Where a label draws on the screen: the box around its painted pixels (empty when it paints none).
QRectF inkOf(PaintedLabel* label);
// Walks what ITEM shows: every caption at 12 px or more and drawn whole, and every enabled part named
// as a button or a toggle 40 units or more each way.
void expectReadableAndPressable(const QQuickItem* item, const std::string& where);
// The same walk in English and in the two languages whose words run longest (French) and widest
// (Russian), each switched to as the language setting does; the part is looked up again in each, and
// the language the screen had comes back after. With a PICTURE name, the screen is kept in each
// language as PICTURE, PICTURE-ru_RU and PICTURE-fr_FR.
void expectReadableAndPressableInLanguages(Driver& driver, const std::function<const QQuickItem*()>& item,
                                           const std::string& where, const QString& picture = {});

}  // namespace caldmere::testing
