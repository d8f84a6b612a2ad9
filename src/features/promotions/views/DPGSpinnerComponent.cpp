/*
 * Deals prizes to the slices found in the skin and finds them again for the winner display. Skin
 * and model may come in either order, so both arrivals call fillSlices(), and the call that finds
 * both present does the work.
 */
#include "features/promotions/views/DPGSpinnerComponent.h"

#include "core/models/DailyPrizeCollection.h"
#include "core/records/DailyPrizeDTO.h"
#include "features/promotions/views/SpinnerSlice.h"

namespace caldmere {

DPGSpinnerComponent::DPGSpinnerComponent(QQuickItem* parent) : Component(parent) {
    setSkinName(QStringLiteral("DPGSpinnerComponentSkin"));
    setTransformOrigin(QQuickItem::Center);
}

void DPGSpinnerComponent::skinAttached() {
    Component::skinAttached();
    // Must come before fillSlices(), which ends by changing the skin state to ready; the other
    // order would leave a filled wheel in the stop state.
    changeSkinState(QStringLiteral("stop"));
    fillSlices();
}

void DPGSpinnerComponent::fillSlices() {
    if (filled_ || !dpgModel || !skin()) return;
    filled_ = true;
    const auto prizes = dpgModel->prizeCollection();
    const qint32 count = prizes ? std::min<qint32>(prizes->length(), SLICE_COUNT) : 0;
    if (prizes && prizes->length() > SLICE_COUNT)
        log(QStringLiteral("fillSlices() more prizes than slices"), prizes->length());
    // Goes backwards, so with eight prizes slices_ begins with the slice of group 7, and that
    // slice also draws first from the shared looks. A group without a slice is skipped.
    for (qint32 i = count - 1; i >= 0; --i) {
        QQuickItem* group = part(QStringLiteral("sliceGroup%1").arg(i));
        auto* slice = group ? group->findChild<SpinnerSlice*>(QStringLiteral("spinnerSlice")) : nullptr;
        if (!slice) continue;
        slices_.append(slice);
        slice->setPrize(prizes->getItemAt(i));
    }
    changeSkinState(QStringLiteral("ready"));
}

// Searches by the prize's own index, since positions in slices_ are reversed and may have gaps.
SpinnerSlice* DPGSpinnerComponent::sliceAt(int index) const {
    for (const auto& slice : slices_)
        if (slice && slice->prize() && slice->prize()->index == index) return slice;
    return nullptr;
}

int DPGSpinnerComponent::winningPrizeIndex() const {
    const auto prize = dpgModel ? dpgModel->winningPrize() : nullptr;
    return prize ? prize->index : -1;
}

// Matches by id, not index, so a prize dealt to several slices lights all of them.
void DPGSpinnerComponent::showWinner() {
    const auto winning = dpgModel ? dpgModel->winningPrize() : nullptr;
    if (!winning) return;
    for (const auto& slice : slices_)
        if (slice && slice->prize() && slice->prize()->id == winning->id) slice->showWinner();
}

void DPGSpinnerComponent::resetSlices() {
    for (const auto& slice : slices_)
        if (slice) slice->reset();
}

}  // namespace caldmere
