// A seeded monkey on the real application and the dev server in memory, on the fake clock: random
// taps on what takes presses, the back key, going to the background and back, spoilt replies (faults,
// wrong types, missing fields, broken bodies) and a cut link, each step followed by some time. After
// every step: no warning or uncaught error, and no screen without a way on.
//
// CALDMERE_MONKEY_SEED picks the run (a fixed one by default), CALDMERE_MONKEY_STEPS its length (short by
// default, so that it runs in the suite, beside shorter runs at a few other seeds); a failure prints the
// seed and the last steps, a crash the last steps once before the run ends. A long run tells its
// memory as it goes (under the address sanitizer also the heap the game holds), with
// CALDMERE_MONKEY_OBJECTS the classes whose live objects grew, with CALDMERE_MONKEY_SANITIZER_STATS the
// sanitizer's own figures (its allocator and its store of allocation stacks); CALDMERE_MONKEY_LOG tells
// every step.

#include "core/records/Json.h"
#include "devserver/lib/DevServer.h"
#include "features/cards/views/CardNumberItemRenderer.h"
#include "features/cards/views/CardSquares.h"
#include "platform/Lifecycle.h"
#include "support/Driver.h"
#include "support/FakeHttp.h"
#include "support/LiveObjects.h"
#include "support/ServerHttp.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QHashFunctions>
#include <QQuickItem>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <iterator>
#include <map>
#include <optional>
#include <random>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

constexpr quint64 DefaultSeed = 20261229;
constexpr int DefaultSteps = 120;
// A screen with nothing to press for this long, with the link up, is a dead end: loading screens and
// waits with a countdown end well before.
constexpr qint64 DeadEndMs = 60000;
constexpr int KeptSteps = 25;
// A long run tells its memory every so many steps.
constexpr int MemoryEvery = 1000;

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's allocator: what the program holds, and what the allocator has mapped.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" std::size_t __sanitizer_get_heap_size();
extern "C" void __asan_print_accumulated_stats();
#endif

quint64 envNumber(const char* name, quint64 fallback) {
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// With CALDMERE_MONKEY_OBJECTS a long run tells, beside its memory, the live objects and the classes
// whose live objects grew since the last count; set to "files", also the files that made those that
// grew most.
void tellLiveObjects() {
    const std::map<std::string, long> now = LiveObjects::byClass();
    static std::map<std::string, long> last;
    std::vector<std::pair<long, std::string>> grown;
    long total = 0;
    for (const auto& [name, count] : now) {
        total += count;
        if (count - last[name] > 0) grown.emplace_back(count - last[name], name);
    }
    std::sort(grown.rbegin(), grown.rend());
    std::fprintf(stderr, "monkey: %ld live objects\n", total);
    for (std::size_t i = 0; i < grown.size() && i < 12; ++i)
        std::fprintf(stderr, "monkey:   +%ld %s (%ld)\n", grown[i].first, grown[i].second.c_str(),
                     now.at(grown[i].second));
    // Telling the files asks the objects for their QML contexts, which keeps those contexts alive.
    static const bool files = qEnvironmentVariable("CALDMERE_MONKEY_OBJECTS") == QStringLiteral("files");
    for (std::size_t i = 0; files && i < grown.size() && i < 3; ++i) {
        const auto files = LiveObjects::filesOf(grown[i].second);
        for (std::size_t f = 0; f < files.size() && f < 5; ++f)
            std::fprintf(stderr, "monkey:     %ld %s in %s\n", files[f].first, grown[i].second.c_str(),
                         qPrintable(files[f].second));
    }
    last = now;
}

// The last steps, kept also as plain bytes for the crash handler, which may not allocate.
char crashText[8192] = {};

constexpr int CrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
struct sigaction before[std::size(CrashSignals)];
volatile sig_atomic_t told = 0;

// Tells the steps once, then gives the signal back to whoever had it before the monkey (the
// sanitizers' own report, or the default end): a fault happens again when the handler returns,
// abort() ends anyway. Installed once per process, so it never hands the signal back to itself.
void onCrash(int signal) {
    if (!told) {
        told = 1;
        const char head[] = "\nthe monkey crashed; its last steps:\n";
        [[maybe_unused]] ssize_t n = write(STDERR_FILENO, head, sizeof head - 1);
        n = write(STDERR_FILENO, crashText, strnlen(crashText, sizeof crashText));
    }
    for (std::size_t i = 0; i < std::size(CrashSignals); ++i)
        if (CrashSignals[i] == signal) sigaction(signal, &before[i], nullptr);
}

void tellStepsOnCrash() {
    static bool installed = false;
    if (std::exchange(installed, true)) return;
    struct sigaction action = {};
    action.sa_handler = onCrash;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(CrashSignals); ++i) sigaction(CrashSignals[i], &action, &before[i]);
}

