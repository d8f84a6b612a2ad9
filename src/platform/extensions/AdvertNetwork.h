#pragma once
// One advert network's extension: started with the network's keys, it fetches full-screen
// adverts (interstitials, and rewarded videos where the network has them), says whether one is
// ready, shows it and reports what happens as notices in the network's own words (the names
// below; each network uses its own few of them).
//
// The desktop stand-in is one class set up per network: a load answers after a delay (so that a
// network that found nothing and is asked again at once does not spin), and a show puts a short
// test advert on the screen, which the player closes when its countdown has run. Tests script the
// answers (fill, no fill, failure, none at all) and the end of a showing advert, and read back
// what the network was asked.

#include "platform/Clock.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <deque>
#include <map>
#include <memory>

namespace caldmere {

class AdvertNetwork : public QObject {
    Q_OBJECT
public:
    enum class AdType { Interstitial, RewardedVideo };

    // The notices, by name.
    static inline const QString LOADED = QStringLiteral("loaded");
    static inline const QString LOAD_FAILED = QStringLiteral("loadFailed");
    static inline const QString DISPLAYED = QStringLiteral("displayed");
    static inline const QString VIDEO_BEGAN = QStringLiteral("videoBegan");
    static inline const QString VIDEO_ENDED = QStringLiteral("videoEnded");
    static inline const QString CLICKED = QStringLiteral("clicked");
    static inline const QString HIDDEN = QStringLiteral("hidden");
    static inline const QString CLOSED = QStringLiteral("closed");
    static inline const QString DISMISSED = QStringLiteral("dismissed");
    static inline const QString SHOW_FAILED = QStringLiteral("showFailed");
    static inline const QString SHOW_SUCCEEDED = QStringLiteral("showSucceeded");
    static inline const QString OPENED = QStringLiteral("opened");
    static inline const QString AVAILABILITY_CHANGED = QStringLiteral("availabilityChanged");
    static inline const QString AD_PLAYABLE = QStringLiteral("adPlayable");
    static inline const QString AD_STARTED = QStringLiteral("adStarted");
    static inline const QString AD_FINISHED = QStringLiteral("adFinished");
    static inline const QString REWARD_VALIDATED = QStringLiteral("rewardValidated");
    static inline const QString REWARD_REJECTED = QStringLiteral("rewardRejected");
    static inline const QString OVER_QUOTA = QStringLiteral("overQuota");
    static inline const QString USER_DECLINED = QStringLiteral("userDeclined");
    static inline const QString INIT_SUCCEEDED = QStringLiteral("initSucceeded");
    static inline const QString INIT_FAILED = QStringLiteral("initFailed");

    // The error code of a load that found no advert to give.
    static constexpr int NO_FILL_CODE = 204;

    // The options of a show.
    static inline const QString USER_ID = QStringLiteral("userId");
    static inline const QString INCENTIVIZED = QStringLiteral("incentivized");
    static inline const QString ORIENTATION = QStringLiteral("orientation");

    struct Notice {
        QString name;
        AdType adType = AdType::Interstitial;
        QString location;
        int errorCode = 0;
        QString errorText;
        double amount = 0;            // a validated reward
        QString currency;             // a validated reward
        bool successfulView = false;  // an advert's end (adFinished)
        bool playable = true;         // an availability report (adPlayable): whether one can play now
    };

    // The network's name as the stand-in's screen shows it.
    virtual QString networkName() const = 0;
    // Starts the network with its keys; a network that needs it answers INIT_SUCCEEDED or INIT_FAILED.
    virtual void start(const QVariantMap& keys) = 0;
    virtual bool started() const = 0;
    // Fetches an advert of the type, for the location (empty: the network's default).
    virtual void load(AdType adType, const QString& location = QString()) = 0;
    virtual bool isReady(AdType adType, const QString& location = QString()) const = 0;
    // Shows the ready advert of the type; a network without one reports SHOW_FAILED or nothing.
    virtual void show(AdType adType, const QString& location = QString(), const QVariantMap& options = {}) = 0;
    // The application went to the background (true) or came back.
    virtual void setPaused(bool paused) = 0;

Q_SIGNALS:
    void notice(const caldmere::AdvertNetwork::Notice& notice);
};

// The four networks the game knows, each reached through its own extension.
struct AdvertExtensions {
    std::shared_ptr<AdvertNetwork> applovin;
    std::shared_ptr<AdvertNetwork> chartboost;
    std::shared_ptr<AdvertNetwork> vungle;
    std::shared_ptr<AdvertNetwork> supersonic;
};

class DesktopAdvertNetwork : public AdvertNetwork {
    Q_OBJECT
public:
    // Which network's words the stand-in speaks.
    enum class Dialect { AppLovin, Chartboost, Vungle, Supersonic };
    // How a load (or, for the starting network, its start) is answered.
    enum class Answer { Fill, NoFill, Fail, Never };

