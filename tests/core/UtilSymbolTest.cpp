/*
 * Checks the way from a loaded package to a usable symbol. A DefinitionSpace holds definitions by
 * name, a SymbolLibrary answers from the space it receives through setLoader, and
 * SymbolRegistryImpl looks through its libraries and answers requesters with a SymbolEvent. A
 * request for a name not yet known stays pending until a library or definition supplies it.
 * SymbolSingleton keeps shared libraries in named slots and announces when one is replaced.
 */
#include "core/models/AbstractModel.h"
#include "core/util/SymbolRegistry.h"
#include "core/util/SymbolSingleton.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>
#include <QQuickItem>

using namespace caldmere;

namespace {

// Counts the calls it receives. Being both an item and an IAnimationClip, it passes as a movie
// clip where a plain QQuickItem does not.
class ProbeClip : public QQuickItem, public IAnimationClip {
public:
    void removeChildren() override { ++childrenRemoved; }
    void stop() override { ++stopped; }
    int childrenRemoved = 0;
    int stopped = 0;
};

// Two calls with the same name give two separate definitions, which lets tests compare pointers to
// see whose definition was returned. The default factory makes a new plain item each time it runs.
SymbolDefinitionPtr definitionOf(
    const QString& name, SymbolDefinition::Factory factory = [] { return new QQuickItem(); }) {
    return std::make_shared<SymbolDefinition>(name, std::move(factory));
}

// A package loaded into its own space, handed to a new library.
SymbolLibraryPtr loadedLibrary(const QString& libraryName, const QStringList& names,
                               std::shared_ptr<DefinitionSpace> space = std::make_shared<DefinitionSpace>()) {
    // The space is filled before the library takes it, so a library is complete when a test adds
    // it. The default argument is evaluated per call, so libraries share definitions only if a
    // test passes them the same space.
    for (const auto& name : names) space->define(definitionOf(name));
    auto library = std::make_shared<SymbolLibrary>(libraryName);
    library->setLoader(LoaderInfo{libraryName + ".pkg", space, nullptr});
    return library;
}

// Answers heard by one requester.
struct Requester {
    QStringList heard;
    // Grows together with heard, so the same index in both belongs to the same answer.
    std::vector<SymbolDefinitionPtr> definitions;
    SymbolRegistry::Listener listener() {
        // The listener holds a bare pointer to this Requester, which must stay where it is for as
        // long as answers can still arrive.
        return [this](const std::shared_ptr<SymbolEvent>& event) {
            heard << event->linkageName;
            definitions.push_back(event->definition);
        };
    }
};

}  // namespace

TEST(SymbolRegistry, ARegisteredNameIsAnsweredOnceBeforeTheRequestReturns) {
    SymbolRegistryImpl registry;
    registry.addSymbolLibrary(loadedLibrary("ui", {"BLoginPopUp"}));
    Requester a;
    // The pointer identifies the requester, and removeRequest takes the same one to end the
    // request. The answer comes during this call, with no event loop involved.
    registry.requestDefinition("BLoginPopUp", &a, a.listener());
    EXPECT_EQ(a.heard, QStringList({"BLoginPopUp"}));
    ASSERT_TRUE(a.definitions[0]);
    EXPECT_EQ(a.definitions[0]->linkageName(), "BLoginPopUp");
    EXPECT_EQ(SymbolEvent::getType("BLoginPopUp"), "SymbolEvent::BLoginPopUp");
}

TEST(SymbolRegistry, AnEarlyRequestWaitsForTheLibraryThatHoldsIt) {
    SymbolRegistryImpl registry;
    Requester a;
    registry.requestDefinition("BProgressBarNew", &a, a.listener());
    EXPECT_TRUE(registry.isPending("BProgressBarNew"));
    // A library without the name leaves the request waiting.
    registry.addSymbolLibrary(loadedLibrary("art", {"Other"}));
    EXPECT_TRUE(a.heard.isEmpty());
    registry.addSymbolLibrary(loadedLibrary("ui", {"BProgressBarNew"}));
    EXPECT_EQ(a.heard, QStringList({"BProgressBarNew"}));
    EXPECT_FALSE(registry.isPending("BProgressBarNew"));
}

