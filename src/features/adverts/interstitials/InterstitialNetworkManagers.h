/*
 * Splits the work into a contract that callers can hold without knowing the network, a base that
 * stores callbacks and connections, and one translating class per network. Requests go in through
 * init, preload and show; news comes back through raisers, which call whatever callback is
 * registered for their event. Managers have to be owned by a shared_ptr, because a raiser reaches
 * its manager through weak_from_this() and does nothing without an owner.
 */
#pragma once
// The interstitial adverts of the four networks, each behind one contract so that the mediation
// treats them alike: start once, preload, show at a location, and five reports, each raised
// with the manager that spoke.

#include "core/util/Actor.h"
#include "features/adverts/reward/IRewardVideoManager.h"
#include "features/adverts/reward/IntentLock.h"
#include "platform/Clock.h"
#include "platform/extensions/AdvertNetwork.h"

#include <functional>
#include <memory>

namespace caldmere {

class Lifecycle;

class IInterstitialNetworkManager {
public:
    using Callback = std::function<void(const std::shared_ptr<IInterstitialNetworkManager>&)>;
    // Raises the event: writes it to the debug output and calls the registered callback.
    using Raiser = std::function<void()>;
    virtual ~IInterstitialNetworkManager() = default;

    virtual void init() = 0;
    virtual QString name() const = 0;
    virtual qint32 priority() const = 0;
    // The stored value may differ from the one given, as the base limits it, so read priority()
    // back where the exact number matters.
    virtual void setPriority(qint32 priority) = 0;
    virtual void preloadNewInterstitial() = 0;
    // True once the network has begun to show one; false when it had none ready.
    virtual bool showInterstitial(const QString& location = QString()) = 0;
    // Each event keeps one callback: a second call replaces the first, and an empty callback
    // silences the event, though raising it is still logged.
    virtual void setAdLoaded(Callback callback) = 0;
    // Returns the raiser without raising anything; the second pair of parentheses in adLoaded()()
    // does that. A raiser can also be kept and called later, as Chartboost does with its held
    // errors.
    virtual Raiser adLoaded() = 0;
    virtual void setNoFill(Callback callback) = 0;
    virtual Raiser noFill() = 0;
    virtual void setAdDisplayed(Callback callback) = 0;
    virtual Raiser adDisplayed() = 0;
    virtual void setLoadError(Callback callback) = 0;
    virtual Raiser loadError() = 0;
    virtual void setAdCompleted(Callback callback) = 0;
    virtual Raiser adCompleted() = 0;
    virtual bool offersRewardVideo() const = 0;
    // Null in the base, where offersRewardVideo() is false. A subclass that overrides one of the
    // two should override the other, as AppLovin and Vungle do.
    virtual RewardVideoManagerPtr rewardVideoManager() const = 0;
};

using InterstitialManagerPtr = std::shared_ptr<IInterstitialNetworkManager>;

// Supplies everything but the network itself. Its defaults describe a manager that starts nothing,
// shows nothing and offers no video, so a subclass overrides only what its network can do.
class AbstractInterstitialNetworkManager : public IInterstitialNetworkManager,
                                           public Loggable,
                                           public std::enable_shared_from_this<AbstractInterstitialNetworkManager> {
public:
    explicit AbstractInterstitialNetworkManager(qint32 priority = 1, QString name = QString());
    ~AbstractInterstitialNetworkManager() override;

    void init() override {}
    QString name() const override { return name_; }
    qint32 priority() const override { return priority_; }
    void setPriority(qint32 priority) override;
    void preloadNewInterstitial() override;
    bool showInterstitial(const QString&) override { return false; }
    void setAdLoaded(Callback callback) override { adLoaded_ = std::move(callback); }
    Raiser adLoaded() override {
        return raiser(QStringLiteral("adLoaded"), &AbstractInterstitialNetworkManager::adLoaded_);
    }
    void setNoFill(Callback callback) override { noFill_ = std::move(callback); }
    Raiser noFill() override { return raiser(QStringLiteral("noFill"), &AbstractInterstitialNetworkManager::noFill_); }
    void setAdDisplayed(Callback callback) override { adDisplayed_ = std::move(callback); }
    Raiser adDisplayed() override {
        return raiser(QStringLiteral("adDisplayed"), &AbstractInterstitialNetworkManager::adDisplayed_);
    }
    void setLoadError(Callback callback) override { loadError_ = std::move(callback); }
    Raiser loadError() override {
        return raiser(QStringLiteral("loadError"), &AbstractInterstitialNetworkManager::loadError_);
    }
    void setAdCompleted(Callback callback) override { adCompleted_ = std::move(callback); }
    Raiser adCompleted() override {
        return raiser(QStringLiteral("adCompleted"), &AbstractInterstitialNetworkManager::adCompleted_);
    }
    bool offersRewardVideo() const override { return false; }
    RewardVideoManagerPtr rewardVideoManager() const override { return nullptr; }

protected:
    Bus* remoteLogBus() const override { return nullptr; }
    // Listens to the network's notices for the manager's life.
    void listen(const std::shared_ptr<AdvertNetwork>& network,
                std::function<void(const AdvertNetwork::Notice&)> handler);

    // Supersonic's record that an advert is loaded; the other three managers rely on the network's
    // isReady alone.
    bool available_ = false;
    QString name_;
    qint32 priority_ = 1;
    // Undone when the manager goes.
    QList<QMetaObject::Connection> connections_;

private:
    // Takes a pointer to the member rather than the callback itself, so that the lookup happens at
    // the moment of raising.
    Raiser raiser(const QString& event, Callback AbstractInterstitialNetworkManager::*member);

    Callback adLoaded_, noFill_, adDisplayed_, loadError_, adCompleted_;
};

// Works on an extension that also serves rewarded video, so it filters notices by advert type. The
// location of a show is ignored.
class ApplovinManager : public AbstractInterstitialNetworkManager {
public:
    explicit ApplovinManager(qint32 priority);
    void init() override;
    void preloadNewInterstitial() override;
    bool showInterstitial(const QString& location = QString()) override;
    bool offersRewardVideo() const override { return true; }
    RewardVideoManagerPtr rewardVideoManager() const override;

private:
    void onNotice(const AdvertNetwork::Notice& notice);
    Inject<AdvertExtensions> extensions;
    // Null where the platform has no such extension; each use tests it first.
    std::shared_ptr<AdvertNetwork> network_;
};

// The one manager of the four that passes the location on to its network, so readiness is judged
// for each location separately.
class ChartboostManager : public AbstractInterstitialNetworkManager {
public:
    static constexpr quint32 ERRORS_PASSED = 3;
    static constexpr qint64 HELD_ERROR_DELAY_MS = 300000;