    static constexpr qint64 DEFAULT_ANSWER_DELAY_MS = 1500;
    // The test advert's countdown before its close button ends it as watched.
    static constexpr int INTERSTITIAL_SECONDS = 5;
    static constexpr int VIDEO_SECONDS = 15;
    // What the stand-in's rewarded video pays, as the network would report it.
    static constexpr double REWARD_AMOUNT = 2;

    DesktopAdvertNetwork(std::shared_ptr<Clock> clock, Dialect dialect);
    ~DesktopAdvertNetwork() override;

    // Makes the four stand-ins on one clock.
    static AdvertExtensions makeAll(const std::shared_ptr<Clock>& clock);

    QString networkName() const override;
    void start(const QVariantMap& keys) override;
    bool started() const override { return started_; }
    void load(AdType adType, const QString& location = QString()) override;
    bool isReady(AdType adType, const QString& location = QString()) const override;
    void show(AdType adType, const QString& location = QString(), const QVariantMap& options = {}) override;
    void setPaused(bool paused) override { paused_ = paused; }

    // Scripting: the answers of the next loads (or start), in order; Fill once they run out.
    void scriptAnswers(std::initializer_list<Answer> answers) { answers_.insert(answers_.end(), answers); }
    void setAnswerDelay(qint64 delayMs) { delayMs_ = delayMs; }
    // Scripting: an advert is ready at once, without a load, or gone.
    void setReady(AdType adType, const QString& location = QString(), bool ready = true);

    // The advert on screen: its end. finish() is watched to the end (the close button after the
    // countdown), skip() closed before, click() a tap on it (which ends it too), and
    // hideWithoutEnd() goes from the screen without the network's end notice.
    bool showing() const { return showing_; }
    AdType showingType() const { return showingType_; }
    int showingSeconds() const { return showingType_ == AdType::RewardedVideo ? VIDEO_SECONDS : INTERSTITIAL_SECONDS; }
    void finish();
    void skip();
    void click();
    void hideWithoutEnd();

    // What the network was asked, one line each ("start", "load interstitial playClick",
    // "show rewardedVideo", "pause" ...), and the keys and options it was given.
    const QStringList& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }
    const QVariantMap& keys() const { return keys_; }
    const QVariantMap& lastShowOptions() const { return lastShowOptions_; }
    bool paused() const { return paused_; }

Q_SIGNALS:
    // Each request as it is written to requests(), for tests that follow several networks at once.
    void asked(const QString& request);
    // The test advert goes on the screen, or comes off it.
    void advertShown();
    void advertHidden();

private:
    static QString typeText(AdType adType);
    QString readyKey(AdType adType, const QString& location) const;
    void note(const QString& request);
    void answerLoad(AdType adType, const QString& location, Answer answer);
    void say(const QString& name, AdType adType, const QString& location = QString());
    void endShowing(bool watched, bool endNotice, bool clicked);

    std::shared_ptr<Clock> clock_;
    Dialect dialect_;
    bool started_ = false;
    bool paused_ = false;
    qint64 delayMs_ = DEFAULT_ANSWER_DELAY_MS;
    std::deque<Answer> answers_;
    std::map<QString, bool> ready_;
    std::vector<Timer> pending_;
    bool showing_ = false;
    AdType showingType_ = AdType::Interstitial;
    QString showingLocation_;
    QStringList requests_;
    QVariantMap keys_;
    QVariantMap lastShowOptions_;
};

}  // namespace caldmere

Q_DECLARE_METATYPE(caldmere::AdvertNetwork::Notice)