TEST(SymbolRegistry, ListenersHearEveryLaterAnswerUntilTheyRemoveTheirRequest) {
    SymbolRegistryImpl registry;
    registry.addSymbolLibrary(loadedLibrary("ui", {"BLoginPopUp"}));
    Requester first, second, third;
    registry.requestDefinition("BLoginPopUp", &first, first.listener());
    registry.requestDefinition("BLoginPopUp", &first, first.listener());  // asking twice registers once
    EXPECT_EQ(first.heard.size(), 2);
    registry.requestDefinition("BLoginPopUp", &second, second.listener());
    // An answer goes to all listeners of the name, so the request by second is also heard by
    // first: 2 + 1 = 3.
    EXPECT_EQ(first.heard.size(), 3);
    EXPECT_EQ(second.heard.size(), 1);

    registry.removeRequest("BLoginPopUp", &first);
    // With first removed, this answer reaches second, now at 2, and third; first stays at 3.
    registry.requestDefinition("BLoginPopUp", &third, third.listener());
    EXPECT_EQ(first.heard.size(), 3);
    EXPECT_EQ(second.heard.size(), 2);
    EXPECT_EQ(third.heard.size(), 1);
}

TEST(SymbolRegistry, RemovingInTheHandlerHearsOnlyTheFirstAnswer) {
    SymbolRegistryImpl registry;
    int heard = 0;
    // Only its address matters, as the identity of the request.
    int token = 0;
    registry.requestDefinition("BRegisterAsGuestBackground", &token, [&](const std::shared_ptr<SymbolEvent>&) {
        ++heard;
        // Takes the listener out while its own answer is being delivered, so the registry must
        // cope with its listeners changing in the middle of a delivery.
        registry.removeRequest("BRegisterAsGuestBackground", &token);
    });
    registry.addSymbolLibrary(loadedLibrary("ui", {"BRegisterAsGuestBackground"}));
    Requester later;
    // If the removal had failed, this request would also reach the first handler and raise heard
    // to 2.
    registry.requestDefinition("BRegisterAsGuestBackground", &later, later.listener());
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(later.heard.size(), 1);
}

TEST(SymbolRegistry, TheLibraryAddedFirstWinsAndEmptyNamesAreIgnored) {
    SymbolRegistryImpl registry;
    auto ui = loadedLibrary("ui", {"Shared"});
    auto art = loadedLibrary("art", {"Shared"});
    registry.addSymbolLibrary(ui);
    registry.addSymbolLibrary(art);
    EXPECT_TRUE(registry.isRegistered(art));
    // Registration goes by the library object, not its name: another library called art does not
    // count.
    EXPECT_FALSE(registry.isRegistered(loadedLibrary("art", {"Shared"})));
    Requester a;
    registry.requestDefinition("Shared", &a, a.listener());
    ASSERT_EQ(a.definitions.size(), 1u);
    EXPECT_EQ(a.definitions[0], ui->getDefinition("Shared"));
    EXPECT_NE(a.definitions[0], art->getDefinition("Shared"));

    // Neither answered nor kept as pending, so the count of answers stays at 1.
    registry.requestDefinition("", &a, a.listener());
    EXPECT_FALSE(registry.isPending(""));
    EXPECT_EQ(a.heard.size(), 1);
}

TEST(SymbolRegistry, AddedDefinitionsReplaceAndAnswer) {
    SymbolRegistryImpl registry;
    Requester a;
    registry.requestDefinition("Chip", &a, a.listener());
    auto own = definitionOf("Chip");
    registry.addDefinition("Chip", own);
    auto replacement = definitionOf("Chip");
    // The listener is still registered after its first answer, so it hears the replacement too.
    registry.addDefinition("Chip", replacement);
    ASSERT_EQ(a.definitions.size(), 2u);
    EXPECT_EQ(a.definitions[0], own);
    EXPECT_EQ(a.definitions[1], replacement);
    EXPECT_FALSE(registry.isPending("Chip"));
}

TEST(SymbolRegistry, ARequestMadeInsideAHandlerIsServedWithinTheSameCall) {
    SymbolRegistryImpl registry;
    registry.addSymbolLibrary(loadedLibrary("ui", {"Outer", "Inner"}));
    Requester inner;
    int outerToken = 0;
    registry.requestDefinition("Outer", &outerToken, [&](const std::shared_ptr<SymbolEvent>&) {
        // Runs while Outer is still being answered. The inner request must be neither lost nor put
        // off, since it is checked as soon as the outer call returns.
        registry.requestDefinition("Inner", &inner, inner.listener());
    });
    EXPECT_EQ(inner.heard, QStringList({"Inner"}));
}

