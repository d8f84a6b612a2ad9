// The component base: the skin look-up rules, the skin's life on and off the window, skin states,
// and the bus short-hands before and after injection.

#include "assets/ResourceManager.h"
#include "core/config/TrackingEvents.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/TrackingEvent.h"
#include "core/models/LobbyModel.h"
#include "platform/ErrorBarrier.h"
#include "support/Driver.h"
#include "ui/Skins.h"
#include "ui/Stage.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <stdexcept>

using namespace caldmere;
using namespace caldmere::testing;

namespace {
class LookView : public AbstractSkinnableComponent {
public:
    LookView(const QString& name, bool phoneSkin) {
        setSkinName(name);
        hasPhoneSkin = phoneSkin;
    }
    using AbstractSkinnableComponent::skinClass;
};

QString lookedUp(const LookView& view) { return QFileInfo(view.skinClass().path()).completeBaseName(); }
}  // namespace

TEST(SkinLookup, ComposesPhoneThenRaceThenTheNameWithNoSecondTry) {
    struct Row {
        const char* name;
        bool phoneSkin, race;
        FormFactor device;
        const char* expected;  // empty: no skin
    };
    const Row rows[] = {
        {"LookSkin", false, false, FormFactor::Tablet, "LookSkin"},
        {"LookSkin", true, false, FormFactor::Tablet, "LookSkin"},
        {"LookSkin", true, false, FormFactor::Phone, "PhoneLookSkin"},
        {"LookSkin", false, false, FormFactor::Phone, "LookSkin"},
        {"LookSkin", false, true, FormFactor::Tablet, "RaceLookSkin"},
        {"LookSkin", true, true, FormFactor::Phone, "PhoneRaceLookSkin"},
        {"LookSkin", false, true, FormFactor::Phone, "RaceLookSkin"},
        // No fallback to the shorter name when the composed one has no file.
        {"FixtureSkin", true, false, FormFactor::Phone, ""},
        {"FixtureSkin", false, true, FormFactor::Tablet, ""},
        {"", true, true, FormFactor::Phone, ""},
    };
    for (const Row& row : rows) {
        Skins::initialize(nullptr, row.device);
        LookView view(QString::fromLatin1(row.name), row.phoneSkin);
        view.setUseRaceSkin(row.race);
        EXPECT_EQ(lookedUp(view), QString::fromLatin1(row.expected))
            << row.name << " phone skin " << row.phoneSkin << " race " << row.race;
        EXPECT_EQ(AbstractSkinnableComponent::isPhone(), row.device == FormFactor::Phone);
    }
}

namespace {
class ComponentBase : public ::testing::Test {
protected:
    void SetUp() override {
        driver.start();
        view = new LookView(QStringLiteral("LookSkin"), false);
        for (const QString& type :
             {AbstractSkinnableComponent::SKIN_ATTACHED, AbstractSkinnableComponent::SKIN_REMOVED,
              AbstractSkinnableComponent::USE_RACE_SKIN_CHANGED, AbstractSkinnableComponent::POST_CONSTRUCT})
            heard.push_back(view->viewEvents().on(type, [this](const EventPtr& e) { notices << e->type(); }));
        auto* status = static_cast<QQmlParserStatus*>(view);
        status->classBegin();
        view->setParentItem(driver.app().stage()->screens());
        status->componentComplete();
    }
    void TearDown() override { delete view; }
    Driver driver;
    LookView* view = nullptr;
    QStringList notices;
    std::vector<Subscription> heard;
};
}  // namespace

// What Qt calls straight, past the event loop's barrier: the slot of a connection made by address
// (every view's language listener) and an item's virtual function (the scene change that puts a view
// on the window). A throw in either reaches the uncaught-error handler, named by its entry, and the
// Qt call that led there returns as usual; the view takes its skin again once it no longer throws.
class FaultyView : public LookView {
public:
    using LookView::LookView;
    bool failing = true;
    // One made as QML makes it, off the window.
    static std::unique_ptr<FaultyView> made() {
        auto view = std::make_unique<FaultyView>(QStringLiteral("LookSkin"), false);
        auto* status = static_cast<QQmlParserStatus*>(view.get());
        status->classBegin();
        status->componentComplete();
        return view;
    }

protected:
    void addedToStage() override {
        if (failing) throw std::runtime_error("the view failed on the window");
    }
    void languageChanged() override {
        if (failing) throw std::runtime_error("the view failed on the language");
    }
    void skinDetached() override {
        if (failing) throw std::runtime_error("the view failed on letting its skin go");
    }
};

