// The debug window's channel toggle: it flips its own state and leaves the room channel alone.

#include "support/NetFixture.h"

#include "core/contracts/IBroadcastServer.h"
#include "net/Wiring.h"
#include "net/channel/AMQPMuteButton.h"
#include "net/channel/BroadcastServer.h"
#include "support/GameRoomFake.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Presses the button twice through a subclass whose using-declaration makes pointerPress public,
// then compares its label and selection with the start and checks that the room channel shows no
// change.
class PressableMuteButton : public AMQPMuteButton {
public:
    using AMQPMuteButton::pointerPress;
};

TEST_F(NetTest, TheChannelToggleFlipsOnlyItself) {
    context.injector().mapValue<IGameRoomModel>(std::make_shared<GameRoomFake>());
    net::mapPlatformServices(context.injector());
    net::mapSingletons(context.injector());
    // The cast is unchecked, so it holds only while the wiring binds IBroadcastServer to
    // BroadcastServer.
    auto channel = std::static_pointer_cast<BroadcastServer>(get<IBroadcastServer>());

    PressableMuteButton button;
    EXPECT_EQ(button.label(), QStringLiteral("AMQP UnMuted"));
    EXPECT_FALSE(button.selected());
    button.pointerPress();
    EXPECT_TRUE(button.selected());
    // The second press must undo the first, so a button that merely stayed selected would fail
    // here.
    button.pointerPress();
    EXPECT_FALSE(button.selected());
    EXPECT_EQ(button.label(), QStringLiteral("AMQP UnMuted"));
    EXPECT_TRUE(channel->channels().isEmpty());
    EXPECT_FALSE(channel->isReconnecting());
    EXPECT_FALSE(channel->hasGivenUp());
}

}  // namespace
