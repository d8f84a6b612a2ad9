#pragma once
// Two small views over the daily bonus model: a button that shows when the next bonus is due (and
// claims it, or opens the store when it sits in the top bar), and the block of the store's coins
// tab that adds up the coins a day brings.

#include "ui/Component.h"

namespace caldmere {

class IDailyBonusModel;
class IAchievementModel;

class DailyBonusButton : public Component {
    Q_OBJECT
    Q_PROPERTY(int buttonWidth READ buttonWidth CONSTANT)
    Q_PROPERTY(int buttonHeight READ buttonHeight CONSTANT)
    Q_PROPERTY(bool isReady READ isReady NOTIFY modelChanged)
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY modelChanged)
    Q_PROPERTY(bool isTopBarElement READ isTopBarElement WRITE setIsTopBarElement NOTIFY placeChanged)
public:
    explicit DailyBonusButton(QQuickItem* parent = nullptr);

    int buttonWidth() const { return 142; }
    int buttonHeight() const { return 38; }
    bool isReady() const { return isReady_; }
    QString timeLeft() const { return timeLeft_; }
    bool isTopBarElement() const { return isTopBarElement_; }
    void setIsTopBarElement(bool top);

    void onModelUpdate();
    Q_INVOKABLE void collectClickHandler();

Q_SIGNALS:
    void modelChanged();
    void placeChanged();

protected:
    void postConstructDispatch() override;

private:
    std::shared_ptr<IDailyBonusModel> dailyBonusModel_;
    bool isReady_ = false;
    QString timeLeft_;
    bool isTopBarElement_ = false;
};

class DailyBonusBlock : public Component {
    Q_OBJECT
    Q_PROPERTY(QString baseBonus READ baseBonus NOTIFY textsChanged)
    Q_PROPERTY(QString emailBonus READ emailBonus NOTIFY textsChanged)
    Q_PROPERTY(QString achievementBonus READ achievementBonus NOTIFY textsChanged)
    Q_PROPERTY(QString awardWeight READ awardWeight NOTIFY textsChanged)
public:
    explicit DailyBonusBlock(QQuickItem* parent = nullptr);

    QString baseBonus() const { return baseBonus_; }
    QString emailBonus() const { return emailBonus_; }
    QString achievementBonus() const { return achievementBonus_; }
    QString awardWeight() const { return awardWeight_; }

Q_SIGNALS:
    void textsChanged();

protected:
    void postConstructDispatch() override;
    // The amounts are written again in the new language's grouping.
    void languageChanged() override;

private:
    void writeAmounts();

    QString baseBonus_;
    QString emailBonus_;
    QString achievementBonus_;
    QString awardWeight_;
};

}  // namespace caldmere
