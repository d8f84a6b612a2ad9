#pragma once
// The daub-alert boost: 8 s after a number is called, the cards are asked to make its cell blink
// where it is still undaubed, while fewer than the boost's amount of numbers have blinked since
// the last deal.

#include "core/contracts/IBoostsModel.h"
#include "core/contracts/IDaubAlertManager.h"
#include "core/util/Actor.h"
#include "framework/Bus.h"
#include "framework/Injector.h"
#include "platform/Clock.h"

#include <vector>

namespace caldmere {

class DaubAlertManager : public Actor, public IDaubAlertManager {
public:
    static constexpr qint32 DAUB_ALERT_DELAY = 8;
    static constexpr qint32 ANIMATION_FADE_AMOUNT = 20;
    static constexpr double FADE_DURATION = 0.5;

    // A new deal: nothing has blinked yet.
    void reset() override;
    void numberCalled(qint32 number) override;

    const std::vector<qint32>& alertedNumbers() const { return alerted_; }

private:
    bool capReached() const;
    void onAlerted(const Event& event);

    Inject<IBoostsModel> boostsModel;
    Inject<Clock> clock;
    std::vector<qint32> alerted_;
    Subscription listener_;
    // Counts the deals, so that an alert asked for under one deal never reaches the next one's cards.
    quint64 deal_ = 0;
};

}  // namespace caldmere
