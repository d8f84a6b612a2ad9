/*
 * Shows one slot machine and starts the connection to it when it is tapped. A new room, a newly
 * attached skin and a language change all run through fill(), which derives the lock state,
 * picture and text from the room held. A release inside the item leads to click(), which checks
 * the lock that all items share before it touches the lobby model or dispatches.
 */
#include "features/lobby/views/ClassicSlotsGameIRComponent.h"

#include "assets/ResourceManager.h"
#include "core/contracts/ILobbyModel.h"
#include "core/events/SlotsEvent.h"
#include "platform/ErrorBarrier.h"
#include "ui/BitmapLoaderVisualElement.h"

#include <QMouseEvent>

namespace caldmere {

ClassicSlotsGameIRComponent::ClassicSlotsGameIRComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("ClassicSlotsGameIRSkin"));
}

void ClassicSlotsGameIRComponent::postConstructDispatch() {
    clock_ = findMapped<Clock>();
    AbstractSkinnableComponent::postConstructDispatch();
}

void ClassicSlotsGameIRComponent::skinAttached() {
    gameIcon_ = part<BitmapLoaderVisualElement>(QStringLiteral("gameIcon"));
    setAcceptedMouseButtons(Qt::LeftButton);
    // Data that came before the icon existed is shown now.
    fill();
}

void ClassicSlotsGameIRComponent::setRoom(const GameRoomPtr& room) {
    room_ = room;
    fill();
}

void ClassicSlotsGameIRComponent::fill() {
    const bool comingSoon = room_ && room_->isComingSoon;
    // Coming soon counts as locked whatever the level, and its text wins over the level text.
    const bool locked = room_ && (!room_->unlocked() || room_->isComingSoon);
    if (comingSoon != isComingSoon_) {
        isComingSoon_ = comingSoon;
        Q_EMIT isComingSoonChanged();
    }
    isLocked_ = locked;
    // Sent even when the lock is unchanged, because hasData notifies through this signal too.
    Q_EMIT isLockedChanged();
    if (!gameIcon_) return;
    gameIcon_->setUrl(room_ ? room_->imageUrl : QString());
    QString text;
    if (locked) {
        const ResourceManager& texts = ResourceManager::getInstance();
        text = comingSoon ? texts.getString(QStringLiteral("lobby"), QStringLiteral("lobby_skin_coming_soon"))
                          : texts.getString(QStringLiteral("lobby"), QStringLiteral("lobby_skin_unlocks_at_level")) +
                                QLatin1Char(' ') + QString::number(room_->level);
    }
    if (text != lockedText_) {
        lockedText_ = text;
        Q_EMIT lockedTextChanged();
    }
}

void ClassicSlotsGameIRComponent::resetClickLock() {
    unlock_.cancel();
    clickLock_ = false;
}

// Does nothing without a room, on a locked machine or during the shared lock. The model gets the
// room before the event goes out, so listeners to CONNECTING already find it chosen.
void ClassicSlotsGameIRComponent::click() {
    // A lock whose clock has gone (an application that ended) holds nothing any more.
    if (clickLock_ && !unlock_.active()) clickLock_ = false;
    if (!room_ || isLocked_ || clickLock_) return;
    if (lobbyModel()) lobbyModel()->setCurrentCasinoGame(room_);
    dispatch(std::make_shared<SlotsEvent>(SlotsEvent::CONNECTING, room_->realCityId));
    clickLock_ = true;
    if (clock_) unlock_ = clock_->after(CLICK_LOCK_MS, [] { clickLock_ = false; });
}

void ClassicSlotsGameIRComponent::mousePressEvent(QMouseEvent* event) {
    // Accepting the press makes Qt deliver the matching release to this item.
    guard(QStringLiteral("mousePressEvent"), [&] { event->accept(); });
}

void ClassicSlotsGameIRComponent::mouseReleaseEvent(QMouseEvent* event) {
    guard(QStringLiteral("mouseReleaseEvent"), [&] {
        event->accept();
        if (contains(event->position())) click();
    });
}

}  // namespace caldmere
