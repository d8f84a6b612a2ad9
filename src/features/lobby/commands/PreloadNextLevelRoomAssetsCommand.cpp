#include "features/lobby/commands/PreloadNextLevelRoomAssetsCommand.h"

#include "core/contracts/ILobbyModel.h"
#include "ui/BitmapLoaderVisualElement.h"

namespace caldmere {

void PreloadNextLevelRoomAssetsCommand::execute() {
    AbstractCommand::execute();
    const qint32* level = event ? event->dataAs<qint32>() : nullptr;
    if (!level) return;
    // Every lobby's cities, in the order by level and card price the lobby list left them in.
    GameRoomPtr next;
    for (const GameRoomPtr& room : lobbyModel->allCities())
        if (room->level > *level && room->isPlayable()) {
            next = room;
            break;
        }
    if (!next) return;
    if (next->isBingo()) {
        if (!next->levelUpIcon.isEmpty()) BitmapLoaderVisualElement::preloadToCache(next->levelUpIcon);
        dispatch(std::make_shared<BGameEvent>(BGameEvent::PRELOAD_COLLECTION_ITEMS, next->realCityId));
    } else {
        dispatch(std::make_shared<BGameEvent>(BGameEvent::PRELOAD_CLASSIC_SLOT_ASSETS, next->realCityId));
    }
}

}  // namespace caldmere
