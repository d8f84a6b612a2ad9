#include "features/settings/views/LanguageToggleGroupComponent.h"

#include "assets/LocaleManager.h"
#include "core/events/LocaleEvent.h"
#include "features/settings/views/SettingsToggleButtonComponent.h"
#include "platform/Clock.h"

namespace caldmere {

LanguageToggleGroupComponent::LanguageToggleGroupComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("LanguageToggleGroupSkin"));
}

void LanguageToggleGroupComponent::postConstructDispatch() {
    sharedLocaleManager_ = localeManager.shared();
    locale_ = localeManager->locale();
    AbstractSkinnableComponent::postConstructDispatch();
    updateCurrentLanguageDisplay();
}

void LanguageToggleGroupComponent::skinAttached() {
    toggleMap_.clear();
    clicks_.clear();
    // In this order; a later switch with the same code takes the place of an earlier one.
    for (const char* name :
         {"englishToggle", "germanToggle", "russianToggle", "spanishToggle", "portugueseToggle", "frenchToggle"}) {
        auto* toggle = part<SettingsToggleButtonComponent>(QString::fromLatin1(name));
        if (!toggle) continue;
        toggleMap_[toggle->value().toString()] = toggle;
        QPointer<SettingsToggleButtonComponent> held(toggle);
        clicks_.push_back(toggle->viewEvents().on(SettingsToggleButtonComponent::CLICK, [this, held](const EventPtr&) {
            if (held) onToggleClick(held);
        }));
    }
    // The switches' own skins are made in the same pass; show the choice once they are there.
    QPointer<LanguageToggleGroupComponent> self(this);
    clock->defer(0, [self] {
        if (self) self->updateCurrentLanguageDisplay();
    });
}

void LanguageToggleGroupComponent::skinDetached() {
    clicks_.clear();
    toggleMap_.clear();
}

void LanguageToggleGroupComponent::updateCurrentLanguageDisplay() {
    if (sharedLocaleManager_.expired()) return;
    for (const auto& [code, toggle] : toggleMap_) {
        if (!toggle) continue;
        toggle->setSelected(code == locale_);
        toggle->gotoSelectedFrame();
    }
}

void LanguageToggleGroupComponent::onToggleClick(SettingsToggleButtonComponent* toggle) {
    const QString language = toggle->value().toString();
    locale_ = language;
    updateCurrentLanguageDisplay();
    // The manager is called directly, not through the bus; it passes the change on itself. The
    // change goes ahead when the popup closes meanwhile.
    std::weak_ptr<LocaleManager> manager = sharedLocaleManager_;
    clock->defer(CHANGE_DELAY_MS, [manager, language] {
        if (auto target = manager.lock())
            target->onLocaleChange(std::make_shared<LocaleEvent>(LocaleEvent::CHANGE, language));
    });
}

}  // namespace caldmere
