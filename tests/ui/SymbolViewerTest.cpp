// The symbol viewer: answers from the registry, the wait for the window, pending frame commands,
// the size push, and the current name winning over a late answer for an earlier one.

#include "core/util/SymbolRegistry.h"
#include "support/Driver.h"
#include "ui/Stage.h"
#include "ui/SymbolVisualElement.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {
// The fixture pairs a started Driver with one element that has no parent yet. define() registers a
// clip factory under a name, show() puts the element on the stage, and the two counters tell how
// often a factory ran and how often ASSET_LOADED was raised. The registry is fetched from the
// driver's injector, so the driver has to start first.
class SymbolViewer : public ::testing::Test {
protected:
    void SetUp() override {
        driver.start();
        registry =
            std::static_pointer_cast<SymbolRegistryImpl>(driver.app().context().injector().get<SymbolRegistry>());
        element = new SymbolVisualElement();
        loads = element->viewEvents().on(SymbolVisualElement::ASSET_LOADED, [this](const EventPtr&) { ++loaded; });
    }
    // setParentItem() gives a visual parent but no owner, so the element is deleted here, while
    // the driver and its stage still exist.
    void TearDown() override { delete element; }
    void define(const QString& name) {
        // Registering runs nothing: made goes up when the factory is called, so it counts
        // instances and not definitions.
        registry->addDefinition(name, std::make_shared<SymbolDefinition>(name, [this, name]() -> QObject* {
                                    ++made;
                                    auto* clip = new Clip();
                                    clip->setObjectName(name);
                                    // The tests lean on these numbers: frames 3, 5 and 7 lie
                                    // within the 12, "fade" leads to frame 7, and 40 by 20 is the
                                    // size an unsized element takes over.
                                    clip->setTotalFrames(12);
                                    clip->setLabels({{QStringLiteral("fade"), 7}});
                                    clip->setSize({40, 20});
                                    return clip;
                                }));
    }
    void show() { element->setParentItem(driver.app().stage()->screens()); }
    Driver driver;
    std::shared_ptr<SymbolRegistryImpl> registry;
    SymbolVisualElement* element = nullptr;
    Subscription loads;
    int loaded = 0, made = 0;
};
}  // namespace

TEST_F(SymbolViewer, NothingIsMadeOffTheWindowThenOneInstanceAndOneNotice) {
    define(QStringLiteral("Star"));
    element->setLinkageName(QStringLiteral("Star"));
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(element->hasLoaded());
    show();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(loaded, 1);
    ASSERT_NE(element->asset(), nullptr);
    // An element nobody sized takes the symbol's size; the same class again makes nothing new.
    EXPECT_EQ(element->size(), QSizeF(40, 20));
    element->setAssetClass(element->assetClass());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(loaded, 1);
}

TEST_F(SymbolViewer, ALateAnswerForAnEarlierNameDoesNotReplaceTheCurrentSymbol) {
    show();
    element->setLinkageName(QStringLiteral("Early"));  // no library holds it yet
    define(QStringLiteral("Late"));
    element->setLinkageName(QStringLiteral("Late"));
    ASSERT_NE(element->asset(), nullptr);
    EXPECT_EQ(element->asset()->objectName(), QStringLiteral("Late"));
    // This answers the first request, but the element's name is "Late" by now. The count staying
    // at 1 shows that no second notice was raised either.
    define(QStringLiteral("Early"));
    EXPECT_EQ(element->asset()->objectName(), QStringLiteral("Late"));
    EXPECT_EQ(loaded, 1);
}

TEST_F(SymbolViewer, OnlyTheLastCommandBeforeTheSymbolSurvivesAndFrameWins) {
    show();
    element->play();
    element->gotoAndStop(5);
    define(QStringLiteral("Star"));
    element->setLinkageName(QStringLiteral("Star"));
    EXPECT_EQ(element->asset()->currentFrame(), 5);
    EXPECT_FALSE(element->isPlaying());

    auto* other = new SymbolVisualElement(driver.app().stage()->screens());
    other->play();
    other->gotoAndStop(5);
    // The frame is kept apart from the pending command: the clip ends on 3 and not on 5, even
    // after the command is replaced below.
    other->setFrame(3);
    // The command takes number 1 and the notice then raises the count to 2, which proves that the
    // command runs before the listeners.
    int order = 0, commandRanAt = 0;
    other->setOnAssetLoaded([&] { commandRanAt = ++order; });  // replaces the pending frame command
    auto notice = other->viewEvents().on(SymbolVisualElement::ASSET_LOADED, [&](const EventPtr&) { ++order; });
    other->setLinkageName(QStringLiteral("Star"));
    EXPECT_EQ(commandRanAt, 1);
    EXPECT_EQ(order, 2);
    EXPECT_EQ(other->asset()->currentFrame(), 3);
    EXPECT_FALSE(other->isPlaying());
    bool atOnce = false;
    // With a symbol already shown, the command runs inside this call and does not wait for another
    // load.
    other->setOnAssetLoaded([&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
    // Frames count from 1, so a request for 0 lands on the first frame.
    other->gotoAndStop(0);
    EXPECT_EQ(other->asset()->currentFrame(), 1);
    other->gotoAndStop(QStringLiteral("fade"));
    EXPECT_EQ(other->asset()->currentFrame(), 7);
    other->gotoAndStop(QStringLiteral("nowhere"));  // rejected: nothing changes
    EXPECT_EQ(other->asset()->currentFrame(), 7);
    delete other;
}

TEST_F(SymbolViewer, SizePushSkipsZeroAndClearingTheNameRemovesTheClip) {
    show();
    define(QStringLiteral("Star"));
    // Zero is given once before the clip exists and once after; neither reaches the clip.
    element->setWidth(0);
    element->setLinkageName(QStringLiteral("Star"));
    element->setSize({0, 0});
    EXPECT_EQ(element->asset()->size(), QSizeF(40, 20));
    element->setSize({120, 30});
    EXPECT_EQ(element->asset()->size(), QSizeF(120, 30));
    element->setVisible(false);
    EXPECT_FALSE(element->asset()->isVisible());
    element->setVisible(true);

    element->setLinkageName(QString());
    EXPECT_EQ(element->asset(), nullptr);
    // hasLoaded() stays true after the clip is gone, so asset() is what tells whether there is
    // one.
    EXPECT_TRUE(element->hasLoaded());
    element->gotoAndStop(2);  // finds no clip and changes nothing
    // The same name again shows its symbol again, as a new instance.
    element->setLinkageName(QStringLiteral("Star"));
    ASSERT_NE(element->asset(), nullptr);
    // One instance for each time the name was shown: the removed clip is not used again.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(loaded, 2);
    element->reset();
    EXPECT_EQ(element->assetClass(), nullptr);
}
