/*
 * Pins down the order and lifetime rules of the bus. Dispatch is synchronous, so each test appends
 * to a log or a counter from its listeners and compares it as soon as dispatch() returns. A
 * listener lives as long as the Subscription that on() returned, which is why every handle is kept
 * in a variable even where it is not used again.
 */
#include "framework/Bus.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {
EventPtr event(const char* type) { return std::make_shared<Event>(QString::fromLatin1(type)); }
}  // namespace

// A dispatch from inside a listener is not queued: the inner event is finished before the outer
// listener goes on, and outer-2 still waits its turn behind both.
TEST(Bus, NestedDispatchRunsInnerListenersToTheEndFirst) {
    Bus bus;
    QStringList log;
    auto a = bus.on(QStringLiteral("outer"), [&](const EventPtr&) {
        log << QStringLiteral("outer-1");
        bus.dispatch(event("inner"));
        log << QStringLiteral("outer-1 after");
    });
    auto b = bus.on(QStringLiteral("outer"), [&](const EventPtr&) { log << QStringLiteral("outer-2"); });
    auto c = bus.on(QStringLiteral("inner"), [&](const EventPtr&) { log << QStringLiteral("inner"); });
    bus.dispatch(event("outer"));
    EXPECT_EQ(log, (QStringList{"outer-1", "inner", "outer-1 after", "outer-2"}));
}

// The listener is registered first on purpose, so that only the tier can put the command ahead of
// it.
TEST(Bus, CommandsRunBeforeListenersWhateverTheOrderOfRegistration) {
    Bus bus;
    QStringList log;
    auto listener = bus.on(QStringLiteral("t"), [&](const EventPtr&) { log << QStringLiteral("listener"); });
    auto command = bus.on(
        QStringLiteral("t"), [&](const EventPtr&) { log << QStringLiteral("command"); }, Bus::Tier::Commands);
    bus.dispatch(event("t"));
    EXPECT_EQ(log, (QStringList{"command", "listener"}));
}

TEST(Bus, ListenerRemovedMidDispatchIsSkippedAndOneAddedWaits) {
    Bus bus;
    QStringList log;
    // Declared ahead because the first listener captures both by reference, before either is
    // assigned.
    Subscription second, late;
    auto first = bus.on(QStringLiteral("t"), [&](const EventPtr&) {
        log << QStringLiteral("first");
        second.reset();
        // Without this check the second dispatch would register the listener anew.
        if (!late) late = bus.on(QStringLiteral("t"), [&](const EventPtr&) { log << QStringLiteral("late"); });
    });
    second = bus.on(QStringLiteral("t"), [&](const EventPtr&) { log << QStringLiteral("second"); });
    bus.dispatch(event("t"));
    EXPECT_EQ(log, QStringList{"first"});
    log.clear();
    bus.dispatch(event("t"));
    EXPECT_EQ(log, (QStringList{"first", "late"}));
}

TEST(Bus, SubscriptionEndsWithItsHandleAndListenersReadBackFlags) {
    Bus bus;
    int calls = 0;
    {
        auto sub = bus.on(QStringLiteral("t"), [&](const EventPtr& e) {
            ++calls;
            e->preventDefault();
        });
        auto sent = std::make_shared<Event>(QStringLiteral("t"), false, true);
        bus.dispatch(sent);
        // The sender reads the flag from the very object it dispatched, so listeners must receive
        // that event and not a copy.
        EXPECT_TRUE(sent->isDefaultPrevented());
    }
    bus.dispatch(event("t"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(bus.hasListener(QStringLiteral("t")));
}

TEST(Bus, TypedListenerIgnoresOtherClasses) {
    struct Special : Cloneable<Special, Event> {
        using Cloneable::Cloneable;
        int value = 4;
    };
    Bus bus;
    int seen = 0;
    auto sub = bus.on<Special>(QStringLiteral("t"), [&](const std::shared_ptr<Special>& e) { seen += e->value; });
    bus.dispatch(event("t"));
    bus.dispatch(std::make_shared<Special>(QStringLiteral("t")));
    // A sum of 4 means one delivery: the plain event was passed over rather than handed on as
    // null, which the listener would dereference.
    EXPECT_EQ(seen, 4);
    // Cloneable has to copy the most derived class; a clone cut down to Event would fail this
    // cast.
    auto copy = Special(QStringLiteral("t")).clone();
    EXPECT_NE(std::dynamic_pointer_cast<Special>(copy), nullptr);
}

// What a listener holds goes with its subscription, not at some later registration: an object whose
// own bus holds a listener that keeps the object would otherwise keep itself for good. One that ends
// its own subscription while it runs runs to its end; one whose bus goes first goes with the bus.
TEST(Bus, WhatAListenerHoldsGoesWithItsSubscription) {
    auto held = std::make_shared<int>(1);
    std::weak_ptr<int> watch = held;
    Bus bus;
    Subscription subscription = bus.on(QStringLiteral("t"), [held](const EventPtr&) {});
    // From here the listener's captured copy is the only owner, so the weak pointer shows exactly
    // when the bus lets the listener go.
    held.reset();
    subscription.reset();
    EXPECT_TRUE(watch.expired()) << "kept by a listener whose subscription went";

    held = std::make_shared<int>(2);
    watch = held;
    int seen = 0;
    subscription = bus.on(QStringLiteral("t"), [held, &subscription, &seen](const EventPtr&) {
        // This ends the listener while it is running. The bus must keep the callable until it
        // returns, or reading the captured value on the next line would touch freed memory.
        subscription.reset();
        seen = *held;
    });
    held.reset();
    bus.dispatch(event("t"));
    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(watch.expired());

    held = std::make_shared<int>(3);
    watch = held;
    {
        Bus shortLived;
        subscription = shortLived.on(QStringLiteral("t"), [held](const EventPtr&) {});
        held.reset();
    }
    EXPECT_TRUE(watch.expired()) << "kept after its bus went";
    // The handle has outlived its bus, and letting go of it must still do no harm.
    subscription.reset();
}
