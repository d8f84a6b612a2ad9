#pragma once
// The end-of-game popup of race rooms: two frames, the celebration and the round's achievements, and
// one count-up, the tokens. A frame is made the first time its state applies and put into the skin's
// `frameHolder`; its set-up runs as it arrives on the screen.

#include "core/contracts/IAchievementModel.h"
#include "core/contracts/IAchievementsQueueModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/records/AchievementReceivedDTO.h"
#include "core/records/RoundResultDTO.h"
#include "features/rewards/views/IEOGFrameComponent.h"
#include "features/rewards/views/RaceEOGPopupFactory.h"
#include "platform/Clock.h"
#include "platform/Tweens.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

#include <QPointer>
#include <QVariantList>
#include <map>

namespace caldmere {

class RaceEOGCelebrationFrameComponent;
class RaceEOGAchievementFrameComponent;

class RaceEOGPopupComponent : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(int tokens READ tokens NOTIFY tokensChanged)
public:
    static inline const QString CELEBRATION_STATE = QStringLiteral("celebration");
    static inline const QString ACHIEVEMENT_STATE = QStringLiteral("achievement");
    static constexpr qint64 PAYOUTS_ANIMATION_MS = 1000;

    RaceEOGPopupComponent();
    ~RaceEOGPopupComponent() override;

    int tokens() const { return tokens_; }
    const QString& frameName() const { return frameName_; }
    IEOGFrameComponent* currentFrame() const;

    // Tokens to 0, the celebration frame.
    void backToBeginning();
    // The continue control: from the celebration to the achievements when some are queued, else shut.
    Q_INVOKABLE void gotoNextFrame();
    // Counts the payouts' tokens up onto the total in a second; coins and the rest are not counted.
    void animatePayouts(const Json& payouts);
    // Leaves the current frame for the frame of that state (none for another name).
    void changeSkinState(const QString& name);
    void close() override;

    RaceEOGCelebrationFrameComponent* celebrationFrame() const;
    RaceEOGAchievementFrameComponent* achievementFrame() const;

Q_SIGNALS:
    void tokensChanged();

protected:
    void postConstructDispatch() override;

private:
    AbstractSkinnableComponent* frameOf(const QString& state);
    void placeFrame(const QString& state);
    void setTokens(qint32 tokens);

    Inject<Injector> injector;
    Inject<Clock> clock;
    InjectOptional<IAchievementsQueueModel> achievementsQueue;

    std::unique_ptr<Tweens> tweens_;
    qint32 tokens_ = 0;
    qint32 target_ = 0;
    QString frameName_;
    std::map<QString, QPointer<AbstractSkinnableComponent>> frames_;
    Timer placing_;
    bool begun_ = false;
    bool closing_ = false;
};

class RaceEOGCelebrationFrameComponent : public AbstractSkinnableComponent, public IEOGFrameComponent {
    Q_OBJECT
    Q_PROPERTY(QVariantList rankArray READ rankArray NOTIFY roundResultChanged)
    Q_PROPERTY(bool earnedBingos READ earnedBingos NOTIFY roundResultChanged)
    Q_PROPERTY(int token READ token NOTIFY roundResultChanged)
public:
    static inline const QString EARNED_BINGOS_STATE = QStringLiteral("earnedBingos");
    static inline const QString NO_BINGOS_STATE = QStringLiteral("noBingos");
    static constexpr qint64 PAYOUTS_DELAY_MS = 1000;

    explicit RaceEOGCelebrationFrameComponent(QQuickItem* parent = nullptr);

    const std::shared_ptr<RoundResultDTO>& roundResult() const { return roundResult_; }
    QVariantList rankArray() const { return rankArray_; }
    bool earnedBingos() const { return roundResult_ && !roundResult_->rankArray.empty(); }
    int token() const { return roundResult_ ? roundResult_->token : 0; }
    void close() override {}

Q_SIGNALS:
    void roundResultChanged();

protected:
    void postConstructDispatch() override;

private:
    void updatePayouts();

    Inject<IGameRoomModel> gameRoomModel;
    Inject<Clock> clock;
    std::shared_ptr<RoundResultDTO> roundResult_;
    QVariantList rankArray_;
    Timer payouts_;
    bool setUp_ = false;
};

class RaceEOGAchievementFrameComponent : public AbstractSkinnableComponent, public IEOGFrameComponent {
    Q_OBJECT
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY achievementsChanged)
public:
    static inline const QString ONE_OR_TWO_EARNED_STATE = QStringLiteral("oneOrTwoEarned");
    static inline const QString THREE_EARNED_STATE = QStringLiteral("threeEarned");
    static inline const QString FOUR_OR_MORE_EARNED_STATE = QStringLiteral("fourOrMoreEarned");
    static constexpr int MAX_ACHIEVEMENTS = 8;

    explicit RaceEOGAchievementFrameComponent(QQuickItem* parent = nullptr);

    const std::vector<std::shared_ptr<AchievementReceivedDTO>>& achievements() const { return achievements_; }
    // What the skin shows of each: {name, tokens}.
    QVariantList tiles() const;
    Q_INVOKABLE void onContinueClick();
    void close() override;

Q_SIGNALS:
    void achievementsChanged();

protected:
    void postConstructDispatch() override;

private:
    InjectOptional<IAchievementsQueueModel> achievementsQueue;
    InjectOptional<IAchievementModel> achievementModel;
    std::vector<std::shared_ptr<AchievementReceivedDTO>> achievements_;
    bool setUp_ = false;
};

// The maker the end-of-game command asks in race rooms.
class RaceEOGPopupMaker : public RaceEOGPopupFactory {
public:
    AbstractSkinnablePopupComponent* make() override;
};

}  // namespace caldmere
