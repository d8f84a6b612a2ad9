#pragma once
// One machine of the slot-machine list: its picture, darkened with a lock text while it cannot be
// played. A tap on a playable machine chooses it and connects to it; one tap locks every item of
// the list for three seconds, so a double tap never connects twice.

#include "core/records/GameRoomVO.h"
#include "platform/Clock.h"
#include "ui/AbstractSkinnableComponent.h"
#include "ui/BitmapLoaderVisualElement.h"

#include <QPointer>

namespace caldmere {

class ClassicSlotsGameIRComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY isLockedChanged)
    Q_PROPERTY(bool isComingSoon READ isComingSoon NOTIFY isComingSoonChanged)
    Q_PROPERTY(QString lockedText READ lockedText NOTIFY lockedTextChanged)
    Q_PROPERTY(bool hasData READ hasData NOTIFY isLockedChanged)
public:
    static constexpr qint64 CLICK_LOCK_MS = 3000;

    explicit ClassicSlotsGameIRComponent(QQuickItem* parent = nullptr);

    // The machine to show; none empties the item.
    void setRoom(const GameRoomPtr& room);
    const GameRoomPtr& room() const { return room_; }
    bool hasData() const { return room_ != nullptr; }

    // The list-item contract.
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index) { itemIndex_ = index; }
    bool selected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }
    bool dragging() const { return false; }
    QString label() const { return QString(); }
    bool showsCaret() const { return false; }

    bool isLocked() const { return isLocked_; }
    bool isComingSoon() const { return isComingSoon_; }
    const QString& lockedText() const { return lockedText_; }

    // The lock shared by every item.
    static bool clickLocked() { return clickLock_; }
    static void resetClickLock();

    void click();

Q_SIGNALS:
    void isLockedChanged();
    void isComingSoonChanged();
    void lockedTextChanged();

protected:
    void skinAttached() override;
    void postConstructDispatch() override;
    void languageChanged() override { fill(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fill();

    GameRoomPtr room_;
    QPointer<BitmapLoaderVisualElement> gameIcon_;
    int itemIndex_ = 0;
    bool selected_ = false;
    bool isLocked_ = false;
    bool isComingSoon_ = false;
    QString lockedText_;
    std::shared_ptr<Clock> clock_;

    static inline bool clickLock_ = false;
    static inline Timer unlock_;
};

}  // namespace caldmere
