#pragma once
// The view-to-mediator configuration: one row per view type, group by group, each group calling
// the wiring of the features whose views it holds. Last comes the connectivity alert, whose
// mediator is made at once and stays for the life of the context.

#include "app/config/AbstractConfig.h"

namespace caldmere {

class MediatorConfig : public AbstractConfig {
public:
    void configure() override;

private:
    // The application object and the two login screens (the welcome one found by name).
    void mapApplicationAndLogin();
    void mapAccount();
    void mapDailyPrizeGame();
    void mapEndOfGame();
    void mapFriends();
    void mapGame();
    void mapGifting();
    // The lobby's screen and selectors stay mediated while the player is in a room.
    void mapLobby();
    // The daily timer's own injection comes before the navigation rows.
    void mapNavigation();
    void mapStore();
    void mapPostcard();
    void mapTutorial();
    void mapSurvey();
    void mapSlots();
    // The jackpot ticker's row; configure() leaves it out, as no screen shows the ticker.
    void mapJackPot();
    // The debug card window's skin and the alert popup.
    void mapDebugAndAlert();
    void mapConnectivityAlert();
};

}  // namespace caldmere
