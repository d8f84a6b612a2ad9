// The popup queue's rules, each row a short script of queue operations and the trace it leaves.

#include "core/contracts/IPopup.h"
#include "core/events/PopupEvent.h"
#include "core/events/PopupQueueEvent.h"
#include "framework/Injector.h"
#include "ui/gpu/GpuLayer.h"
#include "ui/popups/PopupQueue.h"

#include <gtest/gtest.h>
#include <QStringList>

using namespace caldmere;

namespace {

// Popups and the bus watchers append to this one list, so a row compares the order of popup calls
// against queue events, not just the set of them. It outlives a test, hence the clear in SetUp.
QStringList trace;

// A popup as the queue sees it. Its class letter decides its flags: a, b active; p, q passive;
// m passive and several allowed; n of m's class, allowing no others; c passive and closing itself
// before its own open notice.
class FakePopup : public IPopup {
public:
    explicit FakePopup(QString name) : name_(std::move(name)) {}
    Bus& viewEvents() override { return bus_; }
    // Fixed at true, with a setter that does nothing: even a passive popup such as p1 is modal
    // here, which the touch test at the end relies on.
    bool isModal() const override { return true; }
    void setIsModal(bool) override {}
    bool isCentered() const override { return true; }
    void setIsCentered(bool) override {}
    bool isActive() const override { return active_; }
    void setIsActive(bool active) override { active_ = active; }
    bool isDeferred() const override { return deferred_; }
    void setIsDeferred(bool deferred) override { deferred_ = deferred; }
    bool allowMultiples() const override { return multiples_; }
    void setAllowMultiples(bool allow) override { multiples_ = allow; }
    QQuickItem* popupParent() const override { return nullptr; }
    void center() override {}
    void confirm() override { close(); }
    void cancel() override { close(); }
    // Written to the trace before the notice goes out, so whatever the queue does on hearing OPEN
    // lands after "open:" in the trace.
    void open(QQuickItem*) override {
        trace << QStringLiteral("open:") + name_;
        bus_.dispatch(std::make_shared<PopupEvent>(PopupEvent::OPEN, this));
    }
    // The queue is not called directly; it learns of the closing from the CLOSE notice on the
    // popup's own bus.
    void close() override {
        trace << QStringLiteral("close:") + name_;
        bus_.dispatch(std::make_shared<PopupEvent>(PopupEvent::CLOSE, this));
    }
    // Only leaves a word in the trace. No CLOSE is sent and nothing is freed, since the fixture
    // owns the popup.
    void discard() override { trace << QStringLiteral("discard:") + name_; }
    const QString& name() const { return name_; }

protected:
    QString name_;
    Bus bus_;
    bool active_ = false, deferred_ = false, multiples_ = false;
};

// These subclasses add nothing but a distinct C++ type, because the queue tells duplicates by
// class: p1 and p2 are both PopupP and clash, p1 and q1 do not.
struct PopupA : FakePopup {
    using FakePopup::FakePopup;
};
struct PopupB : FakePopup {
    using FakePopup::FakePopup;
};
struct PopupP : FakePopup {
    using FakePopup::FakePopup;
};
struct PopupQ : FakePopup {
    using FakePopup::FakePopup;
};
// Serves both m and n, so n1 counts as the same class as m1 while its own flag still forbids
// several.
struct PopupM : FakePopup {
    using FakePopup::FakePopup;
};
// Closes from a handler that runs ahead of the queue's, as a command's open hook may.
struct PopupC : FakePopup {
    using FakePopup::FakePopup;
    // CLOSE reaches the listeners before OPEN does, the reverse of the base class. The queue must
    // not go on treating the popup as shown when the late OPEN arrives.
    void open(QQuickItem*) override {
        trace << QStringLiteral("open:") + name_;
        close();
        bus_.dispatch(std::make_shared<PopupEvent>(PopupEvent::OPEN, this));
    }
};

// The first letter picks the class and the whole name becomes the label in the trace. The name
// must not be empty, and a letter without a case of its own becomes a PopupC.
std::unique_ptr<FakePopup> makePopup(const QString& name) {
    std::unique_ptr<FakePopup> popup;
    switch (name.at(0).toLatin1()) {
        case 'a':
            popup = std::make_unique<PopupA>(name);
            break;
        case 'b':
            popup = std::make_unique<PopupB>(name);
            break;
        case 'p':
            popup = std::make_unique<PopupP>(name);
            break;
        case 'q':
            popup = std::make_unique<PopupQ>(name);
            break;
        case 'm':
        case 'n':
            popup = std::make_unique<PopupM>(name);
            break;
        default:
            popup = std::make_unique<PopupC>(name);
            break;
    }
    // Set from the name rather than the class, as PopupM has to come out with either value of the
    // second flag: m1 allows several, n1 does not.
    popup->setIsActive(name.startsWith('a') || name.startsWith('b'));
    popup->setAllowMultiples(name.startsWith('m'));
    return popup;
}

class PopupQueueFixture : public ::testing::Test {
protected:
    // The bus and the clock are mapped before the queue is made, inside an injector scope. The
    // watchers subscribe afterwards, so a trace starts with the first scripted step.
    void SetUp() override {
        trace.clear();
        injector.mapValue<Bus>(bus);
        injector.mapValue<Clock>(clock);
        Injector::Scope scope(injector);
        queue = injector.make<PopupQueue>();
        for (const QString& type :
             {PopupQueueEvent::POPUP_ADDED, PopupQueueEvent::POPUP_REMOVED, PopupQueueEvent::QUEUE_EMPTIED})
            watches.push_back(bus->on(type, [](const EventPtr& event) {
                // Turns the event types into the short words that the expected traces are written
                // in. Just these three types are watched, so the lookup finds a word for each.
                static const QHash<QString, QString> words{{PopupQueueEvent::POPUP_ADDED, "added"},
                                                           {PopupQueueEvent::POPUP_REMOVED, "removed"},
                                                           {PopupQueueEvent::QUEUE_EMPTIED, "emptied"}};
                trace << words.value(event->type());
            }));
    }

