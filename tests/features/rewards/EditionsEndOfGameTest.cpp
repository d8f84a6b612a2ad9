// The end of a round in the first-game editions: a new player's first round brings the welcome
// offer that the other editions give at login.

#include "EndOfGameFixture.h"
#include "core/config/BuildConstants.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/events/StartupEvent.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

TEST(EditionsEndOfGame, ANewPlayersFirstRoundOffersTheWelcomeOfferOnlyInTheFirstGameEditions) {
    struct Case {
        const char* name;
        bool fenn, corra, newUser;
        qint32 playedBefore;
        int offers;
    };
    const Case cases[] = {
        {"shipped", false, false, true, 0, 0},
        {"tie-in, first round", true, false, true, 0, 1},
        {"scripture, first round", false, true, true, 0, 1},
        {"tie-in, second round", true, false, true, 1, 0},
        {"tie-in, returning player", true, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        BuildSwitches switches = BuildSwitches::shipped();
        switches.edition.fennBehavior = c.fenn;
        switches.edition.corraBehavior = c.corra;
        switches.edition.orvinBehavior = !c.fenn && !c.corra;
        BuildSwitches::Override edition(switches);
        EndOfGame f;
        f.get<IConfigurationModel>()->setIsNewUser(c.newUser);
        f.profile()->setPlayedGamesAmount(c.playedBefore);
        int offers = 0;
        auto hook = f.bus().on(StartupEvent::SHOW_WELCOME_OFFER, [&](const EventPtr&) { ++offers; });
        f.evaluate(wonRound(0));
        ASSERT_NE(f.popup(), nullptr) << c.name;
        f.popup()->close();
        f.driver.advance(100);
        EXPECT_EQ(f.profile()->playedGamesAmount(), c.playedBefore + 1) << c.name;
        EXPECT_EQ(offers, c.offers) << c.name;
    }
}

}  // namespace
