/*
 * Shows the inbox as an icon with a count and a popup whose list makes rows only for the messages
 * in sight. update() copies the messages from the model and layoutRows() maps them onto a small
 * pool of rows; scrolling and resizing run layoutRows() again on the same copy. Rows and the
 * empty-inbox message change no data themselves: their buttons send view events. The pool belongs
 * to the current skin and starts afresh when another is attached.
 */
#include "features/friends/views/InboxViews.h"

#include "assets/sound/SoundSingleton.h"
#include "core/events/FriendsEvent.h"
#include "core/models/FriendsCollection.h"
#include "core/models/InboxCollection.h"
#include "core/records/InboxMessageDTO.h"
#include "ui/MadeAsQml.h"

namespace caldmere {

namespace {
const QString INBOX_ALERT = QStringLiteral("Inbox_Alert");
}

// The icon -------------------------------------------------------------------------------------

InboxIconComponent::InboxIconComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("InboxIconComponentSkin"));
}

void InboxIconComponent::setMessageCount(int count) {
    if (count == messageCount_) return;
    messageCount_ = count;
    Q_EMIT countChanged();
}

void InboxIconComponent::click() { dispatchViewEvent(std::make_shared<FriendsEvent>(FriendsEvent::INBOX_ICON_CLICK)); }

// A row ----------------------------------------------------------------------------------------

InboxItemRenderer::InboxItemRenderer(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("InboxItemRendererSkin"));
}

// Gives the picture frame of a gift type, 1 to 4; 0 stands for no gift or an unknown type.
int InboxItemRenderer::frameFor(const QString& giftType) {
    if (giftType == GiftDTO::TOKEN_GIFT) return 1;
    if (giftType == GiftDTO::POWERUP_GIFT) return 2;
    if (giftType == GiftDTO::KEY_GIFT) return 3;
    if (giftType == GiftDTO::COIN_GIFT) return 4;
    return 0;
}

void InboxItemRenderer::setMessage(std::shared_ptr<InboxMessageDTO> message) {
    message_ = std::move(message);
    const auto& gift = message_ ? message_->giftDTO : nullptr;
    // The avatar goes first, so that a reused row never shows the last sender's face.
    avatarUrl_.clear();
    Q_EMIT dataChanged();
    avatarUrl_ = message_ && message_->senderDTO ? message_->senderDTO->avatarUrl : QString();
    notificationMessage_ = message_ ? message_->text : QString();
    rewardAssetFrame_ = gift ? frameFor(gift->giftType) : 0;
    const Json amount = gift ? gift->amount() : Json();
    // A missing amount becomes an empty text, not a zero.
    rewardAmount_ = amount.is_null() ? QString() : loose::toText(amount);
    showBothButtons_ = gift && gift->canGiftBack;
    Q_EMIT dataChanged();
}

void InboxItemRenderer::acceptClick() {
    if (message_) dispatchViewEvent(std::make_shared<FriendsEvent>(FriendsEvent::INBOX_ACCEPT_CLICK, message_));
}

void InboxItemRenderer::acceptAndSendClick() {
    if (message_)
        dispatchViewEvent(std::make_shared<FriendsEvent>(FriendsEvent::INBOX_ACCEPT_AND_SEND_CLICK, message_));
}

// The empty-inbox message ----------------------------------------------------------------------

InboxSystemMessage::InboxSystemMessage(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("InboxSystemMessageSkin"));
}

void InboxSystemMessage::setHasFriends(bool value) {
    if (value == hasFriends_) return;
    hasFriends_ = value;
    Q_EMIT hasFriendsChanged();
}

void InboxSystemMessage::sendClick() {
    dispatchViewEvent(std::make_shared<FriendsEvent>(FriendsEvent::SHOW_SEND_GIFT_POPUP));
}

void InboxSystemMessage::inviteClick() {
    dispatchViewEvent(std::make_shared<FriendsEvent>(FriendsEvent::SHOW_INVITE_FRIENDS_POPUP));
}

// The popup ------------------------------------------------------------------------------------

InboxPopupComponent::InboxPopupComponent(QQuickItem* parent)
    : AbstractNavigationAscenderPopupComponent(true, true, false, parent) {
    setSkinName(QStringLiteral("InboxPopupComponentSkin"));
}

void InboxPopupComponent::skinAttached() {
    AbstractNavigationAscenderPopupComponent::skinAttached();
    // The rows were children of the former skin's list, so they are forgotten and the pitch is set
    // to 0, which makes layoutRows() measure a new row.
    rows_.clear();
    rowPitch_ = 0;
    if (scroller_) disconnect(scroller_, nullptr, this, nullptr);
    scroller_ = part(QStringLiteral("messageScroller"));
    // The rows in sight change as the list scrolls and as its window is resized.
    if (scroller_) {
        // Connected by name because contentY is not part of QQuickItem, the type the scroller is
        // held as. layoutRows() therefore has to remain a slot.
        connect(scroller_, SIGNAL(contentYChanged()), this, SLOT(layoutRows()));
        connect(scroller_, SIGNAL(heightChanged()), this, SLOT(layoutRows()));
    }
    layoutRows();
}

