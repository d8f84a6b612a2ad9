#include "app/BenchHooks.h"

#include "app/Application.h"
#include "app/BenchNodes.h"
#include "app/Main.h"
#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/CardEvent.h"
#include "core/events/StoreEvent.h"
#include "core/events/TransactionRecordEvent.h"
#include "core/records/CardNumberVO.h"
#include "core/records/GameNumberCalledDTO.h"
#include "features/cards/views/CardNumberItemRenderer.h"
#include "features/cards/views/CardSquares.h"
#include "features/cards/views/NumberScrollComponent.h"
#include "features/room/views/CardPurchaseComponent.h"
#include "features/room/views/ChatComponent.h"
#include "features/slots/views/BigWinAnimation.h"
#include "features/slots/views/ClassicSlotsGpuComponent.h"
#include "features/slots/views/ClassicSlotsScreen.h"
#include "features/startup/views/BingoPreloader.h"
#include "platform/BenchProbe.h"
#include "platform/ErrorBarrier.h"
#include "platform/extensions/Billing.h"
#include "ui/AbstractSkinnableComponent.h"
#include "ui/PictureItem.h"
#include "ui/Stage.h"

#include <QCoreApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace caldmere {
namespace {

// The first shown item under root that the test accepts, depth first.
QQuickItem* findShown(QQuickItem* root, const std::function<bool(QQuickItem*)>& accept) {
    if (!root || !root->isVisible()) return nullptr;
    if (accept(root)) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findShown(child, accept)) return found;
    return nullptr;
}

// Where the bench's pointer goes for the item, on the screen, and whether a press there is taken:
// a point where the press reaches the item, or its centre, not taken, when none does.
QString placeOf(QQuickItem* root, QQuickItem* item) {
    if (!item) return QStringLiteral("none");
    const std::optional<QPointF> point = pressablePoint(root, item);
    const QPointF local = point ? item->mapFromScene(*point) : QPointF(item->width() / 2, item->height() / 2);
    const QPointF global = item->mapToGlobal(local);
    return QStringLiteral("%1 %2 %3").arg(qRound(global.x())).arg(qRound(global.y())).arg(point ? 1 : 0);
}

// The tops of every item tree that holds a live view: the window's, and those of views kept off it.
QList<QQuickItem*> itemTrees(QQuickItem* root) {
    QList<QQuickItem*> tops;
    if (root) tops << root;
    for (AbstractSkinnableComponent* view : AbstractSkinnableComponent::liveViews()) {
        QQuickItem* top = view;
        while (top->parentItem()) top = top->parentItem();
        if (!tops.contains(top)) tops << top;
    }
    return tops;
}

void eachItem(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    visit(item);
    for (QQuickItem* child : item->childItems()) eachItem(child, visit);
}

