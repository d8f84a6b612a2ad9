#pragma once
// The account tab of the player's profile: the player's picture, name, level, bingos and daily
// token bonus rate, the four balances, the count of each of the nine power-ups and the running
// boosts. It shows the record the profile hands it at each opening and reads no model itself.
// Each balance opens the store on its tab; "get more" opens the power-ups, "join" asks for the
// subscription.

#include "ui/AbstractSkinnableComponent.h"
#include "ui/BitmapLoaderVisualElement.h"

#include <QPointer>
#include <array>

namespace caldmere {

class AccountCurrencyButton;
class UserVO;

class AccountTabComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY dataChanged)
    Q_PROPERTY(int level READ level NOTIFY dataChanged)
    Q_PROPERTY(int bingos READ bingos NOTIFY dataChanged)
    Q_PROPERTY(int dailyTokenBonusRate READ dailyTokenBonusRate NOTIFY dataChanged)
    Q_PROPERTY(int singleDaubCount READ singleDaubCount NOTIFY dataChanged)
    Q_PROPERTY(int doubleDaubCount READ doubleDaubCount NOTIFY dataChanged)
    Q_PROPERTY(int instantWinCount READ instantWinCount NOTIFY dataChanged)
    Q_PROPERTY(int coinCount READ coinCount NOTIFY dataChanged)
    Q_PROPERTY(int treasureChestCount READ treasureChestCount NOTIFY dataChanged)
    Q_PROPERTY(int doubleXPCount READ doubleXPCount NOTIFY dataChanged)
    Q_PROPERTY(int doublePayoutCount READ doublePayoutCount NOTIFY dataChanged)
    Q_PROPERTY(int nextThreeBallsCount READ nextThreeBallsCount NOTIFY dataChanged)
    Q_PROPERTY(int superChargedCount READ superChargedCount NOTIFY dataChanged)
public:
    // The picture's side and its corners.
    static constexpr double AVATAR_SIDE = 92;
    static constexpr double AVATAR_ELLIPSE = 20;

    explicit AccountTabComponent(QQuickItem* parent = nullptr);

    virtual void setData(const std::shared_ptr<UserVO>& user);
    const std::shared_ptr<UserVO>& userVO() const { return user_; }

    QString name() const;
    int level() const;
    int bingos() const;
    int dailyTokenBonusRate() const;
    int singleDaubCount() const { return counts_[0]; }
    int doubleDaubCount() const { return counts_[1]; }
    int instantWinCount() const { return counts_[2]; }
    int coinCount() const { return counts_[3]; }
    int treasureChestCount() const { return counts_[4]; }
    int doubleXPCount() const { return counts_[5]; }
    int doublePayoutCount() const { return counts_[6]; }
    int nextThreeBallsCount() const { return counts_[7]; }
    int superChargedCount() const { return counts_[8]; }
    int powerupTotal() const;

    // The picture's address as the tab fetches it: a Graph picture is asked for at 92 by 92.
    static QString avatarAddress(const QString& url);
    // The picture element in avatarHolder; none before the first filling.
    BitmapLoaderVisualElement* avatar() const { return avatar_; }

    Q_INVOKABLE void onCoinsClick();
    Q_INVOKABLE void onTokensClick();
    Q_INVOKABLE void onKeysClick();
    Q_INVOKABLE void onPowerupsClick();
    Q_INVOKABLE void onGetMoreClick() { onPowerupsClick(); }
    Q_INVOKABLE void onJoinPlatinumClubClick();

Q_SIGNALS:
    void dataChanged();

protected:
    void skinAttached() override;
    // The address the picture element loads for the record's picture.
    virtual QString pictureAddress(const QString& url) const { return avatarAddress(url); }
    void showBalances();
    void showAvatar();
    void removeAvatar();

    std::shared_ptr<UserVO> user_;
    std::array<int, 9> counts_{};

private:
    QPointer<BitmapLoaderVisualElement> avatar_;
};

}  // namespace caldmere
