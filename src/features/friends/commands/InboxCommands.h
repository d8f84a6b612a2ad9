#pragma once
// The inbox: loading the messages, taking a load in (with the change in count, and the first
// load of a login opening the popup), the new-message notice (at most one load per 500 ms), and
// the popup.

#include "core/commands/AbstractServiceResultCommand.h"
#include "core/contracts/IFriendsModel.h"
#include "core/contracts/IProfileService.h"
#include "net/commands/AbstractServiceCommand.h"
#include "ui/popups/AbstractPopupCommand.h"

namespace caldmere {

class InboxPopupComponent;

// A load that fails, or answers without a result, keeps the inbox as it was.
class GetMessagesServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;

    Inject<IProfileService> profileService;
};

// The data: the list of messages, or {firstCall, result} from the start-up batch.
class ProcessGetMessagesResultCommand : public AbstractServiceResultCommand {
public:
    void execute() override;

private:
    Inject<IFriendsModel> friendsModel;
};

// When a new-message notice last led to a load: one for the run, shared by every notice.
struct InboxNoticeState {
    std::optional<qint64> lastLoad;
};

class InboxMessageReceivedCommand : public AbstractCommand {
public:
    static constexpr qint64 MIN_INTERVAL_MS = 500;
    static inline const QString INBOX_ALERT = QStringLiteral("Inbox_Alert");

    void execute() override;

private:
    Inject<Clock> clock;
    Inject<InboxNoticeState> state;
};

class InboxPopupCommand : public PopupCommand<InboxPopupComponent> {
protected:
    void configurePopup() override;
};

}  // namespace caldmere