// "trees": each item tree with its item count and where it stands, largest first; "pictures": every
// image item in them with the pixels it decoded and the size it is drawn at, largest first.
QString describeTrees(QQuickItem* root) {
    QList<std::pair<qsizetype, QString>> rows;
    for (QQuickItem* top : itemTrees(root)) {
        qsizetype count = 0;
        eachItem(top, [&](QQuickItem*) { ++count; });
        auto* view = qobject_cast<AbstractSkinnableComponent*>(top);
        rows.emplace_back(count, QStringLiteral("%1:%2:%3:%4%5")
                                     .arg(QString::fromLatin1(top->metaObject()->className()), top->objectName(),
                                          view ? view->skinName() : QString())
                                     .arg(count)
                                     .arg(top->window() ? QString() : QStringLiteral(":off")));
    }
    // Then the views that hold the most, with what their skins hold inside them, and whether they show.
    for (AbstractSkinnableComponent* view : AbstractSkinnableComponent::liveViews()) {
        qsizetype count = 0;
        eachItem(view, [&](QQuickItem*) { ++count; });
        if (count < 150) continue;
        bool shows = view->window() != nullptr;
        for (QQuickItem* item = view; item && shows; item = item->parentItem()) shows = item->isVisible();
        rows.emplace_back(count, QStringLiteral("view:%1:%2:%3%4")
                                     .arg(QString::fromLatin1(view->metaObject()->className()), view->skinName())
                                     .arg(count)
                                     .arg(shows ? QString() : QStringLiteral(":hidden")));
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList shown;
    for (const auto& row : rows) shown << row.second;
    return shown.join(QLatin1Char(' '));
}

bool takesPress(const QQuickItem* item);

// "searched": the items a press's search goes through (every shown, enabled item, each mapped to the
// point), and the largest parts of it where nothing takes a press, with where each stands.
QString describeSearched(QQuickItem* root) {
    struct Part {
        qsizetype items = 0;
        bool takes = false;
    };
    QList<std::pair<qsizetype, QString>> idle;
    const std::function<Part(QQuickItem*)> walk = [&](QQuickItem* item) -> Part {
        Part part{1, takesPress(item)};
        std::vector<std::pair<QQuickItem*, Part>> children;
        for (QQuickItem* child : item->childItems()) {
            if (!child->isVisible() || !child->isEnabled()) continue;
            const Part inner = walk(child);
            part.items += inner.items;
            part.takes = part.takes || inner.takes;
            children.emplace_back(child, inner);
        }
        // Where this part takes presses, its idle children are what could leave the search.
        if (part.takes)
            for (const auto& [child, inner] : children) {
                if (inner.takes || inner.items < 4) continue;
                QStringList path;
                for (QQuickItem* up = child; up && path.size() < 4; up = up->parentItem())
                    if (!up->objectName().isEmpty() || up == child)
                        path.prepend(
                            QString::fromLatin1(up->metaObject()->className()).section(QLatin1String("::"), -1) +
                            (up->objectName().isEmpty() ? QString() : QLatin1Char('#') + up->objectName()));
                idle.emplace_back(inner.items,
                                  QStringLiteral("%1:%2").arg(path.join(QLatin1Char('/'))).arg(inner.items));
            }
        return part;
    };
    const Part all = root ? walk(root) : Part{};
    std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList shown;
    qsizetype idleItems = 0;
    for (const auto& row : idle) idleItems += row.first;
    for (qsizetype i = 0; i < idle.size() && i < 40; ++i) shown << idle[i].second;
    return QStringLiteral("%1 searched, %2 in parts that take no press; ").arg(all.items).arg(idleItems) +
           shown.join(QLatin1Char(' '));
}

QString describePictures(QQuickItem* root) {
    struct Picture {
        qint64 pixels;
        QString text;
    };
    QList<Picture> pictures;
    qint64 total = 0;
    for (QQuickItem* top : itemTrees(root))
        eachItem(top, [&](QQuickItem* item) {
            if (!item->inherits("QQuickImageBase")) return;
            const QSize decoded = item->property("sourceSize").toSize();
            const qint64 pixels = qint64(decoded.width()) * decoded.height();
            total += pixels;
            pictures.push_back({pixels, QStringLiteral("%1:%2x%3@%4x%5%6")
                                            .arg(item->property("source").toUrl().fileName())
                                            .arg(decoded.width())
                                            .arg(decoded.height())
                                            .arg(qRound(item->width()))
                                            .arg(qRound(item->height()))
                                            .arg(!item->window()     ? QStringLiteral(":off")
                                                 : item->isVisible() ? QString()
                                                                     : QStringLiteral(":hidden"))});
        });
    std::sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) { return a.pixels > b.pixels; });
    QStringList shown;
    for (qsizetype i = 0; i < pictures.size() && i < 40; ++i) shown << pictures[i].text;
    return QStringLiteral("%1 pictures %2 pixels; ").arg(pictures.size()).arg(total) + shown.join(QLatin1Char(' '));
}

