/*
 * Turns presses on the lobby tabs into lobby change events and sets the tabs' looks from the lobby
 * model. A press does not repaint its tab: it only dispatches, and the looks follow when
 * onLobbyChange() is called from outside, so the model alone decides which tab rests.
 */
#include "features/lobby/views/LobbySelectorComponent.h"

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/events/LobbyEvent.h"
#include "core/events/TutorialStateEvent.h"
#include "ui/labels/PaintedLabel.h"

#include <QCursor>

namespace caldmere {

namespace {
// Turns null by itself when the component it points to is destroyed, so the destructor has nothing
// to clear.
QPointer<LobbySelectorComponent> current;
}  // namespace

LobbySelectorComponent::LobbySelectorComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("LobbySelectorSkin"));
    setAutoDetachSkin(false);
    current = this;
}

LobbySelectorComponent::~LobbySelectorComponent() = default;

LobbySelectorComponent* LobbySelectorComponent::instance() { return current.data(); }

void LobbySelectorComponent::skinAttached() { lobbySelectorGroup_ = part(QStringLiteral("lobbySelectorGroup")); }

void LobbySelectorComponent::onNormalLobbyButtonClick() {
    if (!lobbyModel() || lobbyModel()->inNormalLobby()) return;
    dispatch(std::make_shared<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, LobbyEvent::LOBBY_NORMAL));
}

void LobbySelectorComponent::onSpecialityLobbyButtonClick() {
    if (!lobbyModel() || lobbyModel()->inSpecialtyLobby()) return;
    dispatch(std::make_shared<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, LobbyEvent::LOBBY_SPECIAL));
}

void LobbySelectorComponent::onClassicSlotsLobbyButtonClick() {
    if (!lobbyModel() || lobbyModel()->inClassicSlotsLobby()) return;
    // Cleared before the event goes out, so that listeners of the change do not meet the game of
    // an earlier visit.
    lobbyModel()->setCurrentCasinoGame(nullptr);
    dispatch(std::make_shared<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, LobbyEvent::LOBBY_CLASSIC_SLOTS));
    if (configurationModel() && configurationModel()->slotsTutorialEnabled())
        dispatch(std::make_shared<TutorialStateEvent>(TutorialStateEvent::STEP_COMPLETED));
}

// A missing tab ends the call, while a missing label costs only the glow.
void LobbySelectorComponent::lookOf(const QString& button, const QString& label, bool enabled) {
    QQuickItem* tab = part(button);
    if (!tab) return;
    tab->setEnabled(enabled);
    tab->setAcceptedMouseButtons(enabled ? Qt::LeftButton : Qt::NoButton);
    tab->setCursor(QCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor));
    if (auto* glow = part<PaintedLabel>(label))
        glow->setStyle(QStringLiteral("glowColor"), enabled ? ENABLED_GLOW : CURRENT_GLOW);
}

void LobbySelectorComponent::onLobbyChange() {
    if (!lobbyModel()) return;
    // Each tab is enabled exactly when its lobby is not the current one: in the normal lobby this
    // passes false here and the normal tab rests.
    lookOf(QStringLiteral("normalLobbyButton"), QStringLiteral("normalLobbyLabel"), !lobbyModel()->inNormalLobby());
    lookOf(QStringLiteral("specialtyLobbyButton"), QStringLiteral("specialtyLobbyLabel"),
           !lobbyModel()->inSpecialtyLobby());
    lookOf(QStringLiteral("classicSlotsLobbyButton"), QStringLiteral("classicSlotsLobbyLabel"),
           !lobbyModel()->inClassicSlotsLobby());
}

}  // namespace caldmere
