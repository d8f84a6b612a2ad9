/*
 * Gives concrete managers their stored settings and callback slots, with neutral answers for the
 * rest. A subclass overrides the loading, showing and reward methods, then reports by passing one
 * of the callback getters to performCallback. The callbacks receive a shared pointer to the
 * manager itself, so an instance has to be owned by a shared_ptr before it reports.
 */
#pragma once
// The base of the rewarded-video managers: the callbacks, the priority within 1 to 10 (each write
// tells the priority-changed callback) and a manager that has no video to give.

#include "core/util/Actor.h"
#include "features/adverts/reward/IRewardVideoManager.h"
#include "features/adverts/reward/RewardVideoVO.h"

namespace caldmere {

class AbstractRewardVideoManager : public IRewardVideoManager,
                                   public Loggable,
                                   public std::enable_shared_from_this<AbstractRewardVideoManager> {
public:
    void preloadAd() override {}
    qint32 priority() const override { return priority_; }
    void setPriority(qint32 priority) override;
    bool autoLoad() const override { return autoLoad_; }
    // Just stores the wish; a subclass has to read autoLoad_ and start the next load itself.
    void setAutoLoad(bool autoLoad) override { autoLoad_ = autoLoad; }
    // toString calls this virtually, so an override's answer shows up in the description.
    bool isAdAvailable() const override { return false; }
    QString name() const override { return name_; }
    void init() override {}
    bool showRewardVideo(const QString&) override { return false; }

    // Each slot holds one callback: setting another replaces it, and an empty one clears it. The
    // getters return copies, so a callback that is running survives a change of its slot.
    void setAdLoaded(Callback callback) override { adLoaded_ = std::move(callback); }
    Callback adLoaded() const override { return adLoaded_; }
    void setNoFill(Callback callback) override { noFill_ = std::move(callback); }
    Callback noFill() const override { return noFill_; }
    void setAdDisplayed(Callback callback) override { adDisplayed_ = std::move(callback); }
    Callback adDisplayed() const override { return adDisplayed_; }
    void setLoadError(Callback callback) override { loadError_ = std::move(callback); }
    Callback loadError() const override { return loadError_; }
    void setAdCompleted(Callback callback) override { adCompleted_ = std::move(callback); }
    Callback adCompleted() const override { return adCompleted_; }
    void setRewardReceived(Callback callback) override { rewardReceived_ = std::move(callback); }
    Callback rewardReceived() const override { return rewardReceived_; }
    void setRewardFailed(Callback callback) override { rewardFailed_ = std::move(callback); }
    Callback rewardFailed() const override { return rewardFailed_; }
    void setPriorityChanged(Callback callback) override { priorityChanged_ = std::move(callback); }
    Callback priorityChanged() const override { return priorityChanged_; }

    // Null means that there is no reward to hand over.
    std::shared_ptr<RewardVideoVO> retrieveReward() override { return nullptr; }
    QString toString() const override;

protected:
    // Calls the callback with this manager, or notes that none is registered.
    void performCallback(const Callback& callback);
    // The manager's own debug line, after its name.
    template <class... V>
    void note(const QString& message, const V&... values) const {
        log(name_ + QStringLiteral(">>>>: ") + message, values...);
    }
    Bus* remoteLogBus() const override { return nullptr; }

    QString name_;
    // Starts at the lowest priority. Writing the field directly skips both the limits and the
    // priority-changed callback, which setPriority takes care of.
    qint32 priority_ = 1;
    bool autoLoad_ = true;

private:
    // Private, so subclasses go through the getters. An empty slot is logged when performCallback
    // meets it, except that setPriority checks priorityChanged_ itself and stays silent.
    Callback adLoaded_, noFill_, adDisplayed_, loadError_, adCompleted_, rewardReceived_, rewardFailed_,
        priorityChanged_;
};

}  // namespace caldmere
