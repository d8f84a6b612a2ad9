#include "devserver/lib/services/Services.h"

namespace caldmere::devserver {

void addAllServices(HandlerTable& table) {
    addBatchService(table);
    addGameRoomService(table);
    addHeartBeatService(table);
    addLoginService(table);
    addProfileService(table);
}

}  // namespace caldmere::devserver
