#pragma once
// The event-to-command configuration: writes the rows of the command map once, group by group in
// a fixed order. A group calls the wiring of each library or feature that holds its commands; a
// row under a build switch or an edition is written only while its condition holds. The rows of
// one type keep their order, so a type whose rows belong to several owners is written here.

#include "app/config/AbstractConfig.h"
#include "app/config/WiringConditions.h"

namespace caldmere {

class CommandConfig : public AbstractConfig {
public:
    void configure() override;

    // A row of this configuration; with once, it is removed when it first fires.
    template <class C>
    void mapCommand(const QString& type, bool once = false) {
        commandMap->map<C>(type, once);
    }

    void mapServiceEvent();
    void mapServiceResultEvent();

protected:
    void mapRewardedActivityEvents();
    // Outside currency providers; this build has none.
    virtual void mapThirdPartyEvent() {}
    void mapKochavaEvents();

private:
    void mapCommands();
    void mapApplicationEvent();
    void mapUserEvents();
    void mapSlotsEvent();
    void mapAMQPNotifications();
    void mapGameEvent();
    void mapMobileEvent();
    void mapMusicEvent();
    void mapStoreEvent();
    void mapTutorialEvent();
    void mapStartupEvent();
    void mapPopupEvent();
    void mapTrackingEvents();
    void mapAdvertisingEvents();
    void mapFriendsEvents();
    // The city changes, the race room join and the asset preloads, written by mapCommands itself.
    void mapNavigationAndPreloads();

    WiringConditions when_;
};

}  // namespace caldmere
