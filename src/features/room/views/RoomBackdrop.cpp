/*
 * Derives the city key from the background symbol's name and hands it to the base class on each
 * change.
 */
#include "features/room/views/RoomBackdrop.h"

#include "features/room/views/GameManagerComponent.h"

namespace caldmere {

void RoomBackdrop::setLinkageName(const QString& name) {
    if (name == linkageName_) return;
    linkageName_ = name;
    const QString& prefix = GameManagerComponent::BACKGROUND_PREFIX;
    // Without the prefix the key becomes empty, which drops the former city.
    setCityKey(name.startsWith(prefix) ? name.mid(prefix.size()) : QString());
    Q_EMIT linkageNameChanged();
}

}  // namespace caldmere
