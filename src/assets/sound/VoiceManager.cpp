/*
 * Speaks called numbers through the voice player held by SoundSingleton and keeps that player on
 * the pack of the resolved locale. init starts a timer; when it fires, the pack is loaded if
 * needed and locale changes are listened to from then on. callNumber asks for the pack too, so a
 * call made before the timer has fired still starts the load. loadVoicePack prefers registered
 * bytes to a download, and a download's completion handler either defines the player's sound or
 * parks the address. Calls that have to wait sit in queue_, which a repeating timer drains.
 */
#include "assets/sound/VoiceManager.h"

#include "assets/LocaleManager.h"
#include "assets/packages/AssetItem.h"
#include "assets/packages/AssetItemLoader.h"
#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/events/LocaleEvent.h"
#include "core/util/LogUtil.h"

namespace caldmere {
namespace {

// The column of a 75-ball number and the number: "B1" to "O75". The cards' number ball has the
// same rule; the voice packs name their clips by it.
QString clipId(qint32 number) {
    static const QString letters = QStringLiteral("BINGO");
    // Taking 1 off first keeps the last number of a column in it: 15 gives 14 / 15 = 0, "B", while
    // 16 gives 1, "I", and 75 gives 4, "O". Outside 1 to 75 the id is the bare number.
    const QString letter = number >= 1 && number <= 75 ? QString(letters[(number - 1) / 15]) : QString();
    return letter + QString::number(number);
}

}  // namespace

VoiceManager::VoiceManager() {
    // The caller can do without a locale manager: it then speaks English.
    Injector* injector = Injector::current();
    if (auto found = findMapped<LocaleManager>(injector)) localeManager_ = found;
}

VoiceManager::~VoiceManager() = default;

void VoiceManager::init() {
    if (initialized_) return;
    initialized_ = true;
    startTimer_ = clock->after(StartDelayMs, [this] { delayedStart(); });
}

void VoiceManager::delayedStart() {
    if (!packIsCurrent()) loadVoicePack();
    // Changes before now load nothing by themselves; the next call catches up.
    localeChange_ = eventDispatcher->on(LocaleEvent::CHANGE, [this](const EventPtr&) { onLocaleChange(); });
}

void VoiceManager::onLocaleChange() {
    if (!packIsCurrent()) loadVoicePack();
}

bool VoiceManager::packIsCurrent() const {
    const QString defined = soundPlayer()->currentAssetName();
    return !defined.isEmpty() && defined == resolvedLocale();
}

QString VoiceManager::locale() const { return localeManager_ ? localeManager_->locale() : SUPPORTED_LOCALES.first(); }

std::shared_ptr<EncodedSoundPlayer> VoiceManager::soundPlayer() const { return SoundSingleton::instance().voicePlayer; }

QString VoiceManager::resolvedLocale() const {
    if (!localeManager_) return SUPPORTED_LOCALES.first();
    // Filled on first use, each voice mapping to itself. A locale without a voice is added below
    // with the first voice as its value, so "fr_FR" resolves to "en_US" and is found directly the
    // next time.
    if (!localeLookups_) {
        localeLookups_.emplace();
        for (const QString& voice : SUPPORTED_LOCALES) (*localeLookups_)[voice] = voice;
    }
    const QString wanted = localeManager_->locale();
    auto found = localeLookups_->find(wanted);
    if (found == localeLookups_->end()) found = localeLookups_->emplace(wanted, SUPPORTED_LOCALES.first()).first;
    return found->second;
}

QString VoiceManager::packUrl() const {
    return configurationModel->dynamicAssetBasePath() + resolvedLocale() + QStringLiteral(".audio");
}

void VoiceManager::callNumber(qint32 number, bool queue) {
    const QString wanted = resolvedLocale();
    // A download under way counts as the right one when its address contains the locale code,
    // which packUrl puts there. Without this test each call made during the download would start
    // it again.
    const bool coming = voiceItemLoading && voiceItemLoading->url.contains(wanted);
    if (soundPlayer()->currentAssetName() != wanted && !coming) loadVoicePack();
    const QString id = clipId(number);
    if (queue && soundPlayer()->isCurrentlyPlaying()) {
        // An id already waiting is not queued twice, and one polling timer serves the whole queue.
        if (!queue_.contains(id)) queue_.append(id);
        if (!queueTimer_.active()) queueTimer_ = clock->every(QueuePollMs, [this] { pollQueue(); });
        return;
    }
    soundPlayer()->play(id);
}

void VoiceManager::prepareNumber(qint32 number) {
    // Cancelled before the range check, so a number outside 1 to 75 also drops the preparation
    // still pending.
    prepareTimer_.cancel();
    if (number < 1 || number > 75) return;
    prepareTimer_ = clock->after(PrepareDelayMs, [this, number] {
        // Mute and pack are checked when the timer fires, since both can change during the delay.
        const auto player = soundPlayer();
        if (!player->muted() && packIsCurrent()) player->prepare(clipId(number));
    });
}

void VoiceManager::pollQueue() {
    if (soundPlayer()->isCurrentlyPlaying()) return;
    if (!queue_.isEmpty()) soundPlayer()->play(queue_.takeFirst());
    // Stops the polling once the last id is taken, even though its clip may still be sounding; the
    // next queued call starts the timer again.
    if (queue_.isEmpty()) queueTimer_.cancel();
}

bool VoiceManager::isCalling(qint32 number) const {
    if (number <= 0) return soundPlayer()->isCurrentlyPlaying();
    return soundPlayer()->isCurrentlyPlaying(clipId(number));
}

void VoiceManager::registerEmbeddedClass(const QString& localeCode, const std::optional<QByteArray>& source) {
    if (localeCode.isEmpty() || !source) return;
    registeredByteArrayClasses_[localeCode] = *source;
}

void VoiceManager::loadVoicePack() {
    const QString wanted = resolvedLocale();
    if (auto builtIn = registeredByteArrayClasses_.find(wanted); builtIn != registeredByteArrayClasses_.end()) {
        soundPlayer()->defineFromBytes(builtIn->second);
        return;
    }
    const QString url = packUrl();
    // callNumber comes here on each call while the pack is missing, so without this list a failed
    // address would be requested again for every number.
    if (problematic.contains(url)) {
        LogUtil::debug(QStringLiteral("avoiding problematic url:"), {url});
        return;
    }
    std::shared_ptr<AssetItem> item = assetItemLoader->addAudioAssetFromUrl(url, {}, {}, soundPlayer(), true);
    if (auto former = std::exchange(voiceItemLoading, item)) {
        // The older download gives way: the loader drops it without its completion and moves on.
        former->canceled = true;
        auto* loader = dynamic_cast<AssetItemLoader*>(assetItemLoader.get());
        if (former->dataLoader != 0 && loader) loader->onDataAssetItemLoad(former->dataLoader, std::nullopt);
    }
    // The handler is stored in the item itself; a shared pointer captured there would keep the
    // item alive for good.
    std::weak_ptr<AssetItem> weak = item;
    item->onComplete = [this, life = std::weak_ptr<int>(alive_), weak, url] {
        auto done = weak.lock();
        // alive_ goes away with the manager, so an expired `life` means `this` must not be
        // touched.
        if (life.expired() || !done) return;
        // `done` still holds the item, and with it the data and this handler, after the member
        // lets go.
        voiceItemLoading.reset();
        // Missing data and bytes the player rejects are treated alike. The captured address is
        // parked rather than a fresh packUrl(), because the locale may have changed since the
        // request.
        if (!done->data || !soundPlayer()->defineFromBytes(*done->data)) {
            LogUtil::debug(QStringLiteral("parking url as problematic:"), {url});
            problematic.append(url);
        }
    };
    // Comes last, so that the handler is set before this call starts the loader. A loader already
    // at work is left to go on.
    if (assetItemLoader->currentState() != AssetItemLoader::LOADING_ASSETS) assetItemLoader->beginAssetLoading();
}

}  // namespace caldmere
