/*
 * Copies a bonus result into the values the skin binds, then chooses the skin's state a short
 * delay after the skin is attached.
 */
#include "features/lobby/views/DailyBonusPopup.h"

#include "core/contracts/IConfigurationModel.h"
#include "core/events/BillboardEvent.h"
#include "core/records/DailyBonusDTO.h"

namespace caldmere {

DailyBonusPopup::DailyBonusPopup(QQuickItem* parent)
    : AbstractNavigationAscenderPopupComponent(true, true, false, parent) {
    setSkinName(QStringLiteral("DailyBonusPopupSkin"));
}

// When data holds no bonus, the amounts and the total keep what they had. The subscriber flag is
// still taken over and dataChanged still goes out.
void DailyBonusPopup::setData(const DailyBonusEvent::PopupData& data) {
    if (const auto& bonus = data.bonus) {
        basePart_ = bonus->basePart;
        emailPart_ = bonus->emailPart;
        postcardPart_ = bonus->postcardPart;
        platinumTokens_ = bonus->platinumTokens;
        platinumPowerUps_ = bonus->platinumPowerUps;
        platinumKeys_ = bonus->platinumKeys;
        slotsCoins_ = bonus->slotsCoins;
        // Power-ups, keys and slot coins stay out of the sum: 100 + 20 + 30 + 50 tokens give 200.
        totalTokens_ = basePart_ + emailPart_ + postcardPart_ + platinumTokens_;
    }
    isPlatinumSubscriber_ = data.isPlatinumSubscriber;
    Q_EMIT dataChanged();
}

void DailyBonusPopup::joinPlatinumClubClick() {
    dispatch(std::make_shared<BillboardEvent>(BillboardEvent::PURCHASE_SUBSCRIPTION));
    close();
}

void DailyBonusPopup::skinAttached() {
    AbstractNavigationAscenderPopupComponent::skinAttached();
    Injector* injector = Injector::current();
    if (!injector || !injector->hasMapping<Clock>()) return;
    stateDelay_ = injector->get<Clock>()->after(STATE_DELAY_MS, [this] {
        // Read when the delay ends, not when the skin attaches; no configuration means NORMAL.
        const auto& configuration = configurationModel();
        changeSkinState(configuration && configuration->isSubscriptionFeatureEnabled() ? SUBSCRIPTION : NORMAL);
    });
}

}  // namespace caldmere