// Where a press at that scene point lands: the topmost enabled item that takes the left button; on a
// card's picture, the square under the point, which the picture hands the press to.
QQuickItem* receiverAt(QQuickItem* item, QPointF scene) {
    if (!item->isVisible() || !item->isEnabled()) return nullptr;
    const QPointF local = item->mapFromScene(scene);
    if (item->clip() && !item->contains(local)) return nullptr;
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (QQuickItem* found = receiverAt(*it, scene)) return found;
    if ((item->acceptedMouseButtons() & Qt::LeftButton) && item->contains(local)) {
        if (auto* faces = qobject_cast<CardSquares*>(item)) return faces->squareAt(local);
        return item;
    }
    return nullptr;
}

struct Target {
    QQuickItem* item;
    QPointF centre;
    int weight;
};

class Monkey {
public:
    Monkey(FormFactor formFactor, quint64 seed) : driver_(formFactor), random_(seed), seed_(seed) {
        devserver::DevServer& server = driver_.useDevServer();
        driver_.http().setHandler([this, &server](const HttpRequest& request) { return answer(server, request); });
        driver_.http().keepRequests(false);
    }

    Driver& driver() { return driver_; }

    void start() {
        driver_.start();
        watchExit();
    }

    // Runs the steps; false, with the reason in failure(), at the first fault.
    bool run(int steps) {
        startedAt_ = driver_.clock().now();
        for (int step = 0; step < steps; ++step) {
            if (step % MemoryEvery == 0 && steps > MemoryEvery) tellMemory(step);
            act(step);
            if (!checked()) return false;
        }
        if (steps > MemoryEvery) tellMemory(steps);
        return true;
    }

    // Game time on the fake clock since the first step, as h:mm:ss.
    std::string gameTime() {
        const qint64 seconds = (driver_.clock().now() - startedAt_) / 1000;
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600)
            .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'))
            .toStdString();
    }

    // The process's resident memory now, so that a long run shows whether it grows.
    void tellMemory(int step) {
        long pages = 0, resident = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
            std::fclose(statm);
        }
        std::fprintf(stderr, "monkey: step %d, %s of game time, resident %ld MB\n", step, gameTime().c_str(),
                     resident * sysconf(_SC_PAGESIZE) / (1024 * 1024));
#if defined(__SANITIZE_ADDRESS__)
        // Under the sanitizer, the heap the game holds, and what the allocator has mapped for it and for
        // the freed blocks it keeps back; resident memory adds the code, the shadow and the stacks it keeps.
        std::fprintf(stderr, "monkey: heap in use %zu MB of %zu MB mapped\n",
                     __sanitizer_get_current_allocated_bytes() / (1024 * 1024),
                     __sanitizer_get_heap_size() / (1024 * 1024));
        if (qEnvironmentVariableIsSet("CALDMERE_MONKEY_SANITIZER_STATS")) __asan_print_accumulated_stats();
#endif
        if (LiveObjects::running()) tellLiveObjects();
    }

    std::string failure() {
        std::string text = "seed " + std::to_string(seed_) + ", after " + gameTime() + " of game time: " + failure_ +
                           "\nlast steps:\n";
        for (const QString& line : log_) text += "  " + line.toStdString() + "\n";
        return text;
    }