// What reaches the uncaught-error handler while it lives, as "where: message".
struct Caught {
    QStringList errors;
    const UncaughtHandler previous = setUncaughtHandler(
        [this](const UncaughtError& error) { errors << error.where + QStringLiteral(": ") + error.message; });
    ~Caught() { setUncaughtHandler(previous); }
};

TEST_F(ComponentBase, AThrowWhereQtCallsOurCodeStraightIsReportedAndQtGoesOn) {
    Caught caught;
    auto faulty = FaultyView::made();
    EXPECT_NO_THROW(Q_EMIT ResourceManager::getInstance().notifier().changed());
    EXPECT_NO_THROW(faulty->setParentItem(driver.app().stage()->screens()));
    EXPECT_EQ(caught.errors, QStringList({QStringLiteral("signal: the view failed on the language"),
                                          QStringLiteral("itemChange: the view failed on the window")}));
    faulty->failing = false;
    faulty->setParentItem(nullptr);
    faulty->setParentItem(driver.app().stage()->screens());
    EXPECT_NE(faulty->skin(), nullptr);
    EXPECT_EQ(caught.errors.size(), 2);
}

// What Qt calls later on our behalf, from its own frames: here the queued call that lets a hidden
// view's skin go. Its throw is reported as a call made later, before it reaches Qt's queued-call and
// event frames (the event loop's barrier would name it an event), and the view lets its skin go
// once it no longer throws.
TEST_F(ComponentBase, AThrowInACallQtMakesLaterIsReportedBeforeItReachesQt) {
    Caught caught;
    auto faulty = FaultyView::made();
    faulty->failing = false;
    faulty->setParentItem(driver.app().stage()->screens());
    faulty->setSkinOnlyWhileShown(true);
    ASSERT_NE(faulty->skin(), nullptr);
    faulty->failing = true;
    faulty->setVisible(false);
    EXPECT_NO_THROW(QCoreApplication::sendPostedEvents());
    EXPECT_EQ(caught.errors, QStringList{QStringLiteral("later: the view failed on letting its skin go")});
    faulty->failing = false;
    faulty->setVisible(true);
    faulty->setVisible(false);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(faulty->skin(), nullptr);
    EXPECT_EQ(caught.errors.size(), 1);
}

TEST_F(ComponentBase, LeavingTheWindowDropsTheSkinUnlessTold) {
    EXPECT_EQ(notices, QStringList{QStringLiteral("skinAttached")});
    QPointer<QQuickItem> first = view->skin();
    view->setParentItem(nullptr);
    EXPECT_EQ(view->skin(), nullptr);
    EXPECT_EQ(notices.last(), QStringLiteral("skinRemoved"));
    view->setParentItem(driver.app().stage()->screens());
    ASSERT_NE(view->skin(), nullptr);
    EXPECT_NE(view->skin(), first.data());  // a fresh one

    notices.clear();
    view->setAutoDetachSkin(false);
    QPointer<QQuickItem> kept = view->skin();
    view->setParentItem(nullptr);
    EXPECT_EQ(view->skin(), kept.data());
    EXPECT_TRUE(notices.isEmpty());
}