QString answer(Application& application, const QString& question) {
    const QStringList words = question.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString verb = words.value(0);
    const QString argument = words.value(1);
    QQuickItem* root = application.window() ? application.window()->contentItem() : nullptr;
    if (verb == QLatin1String("where"))
        return placeOf(root, findShown(root, [&](QQuickItem* item) { return item->objectName() == argument; }));
    if (verb == QLatin1String("popup")) {
        // A part of an open popup only, so that a popup's close button is told from a panel's.
        Main* main = application.main();
        QQuickItem* popups = main && main->stage() ? main->stage()->popups() : nullptr;
        return placeOf(root, findShown(popups, [&](QQuickItem* item) { return item->objectName() == argument; }));
    }
    if (verb == QLatin1String("buy")) {
        const int count = argument.toInt();
        return placeOf(root, findShown(root, [count](QQuickItem* item) {
                           auto* button = qobject_cast<CardPurchaseComponent*>(item);
                           return button && button->index() == count;
                       }));
    }
    if (verb == QLatin1String("cells")) {
        // Every square a press may daub, as "number x y taken" a square, for a bench that taps them
        // through a round without asking again: a question's search through the items is the
        // probe's work, which would land in the very frames the round is measured by.
        QStringList cells;
        for (QQuickItem* top : itemTrees(root))
            eachItem(top, [&](QQuickItem* item) {
                auto* square = qobject_cast<CardNumberItemRenderer*>(item);
                const auto cell = square ? square->cardNumberVO() : nullptr;
                if (!cell || cell->daubed() || !square->tapEnabled() || !square->window()) return;
                for (QQuickItem* up = square; up; up = up->parentItem())
                    if (!up->isVisible()) return;
                cells << QStringLiteral("%1 %2").arg(cell->number()).arg(placeOf(root, square));
            });
        return cells.join(QLatin1Char(';'));
    }
    if (verb == QLatin1String("tap")) {
        // "tap NAME": a press and a release where a press reaches the shown item of that name, as a
        // player's finger would, for a client run without a screen to point at.
        QQuickItem* item = findShown(root, [&](QQuickItem* each) { return each->objectName() == argument; });
        const std::optional<QPointF> point = pressablePoint(root, item);
        if (!point) return QStringLiteral("none");
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, *point, application.window()->mapToGlobal(*point), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(application.window(), &event);
        }
        return QStringLiteral("tapped");
    }
    if (verb == QLatin1String("type")) {
        // "type NAME TEXT": the text of the shown field of that name, as if typed.
        QQuickItem* item = findShown(root, [&](QQuickItem* each) { return each->objectName() == argument; });
        if (!item) return QStringLiteral("none");
        item->setProperty("text", words.mid(2).join(QLatin1Char(' ')));
        return QStringLiteral("typed");
    }
    if (verb == QLatin1String("buytokens")) {
        // "buytokens PRODUCT": the store's money purchase of a token package; its answer is marked.
        application.context().bus().dispatch(std::make_shared<StoreEvent>(
            StoreEvent::PURCHASE_TOKENS, 0, argument,
            [](const Json& answer) {
                bench::mark(QStringLiteral("purchase_answer"), answer.is_object() ? answer.value("error_code", 0) : -1);
            },
            [](const ServiceFault&) { return QString(); }));
        return QStringLiteral("sent");
    }
    if (verb == QLatin1String("sheet")) {
        // "sheet buy" or "sheet cancel": the payment sheet's answer.
        auto* billing = dynamic_cast<DesktopBilling*>(application.context().injector().get<Billing>().get());
        if (!billing || billing->pendingProduct().isEmpty()) return QStringLiteral("none");
        if (argument == QLatin1String("buy"))
            billing->confirm();
        else
            billing->cancel();
        return QStringLiteral("answered");
    }
    if (verb == QLatin1String("purchase")) {
        // The request the room's buy buttons lead to, for a round screen that places none yet.
        CardEvent::PurchaseRequest request;
        request.count = argument.toInt();
        application.context().bus().dispatch(std::make_shared<CardEvent>(CardEvent::PURCHASE_CARDS, request));
        return QStringLiteral("sent");
    }
    if (verb == QLatin1String("slots")) {
        // "slots ready": the machine on screen with its reels up; "slots bigwin": its big win of 25 bets,
        // played as a spin's would be (the figure is the work of its frames, not the server's luck);
        // "slots playing": whether that big win still plays.
        ClassicSlotsScreen* screen = ClassicSlotsGpuComponent::gpuScreen();
        if (argument == QLatin1String("ready"))
            return screen && screen->hasFullView() && screen->isVisible() ? QStringLiteral("1") : QStringLiteral("0");
        if (argument == QLatin1String("playing"))
            return screen && screen->bigWinAnimation() && screen->bigWinAnimation()->isPlaying() ? QStringLiteral("1")
                                                                                                 : QStringLiteral("0");
        auto* host = qobject_cast<ClassicSlotsGpuComponent*>(
            findShown(root, [](QQuickItem* item) { return qobject_cast<ClassicSlotsGpuComponent*>(item) != nullptr; }));
        if (argument != QLatin1String("bigwin") || !host || !screen || !screen->hasFullView())
            return QStringLiteral("none");
        host->showBigWin(25 * 30);
        return QString::number(ClassicSlotsGpuComponent::BIG_WIN_SECONDS);
    }
    if (verb == QLatin1String("under")) {
        // "under X Y": what a press at that window point goes to, for a tap that was not taken.
        QQuickItem* target = pressTarget(root, QPointF(argument.toDouble(), words.value(2).toDouble()));
        QStringList chain;
        for (QQuickItem* item = target; item && chain.size() < 4; item = item->parentItem())
            chain << QStringLiteral("%1:%2").arg(QString::fromLatin1(item->metaObject()->className()),
                                                 item->objectName());
        return target ? chain.join(QLatin1Char(' ')) : QStringLiteral("none");
    }
    if (verb == QLatin1String("painted")) {
        // "painted": every painted item in the window with the pixels its picture holds, largest first,
        // as "class:name:WxH" (hidden ones too: they keep their picture).
        QList<QQuickPaintedItem*> items;
        std::function<void(QQuickItem*)> gather = [&](QQuickItem* item) {
            if (auto* painted = qobject_cast<QQuickPaintedItem*>(item)) items << painted;
            for (QQuickItem* child : item->childItems()) gather(child);
        };
        if (root) gather(root);
        std::sort(items.begin(), items.end(), [](QQuickPaintedItem* a, QQuickPaintedItem* b) {
            return qint64(a->textureSize().width()) * a->textureSize().height() >
                   qint64(b->textureSize().width()) * b->textureSize().height();
        });
        qint64 pixels = 0;
        QStringList shown;
        for (QQuickPaintedItem* item : items) {
            const QSize size = item->textureSize();
            pixels += qint64(size.width()) * size.height();
            if (shown.size() < 40)
                shown << QStringLiteral("%1:%2:%3x%4%5")
                             .arg(QString::fromLatin1(item->metaObject()->className()), item->objectName())
                             .arg(size.width())
                             .arg(size.height())
                             .arg(item->isVisible() ? QString() : QStringLiteral(":hidden"));
        }
        // Picture items hold no picture while hidden and share alike ones: what they hold in all.
        return QStringLiteral("%1 items %2 pixels, pictures shown %3 bytes; ")
                   .arg(items.size())
                   .arg(pixels)
                   .arg(PictureItem::shownPictureBytes()) +
               shown.join(QLatin1Char(' '));
    }
    if (verb == QLatin1String("trees")) return describeTrees(root);
    if (verb == QLatin1String("nodes")) return describeNodes(application.window());
    if (verb == QLatin1String("pictures")) return describePictures(root);
    if (verb == QLatin1String("searched")) return describeSearched(root);
    if (verb == QLatin1String("heap")) {
        // "heap": the allocator's totals in kB, for whoever looks into the memory figure: taken from
        // the system (arena, mmapped), handed out (used), and held free inside the arenas (free).
#if defined(__GLIBC__)
        const struct mallinfo2 info = mallinfo2();
        return QStringLiteral("arena %1 mmapped %2 used %3 free %4 releasable %5")
            .arg(info.arena / 1024)
            .arg(info.hblkhd / 1024)
            .arg((info.uordblks + info.hblkhd) / 1024)
            .arg(info.fordblks / 1024)
            .arg(info.keepcost / 1024);
#else
        return QStringLiteral("none");
#endif
    }
    if (verb == QLatin1String("room")) {
        // "room": the room the player stands in and the round it is at, or "none".
        auto room = application.context().injector().find<IGameRoomModel>();
        if (!room || room->roomId().isEmpty()) return QStringLiteral("none");
        return room->roomId() + QLatin1Char(' ') +
               (room->roundId().isEmpty() ? QStringLiteral("none") : room->roundId());
    }
    if (verb == QLatin1String("chat")) {
        // "chat TEXT": 1 when a shown chat holds a line with that text.
        const QString text = question.section(QLatin1Char(' '), 1);
        auto* chat = qobject_cast<ChatComponent*>(
            findShown(root, [](QQuickItem* item) { return qobject_cast<ChatComponent*>(item) != nullptr; }));
        return chat && !text.isEmpty() && chat->chatHistory().contains(text) ? QStringLiteral("1")
                                                                             : QStringLiteral("0");
    }
    if (verb == QLatin1String("state")) {
        auto states = application.context().injector().find<IBingoStateModel>();
        return states ? states->currentState() : QStringLiteral("none");
    }
    return QStringLiteral("unknown");
}

