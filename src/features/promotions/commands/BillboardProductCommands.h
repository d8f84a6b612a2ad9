#pragma once
// The billboard's "purchase" and "giveaway" actions as store requests. A money-priced item is
// found among the money packages by its external id, a coin-priced one among the key and power-up
// packages by its value; an item that names no package sends nothing.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IPackageModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/BillboardEvent.h"

namespace caldmere {

class BillboardPurchaseProductCommand : public AbstractCommand {
public:
    static inline const QString SOURCE = QStringLiteral("Billboard Display Action");
    void execute() override;

private:
    void send(const QString& type, qint32 amount, const QString& packageId, std::any data = {});

    InjectEvent<BillboardEvent> event;
    Inject<IPackageModel> packageModel;
    Inject<IProfileModel> profileModel;
};

class BillboardGiveawayProductCommand : public AbstractCommand {
public:
    static inline const QString SOURCE = QStringLiteral("Billboard Giveaway Action");
    void execute() override;

private:
    InjectEvent<BillboardEvent> event;
};

}  // namespace caldmere
