#pragma once
// One item of a remote group has loaded: the type is the item's address, so a view listens for the
// address it asked for, and the event carries the file's bytes.

#include "framework/Event.h"

#include <QByteArray>

namespace caldmere {

class SWFLoadEvent : public Cloneable<SWFLoadEvent, Event> {
public:
    static inline const QString SWF_LOADED = QStringLiteral("SWFLoadEvent::swfLoaded");

    SWFLoadEvent(QString type, QByteArray loaderBytes)
        : Cloneable(std::move(type)), loaderBytes(std::move(loaderBytes)) {}

    QByteArray loaderBytes;
};

}  // namespace caldmere
