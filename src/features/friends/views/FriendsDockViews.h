#pragma once
// The lobby's friends dock: the player's friends as picture tiles, four to a page, with arrows,
// the gift button and the pop-over of one in-app friend (profile or a gift of tokens); on a phone
// the drawer that slides the dock in from the right edge when its tab is tapped.

#include "ui/AbstractSkinnableComponent.h"

#include <QPointer>
#include <QQuickWindow>
#include <functional>
#include <memory>
#include <vector>

namespace caldmere {

class Clock;
class FriendDTO;
class SocialNetworkFriendDTO;
class UIButton;

// Hears presses anywhere on the window while it is on; the item's own presses are not told.
class StagePressWatch : public QObject {
public:
    StagePressWatch(QQuickItem* inside, std::function<void()> onOutside);
    void start();
    void stop();
    bool active() const { return window_ != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickItem* inside_;
    std::function<void()> onOutside_;
    QPointer<QQuickWindow> window_;
};

// One tile. An empty entry is an invite slot.
class FriendsDockItemRenderer : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(int level READ level NOTIFY drawn)
    Q_PROPERTY(int backgroundFrame READ backgroundFrame NOTIFY drawn)
    Q_PROPERTY(int onlineFrame READ onlineFrame NOTIFY drawn)
    Q_PROPERTY(bool onlineVisible READ onlineVisible NOTIFY drawn)
    Q_PROPERTY(bool levelVisible READ levelVisible NOTIFY drawn)
    Q_PROPERTY(bool captionVisible READ captionVisible NOTIFY drawn)
    Q_PROPERTY(QString pictureUrl READ pictureUrl NOTIFY drawn)
    Q_PROPERTY(QString friendName READ friendName NOTIFY drawn)
public:
    explicit FriendsDockItemRenderer(QQuickItem* parent = nullptr);

    // A Graph API picture address asks for 55 by 55; any other loads as it is.
    static QString pictureAddress(const QString& avatarUrl);

    // Resets the tile, then draws the entry.
    void setData(std::shared_ptr<SocialNetworkFriendDTO> entry);
    const std::shared_ptr<SocialNetworkFriendDTO>& data() const { return entry_; }

    int level() const { return level_; }
    int backgroundFrame() const { return backgroundFrame_; }
    int onlineFrame() const { return onlineFrame_; }
    bool onlineVisible() const { return onlineVisible_; }
    bool levelVisible() const { return levelVisible_; }
    bool captionVisible() const { return captionVisible_; }
    const QString& pictureUrl() const { return pictureUrl_; }
    QString friendName() const;

    // "itemSelected" on the tile with the entry; its mediator passes it to the bus.
    Q_INVOKABLE void click();

Q_SIGNALS:
    void drawn();

private:
    std::shared_ptr<SocialNetworkFriendDTO> entry_;
    int level_ = 0;
    int backgroundFrame_ = 1;
    int onlineFrame_ = 2;
    bool onlineVisible_ = false;
    bool levelVisible_ = false;
    bool captionVisible_ = false;
    QString pictureUrl_;
};

// The pop-over of one in-app friend.
class FriendsControllerComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(bool canGift READ canGift WRITE setCanGift NOTIFY canGiftChanged)
    Q_PROPERTY(QString friendName READ friendName NOTIFY friendChanged)
public:
    explicit FriendsControllerComponent(QQuickItem* parent = nullptr);
    ~FriendsControllerComponent() override;

    void show(std::shared_ptr<FriendDTO> friendRecord);
    void hide();
    const std::shared_ptr<FriendDTO>& shownFriend() const { return friend_; }
    bool canGift() const { return canGift_; }
    void setCanGift(bool value);
    QString friendName() const;

    // The friend's profile on its account tab.
    Q_INVOKABLE void openInventory();
    // "giftFriendClick" on the pop-over: tokens for the friend.
    Q_INVOKABLE void sendGift();

Q_SIGNALS:
    void canGiftChanged();
    void friendChanged();

protected:
    void skinAttached() override;

private:
    std::shared_ptr<FriendDTO> friend_;
    bool canGift_ = false;
    std::unique_ptr<StagePressWatch> watch_;
};

class FriendsDockComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(bool isFirstPage READ isFirstPage NOTIFY pageChanged)
    Q_PROPERTY(bool isLastPage READ isLastPage NOTIFY pageChanged)
    Q_PROPERTY(int pageNumber READ pageNumber NOTIFY pageChanged)
    Q_PROPERTY(bool showBackground READ showBackground WRITE setShowBackground NOTIFY showBackgroundChanged)
    Q_PROPERTY(int phoneXOffset READ phoneXOffset WRITE setPhoneXOffset NOTIFY phoneXOffsetChanged)
public:
    static constexpr int ITEMS_PER_PAGE = 4;
    static constexpr qint64 ARROWS_SETTLE_MS = 100;
    using Entry = std::shared_ptr<SocialNetworkFriendDTO>;

    explicit FriendsDockComponent(QQuickItem* parent = nullptr);

    void setFriends(std::vector<Entry> friends) { friends_ = std::move(friends); }
    const std::vector<Entry>& friends() const { return friends_; }
    const std::vector<Entry>& dataProvider() const { return dataProvider_; }

    void openPage(int page);
    void refreshList();
    void openFriendController(std::shared_ptr<FriendDTO> friendRecord);
    void clear();

    bool isFirstPage() const { return isFirstPage_; }
    bool isLastPage() const { return isLastPage_; }
    int pageNumber() const { return pageNumber_; }
    int pageCount() const { return pageCount_; }
    bool showBackground() const { return showBackground_; }
    void setShowBackground(bool value);
    int phoneXOffset() const { return phoneXOffset_; }
    void setPhoneXOffset(int value);
    FriendsControllerComponent* friendsController() const { return controller_; }
    std::vector<FriendsDockItemRenderer*> tiles() const;

    Q_INVOKABLE void previousPage() { openPage(pageNumber_ - 1); }
    Q_INVOKABLE void nextPage() { openPage(pageNumber_ + 1); }

Q_SIGNALS:
    void pageChanged();
    void showBackgroundChanged();
    void phoneXOffsetChanged();

protected:
    void skinAttached() override;
    void postConstructDispatch() override;

private:
    void showPage();
    void settleArrows();
    void setArrowVisible(UIButton* arrow, bool visible);

    std::vector<Entry> friends_;
    std::vector<Entry> dataProvider_;
    int pageNumber_ = 1;
    int pageCount_ = 0;
    bool isFirstPage_ = true;
    bool isLastPage_ = true;
    bool showBackground_ = true;
    int phoneXOffset_ = 0;
    QPointer<UIButton> leftArrow_, rightArrow_, giftButton_;
    QPointer<FriendsControllerComponent> controller_;
    std::shared_ptr<Clock> clock_;
    // The settling of the arrows belongs to the last page opened.
    int settleTicket_ = 0;
};

// The phone's drawer: the dock off the right edge, slid in by the tab and out by a press beside it.
class PhoneFriendsDockComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(FriendsDockComponent* wrappedDock READ wrappedDock WRITE setWrappedDock NOTIFY wrappedDockChanged)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(int tabX READ tabX NOTIFY tabXChanged)
public:
    static constexpr int DESIGN_WIDTH = 800;
    static constexpr int DESIGN_HEIGHT = 480;
    static constexpr int DRAWER_Y = 364;

    explicit PhoneFriendsDockComponent(QQuickItem* parent = nullptr);
    ~PhoneFriendsDockComponent() override;

    // Whether the dock sits in a drawer.
    static bool isActive(const FriendsDockComponent* dock);

    FriendsDockComponent* wrappedDock() const { return dock_; }
    void setWrappedDock(FriendsDockComponent* dock);
    bool isOpen() const { return open_; }
    int tabX() const { return tabX_; }

    // The tab's tap; nothing while the dock is hidden.
    Q_INVOKABLE void activate();
    void close();
    // The tab's right edge on the visible screen's, for a tab of that width.
    void placeTab(qreal tabWidth);

Q_SIGNALS:
    void wrappedDockChanged();
    void openChanged();
    void tabXChanged();

protected:
    void skinAttached() override;
    void addedToStage() override;

private:
    void wrap();
    void placeTabPart();

    QPointer<FriendsDockComponent> dock_;
    bool open_ = false;
    int tabX_ = 0;
    std::unique_ptr<StagePressWatch> watch_;
};

}  // namespace caldmere