    explicit ChartboostManager(qint32 priority);
    void init() override;
    void preloadNewInterstitial() override;
    bool showInterstitial(const QString& location = QString()) override;

private:
    void onNotice(const AdvertNetwork::Notice& notice);
    void onLoadFailed(const AdvertNetwork::Notice& notice);
    Inject<AdvertExtensions> extensions;
    Inject<Clock> clock;
    std::shared_ptr<AdvertNetwork> network_;
    // Runs from 0 to ERRORS_PASSED and then starts again at 0.
    quint32 errorCount_ = 0;
    // A held report waits only as long as its Timer is kept here, so the waits end with the
    // manager.
    std::vector<Timer> heldErrors_;
};

// Shares its extension with rewarded video and tells the two apart by the intent in the lock, not
// by the advert type of a notice.
class VungleManager : public AbstractInterstitialNetworkManager {
public:
    static inline const QString VUNGLE_INTENT_INTERSTITIAL = QStringLiteral("Vungle Interstitial");

    explicit VungleManager(qint32 priority);
    void init() override;
    // Nothing is requested from here; a show depends only on what isReady says at that moment.
    void preloadNewInterstitial() override {}
    bool showInterstitial(const QString& location = QString()) override;
    bool offersRewardVideo() const override { return true; }
    RewardVideoManagerPtr rewardVideoManager() const override;

private:
    void onNotice(const AdvertNetwork::Notice& notice);
    Inject<AdvertExtensions> extensions;
    std::shared_ptr<AdvertNetwork> network_;
    // Null until init has run with an extension present; shows and notices are refused while it
    // is.
    std::shared_ptr<IntentLock> intentLock_;
};

// Loads and shows only after the network has accepted the user. The path runs from a device id,
// through start and a successful init report, to a load and its LOADED notice; a show before the
// end of it returns false.
class SupersonicAdsManager : public AbstractInterstitialNetworkManager {
public:
    static constexpr qint64 DEVICE_ID_WAIT_MS = 500;

    explicit SupersonicAdsManager(qint32 priority);
    void init() override;
    void preloadNewInterstitial() override;
    bool showInterstitial(const QString& location = QString()) override;

    bool enabledForUser() const { return enabledForUser_; }

private:
    void initInterStitial();
    void onNotice(const AdvertNetwork::Notice& notice);
    Inject<AdvertExtensions> extensions;
    Inject<Clock> clock;
    Inject<Lifecycle> lifecycle;
    std::shared_ptr<AdvertNetwork> network_;
    // True from a successful init report on; a failed one leaves it false, which blocks both
    // loading and showing.
    bool enabledForUser_ = false;
    // True between a start and its first init report.
    bool awaitingInit_ = false;
    // Kept as a member so that the retry for the device id is dropped together with the manager,
    // whose bare this it holds.
    Timer deviceIdWait_;
};

}  // namespace caldmere
