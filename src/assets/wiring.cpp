#include "assets/Wiring.h"

#include "assets/packages/AssetItemLoader.h"
#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundFolder.h"
#include "assets/sound/VoiceManager.h"
#include "framework/Bus.h"
#include "framework/Injector.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Storage.h"

namespace caldmere::assets {

void mapModels(Injector& injector) {
    const AssetSources sources{injector.get<Clock>(), injector.get<Http>(),
                               std::make_shared<Storage>(soundFolder::assetRoot()), nullptr};
    injector.mapValue<IAssetItemLoader>(
        std::make_shared<AssetItemLoader>(injector.get<Bus>(), sources, EncodedSoundPlayer::assetLoaderHooks()));
}

void mapSingletons(Injector& injector) { injector.mapSingleton<VoiceManager>(); }

}  // namespace caldmere::assets
