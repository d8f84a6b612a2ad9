#include "framework/Context.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {
QStringList journal;

struct NamedEvent : Cloneable<NamedEvent, Event> {
    using Cloneable::Cloneable;
    QString note = QStringLiteral("named");
};

struct RecordCommand : Command {
    InjectEvent<Event> event;
    void execute() override { journal << QStringLiteral("record:") + event->type(); }
};
struct OtherCommand : Command {
    InjectEvent<NamedEvent> named;
    void execute() override {
        journal << (named ? QStringLiteral("other:") + named->note : QStringLiteral("other:none"));
    }
};

// Hands out a callback and finishes only when it is called.
struct WaitingCommand : Command {
    static inline std::function<void(int)> pending;
    static inline int alive = 0;
    WaitingCommand() { ++alive; }
    ~WaitingCommand() override { --alive; }
    void execute() override { pending = keep(&WaitingCommand::onReply); }
    void onReply(int value) { journal << QStringLiteral("reply:%1").arg(value); }
};

class CommandMapTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    Context context;
    Injector::Scope scope{context.injector()};
    void send(const char* type) { context.bus().dispatch(std::make_shared<Event>(QString::fromLatin1(type))); }
};
}  // namespace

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
    EXPECT_FALSE(context.commandMap().hasRow<RecordCommand>(QStringLiteral("once")));
}

TEST_F(CommandMapTest, ClassRowFiresOnlyForThatClassAndIsRemovedOnlyByName) {
    context.commandMap().mapForClass<OtherCommand, NamedEvent>(QStringLiteral("t"));
    send("t");
    context.commandMap().unmap<OtherCommand>(QStringLiteral("t"));  // names no class: not this row
    context.bus().dispatch(std::make_shared<NamedEvent>(QStringLiteral("t")));
    context.commandMap().unmapForClass<OtherCommand, NamedEvent>(QStringLiteral("t"));
    context.bus().dispatch(std::make_shared<NamedEvent>(QStringLiteral("t")));
    EXPECT_EQ(journal, QStringList{"other:named"});
}

TEST_F(CommandMapTest, CommandLivesExactlyAsLongAsItsCallbacks) {
    context.commandMap().map<WaitingCommand>(QStringLiteral("wait"));
    send("wait");
    EXPECT_EQ(WaitingCommand::alive, 1);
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
    context.commandMap().map<Mapper>(QStringLiteral("t"), true);
    send("t");
    send("t");
    EXPECT_EQ(journal, (QStringList{"mapper", "record:t"}));
}
