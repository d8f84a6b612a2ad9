#pragma once
// The prize wheel inside the daily prize popup. The view itself turns: its rotation is the wheel's
// angle, about its centre. Its skin holds eight slice groups ("sliceGroup0" to "sliceGroup7"),
// each with a slice ("spinnerSlice"); the view deals the day's prizes to them once, when it has
// both its skin and the game model. Slice i lies 45 * i degrees clockwise from slice 0, so a
// rotation of -45 * (i + 2) puts slice i under the pointer. Prizes beyond the eighth get no
// slice, and slice groups without a prize stay empty.

#include "core/contracts/IDPGModel.h"
#include "ui/Component.h"

#include <QList>
#include <QPointer>

namespace caldmere {

class SpinnerSlice;

class DPGSpinnerComponent : public Component {
    Q_OBJECT
public:
    static constexpr int SLICE_COUNT = 8;
    static constexpr double SLICE_DEGREES = 45;

    explicit DPGSpinnerComponent(QQuickItem* parent = nullptr);

    // The slices in the order they were dealt: from the last prize's to the first's.
    const QList<QPointer<SpinnerSlice>>& slices() const { return slices_; }
    // The slice of the prize at that index, or none.
    SpinnerSlice* sliceAt(int index) const;
    // Every slice of the winning prize plays its winner animation.
    void showWinner();
    void resetSlices();
    // The winning prize's index; -1 without one.
    int winningPrizeIndex() const;
    // The rotation that puts the slice at that index under the pointer.
    static double restingAngle(int index) { return -SLICE_DEGREES * (index + 2); }

    std::shared_ptr<IDPGModel> dpgModel;

    // Deals the prizes to the slices, once; the mediator calls it when it has given the model.
    void fillSlices();

protected:
    void skinAttached() override;

private:
    QList<QPointer<SpinnerSlice>> slices_;
    bool filled_ = false;
};

}  // namespace caldmere
