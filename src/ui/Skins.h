#pragma once
// Finds and makes skins. A skin is a QML file named after the skin, compiled into the resources;
// a phone skin of the same name carries the prefix "Phone" and wins on phones.

#include "platform/Device.h"

#include <QHash>
#include <QUrl>

class QQmlEngine;
class QQuickItem;

namespace caldmere {

class Skins {
public:
    // Indexes every "*Skin.qml" and symbol in the resources.
    static void initialize(QQmlEngine* engine, FormFactor formFactor);
    static QQmlEngine* engine();
    static FormFactor formFactor();

    // The file of a skin for this device, or an empty address when there is none.
    static QUrl find(const QString& skinName);
    // Makes the skin with its host set; reports and returns null when it cannot.
    static QQuickItem* make(const QString& skinName, QQuickItem* host);

private:
    static QHash<QString, QUrl>& index();
};

}  // namespace caldmere
