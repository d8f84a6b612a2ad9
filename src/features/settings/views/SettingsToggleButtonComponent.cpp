#include "features/settings/views/SettingsToggleButtonComponent.h"
#include "platform/ErrorBarrier.h"

#include <QMouseEvent>

namespace caldmere {

SettingsToggleButtonComponent::SettingsToggleButtonComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("SettingsToggleButtonSkin"));
    // The release on the toggle is watched here; the toggle itself only hears its press.
    setFiltersChildMouseEvents(true);
}

void SettingsToggleButtonComponent::setTextSize(int size) {
    if (size == textSize_) return;
    textSize_ = size;
    Q_EMIT textSizeChanged();
}

void SettingsToggleButtonComponent::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    Q_EMIT textChanged();
}

void SettingsToggleButtonComponent::setLinkageName(const QString& name) {
    if (name == linkageName_) return;
    linkageName_ = name;
    Q_EMIT linkageNameChanged();
}

void SettingsToggleButtonComponent::setValue(const QVariant& value) {
    if (value == value_) return;
    value_ = value;
    Q_EMIT valueChanged();
}

bool SettingsToggleButtonComponent::selected() const { return toggle_ && toggle_->selected(); }

void SettingsToggleButtonComponent::setSelected(bool on) {
    if (toggle_) toggle_->setSelected(on);
}

void SettingsToggleButtonComponent::gotoSelectedFrame() {
    if (!toggle_) return;
    showToggleFrame();
    if (label_) label_->setProperty("color", toggle_->selected() ? SELECTED_COLOR : UNSELECTED_COLOR);
}

void SettingsToggleButtonComponent::skinAttached() {
    toggle_ = part<UIToggleButtonComponent>(QStringLiteral("toggleButton"));
    label_ = part(QStringLiteral("textLabel"));
    toggleHooks_.clear();
    QObject::disconnect(selectedWatch_);
    if (toggle_) {
        // This view draws the toggle's frames, so that the grey look can take the place of the colours.
        toggle_->setAutoFrameChange(false);
        selectedWatch_ = connectGuarded(toggle_, &UIToggleButtonComponent::selectedChanged, this,
                                        &SettingsToggleButtonComponent::showToggleFrame);
        toggleHooks_.push_back(toggle_->viewEvents().on(UIButton::UI_CLICK, [this](const EventPtr&) {
            viewEvents().dispatch(std::make_shared<Event>(UIButton::UI_CLICK));
        }));
        // The symbol comes later than the skin and shows its resting frame: give it ours again.
        toggleHooks_.push_back(
            toggle_->viewEvents().on(UIButton::BUTTON_ASSET_LOADED, [this](const EventPtr&) { showToggleFrame(); }));
    }
    applyLook();
}

void SettingsToggleButtonComponent::skinDetached() {
    toggleHooks_.clear();
    QObject::disconnect(selectedWatch_);
    toggle_ = nullptr;
    label_ = nullptr;
}

void SettingsToggleButtonComponent::itemChange(ItemChange change, const ItemChangeData& data) {
    guard(QStringLiteral("itemChange"), [&] {
        AbstractSkinnableComponent::itemChange(change, data);
        if (change == ItemEnabledHasChanged) applyLook();
    });
}

bool SettingsToggleButtonComponent::childMouseEventFilter(QQuickItem* item, QEvent* event) {
    return guard(QStringLiteral("childMouseEventFilter"), false, [&]() -> bool {
        if (!toggle_ || (item != toggle_ && !toggle_->isAncestorOf(item)))
            return AbstractSkinnableComponent::childMouseEventFilter(item, event);
        if (event->type() == QEvent::MouseButtonPress) {
            pressedOnToggle_ = true;
        } else if (event->type() == QEvent::MouseButtonRelease && pressedOnToggle_) {
            pressedOnToggle_ = false;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPointF at = toggle_->mapFromItem(item, mouse->position());
            // The toggle does nothing at the release, so the click can go out before it has it.
            if (toggle_->contains(at)) viewEvents().dispatch(std::make_shared<Event>(CLICK));
        }
        return false;
    });
}

void SettingsToggleButtonComponent::applyLook() {
    setOpacity(isEnabled() ? 1.0 : DISABLED_OPACITY);
    showToggleFrame();
}

void SettingsToggleButtonComponent::showToggleFrame() {
    if (!toggle_) return;
    // Frames 3 and 4 are the grey twins of 1 (on) and 2 (off).
    toggle_->showFrame((toggle_->selected() ? 1 : 2) + (isEnabled() ? 0 : 2));
}

}  // namespace caldmere
