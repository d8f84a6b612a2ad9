#pragma once
// The inbox's views: the navigation bar's icon with its count, the popup that lists the messages
// (or the empty-inbox message), one row per message, and the empty-inbox message with its send
// and invite buttons.

#include "core/contracts/IFriendsModel.h"
#include "ui/AbstractSkinnableComponent.h"
#include "ui/popups/AbstractNavigationAscenderPopupComponent.h"

#include <QPointer>
#include <any>

namespace caldmere {

class InboxMessageDTO;

class InboxIconComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(int messageCount READ messageCount NOTIFY countChanged)
    Q_PROPERTY(bool hasPendingMessages READ hasPendingMessages NOTIFY countChanged)
public:
    explicit InboxIconComponent(QQuickItem* parent = nullptr);

    int messageCount() const { return messageCount_; }
    bool hasPendingMessages() const { return messageCount_ > 0; }
    void setMessageCount(int count);

    // The press: "inboxIconClick" on the view, which its mediator passes on.
    Q_INVOKABLE void click();

Q_SIGNALS:
    void countChanged();

private:
    int messageCount_ = 0;
};

class InboxItemRenderer : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QString notificationMessage READ notificationMessage NOTIFY dataChanged)
    Q_PROPERTY(int rewardAssetFrame READ rewardAssetFrame NOTIFY dataChanged)
    Q_PROPERTY(QString rewardAmount READ rewardAmount NOTIFY dataChanged)
    Q_PROPERTY(bool showBothButtons READ showBothButtons NOTIFY dataChanged)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY dataChanged)
public:
    explicit InboxItemRenderer(QQuickItem* parent = nullptr);

    // The reward picture's frame by gift type: tokens 1, power-ups 2, keys 3, coins 4; 0 for none.
    static int frameFor(const QString& giftType);

    void setMessage(std::shared_ptr<InboxMessageDTO> message);
    const std::shared_ptr<InboxMessageDTO>& message() const { return message_; }

    const QString& notificationMessage() const { return notificationMessage_; }
    int rewardAssetFrame() const { return rewardAssetFrame_; }
    const QString& rewardAmount() const { return rewardAmount_; }
    bool showBothButtons() const { return showBothButtons_; }
    const QString& avatarUrl() const { return avatarUrl_; }

    Q_INVOKABLE void acceptClick();
    Q_INVOKABLE void acceptAndSendClick();

Q_SIGNALS:
    void dataChanged();

private:
    std::shared_ptr<InboxMessageDTO> message_;
    QString notificationMessage_, rewardAmount_, avatarUrl_;
    int rewardAssetFrame_ = 0;
    bool showBothButtons_ = false;
};

class InboxSystemMessage : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(bool hasFriends READ hasFriends NOTIFY hasFriendsChanged)
public:
    explicit InboxSystemMessage(QQuickItem* parent = nullptr);

    bool hasFriends() const { return hasFriends_; }
    void setHasFriends(bool value);

    // "sendGiftPopupClick" and "showInviteFriends" on the view; the popup passes them on.
    Q_INVOKABLE void sendClick();
    Q_INVOKABLE void inviteClick();

Q_SIGNALS:
    void hasFriendsChanged();

private:
    bool hasFriends_ = false;
};

class InboxPopupComponent : public AbstractNavigationAscenderPopupComponent {
    Q_OBJECT
    Q_PROPERTY(int messageCount READ messageCount NOTIFY listChanged)
    Q_PROPERTY(bool hasFriends READ hasFriends NOTIFY listChanged)
    Q_PROPERTY(bool showSystemMessage READ showSystemMessage NOTIFY listChanged)
public:
    explicit InboxPopupComponent(QQuickItem* parent = nullptr);

    int messageCount() const { return int(messages_.size()); }
    bool hasFriends() const { return hasFriends_; }
    bool showSystemMessage() const { return showSystemMessage_; }
    // The rows that show a message, in the messages' order: those in sight of the list's scroller.
    std::vector<InboxItemRenderer*> rows() const;

    // A count update: the inbox's messages as the list, whether friends can be gifted, the
    // empty-inbox message exactly when the inbox is empty, and the alert for a load that brought
    // more messages. The data is the update's change in count, or none.
    void update(const IFriendsModel& friends, const std::any& change);

Q_SIGNALS:
    void listChanged();

protected:
    void skinAttached() override;

private Q_SLOTS:
    void layoutRows();

private:
    InboxItemRenderer* makeRow(QQuickItem* list);

    std::vector<std::shared_ptr<InboxMessageDTO>> messages_;
    // Rows for the messages in sight only: message i is shown by row i modulo their number, so a
    // row that stays in sight while the list scrolls keeps its message.
    std::vector<QPointer<InboxItemRenderer>> rows_;
    qreal rowPitch_ = 0;
    std::size_t firstShown_ = 0, shownCount_ = 0;
    QPointer<QQuickItem> scroller_;
    bool hasFriends_ = false;
    bool showSystemMessage_ = false;
};

}  // namespace caldmere
