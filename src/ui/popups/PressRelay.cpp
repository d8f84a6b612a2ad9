/*
 * Finds a part's press signal by name at run time and ties it to a small relay object whose fire()
 * runs the callback. The relay is a child of the part, which is how disconnect() finds it again.
 */
#include "ui/popups/PressRelay.h"

#include "platform/ErrorBarrier.h"

#include <QMetaMethod>

namespace caldmere {

PressRelay::PressRelay(QObject* context, std::function<void()> callback)
    : context_(context), callback_(std::move(callback)) {}

bool PressRelay::connect(QObject* part, QObject* context, std::function<void()> callback) {
    if (!part || !context) return false;
    const QMetaObject* meta = part->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // A mouse area's "pressed", or the game buttons' announcement of the press.
        if (method.methodType() != QMetaMethod::Signal || (method.name() != "pressed" && method.name() != "uiClick"))
            continue;
        auto* relay = new PressRelay(context, std::move(callback));
        relay->setParent(part);
        // The part deletes the relay as its child; this covers the context dying first.
        QObject::connect(context, &QObject::destroyed, relay, &QObject::deleteLater);
        const QMetaMethod fire = relay->metaObject()->method(relay->metaObject()->indexOfSlot("fire()"));
        QObject::connect(part, method, relay, fire);  // meta call
        return true;
    }
    return false;
}

void PressRelay::disconnect(QObject* part, QObject* context) {
    if (!part) return;
    for (PressRelay* relay : part->findChildren<PressRelay*>(QString(), Qt::FindDirectChildrenOnly))
        if (relay->context_ == context) {
            // Cuts the signal at once, as deleteLater() takes effect only later. Deletion has to
            // wait because the callback now running may belong to this very relay.
            QObject::disconnect(part, nullptr, relay, nullptr);
            relay->deleteLater();
        }
}

void PressRelay::fire() {
    if (callback_) guard(QStringLiteral("popup button"), callback_);
}

}  // namespace caldmere