private:
    // --- the server's replies, some spoilt ---

    HttpReply answer(devserver::DevServer& server, const HttpRequest& request) {
        if (linkCut()) return HttpReply{HttpReply::Error::Io, 0, {}, QStringLiteral("no route")};
        HttpReply reply = answerFromServer(server, request);
        if (reply.status == FakeHttp::Hang || spoilLeft_ <= 0 || request.url.path() != QStringLiteral("/call"))
            return reply;
        --spoilLeft_;
        switch (pick(5)) {
            case 0:
                note(QStringLiteral("  reply to %1: HTTP 500").arg(callName(request)));
                return HttpReply{HttpReply::Error::Status, 500, "oops", QStringLiteral("HTTP status 500")};
            case 1:
                note(QStringLiteral("  reply to %1: lost").arg(callName(request)));
                return HttpReply{HttpReply::Error::Io, 0, {}, QStringLiteral("connection reset")};
            case 2:
                note(QStringLiteral("  reply to %1: cut short").arg(callName(request)));
                reply.body.truncate(reply.body.size() / 2);
                return reply;
            default:
                break;
        }
        Json body = Json::parse(reply.body.toStdString(), nullptr, false);
        if (body.is_discarded()) return reply;
        std::vector<std::pair<Json*, std::string>> fields;
        collect(body, fields);
        if (fields.empty()) return reply;
        auto& [parent, key] = fields[pick(static_cast<int>(fields.size()))];
        if (pick(2) == 0 && parent->is_object()) {
            note(QStringLiteral("  reply to %1: no %2").arg(callName(request), QString::fromStdString(key)));
            parent->erase(key);
        } else {
            Json& value = parent->is_object() ? (*parent)[key] : (*parent)[std::stoul(key)];
            note(QStringLiteral("  reply to %1: %2 ill-typed").arg(callName(request), QString::fromStdString(key)));
            value = wrongType(value);
        }
        reply.body = QByteArray::fromStdString(body.dump());
        return reply;
    }

    static void collect(Json& node, std::vector<std::pair<Json*, std::string>>& into) {
        if (node.is_object()) {
            for (auto it = node.begin(); it != node.end(); ++it) {
                into.emplace_back(&node, it.key());
                collect(it.value(), into);
            }
        } else if (node.is_array()) {
            for (std::size_t i = 0; i < node.size() && i < 8; ++i) {
                into.emplace_back(&node, std::to_string(i));
                collect(node[i], into);
            }
        }
    }

    Json wrongType(const Json& value) {
        const Json choices[] = {Json("x"), Json(-1), Json(nullptr), Json::object(), Json::array(), Json(true)};
        for (;;) {
            const Json& choice = choices[pick(6)];
            if (choice.type() != value.type()) return choice;
        }
    }

    static QString callName(const HttpRequest& request) {
        const Json body = Json::parse(request.body.toStdString(), nullptr, false);
        if (body.is_object() && body.contains("method") && body["method"].is_string())
            return QString::fromStdString(body["method"].get<std::string>());
        return request.url.path();
    }

    bool linkCut() { return driver_.clock().now() < linkCutUntil_; }

    // --- the steps ---

    void act(int step) {
        stepNumber_ = step;
        // What the last check found to press is this very screen: nothing has run since.
        std::optional<std::vector<Target>> seen = std::exchange(checkedTargets_, std::nullopt);
        Lifecycle& lifecycle = *driver_.app().platform().lifecycle;
        const int roll = pick(100);
        if (roll < 70) {
            tap(std::move(seen));
        } else if (roll < 76) {
            note(QStringLiteral("back key"));
            driver_.key(Lifecycle::BackKey);
        } else if (roll < 81) {
            const qint64 away = 1000 + pick(240000);
            note(QStringLiteral("to the background for %1 ms").arg(away));
            lifecycle.deactivate();
            driver_.advance(away);
            driver_.app().platform().lifecycle->activate();
        } else if (roll < 88) {
            spoilLeft_ = 1 + pick(3);
            note(QStringLiteral("spoil the next %1 replies").arg(spoilLeft_));
        } else if (roll < 92) {
            const qint64 cut = 2000 + pick(60000);
            linkCutUntil_ = driver_.clock().now() + cut;
            note(QStringLiteral("cut the link for %1 ms").arg(cut));
        } else {
            type();
        }
        const qint64 wait = pick(10) == 0 ? pick(30000) : pick(2500);
        driver_.advance(wait);
        if (exitAsked_) {
            note(QStringLiteral("the application asked to end: start it again"));
            exitAsked_ = false;
            driver_.restart();
            watchExit();
        }
    }

    std::vector<Target> targets() {
        driver_.window()->grabWindow();
        std::vector<Target> found;
        QQuickItem* root = driver_.window()->contentItem();
        const QRectF window(QPointF(0, 0), driver_.window()->size());
        const auto consider = [&](QQuickItem* item) {
            if ((item->acceptedMouseButtons() & Qt::LeftButton) && item->width() > 0 && item->height() > 0 &&
                item->objectName() != QStringLiteral("modalCover")) {
                const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                const QPointF centre = box.intersected(window).center();
                const bool covers = box.width() * box.height() >= 0.9 * window.width() * window.height();
                if (window.contains(centre) && !covers) {
                    QQuickItem* receiver = receiverAt(root, centre);
                    if (receiver == item || (receiver && item->isAncestorOf(receiver))) {
                        const bool button = item->inherits("caldmere::UIButton") ||
                                            item->objectName().contains(QStringLiteral("utton")) ||
                                            item->objectName().contains(QStringLiteral("Btn"));
                        found.push_back({item, centre, button ? 5 : 1});
                    }
                }
            }
        };
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible() || !item->isEnabled()) return;
            // A card's picture takes its squares' presses: the squares are the targets.
            if (auto* faces = qobject_cast<CardSquares*>(item)) {
                for (CardNumberItemRenderer* square : faces->squares())
                    if (square->isVisible()) consider(square);
            } else {
                consider(item);
            }
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(root);
        return found;
    }

    void tap(std::optional<std::vector<Target>> seen) {
        const std::vector<Target> all = seen ? std::move(*seen) : targets();
        if (all.empty() || pick(20) == 0) {
            const QSizeF size = driver_.window()->size();
            const QPointF point(pick(int(size.width())), pick(int(size.height())));
            note(QStringLiteral("tap at %1,%2").arg(point.x()).arg(point.y()));
            driver_.tapAt(point);
            return;
        }
        int total = 0;
        for (const Target& target : all) total += target.weight;
        int chosen = pick(total);
        for (const Target& target : all) {
            if ((chosen -= target.weight) >= 0) continue;
            note(QStringLiteral("tap %1").arg(describe(target.item)));
            driver_.tapAt(target.centre);
            return;
        }
    }

    // Fills a visible text field: mostly a name the game takes, sometimes one it should refuse.
    void type() {
        std::vector<QQuickItem*> fields;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible() || !item->isEnabled()) return;
            if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) fields.push_back(item);
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(driver_.window()->contentItem());
        if (fields.empty()) {
            note(QStringLiteral("nothing to type into"));
            return;
        }
        static const QString texts[] = {QStringLiteral("Ann_%1"),
                                        QStringLiteral("Bo%1"),
                                        QStringLiteral(""),
                                        QStringLiteral("a"),
                                        QStringLiteral("%1%1%1%1%1%1%1%1%1%1%1%1%1%1"),
                                        QStringLiteral("Zoë <b>%1</b> ' \" ;"),
                                        QStringLiteral("x@y.z")};
        QQuickItem* field = fields[pick(static_cast<int>(fields.size()))];
        const QString text = QString(texts[pick(10) < 6 ? pick(2) : 2 + pick(5)])
                                 .replace(QStringLiteral("%1"), QString::number(pick(1000)));
        note(QStringLiteral("type \"%1\" into %2").arg(text, describe(field)));
        field->setProperty("text", text);
    }

    static QString describe(QQuickItem* item) {
        QStringList path;
        for (QQuickItem* at = item; at && path.size() < 3; at = at->parentItem())
            if (!at->objectName().isEmpty()) path.prepend(at->objectName());
        const QString kind = QString::fromLatin1(item->metaObject()->className()).section(u':', -1);
        return path.isEmpty() ? kind : path.join(u'/') + u' ' + kind;
    }

    // --- the checks ---

    bool checked() {
        if (!driver_.problems().isEmpty()) {
            failure_ = "a warning or an uncaught error:\n" + driver_.problems().join('\n').toStdString();
            return false;
        }
        if (wayOn()) return true;
        // Nothing to press: let a cut link mend, then wait for the screen to offer a way on.
        if (linkCut()) driver_.advance(linkCutUntil_ - driver_.clock().now());
        for (qint64 waited = 0; waited < DeadEndMs; waited += 1000) {
            driver_.advance(1000);
            if (!driver_.problems().isEmpty()) return checked();
            if (wayOn()) {
                note(QStringLiteral("  (a way on came after %1 ms)").arg(waited + 1000));
                return true;
            }
        }
        failure_ = "a screen without a way on: nothing to press for " + std::to_string(DeadEndMs / 1000) +
                   " s of game time with the link up";
        driver_.shot(QStringLiteral("monkey-dead-end"));
        return false;
    }

    // Whether the screen offers something to press; what it offers waits for the next step's tap.
    bool wayOn() {
        checkedTargets_ = targets();
        if (!checkedTargets_->empty()) return true;
        checkedTargets_.reset();
        return false;
    }

    void watchExit() {
        QObject::connect(driver_.app().platform().lifecycle.get(), &Lifecycle::exitRequested,
                         [this] { exitAsked_ = true; });
    }

    void note(const QString& what) {
        log_.push_back(
            QStringLiteral("%1 @%2s %3").arg(stepNumber_ + 1).arg(driver_.clock().elapsed() / 1000).arg(what));
        if (tellAll_) std::fprintf(stderr, "monkey: %s\n", qPrintable(log_.back()));
        while (log_.size() > KeptSteps) log_.pop_front();
        QByteArray text;
        for (const QString& line : log_) text += "  " + line.toUtf8() + '\n';
        std::strncpy(crashText, text.constData(), sizeof crashText - 1);
    }

    int pick(int below) { return below <= 1 ? 0 : std::uniform_int_distribution<int>(0, below - 1)(random_); }

    Driver driver_;
    std::mt19937_64 random_;
    quint64 seed_;
    int stepNumber_ = -1;
    int spoilLeft_ = 0;
    qint64 linkCutUntil_ = 0;
    qint64 startedAt_ = 0;
    bool exitAsked_ = false;
    const bool tellAll_ = qEnvironmentVariableIsSet("CALDMERE_MONKEY_LOG");
    std::deque<QString> log_;
    std::string failure_;
    std::optional<std::vector<Target>> checkedTargets_;
};

