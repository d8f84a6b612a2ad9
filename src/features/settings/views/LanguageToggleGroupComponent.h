#pragma once
// The row of language switches in the settings popup. It shows the stored locale as the one
// selected and, on a full click of another language, hands the change to the locale manager 50 ms
// later, which stores it on the device and retranslates the whole client. A press alone only
// flips the pressed switch's look.

#include "ui/AbstractSkinnableComponent.h"

#include <map>

namespace caldmere {

class Clock;
class LocaleManager;
class SettingsToggleButtonComponent;

class LanguageToggleGroupComponent : public AbstractSkinnableComponent {
    Q_OBJECT
public:
    static constexpr qint64 CHANGE_DELAY_MS = 50;

    explicit LanguageToggleGroupComponent(QQuickItem* parent = nullptr);

    // Marks the switch of the shown locale selected and every other one not; nothing until a
    // locale manager is known.
    void updateCurrentLanguageDisplay();
    // A full click on one of the switches.
    void onToggleClick(SettingsToggleButtonComponent* toggle);

    const QString& locale() const { return locale_; }
    // The switches by the locale code they carry.
    const std::map<QString, QPointer<SettingsToggleButtonComponent>>& toggleMap() const { return toggleMap_; }

protected:
    void postConstructDispatch() override;
    void skinAttached() override;
    void skinDetached() override;

private:
    Inject<LocaleManager> localeManager;
    Inject<Clock> clock;
    // The manager of the selector set up last; the row shows nothing selected before there is one.
    static inline std::weak_ptr<LocaleManager> sharedLocaleManager_;

    std::map<QString, QPointer<SettingsToggleButtonComponent>> toggleMap_;
    std::vector<Subscription> clicks_;
    QString locale_;
};

}  // namespace caldmere
