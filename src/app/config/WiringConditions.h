#pragma once
// The conditions under which rows of the context's tables are written, taken from the build's
// switches and edition when a configuration runs. A row whose condition is off is not written at
// all: its type then runs nothing and its contract has no implementation.

namespace caldmere {

struct WiringConditions {
    bool classicSlots = false;       // the slot machine's commands
    bool tournaments = false;        // the tournament messages, leaderboard and service
    bool anySlots = false;           // the level-up popup
    bool partnerCurrency = false;    // purchases go through the partner's currency, not the store
    bool bingoGame = false;          // the boost purchase command
    bool boosts = false;             // the boost purchase service
    bool firstGameTutorial = false;  // the editions that play a first bingo round as a tutorial

    // Purchases for the store's money: the monitored purchase rows and the store purchase services.
    bool storeMoney() const { return !partnerCurrency; }
    bool monitoredBoostPurchase() const { return storeMoney() && bingoGame; }
    bool partnerBoostPurchase() const { return partnerCurrency && bingoGame; }
    bool boostPurchaseService() const { return storeMoney() && boosts; }

    // The switches in force now (the shipped ones unless a test overrides them).
    static WiringConditions current();
};

}  // namespace caldmere
