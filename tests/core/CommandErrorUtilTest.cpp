/*
 * Checks how ErrorUtil turns failures into text and where it sends them. Errors thrown inside
 * guard reach a process-wide uncaught handler, which the util installs and which answers with a
 * log event and a Facebook event on the bus. The fixture listens for both and collects what it
 * hears, so a test triggers a failure and then inspects those lists. Because the handler is
 * global, it has to be cleared after each test.
 */
#include "core/commands/ErrorUtil.h"
#include "core/events/BGameEvent.h"
#include "core/events/FacebookAppEvent.h"
#include "core/events/LogEvent.h"
#include "framework/Context.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {
// A view-like target that lists its own properties.
struct CardComponent : Describable {
    // Of the five values only cardId is a true value; the null, zero, false and empty ones are
    // there to show how such values are printed.
    QVariantMap values{{"cardVO", QVariant()}, {"index", 0}, {"daubed", false}, {"label", ""}, {"cardId", 42}};
    QStringList propertyNames() const override { return values.keys(); }
    QVariant propertyValue(const QString& name) const override { return values.value(name); }
};

class ErrorUtilTest : public ::testing::Test {
protected:
    // The handler outlives the fixture unless it is removed, and a later test would then still
    // report to this one's util.
    ~ErrorUtilTest() override { setUncaughtHandler({}); }

    Context context;
    Injector::Scope scope{context.injector()};
    // Created through the injector, so the context and scope above must already exist.
    std::shared_ptr<ErrorUtil> util = context.injector().make<ErrorUtil>();
    std::vector<std::shared_ptr<LogEvent>> logged;
    Subscription logging = context.bus().on<LogEvent>(
        LogEvent::LOG, [this](const std::shared_ptr<LogEvent>& event) { logged.push_back(event); });
    QStringList failedLoading;
    Subscription facebook = context.bus().on<FacebookAppEvent>(
        FacebookAppEvent::LOG_FLASH_FAILED_LOADING,
        [this](const std::shared_ptr<FacebookAppEvent>& event) { failedLoading << *event->dataAs<QString>(); });
};
}  // namespace

TEST_F(ErrorUtilTest, ErrorTextNamesTheTargetAndEachPropertyOnOneLine) {
    const std::runtime_error error =
        util->catchErrorResult(CardComponent(), QStringLiteral("boom"), QStringLiteral("onDaub"),
                               {"cardId", "index", "daubed", "label", "cardVO", "dataGroup"});
    // Index 0, false and the empty text all print as Null, just like the null cardVO and like
    // dataGroup, which the target does not list at all.
    EXPECT_STREQ(error.what(),
                 "\nboom\nonDaub\nCardComponent\nonDaub"
                 "\ncardId:\t42\nindex:\tNull\ndaubed:\tNull\nlabel:\tNull\ncardVO:\tNull\ndataGroup:\tNull");
    EXPECT_EQ(ErrorUtil::addLn(QStringLiteral("a"), {"b", "c"}), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(ErrorUtil::lb, QStringLiteral("\n"));
}

TEST_F(ErrorUtilTest, AnUncaughtErrorGoesToTheRemoteLogAndStopsNothing) {
    util->addUncaughtErrorEvents();
    // Guard swallows the exception after reporting it, so the test carries on to the checks.
    guard(QStringLiteral("timer"), [] { throw std::runtime_error("card index out of range"); });
    ASSERT_EQ(logged.size(), 1u);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, which the
    // next line relies on.
    const auto* notice = std::any_cast<UncaughtError>(&logged[0]->data());
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->message, QStringLiteral("card index out of range"));
    EXPECT_EQ(logged[0]->value, ErrorUtil::noticeText(*notice));
    EXPECT_EQ(logged[0]->caller.localName, QStringLiteral("ErrorUtil"));
    EXPECT_EQ(failedLoading, QStringList{ErrorUtil::noticeText(*notice)});
}

TEST_F(ErrorUtilTest, AHandlerOutlivingItsUtilDoesNotReachIt) {
    UncaughtHandler installed;
    // Replaces the global installer with a local one that, like it, hands back the previous
    // handler, so the test can keep the handler and call it later.
    util->addUncaughtErrorEvents([&](UncaughtHandler handler) { return std::exchange(installed, std::move(handler)); });
    ASSERT_TRUE(installed);
    util.reset();
    // The util is gone by now, so the handler must notice that and do nothing instead of using a
    // dead object.
    installed(UncaughtError{QStringLiteral("event"), QStringLiteral("late"), nullptr});
    EXPECT_TRUE(logged.empty());
}

TEST_F(ErrorUtilTest, ErrorPopupIsAskedForWithTheText) {
    QString shown;
    auto listening = context.bus().on<BGameEvent>(
        BGameEvent::SHOW_ERROR_POPUP,
        [&](const std::shared_ptr<BGameEvent>& e) { shown = e->dataAs<UncaughtError>()->message; });
    util->showErrorPopup(QStringLiteral("Something went wrong"));
    EXPECT_EQ(shown, QStringLiteral("Something went wrong"));
}
