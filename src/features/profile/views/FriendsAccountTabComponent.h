#pragma once
// The account tab of a friend's profile: the friend's picture, name, level, bingos and daily token
// bonus rate, the four balances as plain readouts and the nine power-up counts, with three buttons
// that send the friend a power-up gift. The profile hands it the friend's record once the friend's
// data is in; whether the friend can be gifted comes from the friends model.

#include "core/contracts/IFriendsModel.h"
#include "features/profile/views/AccountTabComponent.h"

namespace caldmere {

class FriendsAccountTabComponent : public AccountTabComponent {
    Q_OBJECT
    Q_PROPERTY(bool canGift READ canGift WRITE setCanGift NOTIFY canGiftChanged)
public:
    // The gift types of the three buttons.
    static inline const QString SINGLE_DAUB = QStringLiteral("1010");
    static inline const QString COIN_SQUARE = QStringLiteral("1013");
    static inline const QString TREASURE_SQUARE = QStringLiteral("1014");

    explicit FriendsAccountTabComponent(QQuickItem* parent = nullptr);

    // Fills the tab from the record; the gift buttons follow the friend's entry in the friends model.
    void setData(const std::shared_ptr<UserVO>& user) override;
    // No picture, an empty name, zero figures and counts; the balances keep what they show.
    void clear();

    bool canGift() const { return canGift_; }
    void setCanGift(bool value);

    // "FriendsEvent::giftFriendClick" on the tab with the gift type; the mediator sends the gift.
    Q_INVOKABLE void giftClick(const QString& giftType);

Q_SIGNALS:
    void canGiftChanged();

protected:
    void skinAttached() override;
    // A friend's picture loads at the address it came with.
    QString pictureAddress(const QString& url) const override { return url; }

private:
    InjectOptional<IFriendsModel> friendsModel;
    bool canGift_ = false;
};

}  // namespace caldmere
