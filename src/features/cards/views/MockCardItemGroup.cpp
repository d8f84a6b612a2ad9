/*
 * Lets a developer set up one card square by hand and see how its cell view draws it. The steppers
 * and the picker change only the form's own values; syncButton() copies them into the shared
 * record and then has the view redraw. The view is looked up by object name at each use, and the
 * record is still updated when no view is found.
 */
#include "features/cards/views/MockCardItemGroup.h"

#include "core/records/CardNumberVO.h"
#include "core/records/PowerupDTO.h"
#include "features/cards/views/CardNumberItemRenderer.h"
#include "platform/ErrorBarrier.h"

namespace caldmere {

MockCardItemGroup::MockCardItemGroup(QQuickItem* parent)
    : QQuickItem(parent), cell_(std::make_shared<CardNumberVO>(-1)) {}

MockCardItemGroup::~MockCardItemGroup() = default;

QVariantList MockCardItemGroup::kinds() {
    QVariantList kinds{-1};
    for (qint32 kind = PowerupDTO::SINGLE_DAUB; kind <= PowerupDTO::DOUBLE_PAYOUT; ++kind) kinds << kind;
    return kinds;
}

CardNumberItemRenderer* MockCardItemGroup::renderer() const {
    return findChild<CardNumberItemRenderer*>(QStringLiteral("itemRenderer"));
}

void MockCardItemGroup::componentComplete() {
    guard(QStringLiteral("componentComplete"), [&] {
        QQuickItem::componentComplete();
        if (auto* view = renderer()) view->setCardNumberVO(cell_);
    });
}

// Number stays within -1 to 75, so a step of 1 from -1 gives 0; xp and coins stop at 0. An unknown
// field name changes nothing.
void MockCardItemGroup::stepBy(const QString& field, int delta) {
    if (field == QStringLiteral("number"))
        setNumber(std::clamp(number_ + delta, -1, 75));
    else if (field == QStringLiteral("xp"))
        setXp(std::max(0, xp_ + delta));
    else if (field == QStringLiteral("coins"))
        setCoins(std::max(0, coins_ + delta));
}

void MockCardItemGroup::nextKind() {
    const QVariantList choices = kinds();
    // The remainder wraps the last choice round to -1. A kind that is not in the list gives index
    // -1, so the next pick is the first choice.
    const qsizetype at = choices.indexOf(QVariant(kind_));
    setKind(choices.value((at + 1) % choices.size()).toInt());
}

void MockCardItemGroup::syncButton() {
    cell_->setNumber(number_);
    cell_->setDaubed(daubed_);
    cell_->setValidDaub(valid_);
    cell_->setPowerupKind(kind_);
    cell_->setXp(xp_);
    cell_->setCoins(coins_);
    if (auto* view = renderer()) view->syncData();
}

// The form keeps its values, so the next syncButton() writes them into the record again.
void MockCardItemGroup::resetButton() {
    cell_->reset();
    if (auto* view = renderer()) {
        view->reset();
        view->setCardNumberVO(cell_);
    }
}

}  // namespace caldmere
