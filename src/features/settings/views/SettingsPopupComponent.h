#pragma once
// The settings popup: switches for the music, the sound effects and the number caller's voice,
// the language row and, on a device, the logout. A sound switch acts at its press, on the
// configuration and the sound channels at once; what the player chose goes to the server when
// the popup closes (its command sends it). The about view and its credits are kept for a control
// that reaches them; nothing in the game switches to it.

#include "ui/popups/AbstractSkinnablePopupComponent.h"

namespace caldmere {

class Clock;
class IStartupSequenceModel;
class Injector;
class LanguageToggleGroupComponent;
class SettingsToggleButtonComponent;

class SettingsPopupComponent : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(bool showLogoutToggle READ showLogoutToggle NOTIFY showLogoutToggleChanged)
    Q_PROPERTY(bool inSettings READ inSettings WRITE setInSettings NOTIFY inSettingsChanged)
    Q_PROPERTY(QString aboutText READ aboutText NOTIFY aboutTextChanged)
public:
    // From the logout press to the logout.
    static constexpr qint64 LOGOUT_DELAY_MS = 800;
    // The skin's two views; it opens on the settings.
    static inline const QString SETTINGS_STATE = QStringLiteral("settings");
    static inline const QString ABOUT_STATE = QStringLiteral("about");

    explicit SettingsPopupComponent(QQuickItem* parent = nullptr);

    void open(QQuickItem* parent = nullptr) override;
    // Each sound switch shows whether its sound is on.
    void updateToggleButtons();

    bool showLogoutToggle() const { return showLogoutToggle_; }
    bool inSettings() const { return inSettings_; }
    void setInSettings(bool on);
    // The credits, with the build's version in them.
    QString aboutText() const;
    bool hasInjected() const { return hasInjected_; }

    // The OK button.
    Q_INVOKABLE void okClick() { close(); }

Q_SIGNALS:
    void showLogoutToggleChanged();
    void inSettingsChanged();
    void aboutTextChanged();

protected:
    void skinAttached() override;
    void skinDetached() override;
    void languageChanged() override { Q_EMIT aboutTextChanged(); }

private:
    void onMusicClick();
    void onEffectsClick();
    void onVoiceClick();
    void onLogoutClick();

    Inject<IStartupSequenceModel> startupSequenceModel;
    Inject<Injector> injector;
    Inject<Clock> clock;

    QPointer<SettingsToggleButtonComponent> musicToggle_, effectsToggle_, voiceToggle_, logoutButton_;
    QPointer<LanguageToggleGroupComponent> languageToggleGroup_;
    std::vector<Subscription> toggleHooks_;
    Subscription logoutHook_;
    bool showLogoutToggle_ = false;
    bool inSettings_ = true;
    bool hasInjected_ = false;
    bool loggingOut_ = false;
};

}  // namespace caldmere
