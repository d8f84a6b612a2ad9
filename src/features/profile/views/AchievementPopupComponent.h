#pragma once
// The popup of one earned achievement: its picture, name and description, its award (with the
// daily sign for a daily award) and the player's rank. Its skin shows itself once the picture is
// ready, or at once when there is no picture to wait for, and then plays the earned sound if this
// popup opened the sound sequence.

#include "core/contracts/IAchievementModel.h"
#include "ui/popups/AbstractNavigationAscenderPopupComponent.h"

namespace caldmere {

class AchievementReceivedDTO;

class AchievementPopupComponent : public AbstractNavigationAscenderPopupComponent {
    Q_OBJECT
    Q_PROPERTY(QString achievementName READ achievementName NOTIFY dataChanged)
    Q_PROPERTY(QString achievementDescription READ achievementDescription NOTIFY dataChanged)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY dataChanged)
    Q_PROPERTY(int awardWeight READ awardWeight NOTIFY dataChanged)
    Q_PROPERTY(bool isTokensAwarded READ isTokensAwarded NOTIFY dataChanged)
    Q_PROPERTY(bool isDailyBonus READ isDailyBonus NOTIFY dataChanged)
    Q_PROPERTY(QString topMessage READ topMessage NOTIFY dataChanged)
    Q_PROPERTY(bool soundEffectEnabled READ soundEffectEnabled NOTIFY dataChanged)
    // The content shows once the picture is ready; at once when there is no picture to wait for.
    Q_PROPERTY(bool contentVisible READ contentVisible NOTIFY contentVisibleChanged)
public:
    AchievementPopupComponent();

    void setData(const std::shared_ptr<AchievementReceivedDTO>& achievement);
    const std::shared_ptr<AchievementReceivedDTO>& achievement() const { return achievement_; }

    QString achievementName() const { return achievementName_; }
    QString achievementDescription() const { return achievementDescription_; }
    QString imageUrl() const { return imageUrl_; }
    int awardWeight() const { return awardWeight_; }
    bool isTokensAwarded() const { return isTokensAwarded_; }
    bool isDailyBonus() const { return isDailyBonus_; }
    QString topMessage() const { return topMessage_; }
    bool soundEffectEnabled() const { return soundEffectEnabled_; }
    void setSoundEffectEnabled(bool enabled);

    bool contentVisible() const { return pictureReady_; }
    // The skin's picture has loaded or failed: the content shows.
    Q_INVOKABLE void pictureReady();
    // The queue has opened the popup.
    void shown();
    // Plays the earned sound when this popup may, once.
    void playSoundEffect();
    Q_INVOKABLE void onContinueClick() { close(); }
    bool soundPlayed() const { return soundPlayed_; }

Q_SIGNALS:
    void dataChanged();
    void contentVisibleChanged();

protected:
    // The rank's sentence follows the language.
    void languageChanged() override;

private:
    void writeTopMessage();

    std::shared_ptr<AchievementReceivedDTO> achievement_;
    QString achievementName_;
    QString achievementDescription_;
    QString imageUrl_;
    qint32 awardWeight_ = 0;
    bool isTokensAwarded_ = false;
    bool isDailyBonus_ = false;
    QString topMessage_;
    qint32 rankPercent_ = 0;
    bool soundEffectEnabled_ = false;
    bool soundPlayed_ = false;
    bool pictureReady_ = false;
    bool shown_ = false;
};

}  // namespace caldmere