// A crash after both layouts' runs have set the handler up: the last steps are told once, however
// often the handler was installed, and the process ends rather than telling them again and again.
TEST(MonkeyCrashReport, TellsTheLastStepsOnceAndEnds) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        tellStepsOnCrash();
        tellStepsOnCrash();
        std::strncpy(crashText, "  7 @3s tap playButton\n", sizeof crashText - 1);
        int* volatile nowhere = nullptr;
        *nowhere = 1;
        _exit(0);
    }
    close(out[1]);
    // Read at most a little more than one report, for at most a minute.
    std::string told;
    char buffer[4096];
    const QDeadlineTimer deadline(60000);
    while (told.size() < 1 << 20 && !deadline.hasExpired()) {
        pollfd ready{out[0], POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) continue;
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        told.append(buffer, std::size_t(n));
    }
    close(out[0]);
    kill(child, SIGKILL);  // only when it has not ended by itself
    int status = 0;
    waitpid(child, &status, 0);
    const std::string head = "the monkey crashed; its last steps:";
    std::size_t count = 0;
    for (std::size_t at = told.find(head); at != std::string::npos; at = told.find(head, at + 1)) ++count;
    EXPECT_EQ(count, 1u) << told.substr(0, 2000);
    EXPECT_NE(told.find("7 @3s tap playButton"), std::string::npos);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0));
    EXPECT_FALSE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it went on after the crash";
}

