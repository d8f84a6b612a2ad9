/*
 * Fixes the exact text of log lines and the bus event that goes with some of them. LogUtil turns a
 * message and a list of values into one line and writes it. Actor builds on this: log puts the
 * short class name in front, and rlog also posts a LogEvent on the injected Bus. LogCapture
 * collects the written lines for comparison.
 */
#include "core/models/AbstractModel.h"
#include "core/util/Actor.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace caldmere;
using caldmere::testing::LogCapture;

namespace caldmere {
// Packaged like the program's own classes, so that its short name is what a line shows.
class LoadingStateCommand : public Actor {
public:
    using Actor::dispatch;
};
// Adds nothing of its own, so the logging it is tested for comes from its base.
class ProbeModel : public AbstractModel {};
}  // namespace caldmere

TEST(LogUtil, LineIsMessageThenEachValueAfterOneBlank) {
    const QVariantList numbers{1, 2};
    // If the first value is a list, its elements become the values and whatever follows the list
    // is dropped. Values are joined by blanks, and lists nested among them by commas: [[1,2],"c"]
    // gives "1,2 c". A null is written as null at the top level but as nothing inside a nested
    // list, so [null,"x"] after "k" gives ",x".
    const struct {
        QString message;
        QVariantList values;
        QString line;
    } cases[] = {
        {"a", {1, "b"}, "a 1 b"},
        {"a", {QVariant(numbers)}, "a 1 2"},
        {"a", {QVariant(numbers), 3}, "a 1 2"},  // a first list stands for all the values
        {"a", {}, "a"},
        {"a", {QVariant()}, "a null"},
        {"a", {QVariant(QVariantList{QVariant(), "x", true})}, "a null x true"},
        {"a", {"k", QVariant(QVariantList{QVariant(), "x"})}, "a k ,x"},
        {"a", {QVariant(QVariantList{}), "b"}, "a"},
        {"a", {QVariant(QVariantList{QVariant(numbers), "c"})}, "a 1,2 c"},
        {"a", {toLogValue(12345678901.0), toLogValue(0.5), toLogValue(-7)}, "a 12345678901 0.5 -7"},
        {"a",
         {"j", toLogValue(Json::parse(R"([1,"x",null])")), toLogValue(Json::parse(R"({"k":1})"))},
         "a j 1,x, [object Object]"},
    };
    for (const auto& each : cases) EXPECT_EQ(LogUtil::toRestString(each.message, each.values), each.line);
}

TEST(LogUtil, EveryWritingLevelWritesTheBareLineAndFatalWritesNothing) {
    LogCapture capture;
    // "gone" is missing from the expected lines below, because this level writes nothing.
    LogUtil::fatal("gone", {1});
    LogUtil::error("e", {1, "b"});
    LogUtil::warn("w", {1, "b"});
    LogUtil::info("i", {1, "b"});
    LogUtil::debug("d", {1, "b"});
    LogUtil::state("s", {1, "b"});
    LogUtil::infoOf("v", 2, "c", false);
    EXPECT_EQ(capture.lines, QStringList({"e 1 b", "w 1 b", "i 1 b", "d 1 b", "s 1 b", "v 2 c false"}));
    // Even error and warn go out as info or debug messages; no line carries Qt's warning or
    // critical level.
    for (auto level : capture.levels) EXPECT_TRUE(level == QtInfoMsg || level == QtDebugMsg);
}

TEST(LogUtil, ToLogWritesAnObjectsTextForm) {
    // Has nothing but toString(), so the captured line can only come from there.
    struct Described {
        QString toString() const { return QStringLiteral("[Described 3]"); }
    };
    LogCapture capture;
    LogUtil::toLog(Described{});
    LogUtil::toLog(QStringLiteral("plain"));
    EXPECT_EQ(capture.lines, QStringList({"[Described 3]", "plain"}));
}

TEST(LogUtil, MaskSecretKeepsOnlyEnoughToTellValuesApart) {
    EXPECT_EQ(maskSecret(QString()), QString());
    // A short value is hidden completely, since showing its end would give most of it away. The
    // longer one below keeps its last four characters.
    EXPECT_EQ(maskSecret("short"), "***");
    EXPECT_EQ(maskSecret("EAEZn3OZ8RWreGCYSP7kqJY2"), "***zZB9");
    EXPECT_FALSE(maskSecret("f3b9c2d0-7a41-4e8e-9a6b-2c5d1e0f4a77").contains("7a41"));
}

class ActorLogTest : public ::testing::Test {
protected:
    Injector injector;
    std::shared_ptr<Bus> bus = std::make_shared<Bus>();
    // The test keeps the same pointer that it maps, so it listens on the very bus the actors post
    // to.
    void SetUp() override { injector.mapValue<Bus>(bus); }
};

TEST_F(ActorLogTest, LogLeadsWithTheShortClassNameAndJoinsExtrasWithCommas) {
    // Opened before the actor is made, so that the injector holding the Bus is in place while the
    // actor is built and used.
    Injector::Scope scope(injector);
    LoadingStateCommand command;
    LogCapture capture;
    command.log("execute()", "loadingState");
    // Without extras the blank after the message stays, so the expected line ends in one.
    command.log("m");
    command.log("values", 1, "b", 2.5);
    EXPECT_EQ(capture.lines, QStringList({"LoadingStateCommand execute() loadingState", "LoadingStateCommand m ",
                                          "LoadingStateCommand values 1,b,2.5"}));
}

TEST_F(ActorLogTest, RlogWritesTheLineThenPostsOneLogRequestNamingTheCaller) {
    Injector::Scope scope(injector);
    LoadingStateCommand command;
    LogCapture capture;
    std::shared_ptr<LogEvent> heard;
    QStringList linesWhenHeard;
    auto subscription = bus->on<LogEvent>(LogEvent::LOG, [&](const std::shared_ptr<LogEvent>& event) {
        heard = event;
        // Copies the lines present when the event arrives. Finding the line among them proves that
        // it was written before the post.
        linesWhenHeard = capture.lines;
    });
    command.rlog("Invalid attempt", -1337);
    ASSERT_TRUE(heard);
    EXPECT_EQ(linesWhenHeard, QStringList({"LoadingStateCommand Invalid attempt -1337"}));
    // The event carries the bare message; the class name travels separately in caller.
    EXPECT_EQ(heard->value, "Invalid attempt");
    EXPECT_EQ(heard->caller.localName, "LoadingStateCommand");
    EXPECT_EQ(heard->caller.className, "caldmere::LoadingStateCommand");
    // dataAs gives a null pointer when there is no int, so this must hold before the pointer is
    // followed.
    ASSERT_NE(heard->dataAs<int>(), nullptr);
    EXPECT_EQ(*heard->dataAs<int>(), -1337);
    EXPECT_TRUE(heard->bubbles());

    command.rlog("no data");
    EXPECT_EQ(capture.lines.last(), "LoadingStateCommand no data ");
    // The handler has replaced heard with the second event, which was posted without data.
    EXPECT_FALSE(heard->hasData());
}

TEST_F(ActorLogTest, ModelsAreActors) {
    Injector::Scope scope(injector);
    ProbeModel model;
    LogCapture capture;
    int heard = 0;
    auto subscription = bus->on(LogEvent::LOG, [&](const EventPtr&) { ++heard; });
    // A Json object has no text form of its own in a line and appears as [object Object].
    model.rlog("reset()", Json{{"k", 1}});
    EXPECT_EQ(capture.lines, QStringList({"ProbeModel reset() [object Object]"}));
    EXPECT_EQ(heard, 1);
}