    // Made on first use and kept under its name, so "+a1 -a1" acts on one and the same object. The
    // map keeps ownership; the queue is handed a plain pointer.
    FakePopup* popup(const QString& name) {
        if (!popups.count(name)) popups[name] = makePopup(name);
        return popups[name].get();
    }

    // +x add, ^x add at the front, &x add deferred, -x remove pending, x close the shown popup,
    // L/U lock and unlock, P/R pause and unpause, D run deferred, E and E! empty the queue.
    void run(const QString& script) {
        // Steps are parted by spaces, and a popup's name is what follows the first character:
        // "^q1" gives "q1". For word steps such as "x" or "E!" the name goes unused.
        for (const QString& step : script.split(' ', Qt::SkipEmptyParts)) {
            const QString name = step.mid(1);
            if (step.startsWith('+'))
                queue->addPopup(popup(name));
            else if (step.startsWith('^'))
                queue->addPopup(popup(name), true);
            else if (step.startsWith('&'))
                popup(name)->setIsDeferred(true), queue->addPopup(popup(name));
            else if (step.startsWith('-'))
                queue->removePendingPopup(popup(name));
            else if (step == "x") {
                // FAIL leaves run but not the test that called it, so the trace comparison still
                // follows. It also keeps the next line from calling through a null pointer.
                if (!queue->currentPopup()) FAIL() << "nothing shows to close";
                queue->currentPopup()->close();
            } else if (step == "L")
                queue->lock();
            else if (step == "U")
                queue->unlock();
            else if (step == "P")
                queue->pause();
            else if (step == "R")
                queue->unpause();
            else if (step == "D")
                queue->runDeferredPopups();
            else if (step == "E")
                queue->closeActivePopupAndEmptyQueue(false);
            else if (step == "E!")
                queue->closeActivePopupAndEmptyQueue(true);
            else
                FAIL() << "unknown step " << step.toStdString();
        }
    }

