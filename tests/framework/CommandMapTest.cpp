/*
 * Checks which commands a dispatched event sets off and how long a command lives. A row in the
 * command map ties an event type, and optionally an event class, to a command; a dispatch creates
 * the command, fills its injected members and runs execute(). The test commands write to a shared
 * journal, which the tests compare in order. A command that hands out callbacks through keep()
 * lives on with them, but its callbacks do nothing once the context has gone.
 */
#include "framework/Context.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {
// Shared by all the commands, since the map creates them and a test has no instance to ask.
// SetUp() empties it before each test.
QStringList journal;

struct NamedEvent : Cloneable<NamedEvent, Event> {
    using Cloneable::Cloneable;
    QString note = QStringLiteral("named");
};

struct RecordCommand : Command {
    InjectEvent<Event> event;
    void execute() override { journal << QStringLiteral("record:") + event->type(); }
};
// The typed event is empty when the event sent is of another class, so execute() has to test it
// before reading the note.
struct OtherCommand : Command {
    InjectEvent<NamedEvent> named;
    void execute() override {
        journal << (named ? QStringLiteral("other:") + named->note : QStringLiteral("other:none"));
    }
};

// Hands out a callback and finishes only when it is called.
struct WaitingCommand : Command {
    // Static so that it outlives the command that set it; the callback made by keep() is then what
    // holds the command alive.
    static inline std::function<void(int)> pending;
    static inline int alive = 0;
    WaitingCommand() { ++alive; }
    ~WaitingCommand() override { --alive; }
    void execute() override { pending = keep(&WaitingCommand::onReply); }
    void onReply(int value) { journal << QStringLiteral("reply:%1").arg(value); }
};

// Hands out both kinds of callback, which outlive its context as a retry timer on a shared clock does
// across a restart.
struct Replies {
    int count = 0;
};
struct LateCommand : Command {
    static inline std::function<void(int)> byMethod;
    // Has a result, unlike the other callback, so that the value returned after the teardown can
    // be checked too.
    static inline std::function<QString(int)> byLambda;
    Inject<Replies> replies;
    void execute() override {
        byMethod = keep(&LateCommand::onReply);
        byLambda = keep([this](int value) {
            onReply(value);
            return QStringLiteral("answered");
        });
    }
    void onReply(int) { ++replies->count; }
};

class CommandMapTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    Context context;
    // Declared after the context so that it is destroyed first, while the injector it refers to
    // still exists.
    Injector::Scope scope{context.injector()};
    void send(const char* type) { context.bus().dispatch(std::make_shared<Event>(QString::fromLatin1(type))); }
};
}  // namespace

// The type alone selects these rows, so both commands run for both events; only the second event
// gives OtherCommand a note to record.
TEST_F(CommandMapTest, RowsOfOneTypeFireInOrderForAnyClass) {
    context.commandMap().map<RecordCommand>(QStringLiteral("t"));
    context.commandMap().map<OtherCommand>(QStringLiteral("t"));
    send("t");
    context.bus().dispatch(std::make_shared<NamedEvent>(QStringLiteral("t")));
    send("unmapped");
    EXPECT_EQ(journal, (QStringList{"record:t", "other:none", "record:t", "other:named"}));
}

TEST_F(CommandMapTest, OnceRowFiresOnceAndRemovedRowNever) {
    context.commandMap().map<RecordCommand>(QStringLiteral("once"), true);
    context.commandMap().map<RecordCommand>(QStringLiteral("gone"));
    context.commandMap().unmap<RecordCommand>(QStringLiteral("gone"));
    send("once");
    send("once");
    send("gone");
    EXPECT_EQ(journal, QStringList{"record:once"});
    // A row mapped with true is gone after its first run, not merely passed over.
    EXPECT_FALSE(context.commandMap().hasRow<RecordCommand>(QStringLiteral("once")));
}

TEST_F(CommandMapTest, ClassRowFiresOnlyForThatClassAndIsRemovedOnlyByName) {
    context.commandMap().mapForClass<OtherCommand, NamedEvent>(QStringLiteral("t"));
    send("t");
    context.commandMap().unmap<OtherCommand>(QStringLiteral("t"));  // names no class: not this row
    context.bus().dispatch(std::make_shared<NamedEvent>(QStringLiteral("t")));
    // Only this call, which names the event class as well, removes the row. The journal therefore
    // holds one entry, from the dispatch before it.
    context.commandMap().unmapForClass<OtherCommand, NamedEvent>(QStringLiteral("t"));
    context.bus().dispatch(std::make_shared<NamedEvent>(QStringLiteral("t")));
    EXPECT_EQ(journal, QStringList{"other:named"});
}

TEST_F(CommandMapTest, CommandLivesExactlyAsLongAsItsCallbacks) {
    context.commandMap().map<WaitingCommand>(QStringLiteral("wait"));
    send("wait");
    EXPECT_EQ(WaitingCommand::alive, 1);
    // Calling the callback does not use it up: the command is still alive afterwards and goes only
    // when the callback is dropped.
    WaitingCommand::pending(7);
    EXPECT_EQ(WaitingCommand::alive, 1);
    WaitingCommand::pending = nullptr;
    EXPECT_EQ(WaitingCommand::alive, 0);
    EXPECT_EQ(journal, QStringList{"reply:7"});
}

TEST_F(CommandMapTest, RowWrittenDuringDispatchWaitsForTheNextOne) {
    struct Mapper : Command {
        Inject<CommandMap> map;
        void execute() override {
            journal << QStringLiteral("mapper");
            map->map<RecordCommand>(QStringLiteral("t"));
        }
    };
    // A once row, so the second dispatch runs only the command that was added during the first.
    context.commandMap().map<Mapper>(QStringLiteral("t"), true);
    send("t");
    send("t");
    EXPECT_EQ(journal, (QStringList{"mapper", "record:t"}));
}

TEST(CommandAfterTeardownTest, CallbacksKeptPastTheContextDoNothing) {
    auto replies = std::make_shared<Replies>();
    {
        Context context;
        Injector::Scope scope(context.injector());
        context.injector().mapValue<Replies>(replies);
        context.commandMap().map<LateCommand>(QStringLiteral("late"));
        context.bus().dispatch(std::make_shared<Event>(QStringLiteral("late")));
        // While the context lives both callbacks reach the command, and each adds one to the
        // count.
        EXPECT_EQ(LateCommand::byLambda(1), QStringLiteral("answered"));
        LateCommand::byMethod(2);
        EXPECT_EQ(replies->count, 2);
    }
    LateCommand::byMethod(3);
    // After the teardown the lambda's body is not run and the caller gets a default value, here an
    // empty string. The count stays at 2.
    EXPECT_EQ(LateCommand::byLambda(4), QString());
    EXPECT_EQ(replies->count, 2);
    // The statics would otherwise hold their callbacks beyond this test. With both dropped, the
    // local pointer must be the only owner left.
    LateCommand::byMethod = nullptr;
    LateCommand::byLambda = nullptr;
    EXPECT_EQ(replies.use_count(), 1);
}