// A view's skin goes with the view, even one it keeps off the window.
TEST_F(ComponentBase, AViewTakesItsSkinWithItWhenItGoes) {
    QPointer<QQuickItem> skin = view->skin();
    ASSERT_NE(skin, nullptr);
    view->setAutoDetachSkin(false);
    delete std::exchange(view, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(skin, nullptr);
}

// Views inside a skin go with it, and their own skins with them, however often they come and go.
TEST_F(ComponentBase, ViewsMadeAndGoneAgainAndAgainLeaveNothingBehind) {
    const auto settle = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
    const auto made = [this] {
        auto* outer = new LookView(QStringLiteral("NestingSkin"), false);
        auto* status = static_cast<QQmlParserStatus*>(outer);
        status->classBegin();
        outer->setParentItem(driver.app().stage()->screens());
        status->componentComplete();
        return outer;
    };
    settle();
    const std::size_t before = AbstractSkinnableComponent::liveViews().size();
    std::size_t shown = 0;
    for (int round = 0; round < 3; ++round) {
        LookView* outer = made();
        ASSERT_NE(outer->part(QStringLiteral("inner")), nullptr);
        // Off the window and back: the dropped skin takes its views, and a fresh one comes.
        outer->setParentItem(nullptr);
        outer->setParentItem(driver.app().stage()->screens());
        settle();
        if (round == 0) shown = AbstractSkinnableComponent::liveViews().size();
        EXPECT_GE(shown, before + 4);  // the outer view, the button and the two close buttons
        EXPECT_EQ(AbstractSkinnableComponent::liveViews().size(), shown) << "round " << round;
        delete outer;
        settle();
        EXPECT_EQ(AbstractSkinnableComponent::liveViews().size(), before) << "round " << round;
    }
}

TEST_F(ComponentBase, RaceLookReplacesAnAttachedSkinAndAnnouncesEachChange) {
    view->setUseRaceSkin(true);
    EXPECT_EQ(view->skin()->objectName(), QStringLiteral("RaceLookSkin"));
    view->setUseRaceSkin(true);  // unchanged: nothing
    view->setUseRaceSkin(false);
    EXPECT_EQ(view->skin()->objectName(), QStringLiteral("LookSkin"));
    EXPECT_EQ(notices.count(QStringLiteral("useRaceSkinChanged")), 2);

    // Before any skin exists the flag is only stored and announced.
    LookView early(QStringLiteral("LookSkin"), false);
    int changes = 0;
    auto sub =
        early.viewEvents().on(AbstractSkinnableComponent::USE_RACE_SKIN_CHANGED, [&](const EventPtr&) { ++changes; });
    early.setUseRaceSkin(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(early.skin(), nullptr);
}

TEST_F(ComponentBase, SkinStateChangesOnlyWhenNewAndAllowed) {
    int changes = 0;
    QObject::connect(view, &AbstractSkinnableComponent::skinStateChanged, [&] { ++changes; });
    view->changeSkinState(QStringLiteral("open"));
    view->changeSkinState(QStringLiteral("open"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(view->skin()->state(), QStringLiteral("open"));
    view->setEnableSkinStateChange(false);
    view->changeSkinState(QStringLiteral("closed"));
    EXPECT_EQ(view->currentSkinState(), QStringLiteral("open"));
}

TEST_F(ComponentBase, ASkinThatWaitsForTheScreenTakesTheLatestStateAsItComesBack) {
    view->setSkinStateWaitsForScreen(true);
    view->changeSkinState(QStringLiteral("open"));
    EXPECT_EQ(view->skin()->state(), QStringLiteral("open"));
    // Off the screen, by its own flag or by a parent's, the skin keeps the look it had.
    view->setVisible(false);
    view->changeSkinState(QStringLiteral("closed"));
    EXPECT_EQ(view->currentSkinState(), QStringLiteral("closed"));
    EXPECT_EQ(view->skin()->state(), QStringLiteral("open"));
    view->setVisible(true);
    EXPECT_EQ(view->skin()->state(), QStringLiteral("closed"));
    QQuickItem* screens = view->parentItem();
    screens->setVisible(false);
    view->changeSkinState(QStringLiteral("ajar"));
    view->changeSkinState(QStringLiteral("wide"));
    EXPECT_EQ(view->skin()->state(), QStringLiteral("closed"));
    screens->setVisible(true);
    EXPECT_EQ(view->skin()->state(), QStringLiteral("wide"));
}

TEST_F(ComponentBase, BusShortHandsWaitForTheInjection) {
    Bus& bus = *driver.app().context().injector().get<Bus>();
    QStringList sent;
    auto states = bus.on(BingoStateEvent::LOADED, [&](const EventPtr& e) { sent << e->type(); });
    auto tracks = bus.on(TrackingEvent::TRACK, [&](const EventPtr& e) { sent << e->type(); });
    view->dispatchStateChange(BingoStateEvent::LOADED);
    EXPECT_TRUE(sent.isEmpty());

    EXPECT_EQ(view->currentGameRoom(), nullptr);
    driver.app().context().injector().mapSingleton<ILobbyModel, LobbyModel>();
    view->injectFrom(driver.app().context().injector());
    EXPECT_EQ(notices.last(), QStringLiteral("postConstruct"));
    EXPECT_NE(view->lobbyModel(), nullptr);
    EXPECT_EQ(view->currentGameRoom(), nullptr);  // no lobby yet
    view->dispatchStateChange(BingoStateEvent::LOADED);
    EXPECT_EQ(sent, QStringList{BingoStateEvent::LOADED});

    const bool tracking = TrackingEvents::enabled;
    TrackingEvents::enabled = false;
    view->track(TrackingEvents::CHATTED);
    EXPECT_EQ(sent.size(), 1);
    TrackingEvents::enabled = true;
    view->track(TrackingEvents::CHATTED);
    EXPECT_EQ(sent.last(), TrackingEvent::TRACK);
    TrackingEvents::enabled = tracking;

    int heardOnBus = 0;
    view->addFrameworkListener(QStringLiteral("Test::ping"), [&](const EventPtr&) { ++heardOnBus; });
    bus.dispatch(std::make_shared<Event>(QStringLiteral("Test::ping")));
    view->removeFrameworkListener(QStringLiteral("Test::ping"));
    bus.dispatch(std::make_shared<Event>(QStringLiteral("Test::ping")));
    EXPECT_EQ(heardOnBus, 1);
}
