#include "features/lobby/commands/PreloadCollectionItemsCommand.h"

#include "assets/packages/RemoteSWFLoader.h"
#include "core/contracts/ICollectionModel.h"
#include "core/records/CollectionItemDTO.h"

namespace caldmere {

void PreloadCollectionItemsCommand::execute() {
    AbstractCommand::execute();
    const QString* city = event ? event->dataAs<QString>() : nullptr;
    if (!city) return;
    RemoteSWFLoader* group = RemoteSWFLoader::getInstanceFor(RemoteSWFLoader::COLLECTIONS_PREFIX + *city);
    if (!group || group->isFullyLoaded()) return;
    QStringList urls;
    // The collection model belongs to the profile's part of the game; without it the list is empty.
    if (auto collections = findMapped<ICollectionModel>()) {
        const qint32 count = collections->totalCollectionAmount(*city);
        for (qint32 index = 1; index <= count; ++index)
            if (auto item = collections->getCollectionItem(*city, index)) urls << item->imageUrl;
    }
    group->setGroupUrls(urls);
    group->processDeferred(START_DELAY_MS);
}

}  // namespace caldmere
