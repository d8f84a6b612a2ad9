#pragma once
// The billboards' road to the screen: the login list is stored, a client-side trigger offers every
// stored billboard bound to it, and each billboard, pushed or triggered, passes the display rules
// before its popup joins the queue.

#include "core/commands/AbstractServiceResultCommand.h"
#include "core/contracts/IBillboardModel.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BillboardEvent.h"
#include "features/promotions/views/BillboardDisplayPopupComponent.h"
#include "platform/Clock.h"
#include "ui/popups/AbstractPopupCommand.h"

namespace caldmere {

class BillboardDisplayDTO;

// "ServiceResultEvent::billboardsLoaded": appends the login's client-side billboards, then offers
// the e-mail link to a player who has given no address and is not in the first-game tutorial.
class ProcessGetBillboardsResultCommand : public AbstractServiceResultCommand {
public:
    void execute() override;

private:
    Inject<IBillboardModel> billboardModel;
    Inject<IProfileModel> profileModel;
    Inject<IConfigurationModel> configurationModel;
};

// "BillboardEvent::trigger": every stored billboard bound to the trigger's name, in list order, goes
// to the display rules with the trigger attached. The display runs inside this dispatch, so the
// firer reads `wasHandled` as soon as its own dispatch returns.
class ClientSideBillboardCommand : public AbstractCommand {
public:
    void execute() override;

private:
    InjectEvent<BillboardEvent> event;
    Inject<IBillboardModel> billboardModel;
};

// "display-billboard": the display rules, then the popup through the queue. The trigger counts as
// handled only once a popup has been queued for it, so a dropped billboard leaves the firer's own
// handling (a purchase's result, say) to go on.
class BillboardDisplayCommand : public PopupCommand<BillboardDisplayPopupComponent> {
public:
    // While classic slots are off, the wait for the lobby before the rules are tried again.
    static constexpr qint64 LOBBY_WAIT_MS = 1000;
    static inline const QString LOADING_GROUP = QStringLiteral("billboard");

    void execute() override;

protected:
    void configurePopup() override;
    void onOpen() override;
    void onClose() override;

private:
    void applyRules();
    // Whether the billboard leads to the classic slots, which a build without them cannot show.
    bool leadsToSlots() const;

    InjectEvent<AMQPEvent> event;
    Inject<IBillboardModel> billboardModel;
    Inject<IProfileModel> profileModel;
    std::shared_ptr<BillboardDisplayDTO> billboard_;
    bool lowOnCoins_ = false;
};

}  // namespace caldmere
