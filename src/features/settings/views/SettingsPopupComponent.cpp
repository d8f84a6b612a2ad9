/*
 * Runs the settings popup: it finds the switches in the skin, shows the configuration on them and
 * writes the player's presses back. The configuration model is the one source of truth, so a press
 * changes the model first and the switches are then redrawn from it. Hooks on the skin's parts are
 * made when a skin is attached and dropped when it is detached. Logout is a delayed step that
 * closes the popup before it resets the session.
 */
#include "features/settings/views/SettingsPopupComponent.h"

#include "assets/PlatformInfo.h"
#include "assets/ResourceManager.h"
#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IStartupSequenceModel.h"
#include "core/events/MusicEvent.h"
#include "core/events/SettingsEvent.h"
#include "core/util/BuildInfo.h"
#include "features/settings/views/LanguageToggleGroupComponent.h"
#include "features/settings/views/SettingsToggleButtonComponent.h"
#include "framework/Injector.h"
#include "platform/Clock.h"
#include "ui/buttons/UIButton.h"

namespace caldmere {

SettingsPopupComponent::SettingsPopupComponent(QQuickItem* parent) : AbstractSkinnablePopupComponent(parent) {
    setSkinName(QStringLiteral("SettingsPopupSkin"));
    changeSkinState(SETTINGS_STATE);
}

void SettingsPopupComponent::open(QQuickItem* parent) {
    AbstractSkinnablePopupComponent::open(parent);
    // The mute flags may have changed since the switches were last drawn, so they are read again
    // at each opening.
    updateToggleButtons();
    // The signal goes out only on a real change; bindings on showLogoutToggle are not run again
    // for the same value.
    if (PlatformInfo::isMobile() != showLogoutToggle_) {
        showLogoutToggle_ = PlatformInfo::isMobile();
        Q_EMIT showLogoutToggleChanged();
    }
}

// The model stores "muted" while a switch shows "on", hence the negation. Without a configuration
// the switches stay as they are, and a part that the skin lacks is passed over.
void SettingsPopupComponent::updateToggleButtons() {
    const auto& config = configurationModel();
    if (!config) return;
    if (musicToggle_) musicToggle_->setSelected(!config->musicMuted());
    if (voiceToggle_) voiceToggle_->setSelected(!config->voiceMuted());
    if (effectsToggle_) effectsToggle_->setSelected(!config->effectsMuted());
}

void SettingsPopupComponent::setInSettings(bool on) {
    if (on == inSettings_) return;
    inSettings_ = on;
    Q_EMIT inSettingsChanged();
}

QString SettingsPopupComponent::aboutText() const {
    QString credits = ResourceManager::getInstance().getString(QStringLiteral("settings"), QStringLiteral("credits"));
    const qsizetype at = credits.indexOf(QStringLiteral("%VERSION%"));
    // 9 is the length of "%VERSION%"; only its first occurrence is replaced. The version is
    // escaped because the credits are treated as HTML. Credits without the placeholder come back
    // unchanged.
    if (at >= 0) credits.replace(at, 9, BuildInfo::tollemarVersion().toHtmlEscaped());
    return credits;
}

void SettingsPopupComponent::skinAttached() {
    AbstractSkinnablePopupComponent::skinAttached();
    // Old hooks go first, or a second skin would add its handlers to those of the first.
    toggleHooks_.clear();
    musicToggle_ = part<SettingsToggleButtonComponent>(QStringLiteral("musicToggle"));
    effectsToggle_ = part<SettingsToggleButtonComponent>(QStringLiteral("effectsToggle"));
    voiceToggle_ = part<SettingsToggleButtonComponent>(QStringLiteral("voiceToggle"));
    logoutButton_ = part<SettingsToggleButtonComponent>(QStringLiteral("logoutButton"));
    const auto hear = [this](SettingsToggleButtonComponent* toggle, void (SettingsPopupComponent::*handler)()) {
        if (toggle)
            toggleHooks_.push_back(
                toggle->viewEvents().on(UIButton::UI_CLICK, [this, handler](const EventPtr&) { (this->*handler)(); }));
    };
    hear(musicToggle_, &SettingsPopupComponent::onMusicClick);
    hear(effectsToggle_, &SettingsPopupComponent::onEffectsClick);
    hear(voiceToggle_, &SettingsPopupComponent::onVoiceClick);
    // After a logout press a newly attached skin gets no hook, so it cannot start a second logout.
    if (logoutButton_ && !loggingOut_)
        logoutHook_ = logoutButton_->viewEvents().on(UIButton::UI_CLICK, [this](const EventPtr&) { onLogoutClick(); });
    languageToggleGroup_ = part<LanguageToggleGroupComponent>(QStringLiteral("languageToggleGroupComponent"));
    if (languageToggleGroup_ && !hasInjected_) {
        hasInjected_ = true;
        languageToggleGroup_->injectFrom(*injector);
    }
    // The parts of a skin attached after open() have not been given their state yet.
    updateToggleButtons();
}

void SettingsPopupComponent::skinDetached() {
    toggleHooks_.clear();
    logoutHook_ = {};
    AbstractSkinnablePopupComponent::skinDetached();
}

// Flips the model's flag, not the switch's: with musicMuted() false a press makes it true, the
// switch is set to not selected and MUTE is sent. The event is chosen after the change, so it
// names the new state.
void SettingsPopupComponent::onMusicClick() {
    const auto& config = configurationModel();
    if (!config) return;
    config->setMusicMuted(!config->musicMuted());
    updateToggleButtons();
    dispatch(std::make_shared<MusicEvent>(config->musicMuted() ? MusicEvent::MUTE : MusicEvent::UNMUTE));
}

void SettingsPopupComponent::onEffectsClick() {
    const auto& config = configurationModel();
    if (!config) return;
    config->setEffectsMuted(!config->effectsMuted());
    // The effects channel only: the currency sounds keep their own switch.
    SoundSingleton::instance().effectPlayer->setMuted(config->effectsMuted());
    dispatch(std::make_shared<SettingsEvent>(SettingsEvent::TOGGLE_SOUNDEFFECTS));
    updateToggleButtons();
}

void SettingsPopupComponent::onVoiceClick() {
    const auto& config = configurationModel();
    if (!config) return;
    config->setVoiceMuted(!config->voiceMuted());
    SoundSingleton::instance().voicePlayer->setMuted(config->voiceMuted());
    updateToggleButtons();
}

void SettingsPopupComponent::onLogoutClick() {
    // One logout however often the control is pressed.
    logoutHook_ = {};
    // Read by skinAttached(), which then leaves the logout button without a hook.
    loggingOut_ = true;
    if (logoutButton_) logoutButton_->gotoSelectedFrame();
    // Still runs when the popup has been closed meanwhile. The popup closes first, so that the sound
    // choices are sent while the session they belong to is still there.
    QPointer<SettingsPopupComponent> self(this);
    // The timer shares ownership of the model, so the logout does not depend on the popup still
    // being alive; the popup itself is only watched through a QPointer.
    std::shared_ptr<IStartupSequenceModel> startup = startupSequenceModel.shared();
    clock->defer(LOGOUT_DELAY_MS, [self, startup] {
        if (self && self->isOpen()) self->close();
        startup->requestLogoutAndReset(true);
    });
}

}  // namespace caldmere
