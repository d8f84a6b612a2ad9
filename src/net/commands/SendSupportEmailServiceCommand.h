#pragma once
// Sends the player's support message with a block of details about the player, the build and the
// program's state appended to its body. Not mapped itself: the mobile build's command adds the
// device's facts and is the one that runs.

#include "core/contracts/IPowerupModel.h"
#include "core/contracts/ISessionModel.h"
#include "core/contracts/ISystemService.h"
#include "net/commands/AbstractServiceCommand.h"

#include <QVariant>

namespace caldmere {

class SendSupportEmailServiceCommand : public AbstractServiceCommand {
public:
    struct Detail {
        QString label;
        QVariant value;
    };
    using Details = QList<Detail>;

    // The body with its detail block: a value that is missing, false, 0 or empty is left blank.
    static QString bodyWithDetails(const QString& body, const Details& details);

protected:
    void sendRequest() override;
    // The detail block's pairs, in their order.
    virtual Details details() const;
    // The player's pairs, from "name" to "emailAddress".
    Details commonDetails() const;
    // The program's memory and capabilities, led by their heading.
    Details diagnosticDetails() const;
    // A heading: a blank line, the label, and the hyphens on the line below it.
    static Detail heading(const QString& label, int hyphens);

    Inject<ISystemService> systemService;
    Inject<ISessionModel> sessionModel;
    Inject<IPowerupModel> powerupModel;
};

}  // namespace caldmere
