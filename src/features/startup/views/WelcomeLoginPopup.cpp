#include "features/startup/views/WelcomeLoginPopup.h"

#include "ui/SymbolVisualElement.h"

namespace caldmere {

namespace {
// A simple button of a picture is a pressable area; the first one found, depth first, in the
// order the picture draws them.
QQuickItem* firstSimpleButton(QQuickItem* item) {
    if (!item) return nullptr;
    for (QQuickItem* child : item->childItems()) {
        if (child->inherits("QQuickMouseArea")) return child;
        if (QQuickItem* found = firstSimpleButton(child)) return found;
    }
    return nullptr;
}
}  // namespace

WelcomeLoginPopup::WelcomeLoginPopup(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(NAME);
    setSize(QSizeF(WIDTH, HEIGHT));
    // The dialog's viewer tells the views above it when its picture is in.
    assetLoaded_ = viewEvents().on(SymbolVisualElement::ASSET_LOADED, [this](const EventPtr&) { onAssetLoaded(); });
}

void WelcomeLoginPopup::onAssetLoaded() {
    auto* dialog = part<SymbolVisualElement>(DIALOG);
    if (!dialog || !dialog->hasLoaded()) return;
    loginButton_ = firstSimpleButton(dialog->assetItem());
    Q_EMIT loginButtonChanged();
    viewEvents().dispatch(std::make_shared<Event>(INTERNAL_ASSETS_READY));
}

}  // namespace caldmere
