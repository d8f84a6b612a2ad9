#pragma once
// The players who called a good bingo this round, oldest first: filled from each bingo-called
// broadcast and from the winners the room already had when the player came in, emptied when the
// player connects and at each countdown. The phone strip widens on a tap while it holds a winner.

#include "core/contracts/IGameRoomModel.h"
#include "core/records/UserDTO.h"
#include "platform/Clock.h"
#include "ui/AbstractSkinnableComponent.h"

#include <QAbstractListModel>

namespace caldmere {

// The winner list's rows, in the order of the bingos, one role "winner" of {displayName, avatarUrl}.
// A bingo adds its row at the end, so the rows already shown stay as they are; only a clear makes
// the list again.
class WinnerRows : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int WinnerRole = Qt::UserRole + 1;
    using QAbstractListModel::QAbstractListModel;

    const std::vector<std::shared_ptr<UserDTO>>& winners() const { return winners_; }
    void append(std::vector<std::shared_ptr<UserDTO>> more);
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<std::shared_ptr<UserDTO>> winners_;
};

class WinnerListComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    // The rows of the winners, in the order of the bingos.
    Q_PROPERTY(QAbstractListModel* winnerRows READ winnerRows CONSTANT)
    Q_PROPERTY(int winnerCount READ winnerCount NOTIFY winnersChanged)
    // The phone strip is widened.
    Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged)
public:
    explicit WinnerListComponent(QQuickItem* parent = nullptr);
    ~WinnerListComponent() override;

    const std::vector<std::shared_ptr<UserDTO>>& winners() const { return rows_->winners(); }
    QAbstractListModel* winnerRows() const { return rows_; }
    int winnerCount() const { return int(winners().size()); }
    bool expanded() const { return expanded_; }

    // A good bingo: its winner goes last, and the list scrolls to it a frame later.
    void onCallBingo(const EventPtr& event);
    // The room's recorded winners, appended in the server's order.
    void onWinnerModelUpdate();
    void onClear();

    // A tap on the phone strip: it widens while it holds a winner.
    Q_INVOKABLE void expand();
    Q_INVOKABLE void collapse();

    void setCollaborators(std::shared_ptr<IGameRoomModel> gameRoomModel, std::shared_ptr<Clock> clock);

Q_SIGNALS:
    void winnersChanged();
    void expandedChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void removedFromStage() override;

private:
    void append(std::vector<std::shared_ptr<UserDTO>> more);
    void scrollToEnd();
    void setExpanded(bool on);

    WinnerRows* rows_;
    std::shared_ptr<IGameRoomModel> gameRoomModel_;
    std::shared_ptr<Clock> clock_;
    FrameListener scroll_;
    FrameListener pendingCount_;  // the count's change of a frame's bingos goes out at the next frame
    bool expanded_ = false;
    QPointer<QObject> watchedWindow_;
};

// One row of the winner list: the place, its medal, the picture and the name.
class WinnerIRComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY dataChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY dataChanged)
    Q_PROPERTY(int rank READ rank NOTIFY dataChanged)
    Q_PROPERTY(QString medal READ medal NOTIFY dataChanged)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY dataChanged)
public:
    explicit WinnerIRComponent(QQuickItem* parent = nullptr);

    const QVariant& data() const { return data_; }
    void setData(const QVariant& data);
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);

    const QString& displayName() const { return displayName_; }
    int rank() const { return rank_; }
    // "BWinner1" to "BWinner3" for the first places, "BWinnerlow" after them.
    const QString& medal() const { return medal_; }
    const QString& avatarUrl() const { return avatarUrl_; }

    static QString medalFor(int rank);

Q_SIGNALS:
    void dataChanged();

private:
    void onDataChange();

    QVariant data_;
    int itemIndex_ = 0;
    QString displayName_;
    int rank_ = 0;
    QString medal_;
    QString avatarUrl_;
};

}  // namespace caldmere
