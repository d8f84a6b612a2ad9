#pragma once
// One trophy of the celebration: on a tablet each comes up 1,250 ms after the one before it, with
// its own sound; on a phone they all show at once, silently.

#include "platform/Clock.h"

#include <QQuickItem>

namespace caldmere {

class ShareWinItemRenderer : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(int rank READ rank WRITE setRank NOTIFY rankChanged)
    Q_PROPERTY(bool revealed READ revealed NOTIFY revealedChanged)
public:
    static constexpr qint64 STEP_MS = 1250;

    explicit ShareWinItemRenderer(QQuickItem* parent = nullptr);

    int rank() const { return rank_; }
    void setRank(int rank);
    bool revealed() const { return revealed_; }

Q_SIGNALS:
    void rankChanged();
    void revealedChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void doAnimation();
    void reveal(bool withSound);

    int rank_ = 0;
    bool revealed_ = false;
    Timer wait_;
};

}  // namespace caldmere
