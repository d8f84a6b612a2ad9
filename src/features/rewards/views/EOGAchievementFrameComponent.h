#pragma once
// The end-of-game popup's frame of the achievements earned during the round: up to eight tiles,
// the player's achievement rank, and the one-time awards added to the popup's counters. It takes
// the whole queue: achievements beyond the eight shown are still recorded in the catalogue and
// paid, they only have no tile.

#include "assets/ResourceManager.h"
#include "core/contracts/IAchievementModel.h"
#include "core/contracts/IAchievementsQueueModel.h"
#include "features/rewards/views/IEOGFrameComponent.h"
#include "ui/Component.h"

namespace caldmere {

class AchievementReceivedDTO;

class EOGAchievementFrameComponent : public AbstractSkinnableComponent, public IEOGFrameComponent {
    Q_OBJECT
    Q_PROPERTY(int achievementCount READ achievementCount NOTIFY achievementsChanged)
    Q_PROPERTY(QString topMessage READ topMessage NOTIFY topMessageChanged)
    Q_PROPERTY(bool animationIsRunning READ animationIsRunning NOTIFY animationIsRunningChanged)
public:
    static constexpr int MAX_ACHIEVES_AMOUNT = 8;
    static inline const QString ONE_OR_TWO_STATE = QStringLiteral("oneOrTwoEarned");
    static inline const QString THREE_STATE = QStringLiteral("threeEarned");
    static inline const QString FOUR_OR_MORE_STATE = QStringLiteral("fourOrMoreEarned");
    // The look for that many achievements shown, shared by the frame and its tiles.
    static QString stateFor(int shown);

    explicit EOGAchievementFrameComponent(QQuickItem* parent = nullptr);

    const std::vector<std::shared_ptr<AchievementReceivedDTO>>& achievements() const { return achievements_; }
    int achievementCount() const { return int(achievements_.size()); }
    // The record of a tile, or none.
    std::shared_ptr<AchievementReceivedDTO> achievementAt(int position) const;
    QString topMessage() const { return topMessage_.text(); }
    bool animationIsRunning() const { return animationIsRunning_; }
    void setAnimationIsRunning(bool running);

    Q_INVOKABLE void onContinueClick();
    void close() override;

Q_SIGNALS:
    void achievementsChanged();
    void topMessageChanged();
    void animationIsRunningChanged();

protected:
    void postConstructDispatch() override;
    void languageChanged() override { Q_EMIT topMessageChanged(); }

private:
    void setUp();

    InjectOptional<IAchievementsQueueModel> achievementsQueue;
    InjectOptional<IAchievementModel> achievementModel;
    std::vector<std::shared_ptr<AchievementReceivedDTO>> achievements_;
    BundleText topMessage_;
    bool animationIsRunning_ = true;
    bool setUp_ = false;
};

}  // namespace caldmere
