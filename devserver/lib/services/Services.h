#pragma once
// One file per service; each adds its methods to the table. A new service is one add function here
// and one line in addAllServices.

namespace caldmere::devserver {

class HandlerTable;

void addBatchService(HandlerTable& table);
void addDailyPrizeGameService(HandlerTable& table);
void addFriendsService(HandlerTable& table);
void addBillboardService(HandlerTable& table);
void addGameRoomService(HandlerTable& table);
void addHeartBeatService(HandlerTable& table);
void addJackpotService(HandlerTable& table);
void addKochavaService(HandlerTable& table);
void addLoginService(HandlerTable& table);
void addPaymentService(HandlerTable& table);
void addProfileService(HandlerTable& table);
void addRaceGameService(HandlerTable& table);
void addSlotsService(HandlerTable& table);
void addStoreService(HandlerTable& table);
void addSurveyService(HandlerTable& table);
void addSystemService(HandlerTable& table);
void addTournamentService(HandlerTable& table);

// Every service the server answers.
void addAllServices(HandlerTable& table);

}  // namespace caldmere::devserver
