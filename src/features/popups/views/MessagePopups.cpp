/*
 * Each popup picks its skin by name and keeps its texts; the plain-text setters signal
 * textsChanged only for a text that differs. The alert's reload goes out through the script bridge
 * after a short delay.
 */
#include "features/popups/views/MessagePopups.h"

#include "core/contracts/IScriptBridge.h"
#include "framework/Injector.h"
#include "platform/Clock.h"

namespace caldmere {

ErrorPopupComponent::ErrorPopupComponent(QQuickItem* parent) : AbstractSkinnablePopupComponent(parent) {
    setSkinName(QStringLiteral("ErrorPopupComponentSkin"));
}

// Signals even when the title is the same as before, and setTitleText comes through here too.
void ErrorPopupComponent::setTitle(const ViewText& title) {
    title_ = title;
    Q_EMIT textsChanged();
}

void ErrorPopupComponent::setBodyText(const QString& text) {
    if (text == bodyText_) return;
    bodyText_ = text;
    Q_EMIT textsChanged();
}

AlertPopupComponent::AlertPopupComponent(QQuickItem* parent) : AbstractSkinnablePopupComponent(parent) {
    setSkinName(QStringLiteral("AlertPopupComponentSkin"));
}

void AlertPopupComponent::setTitleText(const QString& text) {
    if (text == titleText_) return;
    titleText_ = text;
    Q_EMIT textsChanged();
}

void AlertPopupComponent::setBodyText(const QString& text) {
    if (text == bodyText_) return;
    bodyText_ = text;
    Q_EMIT textsChanged();
}

void AlertPopupComponent::reload() {
    // Only a browser build maps the bridge.
    if (!injector->hasMapping<IScriptBridge>()) return;
    std::shared_ptr<IScriptBridge> bridge = injector->get<IScriptBridge>();
    // The closure holds its own share of the bridge and nothing of the popup, so the call does not
    // depend on the popup still being there after the 30 ms.
    clock->defer(RELOAD_DELAY_MS, [bridge] { bridge->call(RELOAD_FUNCTION, Json::array({true}), {}); });
}

}  // namespace caldmere