    std::shared_ptr<Bus> bus = std::make_shared<Bus>();
    std::shared_ptr<Clock> clock = Clock::fake();
    Injector injector;
    std::shared_ptr<PopupQueue> queue;
    std::vector<Subscription> watches;
    std::map<QString, std::unique_ptr<FakePopup>> popups;
};

// The rule is printed when a check fails. emptyAfter is separate from the word "emptied", which is
// also announced while held popups wait.
struct Row {
    const char* rule;
    const char* script;
    const char* trace;
    bool emptyAfter;
};

// To read a row, take "+p1 +q1 x x". p1 opens at once, giving "open:p1 added"; q1 has to wait and
// gives only "added". The first x closes p1 and q1 opens in its place; the second leaves nothing
// and gives "emptied". A deferred popup gives no "added", neither when put aside nor when it opens
// later: "P +p1 R x" traces just "open:p1 close:p1 emptied". Locking with nothing shown announces
// "emptied" straight away, while locking over a shown popup announces it once that one closes.
const Row rows[] = {
    {"one at a time", "+p1 +q1 x x", "open:p1 added added close:p1 open:q1 close:q1 emptied", true},
    {"active before passive", "+p1 +q1 +a1 x x x",
     "open:p1 added added added close:p1 open:a1 close:a1 open:q1 close:q1 emptied", true},
    {"front of its list, after every active", "+a1 +p1 +b1 ^q1 x x x x",
     "open:a1 added added added added close:a1 open:b1 close:b1 open:q1 close:q1 open:p1 close:p1 emptied", true},
    {"a duplicate of the shown one is dropped", "+p1 +p2 x", "open:p1 added close:p1 emptied", true},
    {"a duplicate of a waiting one is dropped", "+a1 +p1 +p2 x x",
     "open:a1 added added close:a1 open:p1 close:p1 emptied", true},
    {"several allowed", "+m1 +m2 x x", "open:m1 added added close:m1 open:m2 close:m2 emptied", true},
    {"passive held under the lock, active not; queueEmptied while they wait", "L +p1 +a1 x",
     "emptied added open:a1 added close:a1 emptied", false},
    {"unlock releases the held ones", "L +p1 U x", "emptied added open:p1 close:p1 emptied", true},
    {"unlock with nothing waiting", "U", "emptied", true},
    {"lock keeps the shown popup", "+p1 L x", "open:p1 added close:p1 emptied", true},
    {"empty, quietly: waiting ones let go, the shown one closes", "+a1 +p1 +q1 E",
     "open:a1 added added added discard:p1 discard:q1 close:a1", true},
    {"empty, announced, nothing shown, held ones let go", "L +p1 E!", "emptied added discard:p1 emptied", true},
    {"empty keeps the deferred ones", "P +p1 R +a1 P +q1 E R", "open:p1 added discard:a1 close:p1 open:q1", false},
    {"empty, announced, with nothing waiting: quiet", "+a1 E!", "open:a1 added close:a1", true},
    {"remove pending: the shown one stays", "+a1 +p1 -a1 -p1 x", "open:a1 added added removed close:a1 emptied", true},
    {"paused: new ones deferred, unpause opens them", "P +p1 +a1 R x x", "open:p1 close:p1 open:a1 close:a1 emptied",
     true},
    {"a deferred popup opens while the lock holds passive ones", "L +q1 &p1 +a1 x",
     "emptied added open:a1 added close:a1 open:p1", false},
    {"removing a deferred popup does nothing", "P +p1 -p1 R x", "open:p1 close:p1 emptied", true},
    {"running deferred with none does nothing", "D", "", true},
    {"running deferred while paused puts it back", "P +p1 D R x", "open:p1 close:p1 emptied", true},
    {"run deferred applies the duplicate rule again", "P +p1 R +q1 P &p2 D", "open:p1 added", false},
    {"a deferred popup refused when run is let go", "+a1 P +n1 R +m1 x D",
     "open:a1 added added close:a1 open:m1 discard:n1", false},
    {"a popup closing before its open notice releases the queue", "+c1 +p1 x",
     "open:c1 close:c1 emptied added open:p1 added close:p1 emptied", true},
};

class PopupQueueRules : public PopupQueueFixture, public ::testing::WithParamInterface<Row> {};

TEST_P(PopupQueueRules, Trace) {
    run(QString::fromLatin1(GetParam().script));
    // Compared as one string, so a missing, extra or misplaced word fails the row.
    EXPECT_EQ(trace.join(' ').toStdString(), GetParam().trace) << GetParam().rule;
    EXPECT_EQ(queue->isEmpty(), GetParam().emptyAfter) << GetParam().rule;
}

// Each row becomes a test numbered by its place in the table, so inserting a row renumbers those
// after it; the rule's text is the steadier way to find one.
INSTANTIATE_TEST_SUITE_P(Table, PopupQueueRules, ::testing::ValuesIn(rows));

TEST_F(PopupQueueFixture, DuplicatesAreByClassNotInstance) {
    EXPECT_TRUE(PopupQueue::comparePopupType(popup("p1"), popup("p2")));
    EXPECT_FALSE(PopupQueue::comparePopupType(popup("p1"), popup("q1")));
    EXPECT_TRUE(queue->addPopup(popup("p1")));
    // p9 was never added: the answer is true because p1, of the same class, is already in the
    // queue.
    EXPECT_TRUE(queue->checkIfTypeExists(popup("p9")));
    EXPECT_FALSE(queue->addPopup(popup("p2"))) << "refused, and told so: its maker lets it go";
    EXPECT_FALSE(queue->checkIfTypeExists(popup("q1")));
}

TEST_F(PopupQueueFixture, GpuLayerRefusesTouchesWhileAModalPopupShows) {
    GpuLayer layer;
    run("+p1");
    EXPECT_FALSE(layer.touchable());
    run("x");  // the queue runs empty: touches come back a second later
    // The clock is a fake one, so 999 and then 1 put the check on both sides of the 1000 ms edge
    // without waiting.
    clock->advance(999);
    EXPECT_FALSE(layer.touchable());
    clock->advance(1);
    EXPECT_TRUE(layer.touchable());

    // Closing q1 starts a fresh delay. p2 opens 500 ms into it, and the next 1000 ms run past the
    // moment when that delay would have ended.
    run("+q1 x");
    clock->advance(500);
    run("+p2");  // a modal popup opening inside the delay keeps the layer refusing
    clock->advance(1000);
    EXPECT_FALSE(layer.touchable());
    // a1 and q2 wait behind p2, then E lets them go and closes p2 without announcing that the
    // queue is empty. The layer therefore cannot depend on that announcement alone.
    run("+a1 +q2 E");  // emptied quietly: touches return all the same
    clock->advance(1000);
    EXPECT_TRUE(layer.touchable());
}

}  // namespace
