/*
 * Passes one handler table through the add functions in turn, each registering its methods by
 * service and method name.
 */
#include "devserver/lib/services/Services.h"

namespace caldmere::devserver {

void addAllServices(HandlerTable& table) {
    addBatchService(table);
    addDailyPrizeGameService(table);
    addFriendsService(table);
    addBillboardService(table);
    addGameRoomService(table);
    addHeartBeatService(table);
    addJackpotService(table);
    addKochavaService(table);
    addLoginService(table);
    addPaymentService(table);
    addProfileService(table);
    addRaceGameService(table);
    addSlotsService(table);
    // Also registers getPackages and getBoostPackages under "PaymentService", so that service's
    // methods don't all come from addPaymentService.
    addStoreService(table);
    addSurveyService(table);
    addSystemService(table);
    addTournamentService(table);
}

}  // namespace caldmere::devserver
