// The host platform of browser builds: its transport stays silent without an address, and the
// script-bridge command does nothing without a bridge.

#include "support/NetFixture.h"

#include "core/contracts/IScriptBridge.h"
#include "core/events/ExternalInterfaceEvent.h"
#include "core/models/FlashVarsModel.h"
#include "net/VelkaPlatformService.h"
#include "net/commands/ExternalInterfaceCommand.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Checks the two ways out to the hosting page: a form post through the platform service and calls
// through a script bridge. The fixture binds the service and maps one command to two bridge
// events, leaving the bridge itself unbound. Replies and fault types both land in the answers
// list, so an empty list means that neither callback ran. Requests are read back from the fake
// HTTP layer, and bridge calls from a recording implementation.
class HostPlatformTest : public NetTest {
protected:
    HostPlatformTest() {
        context.injector().mapSingleton<IVelkaPlatformService, VelkaPlatformService>();
        for (const QString& type : {ExternalInterfaceEvent::ADD_CALLBACK, ExternalInterfaceEvent::LIKE_US})
            context.commandMap().map<ExternalInterfaceCommand>(type);
    }
    // Sends the same billboard request for both address cases. The uid passed here differs from
    // the launch uid, so the posted body shows which one wins.
    void billboardCheck() {
        get<IVelkaPlatformService>()->sendRequest(
            QStringLiteral("/game/billboard/"), QStringLiteral("get.json"), Json{{"uid", "from the call"}},
            [this](const Json& reply) { answers << toQString(reply.dump()); },
            [this](const ServiceFault& fault) {
                answers << fault.type;
                return QString();
            });
        // Gives a request that was sent time to be answered; without this step an empty answers
        // list could just mean a reply still on its way.
        clock->advance(1000);
    }
    QStringList answers;
};

TEST_F(HostPlatformTest, WithoutAnAddressNothingIsSentAndNoCallbackRuns) {
    billboardCheck();
    EXPECT_TRUE(http->requests().empty());
    EXPECT_TRUE(answers.isEmpty());
}

TEST_F(HostPlatformTest, WithAnAddressTheCallPostsTheLaunchParametersAsAForm) {
    // The launch parameters are set on the concrete model, so the cast depends on the fixture
    // having bound the interface to FlashVarsModel.
    std::dynamic_pointer_cast<FlashVarsModel>(get<IFlashVarsModel>())
        ->setFlashVars(LaunchParameters{{QStringLiteral("velkaServerUrl"), QStringLiteral("https://web.example.test")},
                                        {QStringLiteral("uid"), QStringLiteral("launch")},
                                        {QStringLiteral("user_token"), QStringLiteral("t+k&n")}});
    http->setHandler([](const HttpRequest&) { return text("{\"billboards\":[]}"); });
    billboardCheck();
    ASSERT_EQ(http->requests().size(), 1u);
    const HttpRequest& request = http->requests()[0];
    EXPECT_EQ(request.url.toString(), QStringLiteral("https://web.example.test/game/billboard/get.json"));
    EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(request.headers.size(), 2);
    // The call's uid replaces the launch value, parameters without a value are still sent with an
    // empty one, and values are percent-encoded: "t+k&n" becomes "t%2Bk%26n", so its ampersand
    // cannot split the form.
    EXPECT_EQ(request.body,
              "expires=&publisher_token=&velkaServerUrl=https%3A%2F%2Fweb.example.test&uid=from%20the%20call"
              "&user_alert_channel=&user_id=&user_token=t%2Bk%26n");
    EXPECT_EQ(answers, QStringList{"{\"billboards\":[]}"});
}

// Writes each bridge call as one line of text, ending in " with" when a callback came along. The
// callbacks are neither kept nor run.
class RecordingBridge : public IScriptBridge {
public:
    void addCallback(const QString& name, Callback callback) override {
        calls << QStringLiteral("addCallback ") + name + (callback ? QStringLiteral(" with") : QString());
    }
    void call(const QString& function, const Json& arguments, Callback callback) override {
        calls << function + QLatin1Char(' ') + toQString(arguments.dump()) +
                     (callback ? QStringLiteral(" with") : QString());
    }
    QStringList calls;
};

TEST_F(HostPlatformTest, TheBridgeCommandPassesRequestsOnlyWhenThereIsABridge) {
    auto callbackEvent =
        std::make_shared<ExternalInterfaceEvent>(ExternalInterfaceEvent::ADD_CALLBACK, nullptr, [](const Json&) {});
    callbackEvent->callbackName = QStringLiteral("onPurchase");
    context.bus().dispatch(callbackEvent);
    context.bus().dispatch(std::make_shared<ExternalInterfaceEvent>(ExternalInterfaceEvent::LIKE_US));

    auto bridge = std::make_shared<RecordingBridge>();
    // The bridge is bound only after two events have gone by without one. The list is still empty
    // after binding, so those requests were not held back for later, and the next events find the
    // bridge.
    context.injector().mapValue<IScriptBridge>(bridge);
    EXPECT_TRUE(bridge->calls.isEmpty());
    context.bus().dispatch(callbackEvent);
    context.bus().dispatch(std::make_shared<ExternalInterfaceEvent>(ExternalInterfaceEvent::LIKE_US, Json::array({1})));
    // The event's arguments travel as one nested array behind the function name, so [1] becomes
    // the second element of the outer list. This call has no callback and therefore no " with".
    EXPECT_EQ(bridge->calls,
              (QStringList{"addCallback onPurchase with", "velka.app.flashCall [\"site.widget.popLikeUs\",[1]]"}));
}

}  // namespace
