// "JackpotService": the coin jackpot of the slot machines. It starts each period at the data's
// amount and grows by its speed every second until the period ends, when it starts over; a status
// gives the speed, the seconds left in the period and the jackpot as it stands.

#include "devserver/lib/CallContext.h"
#include "devserver/lib/HandlerTable.h"
#include "devserver/lib/Reply.h"
#include "devserver/lib/services/Services.h"

namespace caldmere::devserver {

namespace {

const QString Service = QStringLiteral("JackpotService");

// []: {speed, expiresIn, award: {coins}}
Json getStatus(CallContext& context) {
    const Json jackpot = context.data().slots.value("jackpot", Json::object());
    const qint64 base = jackpot.value("coins", qint64(0));
    const qint64 speed = jackpot.value("speed", qint64(0));
    const qint64 period = std::max<qint64>(1, jackpot.value("periodSeconds", qint64(3600)));
    const qint64 seconds = context.now() / 1000;
    const qint64 into = seconds % period;
    // The award stays within what the client reads as an unsigned 32-bit amount.
    const qint64 coins = std::min<qint64>(base + speed * into, 4294967295LL);
    return reply::ok({{"speed", speed}, {"expiresIn", period - into}, {"award", {{"coins", coins}}}});
}

}  // namespace

void addJackpotService(HandlerTable& table) { table.add(Service, QStringLiteral("getStatus"), getStatus); }

}  // namespace caldmere::devserver
