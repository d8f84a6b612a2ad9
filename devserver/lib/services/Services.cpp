#include "devserver/lib/services/Services.h"

namespace caldmere::devserver {

void addAllServices(HandlerTable& table) {
    addBatchService(table);
    addDailyPrizeGameService(table);
    addGameRoomService(table);
    addHeartBeatService(table);
    addKochavaService(table);
    addLoginService(table);
    addPaymentService(table);
    addProfileService(table);
    addStoreService(table);
    addSystemService(table);
    addTournamentService(table);
}

}  // namespace caldmere::devserver