// Whether the item takes a left press itself: by its buttons, or through a tap or drag handler of
// its own (a hover handler only watches).
bool takesPress(const QQuickItem* item) {
    if (item->acceptedMouseButtons() & Qt::LeftButton) return true;
    const QObjectList& children = item->children();
    return std::any_of(children.begin(), children.end(), [](const QObject* child) {
        return child->inherits("QQuickTapHandler") || child->inherits("QQuickDragHandler");
    });
}

}  // namespace

QQuickItem* pressTarget(QQuickItem* root, QPointF scenePoint) {
    if (!root || !root->isVisible() || !root->isEnabled()) return nullptr;
    const QPointF local = root->mapFromScene(scenePoint);
    if (root->clip() && !root->contains(local)) return nullptr;
    // The last drawn gets the press first: children by z, the later of equals on top.
    QList<QQuickItem*> children = root->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if (QQuickItem* found = pressTarget(*it, scenePoint)) return found;
    if (takesPress(root) && root->contains(local)) {
        // A card's picture hands the press to the square under the point.
        if (auto* faces = qobject_cast<CardSquares*>(root)) return faces->squareAt(local);
        return root;
    }
    return nullptr;
}

std::optional<QPointF> pressablePoint(QQuickItem* root, QQuickItem* item) {
    if (!root || !item || item->width() <= 0 || item->height() <= 0) return std::nullopt;
    const auto reaches = [&](QPointF local) {
        const QPointF scene = item->mapToScene(local);
        for (QQuickItem* target = pressTarget(root, scene); target; target = target->parentItem())
            if (target == item) return true;
        return false;
    };
    const QPointF centre(item->width() / 2, item->height() / 2);
    if (reaches(centre)) return item->mapToScene(centre);
    constexpr int Steps = 9;
    std::vector<QPointF> grid;
    for (int row = 0; row < Steps; ++row)
        for (int column = 0; column < Steps; ++column)
            grid.emplace_back(item->width() * (column + 0.5) / Steps, item->height() * (row + 0.5) / Steps);
    std::stable_sort(grid.begin(), grid.end(),
                     [&](QPointF a, QPointF b) { return QLineF(a, centre).length() < QLineF(b, centre).length(); });
    for (QPointF local : grid)
        if (reaches(local)) return item->mapToScene(local);
    return std::nullopt;
}