TEST(SymbolLibrary, AnswersOnlyOnceItsOwnPackageIsLoaded) {
    auto space = std::make_shared<DefinitionSpace>();
    auto loaded = loadedLibrary("art", {"Avatar"}, space);
    SymbolLibrary waiting("fx");
    // The space already holds Avatar, but this library has not been given the space yet.
    EXPECT_FALSE(waiting.getDefinition("Avatar"));
    EXPECT_FALSE(waiting.hasDefinition("Avatar"));
    EXPECT_EQ(waiting.applicationDomain(), nullptr);

    // Once its package is in the shared space, it finds what any package there defines.
    waiting.setLoader(LoaderInfo{"fx.pkg", space, nullptr});
    EXPECT_EQ(waiting["Avatar"], loaded->getDefinition("Avatar"));
    // The definition loaded first stays.
    auto first = space->find("Avatar");
    // A space refuses a second definition under a taken name, unlike addDefinition on the
    // registry, which replaces.
    EXPECT_FALSE(space->define(definitionOf("Avatar")));
    EXPECT_EQ(space->find("Avatar"), first);
    EXPECT_FALSE(waiting.getDefinition("Missing"));
}

TEST(SymbolLibrary, InstancesAndTheirKinds) {
    auto space = std::make_shared<DefinitionSpace>();
    space->define(definitionOf("Plain"));
    space->define(definitionOf("Clip", [] { return new ProbeClip(); }));
    space->define(definitionOf("Sound", [] { return new QObject(); }));
    SymbolLibrary library("ui");
    library.setLoader(LoaderInfo{"ui.pkg", space, nullptr});

    // The caller owns the returned object, hence the unique_ptr.
    std::unique_ptr<QQuickItem> plain(library.getSprite("Plain"));
    EXPECT_TRUE(plain);
    std::unique_ptr<QQuickItem> clipAsSprite(library.getSprite("Clip"));
    EXPECT_TRUE(clipAsSprite);
    std::unique_ptr<QQuickItem> clip(library.getMovieClip("Clip"));
    EXPECT_TRUE(dynamic_cast<ProbeClip*>(clip.get()));
    // A wrong kind gives null, not a failed cast: Plain is no animation clip, and Sound is no
    // visual item, so only getInstance can return it.
    EXPECT_EQ(library.getMovieClip("Plain"), nullptr);
    EXPECT_EQ(library.getSprite("Sound"), nullptr);
    std::unique_ptr<QObject> sound(library.getInstance("Sound"));
    EXPECT_TRUE(sound);
    EXPECT_EQ(library.getInstance("Missing"), nullptr);
}

TEST(SymbolLibrary, TakingItsPackageStopsTheRootClipAndSendsANotice) {
    ProbeClip root;
    SymbolLibrary library("ui");
    int notices = 0;
    auto subscription =
        library.bindings().on(PropertyChangeEvent::PROPERTY_CHANGE, [&](const EventPtr&) { ++notices; });
    // root lives on the stack and is passed as a bare pointer, so the library may empty and stop
    // it but must not delete it.
    library.setLoader(LoaderInfo{"ui.pkg", std::make_shared<DefinitionSpace>(), &root});
    EXPECT_EQ(root.childrenRemoved, 1);
    EXPECT_EQ(root.stopped, 1);
    EXPECT_EQ(notices, 1);
    ASSERT_TRUE(library.loaderInfo());
    EXPECT_EQ(library.loaderInfo()->url, "ui.pkg");
}

TEST(SymbolLibrary, ALibraryMadeWithoutANameIsNamedByTheDayOfTheMonth) {
    // The time is exactly midnight UTC, so taking the day in a zone behind UTC would give 27.
    auto clock = Clock::fake(1798416000000);  // 28 December, UTC
    EXPECT_EQ(SymbolLibrary(*clock).name(), "28");
}

TEST(SymbolSingleton, StartsWithALibraryInEachSlotAndAnnouncesReplacements) {
    auto& holder = SymbolSingleton::instance();
    // The holder is shared by the whole process and may still contain libraries set elsewhere.
    holder.resetForTesting();
    EXPECT_EQ(holder.lib()->name(), "ui");
    EXPECT_EQ(holder.temp()->name(), "temp");
    QStringList changed;
    auto subscription = holder.bindings().on<PropertyChangeEvent>(
        PropertyChangeEvent::PROPERTY_CHANGE,
        [&](const std::shared_ptr<PropertyChangeEvent>& event) { changed << event->property; });
    holder.setArt(std::make_shared<SymbolLibrary>("art"));
    // Setting the library that is already in the slot is no change and sends no notice.
    holder.setArt(holder.art());
    EXPECT_EQ(changed, QStringList({"art"}));
    // Comes after the check, so notices caused by the reset itself cannot disturb the list.
    holder.resetForTesting();
}
