#pragma once
// The end-of-game popup: up to four frames in a fixed order (celebration, treasure chests,
// achievements, level-up) and four counters that count up what each frame pays.
//
// A frame is one row of frameKinds() in EOGPopupComponent.cpp: its state name (also the skin's
// state), the part name it goes by and how it is made. The celebration frame is the skin's own;
// every other frame is made by the popup the first time its state applies, put into the skin's
// `frameHolder` one tick after the state switch (so that whoever switched has finished, flags
// included, before the frame arrives), taken off the screen when its state is left, and put back
// when it returns. A state whose frame is not built in this edition is skipped like an empty one.

#include "core/contracts/IAchievementsQueueModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/ILevelUpQueueModel.h"
#include "core/records/PayoutsVO.h"
#include "platform/Clock.h"
#include "platform/Tweens.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

#include <QPointer>
#include <array>
#include <functional>
#include <map>

namespace caldmere {

class IEOGFrameComponent;
class PowerUpsDTO;
class EOGCelebrationFrameComponent;
class EOGTreasureChestFrameComponent;

class EOGPopupComponent : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(int xp READ xp NOTIFY countersChanged)
    Q_PROPERTY(int coins READ coins NOTIFY countersChanged)
    Q_PROPERTY(int tokens READ tokens NOTIFY countersChanged)
    Q_PROPERTY(int powerUps READ powerUps NOTIFY countersChanged)
    Q_PROPERTY(QString frameName READ frameName NOTIFY frameNameChanged)
public:
    static inline const QString CELEBRATION_STATE = QStringLiteral("celebration");
    static inline const QString TREASURE_CHEST_STATE = QStringLiteral("treasureChest");
    static inline const QString ACHIEVEMENT_STATE = QStringLiteral("achievement");
    static inline const QString LEVEL_UP_STATE = QStringLiteral("levelup");
    // The view event of the chest frame's arrival on the screen; on the popup, not on the bus.
    static inline const QString CHESTS_FRAME_ADDED_TO_STAGE = QStringLiteral("chestsFrameAddedToStage");
    static constexpr double PAYOUTS_ANIMATION_DURATION = 1;  // seconds
    // From the popup's arrival on the screen to the celebration's award.
    static constexpr qint64 CELEBRATION_PAYOUTS_DELAY_MS = 1000;

    struct FrameKind {
        QString state;
        QString partName;
        // Null for the frame the skin builds itself.
        std::function<AbstractSkinnableComponent*()> make;
    };
    static const std::vector<FrameKind>& frameKinds();

    EOGPopupComponent();
    ~EOGPopupComponent() override;

    int xp() const { return counters_[0]; }
    int coins() const { return counters_[1]; }
    int tokens() const { return counters_[2]; }
    int powerUps() const { return counters_[3]; }
    const QString& frameName() const { return frameName_; }
    // A fresh record of the counters and the kept power-up inventory.
    PayoutsVO payouts() const;

    // Moves on from the current frame; continue skips the chests, the chest buttons do not.
    void next(bool skipChests = true);
    void gotoCelebrationFrame();
    // Counts the amounts up onto the counters, from where they stand, in one second.
    void animatePayouts(const Json& amounts, const std::shared_ptr<PowerUpsDTO>& powerUpsData = nullptr);
    // The skin's chest frame is on the screen.
    void onTreasureChestsAddedToStage();
    // Closes the frame on show, then the popup, then clears the counters.
    void close() override;

    // The frames, once made (the celebration's once the skin is there).
    EOGCelebrationFrameComponent* celebrationFrame() const;
    EOGTreasureChestFrameComponent* treasureChestFrame() const;
    AbstractSkinnableComponent* frame(const QString& state) const;

Q_SIGNALS:
    void countersChanged();
    void frameNameChanged();

protected:
    void postConstructDispatch() override;
    void skinAttached() override;

private:
    const FrameKind* kindOf(const QString& state) const;
    bool canShow(const QString& state) const;
    void setFrameName(const QString& name);
    void switchFrame(const QString& state);
    void placeFrame(const QString& state);
    IEOGFrameComponent* frameContract(const QString& state) const;
    void setCounter(int index, double value);

    Inject<Injector> injector;
    Inject<Clock> clock;
    Inject<ILevelUpQueueModel> levelUpQueue;
    Inject<IGameRoomModel> gameRoomModel;
    InjectOptional<IAchievementsQueueModel> achievementsQueue;

    std::unique_ptr<Tweens> tweens_;
    std::array<qint32, 4> counters_{};
    std::array<qint32, 4> targets_{};
    std::shared_ptr<PowerUpsDTO> powerUpsData_;
    QString frameName_;
    std::map<QString, QPointer<AbstractSkinnableComponent>> built_;
    Timer placing_;
    Timer celebrationPayouts_;
    bool celebrationScheduled_ = false;
    bool closing_ = false;
};

}  // namespace caldmere
