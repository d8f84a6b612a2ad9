#pragma once
// An item made from C++ is completed as QML completes the items it makes, so that its skin is there
// before it is configured or placed.

#include <QQuickItem>

namespace caldmere {

inline void completeAsQml(QQuickItem* item) {
    QQmlParserStatus* status = item;
    status->classBegin();
    status->componentComplete();
}

template <class C>
C* madeAsQml() {
    auto* made = new C();
    completeAsQml(made);
    return made;
}

}  // namespace caldmere
