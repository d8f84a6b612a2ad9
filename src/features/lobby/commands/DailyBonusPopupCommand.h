#pragma once
// Shows the daily bonus popup through the popup queue, as a passive popup, and when the player
// closes it asks for the profile again so that the counters show the bonus.

#include "core/events/DailyBonusEvent.h"
#include "features/lobby/views/DailyBonusPopup.h"
#include "ui/popups/AbstractPopupCommand.h"

namespace caldmere {

class IFacebookService;

class DailyBonusPopupCommand : public PopupCommand<DailyBonusPopup> {
public:
    void execute() override;

    static inline const QString COLLECTED_EVENT = QStringLiteral("collected-daily-bonus");
    static inline const QString PROFILE_FAULT = QStringLiteral("Profile values will not be accurate.");

protected:
    void configurePopup() override;
    void onClose() override;

private:
    // The Facebook service is not there in every build of the context.
    std::shared_ptr<IFacebookService> facebookService() const;

    InjectEvent<DailyBonusEvent> bingoEvent;
};

}  // namespace caldmere
