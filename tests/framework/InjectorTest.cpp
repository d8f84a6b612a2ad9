/*
 * Covers how the injector creates and shares objects and how a context runs its configurations.
 * Mappings come first; make() then builds an object, fills its Inject members from those mappings
 * and calls postConstruct(), while get() returns the mapped object itself. A required member
 * without a mapping is an error, whereas an optional one stays empty.
 */
#include "framework/Context.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {
struct IGreeter {
    virtual ~IGreeter() = default;
    virtual QString greet() const = 0;
};
struct Greeter : IGreeter {
    QString greet() const override { return QStringLiteral("hello"); }
};
// Counts its constructions, which shows when a singleton is made and that it is made once.
struct Counter {
    static inline int made = 0;
    Counter() { ++made; }
};
struct User {
    Inject<IGreeter> greeter;
    Inject<Counter> counter;
    bool constructed = false;
    // Records whether the injection was already there, which a constructor could not see.
    void postConstruct() { constructed = greeter.get() != nullptr; }
};
struct Loop2;
struct Loop1 {
    Inject<Loop2> other;
};
struct Loop2 {
    Inject<Loop1> other;
};
}  // namespace

TEST(Injector, SingletonsAreMadeOnFirstRequestAndFilledBeforePostConstruct) {
    Injector injector;
    injector.mapSingleton<IGreeter, Greeter>();
    injector.mapSingleton<Counter>();
    Counter::made = 0;
    EXPECT_EQ(Counter::made, 0);
    auto user = injector.make<User>();
    auto again = injector.make<User>();
    EXPECT_TRUE(user->constructed);
    EXPECT_EQ(user->greeter->greet(), QStringLiteral("hello"));
    EXPECT_EQ(user->counter.get(), again->counter.get());
    EXPECT_EQ(Counter::made, 1);
}

TEST(Injector, MissingMappingAndCyclesAreErrorsNamingTheClass) {
    Injector injector;
    try {
        injector.make<User>();
        FAIL();
    } catch (const InjectionError& e) {
        // The greeter is User's first member and neither of the two is mapped, so the error names
        // its interface.
        EXPECT_NE(std::string(e.what()).find("IGreeter"), std::string::npos) << e.what();
    }
    injector.mapSingleton<Loop1>();
    injector.mapSingleton<Loop2>();
    // Each needs the other, so resolving must stop with an error instead of recursing without end.
    EXPECT_THROW(injector.get<Loop1>(), InjectionError);
}

TEST(Injector, ClassMappingsMakeAnewAndAliasesShareOneObject) {
    Injector injector;
    injector.mapClass<Counter>();
    EXPECT_NE(injector.get<Counter>().get(), injector.get<Counter>().get());
    injector.mapSingleton<Greeter>();
    injector.mapAlias<IGreeter, Greeter>();
    // The cast makes both sides IGreeter pointers, so that the same object compares equal by
    // address.
    EXPECT_EQ(injector.get<IGreeter>().get(), static_cast<IGreeter*>(injector.get<Greeter>().get()));
}

TEST(Context, ConfigurationsRunInOrderWithTheirInjectionsFilled) {
    // Static because the member functions of a local class cannot use the automatic variables of
    // the function around it.
    static QStringList order;
    order.clear();
    struct First : Config {
        void configure() override {
            order << QStringLiteral("first");
            injector->mapSingleton<IGreeter, Greeter>();
        }
    };
    struct Second : Config {
        // Works only if First has been configured already, since the mapping it asks for is made
        // there.
        void configure() override { order << QStringLiteral("second:") + injector->get<IGreeter>()->greet(); }
    };
    Context context;
    context.configure<First>().configure<Second>();
    context.start();
    EXPECT_EQ(order, (QStringList{"first", "second:hello"}));
}

namespace {
struct MaybeUser {
    InjectOptional<IGreeter> greeter;
};
}  // namespace

TEST(Injector, AnOptionalCollaboratorIsEmptyUntilMapped) {
    Injector injector;
    // The object made here stays without a greeter; the mapping added next serves objects made
    // after it.
    EXPECT_FALSE(injector.make<MaybeUser>()->greeter);
    injector.mapSingleton<IGreeter, Greeter>();
    auto user = injector.make<MaybeUser>();
    ASSERT_TRUE(user->greeter);
    EXPECT_EQ(user->greeter->greet(), QStringLiteral("hello"));
}
