#pragma once
// The popups that pick friends for a Facebook action: the invite popup (friends who do not play
// yet) and the send-gift popup with its gift-type selector. Both show a searchable grid of tiles
// with a check box each and a select-all toggle; the choice goes to the bus and the popup closes.

#include "core/contracts/IFriendIR.h"
#include "framework/Bus.h"
#include "ui/AbstractSkinnableComponent.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

#include <QPointer>
#include <map>
#include <memory>
#include <vector>

namespace caldmere {

class Bindable;
class FriendsCollection;
class InvitableFriendsCollection;
class IFriendsModel;
class IProfileModel;

// One tile of either grid: the check box, the friend's picture and name.
class InviteFriendItemRenderer : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QString friendName READ friendName NOTIFY friendChanged)
    Q_PROPERTY(QString pictureUrl READ pictureUrl NOTIFY friendChanged)
    Q_PROPERTY(int checkFrame READ checkFrame NOTIFY friendChanged)
public:
    explicit InviteFriendItemRenderer(QQuickItem* parent = nullptr);

    // The friend seen as a row; `bindable` announces its `selected` changes.
    void setFriend(std::shared_ptr<IFriendIR> entry, Bindable* bindable);
    const std::shared_ptr<IFriendIR>& friendEntry() const { return friend_; }

    QString friendName() const { return friend_ ? friend_->friendName() : QString(); }
    QString pictureUrl() const { return friend_ ? friend_->pic_square() : QString(); }
    // 1 ticked, 2 empty.
    int checkFrame() const { return friend_ && friend_->isSelected() ? 1 : 2; }

    // Flips the friend's tick and tells the grid.
    Q_INVOKABLE void click();

Q_SIGNALS:
    void friendChanged();
    void toggled();

private:
    std::shared_ptr<IFriendIR> friend_;
    Subscription watch_;
};

// What the two popups share: the grid over a list of friends, the search and the search field's
// starting text.
class FriendPickerPopup : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY countsChanged)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY countsChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY countsChanged)
public:
    using FriendsPopupEntry = std::pair<std::shared_ptr<IFriendIR>, Bindable*>;

    explicit FriendPickerPopup(QQuickItem* parent = nullptr);

    int selectedCount() const { return selectedCount_; }
    int shownCount() const { return int(dataProvider_.size()); }
    bool ready() const { return ready_; }
    const std::vector<FriendsPopupEntry>& friendsListDataProvider() const { return dataProvider_; }
    std::vector<InviteFriendItemRenderer*> tiles() const;

    Q_INVOKABLE virtual void onSelectMaxButtonClick() = 0;
    Q_INVOKABLE virtual void onSearchInputChange(const QString& text) = 0;

Q_SIGNALS:
    void countsChanged();

protected:
    void skinAttached() override;
    void showFriends(std::vector<FriendsPopupEntry> shown);
    void setSelectedCount(int count);
    void setReady();
    virtual void onTileToggled(InviteFriendItemRenderer& tile) = 0;

    bool maxSelected_ = false;

private:
    void layoutTiles();

    std::vector<FriendsPopupEntry> dataProvider_;
    std::vector<QPointer<InviteFriendItemRenderer>> tiles_;
    int selectedCount_ = 0;
    bool ready_ = false;
};

class InviteFriendsPopupComponent : public FriendPickerPopup {
    Q_OBJECT
    Q_PROPERTY(int totalCount READ totalCount NOTIFY countsChanged)
public:
    explicit InviteFriendsPopupComponent(QQuickItem* parent = nullptr);

    // Fills the popup from the friends model's invitable list.
    void setup();
    int totalCount() const { return totalCount_; }

    void onSelectMaxButtonClick() override;
    void onSearchInputChange(const QString& text) override;
    // "inviteFriends" with the ticked friends, and the popup closes; nothing with none.
    Q_INVOKABLE void onInviteClick();

protected:
    void postConstructDispatch() override;
    void onTileToggled(InviteFriendItemRenderer& tile) override;

private:
    std::shared_ptr<IFriendsModel> friendsModel_;
    std::shared_ptr<InvitableFriendsCollection> friendsCollection_;
    int totalCount_ = 0;
};

// The three gift tiles: tokens, keys and power-ups, one of them chosen.
class GiftsSelectorComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QString selectedType READ selectedType WRITE setSelectedType NOTIFY selectionChanged)
    Q_PROPERTY(int tokensAmount READ tokensAmount NOTIFY amountsChanged)
    Q_PROPERTY(int keysAmount READ keysAmount NOTIFY amountsChanged)
    Q_PROPERTY(int powerUpsAmount READ powerUpsAmount NOTIFY amountsChanged)
public:
    explicit GiftsSelectorComponent(QQuickItem* parent = nullptr);

    // Reads the amounts and chooses tokens.
    void setup();

protected:
    void postConstructDispatch() override;

public:
    const QString& selectedType() const { return selectedType_; }
    void setSelectedType(const QString& type);
    int tokensAmount() const { return tokensAmount_; }
    int keysAmount() const { return keysAmount_; }
    int powerUpsAmount() const { return powerUpsAmount_; }
    // The frame a tile shows: 2 for the chosen type, else 1.
    int frameOf(const QString& type) const { return type == selectedType_ ? 2 : 1; }

    // A tap on a tile of that type.
    Q_INVOKABLE void onClickHandler(const QString& type);

Q_SIGNALS:
    void selectionChanged();
    void amountsChanged();

private:
    std::shared_ptr<IFriendsModel> friendsModel_;
    QString selectedType_;
    int tokensAmount_ = 0, keysAmount_ = 0, powerUpsAmount_ = 0;
};

class SendGiftPopupComponent : public FriendPickerPopup {
    Q_OBJECT
public:
    explicit SendGiftPopupComponent(QQuickItem* parent = nullptr);

    // Fills the popup from the friends model's giftable list.
    void setup();

    void onSelectMaxButtonClick() override;
    void onSearchInputChange(const QString& text) override;
    // "sendGift" with the ticked friends and the chosen type, and the popup closes; nothing with none.
    Q_INVOKABLE void onSendClick();

    GiftsSelectorComponent* giftsSelector() const;

protected:
    void postConstructDispatch() override;
    void skinAttached() override;
    void onTileToggled(InviteFriendItemRenderer& tile) override;

private:
    void recount();

    std::shared_ptr<IFriendsModel> friendsModel_;
    std::shared_ptr<FriendsCollection> friendsCollection_;
};

}  // namespace caldmere
