#pragma once
// The number caller. It keeps the voice channel supplied with the voice pack of the player's
// language, downloading it through the asset loader when the client starts and whenever the locale
// changes, and speaks each called number ("B7", "N42"). While the called numbers are fast-forwarded
// the calls wait in a queue and are spoken one after another.

#include "core/util/Actor.h"
#include "platform/Clock.h"

#include <QStringList>
#include <map>
#include <optional>

namespace caldmere {

struct AssetItem;
class EncodedSoundPlayer;
class IAssetItemLoader;
class IConfigurationModel;
class LocaleManager;

class VoiceManager : public Actor {
public:
    // The voices there are; the first stands in for every other locale.
    static inline const QStringList SUPPORTED_LOCALES{QStringLiteral("en_US"), QStringLiteral("es_ES"),
                                                      QStringLiteral("de_DE"), QStringLiteral("pt_BR"),
                                                      QStringLiteral("ru_RU")};
    static constexpr qint64 StartDelayMs = 5000;
    static constexpr qint64 QueuePollMs = 100;
    // How long after a call the clip of the number due next is decoded: past the call's own frames
    // and the daubs that follow it, well before the next call.
    static constexpr qint64 PrepareDelayMs = 1200;

    VoiceManager();
    ~VoiceManager() override;

    void postConstruct() { init(); }
    // Schedules the first load, once.
    void init();

    // Makes sure the right pack is there or on its way, then speaks the number, or queues it when
    // `queue` is set and a call is sounding.
    void callNumber(qint32 number, bool queue = false);
    // The number the round calls next: its clip is decoded off the game's thread a moment from now,
    // so that its call starts it without decoding in the frame that shows the ball. A later call
    // to this replaces the number; a muted voice or a pack not in yet prepares nothing.
    void prepareNumber(qint32 number);
    // For 0 or less: whether the voice channel plays anything; otherwise whether it speaks that number.
    bool isCalling(qint32 number = 0) const;
    // A pack that comes with the application; ignored without a code or bytes.
    void registerEmbeddedClass(const QString& localeCode, const std::optional<QByteArray>& source);

    // The locale manager's locale; "en_US" without one.
    QString locale() const;
    std::shared_ptr<EncodedSoundPlayer> soundPlayer() const;

    // Pack addresses that failed in this run; never tried again.
    QStringList problematic;
    // The pack download under way.
    std::shared_ptr<AssetItem> voiceItemLoading;

private:
    void delayedStart();
    void onLocaleChange();
    bool packIsCurrent() const;
    // The voice locale in use.
    QString resolvedLocale() const;
    QString packUrl() const;
    void loadVoicePack();
    void pollQueue();

    Inject<IConfigurationModel> configurationModel;
    Inject<IAssetItemLoader> assetItemLoader;
    Inject<Clock> clock;
    std::shared_ptr<LocaleManager> localeManager_;  // none when the context maps none

    mutable std::optional<std::map<QString, QString>> localeLookups_;
    std::map<QString, QByteArray> registeredByteArrayClasses_;
    QStringList queue_;
    Timer queueTimer_;
    Timer prepareTimer_;
    Timer startTimer_;
    bool initialized_ = false;
    Subscription localeChange_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace caldmere
