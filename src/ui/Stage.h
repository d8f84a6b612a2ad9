#pragma once
// The root of the display: the design-sized area that every screen, popup and overlay lives in,
// scaled to fit the window.

#include "ui/Component.h"
#include "ui/MadeAsQml.h"

namespace caldmere {

class Stage : public Component {
    Q_OBJECT
    // The GPU-drawn layer exists only in builds that draw on it.
    Q_PROPERTY(bool gpuDisplayEnabled READ gpuDisplayEnabled CONSTANT)
public:
    explicit Stage(QQuickItem* parent = nullptr);

    // The layers of the display, bottom to top.
    QQuickItem* screens() const { return part(QStringLiteral("screens")); }
    QQuickItem* popups() const { return part(QStringLiteral("popups")); }
    QQuickItem* overlay() const { return part(QStringLiteral("overlay")); }
    bool gpuDisplayEnabled() const;

    // Fits the design size into the window, filling it on the longer side.
    void fit(const QSizeF& window, const QSize& design);
};

// Makes a component from C++ as QML would: skin chosen, creation completed.
template <class C>
C* makeComponent(QQuickItem* parent, const QString& skinName) {
    auto* component = new C(parent);
    component->setSkinName(skinName);
    completeAsQml(component);
    return component;
}

}  // namespace caldmere
