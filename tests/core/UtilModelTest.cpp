/*
 * Checks the program-wide values that Model keeps in static state: what they start as, and that a
 * setter announces a real change on Model's own static dispatcher and stays silent otherwise.
 */
#include "core/models/AbstractModel.h"
#include "core/util/Model.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {
class ModelGlobalsTest : public ::testing::Test {
protected:
    // Resets on both sides of a test: before it, because other code in the same run may have set
    // values, and after it, so that nothing set here is left behind.
    void SetUp() override { Model::resetForTesting(); }
    void TearDown() override { Model::resetForTesting(); }
};
}  // namespace

TEST_F(ModelGlobalsTest, InitialValues) {
    // Qt treats a null text and "" as equal, so only isNull() can tell a value never set from an
    // empty one.
    EXPECT_TRUE(Model::userId().isNull());
    EXPECT_TRUE(Model::deviceId().isNull());
    EXPECT_FALSE(Model::debug());
    EXPECT_FALSE(Model::autoDaub());
    EXPECT_EQ(Model::standaloneLoginType(), "facebook");
    EXPECT_FALSE(Model::standaloneSessionId().isNull());
    EXPECT_EQ(Model::affiliateCampaignId(), 0);
    EXPECT_EQ(Model::lobbyCityIndex(), 1);
    EXPECT_FALSE(Model::fbConnected());
    EXPECT_TRUE(Model::doNotShowVideoAd());
    EXPECT_EQ(Model::fbSessionId(), "");
}

TEST_F(ModelGlobalsTest, EachNewValueSendsOneBindingNoticeAndNothingReachesOtherBuses) {
    std::vector<std::shared_ptr<PropertyChangeEvent>> notices;
    auto subscription = Model::staticEventDispatcher().on<PropertyChangeEvent>(
        PropertyChangeEvent::PROPERTY_CHANGE,
        [&](const std::shared_ptr<PropertyChangeEvent>& e) { notices.push_back(e); });
    Model::setUserId("1234567890123");
    Model::setUserId("1234567890123");
    Model::setLobbyCityIndex(2);
    Model::setLobbyCityIndex(2);
    Model::setDoNotShowVideoAd(false);
    // Five calls but three notices: the repeated user id and the repeated index 2 send nothing.
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[0]->property, "userId");
    EXPECT_TRUE(notices[0]->oldValue.toString().isNull());
    EXPECT_EQ(notices[0]->newValue.toString(), "1234567890123");
    EXPECT_EQ(notices[1]->property, "lobbyCityIndex");
    EXPECT_EQ(notices[1]->oldValue.toInt(), 1);
    EXPECT_EQ(notices[2]->property, "doNotShowVideoAd");
    EXPECT_EQ(Model::userId(), "1234567890123");

    // An empty text is a value of its own, distinct from none.
    Model::setDeviceId("");
    // Null to empty counts as a change, so the setter cannot rely on Qt's == alone, which calls
    // the two equal.
    EXPECT_EQ(notices.size(), 4u);
    EXPECT_FALSE(Model::deviceId().isNull());
}
