#pragma once
// "shareVerse": shares a story of the scripture-themed edition through the share dialog, once,
// for a Facebook player; the dialog's answer, whatever it is, goes to the result callback.

#include "core/contracts/IFacebookService.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

class ShareVerseServiceCommand : public AbstractServiceCommand {
public:
    void execute() override;

private:
    Inject<IFacebookService> facebookService;
};

}  // namespace caldmere