void installBenchHooks(Application& application) {
    if (!bench::enabled()) return;
    bench::watch(application.window());
    // The lobby shows once the loading screen leaves the stage.
    if (Main* main = application.main(); main && main->preloader())
        connectGuarded(main->preloader(), &QQuickItem::parentChanged, main->preloader(), [](QQuickItem* parent) {
            if (!parent) bench::mark(QStringLiteral("lobby"));
        });
    Bus& bus = application.context().bus();
    // Held for the run: the hooks live as long as the client.
    static std::vector<Subscription> heard;
    heard.push_back(
        bus.on<AbstractEvent>(AMQPEvent::GAME_NUMBER_CALLED, [](const std::shared_ptr<AbstractEvent>& event) {
            // The commands have run by now, and the ball strip has taken the call; a call counts as
            // shown only when the strip's ball for it is in the window.
            const auto called = recordIn<GameNumberCalledDTO>(event->data());
            if (!called || called->type == GameNumberCalledDTO::TYPE_BATCHED) return;
            NumberScrollComponent* strip = NumberScrollComponent::instance();
            NumberBall* ball = strip && strip->window() ? strip->ball(called->number) : nullptr;
            const bool shown = ball && ball->isVisible() && ball->window();
            bench::mark(shown ? QStringLiteral("ball") : QStringLiteral("ball_unseen"), called->number);
        }));
    heard.push_back(bus.on<AbstractEvent>(BGameEvent::DAUBED_NUMBER, [](const std::shared_ptr<AbstractEvent>& event) {
        const auto* daub = event->dataAs<Json>();
        if (daub && daub->is_object() && daub->value("valid", false))
            bench::mark(QStringLiteral("daub"), daub->value("number", 0));
    }));
    // The round's end, for whoever reads the windows of its last seconds: each bingo heard, the last
    // one's game-over banner (it plays for about a second over the cards), the round over (its
    // commands have run), and the end-of-round result that opens the popup.
    heard.push_back(bus.on(AMQPEvent::BINGO_CALLED, [](const EventPtr&) { bench::mark(QStringLiteral("bingo")); }));
    heard.push_back(bus.on(BGameEvent::GAME_OVER, [](const EventPtr&) { bench::mark(QStringLiteral("gameover")); }));
    heard.push_back(bus.on(BGameEvent::END, [](const EventPtr&) { bench::mark(QStringLiteral("end")); }));
    heard.push_back(
        bus.on(BGameEvent::EVALUATE_RESULTS, [](const EventPtr&) { bench::mark(QStringLiteral("results")); }));
    // The steps of a money purchase, for tests that stop the client in the middle of one.
    for (const QString& type :
         {TransactionRecordEvent::REQUEST_ARBITRARY_RECEIPT, TransactionRecordEvent::REQUEST_TRANSACTION_RECEIPT})
        heard.push_back(bus.on(type, [](const EventPtr&) { bench::mark(QStringLiteral("receipt")); }));
    if (auto* billing = dynamic_cast<DesktopBilling*>(application.context().injector().get<Billing>().get())) {
        connectGuarded(billing, &DesktopBilling::paymentSheetRequested, billing,
                       [] { bench::mark(QStringLiteral("sheet")); });
        connectGuarded(billing, &Billing::consumeSucceeded, billing, [] { bench::mark(QStringLiteral("consumed")); });
    }
    bench::answerQueries([&application](const QString& question) { return answer(application, question); });
}

}  // namespace caldmere
