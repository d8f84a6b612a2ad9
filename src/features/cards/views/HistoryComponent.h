#pragma once
// The history board: every number called in the round on a fixed grid of all 75, five columns
// B I N G O of fifteen, with a translucent circle on each one called. Markers are made once per
// number and then only shown or hidden.

#include "ui/AbstractSkinnableComponent.h"

#include "ui/PictureItem.h"

#include <QHash>
#include <QPointer>

namespace caldmere {

class ICalledNumbersModel;
class StatusDTO;

// One number's circle, drawn into its own element.
class HistoryMarker : public PictureItem {
    Q_OBJECT
public:
    static constexpr double RADIUS = 10;
    static constexpr double OPACITY = 0.7;
    HistoryMarker(int number, QQuickItem* parent);
    int number() const { return number_; }
    // The circle's centre in the board's own coordinates.
    static QPointF centreOf(int number);
    void paint(QPainter* painter) override;

private:
    int number_;
};

class HistoryComponent : public AbstractSkinnableComponent {
    Q_OBJECT
public:
    // The grid in the marker layer's coordinates.
    static constexpr double DAUB_WIDTH = 104;
    static constexpr double DAUB_HEIGHT = 314;

    explicit HistoryComponent(QQuickItem* parent = nullptr);

    // Marks the latest number called.
    void onCallNumber();
    // After the round state was fetched on joining: the board shows every number called so far.
    void onRoundStateReceived();
    // Any round state other than calling numbers wipes the board.
    void onGameStatusUpdate(const std::shared_ptr<StatusDTO>& status);

    // The marker of a number, once it was marked.
    HistoryMarker* marker(int number) const { return daubMap_.value(number); }
    int markerCount() const { return static_cast<int>(daubMap_.size()); }
    // The phone's pop-out board.
    bool boardShown() const;
    void showBoard(bool shown);

protected:
    void postConstructDispatch() override;
    void skinAttached() override;
    void skinDetached() override;
    void removedFromStage() override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mark(int number);
    void clear();

    QPointer<QQuickItem> daubLayer_;
    QPointer<QQuickItem> boardGroup_;
    QPointer<QObject> stageListener_;  // the window while the pop-out board listens for presses
    QHash<int, HistoryMarker*> daubMap_;
    std::shared_ptr<ICalledNumbersModel> calledNumbersModel_;
};

}  // namespace caldmere