// One run: CALDMERE_MONKEY_SEED and CALDMERE_MONKEY_STEPS, when set, take the place of the given seed
// and length.
void runMonkey(FormFactor formFactor, quint64 seed, int steps) {
    seed = envNumber("CALDMERE_MONKEY_SEED", seed);
    steps = static_cast<int>(envNumber("CALDMERE_MONKEY_STEPS", quint64(steps)));
    tellStepsOnCrash();
    if (qEnvironmentVariableIsSet("CALDMERE_MONKEY_OBJECTS")) LiveObjects::start();
    // The same seed takes the same steps: hashes iterate in the same order every run.
    QHashSeed::setDeterministicGlobalSeed();
    Monkey monkey(formFactor, seed);
    monkey.start();
    const bool ran = monkey.run(steps);
    std::fprintf(stderr, "monkey: seed %llu, %d steps, %s of game time\n", static_cast<unsigned long long>(seed), steps,
                 monkey.gameTime().c_str());
    EXPECT_TRUE(ran) << monkey.failure();
    // Its problems are told above with the steps that led to them.
    if (!ran) monkey.driver().expectProblem(QString());
}

const char* layoutName(FormFactor formFactor) { return formFactor == FormFactor::Phone ? "phone" : "tablet"; }

// The run that ./dev monkey drives for as long as it is asked.
class MonkeyRuns : public ::testing::TestWithParam<FormFactor> {};

TEST_P(MonkeyRuns, RunsItsStepsWithoutAFaultOrADeadEnd) { runMonkey(GetParam(), DefaultSeed, DefaultSteps); }

INSTANTIATE_TEST_SUITE_P(Steady, MonkeyRuns, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return layoutName(info.param); });

// Short runs at other seeds, so that the suite walks more of the game than one seed's road.
constexpr quint64 OtherSeeds[] = {4242, 424242, 7};
constexpr int BriefSteps = 40;

class MonkeyAtSeeds : public ::testing::TestWithParam<std::tuple<FormFactor, quint64>> {};

TEST_P(MonkeyAtSeeds, RunsBrieflyWithoutAFaultOrADeadEnd) {
    if (qEnvironmentVariableIsSet("CALDMERE_MONKEY_SEED")) GTEST_SKIP() << "a chosen seed runs in Steady/MonkeyRuns";
    runMonkey(std::get<0>(GetParam()), std::get<1>(GetParam()), BriefSteps);
}

INSTANTIATE_TEST_SUITE_P(Brief, MonkeyAtSeeds,
                         ::testing::Combine(::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                                            ::testing::ValuesIn(OtherSeeds)),
                         [](const auto& info) {
                             return std::string(layoutName(std::get<0>(info.param))) + "_seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
