#pragma once
// One tile of the end-of-game achievements frame: the achievement's picture, name and description,
// and its award: the one-time award when it has one, else the daily award with the daily sign.
// The frame's list places it and names its position; the tile takes its record from the frame.

#include "features/rewards/views/EOGAchievementFrameComponent.h"

#include <QPointer>

namespace caldmere {

class EOGAchievementItemRenderer : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(EOGAchievementFrameComponent* frame READ frame WRITE setFrame NOTIFY placeChanged)
    Q_PROPERTY(int position READ position WRITE setPosition NOTIFY placeChanged)
    Q_PROPERTY(QString name READ name NOTIFY dataChanged)
    Q_PROPERTY(QString description READ description NOTIFY dataChanged)
    Q_PROPERTY(int awardWeight READ awardWeight NOTIFY dataChanged)
    Q_PROPERTY(bool isTokensAwarded READ isTokensAwarded NOTIFY dataChanged)
public:
    explicit EOGAchievementItemRenderer(QQuickItem* parent = nullptr);
    ~EOGAchievementItemRenderer() override;

    EOGAchievementFrameComponent* frame() const { return frame_; }
    void setFrame(EOGAchievementFrameComponent* frame);
    int position() const { return position_; }
    void setPosition(int position);

    // The record shown; the list hands it over.
    void setData(const std::shared_ptr<AchievementReceivedDTO>& achievement);
    const std::shared_ptr<AchievementReceivedDTO>& dataDTO() const { return dataDTO_; }
    QString name() const;
    QString description() const;
    int awardWeight() const { return awardWeight_; }
    bool isTokensAwarded() const { return isTokensAwarded_; }
    bool dailySignShown() const { return dailySignShown_; }

Q_SIGNALS:
    void placeChanged();
    void dataChanged();

protected:
    void skinAttached() override;

private:
    void takeRecord();
    void showParts();

    QPointer<EOGAchievementFrameComponent> frame_;
    int position_ = -1;
    std::shared_ptr<AchievementReceivedDTO> dataDTO_;
    qint32 awardWeight_ = 0;
    bool isTokensAwarded_ = false;
    bool dailySignShown_ = false;
};

}  // namespace caldmere