void InboxPopupComponent::update(const IFriendsModel& friends, const std::any& change) {
    const auto inbox = friends.inboxMessages();
    messages_ = inbox->messages();
    hasFriends_ = friends.giftableFriends()->length() > 0;
    showSystemMessage_ = messages_.empty();
    if (auto* message = part<InboxSystemMessage>(QStringLiteral("systemMessage"))) message->setHasFriends(hasFriends_);
    layoutRows();
    Q_EMIT listChanged();
    // The cast matches only an exact qint32; any other content, or none, gives null and no sound.
    const auto* more = std::any_cast<qint32>(&change);
    if (more && *more > 0 && !messages_.empty()) SoundSingleton::instance().effectPlayer->play(INBOX_ALERT);
}

InboxItemRenderer* InboxPopupComponent::makeRow(QQuickItem* list) {
    auto* row = new InboxItemRenderer();
    // Made as QML would make it, so that its skin is there at once.
    completeAsQml(row);
    // The row takes the skin's implicit size, because layoutRows() measures the pitch from the
    // first row's height.
    if (QQuickItem* skin = row->skin()) row->setSize(QSizeF(skin->implicitWidth(), skin->implicitHeight()));
    row->setObjectName(QStringLiteral("inboxRow%1").arg(rows_.size()));
    row->setParentItem(list);
    // Stays hidden until layoutRows() gives it a message and a place.
    row->setVisible(false);
    return row;
}

// A row for each message in sight, placed where the whole list would have it; the list is as tall
// as all of them, so that the scroller and its bar measure the whole inbox. An inbox of thousands
// thus makes a handful of rows. Rows are kept and reused from one update to the next, and the spare
// ones hidden: an update comes from a row's own button, while the press is still being delivered
// to it.
void InboxPopupComponent::layoutRows() {
    QQuickItem* list = part(QStringLiteral("messageList"));
    if (!list) return;
    const std::size_t count = messages_.size();
    if (count > 0 && rowPitch_ <= 0) {
        rows_.emplace_back(makeRow(list));
        const qreal spacing = list->property("rowSpacing").toReal();
        // Row height plus spacing, so 45 and 5 give a pitch of 50. The minimum of 1 keeps the
        // divisions below from dividing by zero.
        rowPitch_ = std::max<qreal>(1, rows_.front()->height() + spacing);
        list->setWidth(rows_.front()->width());
    }
    firstShown_ = 0;
    shownCount_ = 0;
    if (count > 0) {
        const qreal top = scroller_ ? std::max<qreal>(0, scroller_->property("contentY").toReal()) : 0;
        const qreal height = scroller_ ? scroller_->height() : rowPitch_ * qreal(count);
        // With a pitch of 50, a scroll of 120 and a window 200 high, the first row is 120 / 50 = 2
        // and the last 320 / 50 = 6, five rows in all. Both are held to the last message, for a
        // scroll position left beyond a shortened list.
        firstShown_ = std::min(count - 1, std::size_t(top / rowPitch_));
        const std::size_t last = std::min(count - 1, std::size_t((top + std::max<qreal>(0, height)) / rowPitch_));
        shownCount_ = last - firstShown_ + 1;
        const qreal spacing = list->property("rowSpacing").toReal();
        // The last row has no spacing after it: 40 messages at a pitch of 50 with spacing 5 make
        // 1995.
        list->setHeight(rowPitch_ * qreal(count) - spacing);
    } else {
        list->setHeight(0);
    }
    while (rows_.size() < shownCount_) rows_.emplace_back(makeRow(list));
    const std::size_t slots = rows_.size();
    std::vector<bool> used(slots, false);
    for (std::size_t i = firstShown_; i < firstShown_ + shownCount_; ++i) {
        // Indexes in sight are consecutive and no more than the slots, so no two share a row. With
        // 5 slots, messages 2 to 6 use slots 2, 3, 4, 0, 1; scrolling to 3 to 7 refills only slot
        // 2.
        InboxItemRenderer* row = rows_[i % slots];
        used[i % slots] = true;
        if (!row) continue;
        // An unchanged row is left alone, as setMessage() would blank its avatar for a moment.
        if (row->message() != messages_[i]) row->setMessage(messages_[i]);
        row->setPosition(QPointF(0, rowPitch_ * qreal(i)));
        row->setVisible(true);
    }
    for (std::size_t k = 0; k < slots; ++k) {
        InboxItemRenderer* row = rows_[k];
        if (used[k] || !row) continue;
        // A spare row lets go of its message, so its buttons do nothing and it is filled anew when
        // next used.
        if (row->message()) row->setMessage(nullptr);
        row->setVisible(false);
    }
}

// Uses the same index-to-slot rule as layoutRows(), so the rows come out in message order and not
// in pool order.
std::vector<InboxItemRenderer*> InboxPopupComponent::rows() const {
    std::vector<InboxItemRenderer*> shown;
    if (rows_.empty()) return shown;
    for (std::size_t i = firstShown_; i < firstShown_ + shownCount_ && i < messages_.size(); ++i)
        if (InboxItemRenderer* row = rows_[i % rows_.size()]) shown.push_back(row);
    return shown;
}

}  // namespace caldmere
