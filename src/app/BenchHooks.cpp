#include "app/BenchHooks.h"

#include "app/Application.h"
#include "app/Main.h"
#include "core/contracts/IBingoStateModel.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/CardEvent.h"
#include "core/records/CardNumberVO.h"
#include "core/records/GameNumberCalledDTO.h"
#include "features/cards/views/CardNumberItemRenderer.h"
#include "features/cards/views/NumberScrollComponent.h"
#include "features/room/views/CardPurchaseComponent.h"
#include "features/slots/views/BigWinAnimation.h"
#include "features/slots/views/ClassicSlotsGpuComponent.h"
#include "features/slots/views/ClassicSlotsScreen.h"
#include "features/startup/views/BingoPreloader.h"
#include "platform/BenchProbe.h"
#include "ui/Stage.h"

#include <QQuickItem>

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

// The item's centre on the screen, where the bench's pointer goes, and whether it takes input.
QString placeOf(QQuickItem* item) {
    if (!item) return QStringLiteral("none");
    const QPointF centre = item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2));
    return QStringLiteral("%1 %2 %3").arg(qRound(centre.x())).arg(qRound(centre.y())).arg(item->isEnabled() ? 1 : 0);
}

QString answer(Application& application, const QString& question) {
    const QStringList words = question.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString verb = words.value(0);
    const QString argument = words.value(1);
    QQuickItem* root = application.window() ? application.window()->contentItem() : nullptr;
    if (verb == QLatin1String("where"))
        return placeOf(findShown(root, [&](QQuickItem* item) { return item->objectName() == argument; }));
    if (verb == QLatin1String("popup")) {
        // A part of an open popup only, so that a popup's close button is told from a panel's.
        Main* main = application.main();
        QQuickItem* popups = main && main->stage() ? main->stage()->popups() : nullptr;
        return placeOf(findShown(popups, [&](QQuickItem* item) { return item->objectName() == argument; }));
    }
    if (verb == QLatin1String("buy")) {
        const int count = argument.toInt();
        return placeOf(findShown(root, [count](QQuickItem* item) {
            auto* button = qobject_cast<CardPurchaseComponent*>(item);
            return button && button->index() == count;
        }));
    }
    if (verb == QLatin1String("cell")) {
        const qint32 number = argument.toInt();
        return placeOf(findShown(root, [number](QQuickItem* item) {
            auto* square = qobject_cast<CardNumberItemRenderer*>(item);
            const auto cell = square ? square->cardNumberVO() : nullptr;
            return cell && cell->number() == number && !cell->daubed() && square->tapEnabled();
        }));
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
    if (verb == QLatin1String("state")) {
        auto states = application.context().injector().find<IBingoStateModel>();
        return states ? states->currentState() : QStringLiteral("none");
    }
    return QStringLiteral("unknown");
}

}  // namespace

void installBenchHooks(Application& application) {
    if (!bench::enabled()) return;
    bench::watch(application.window());
    // The lobby shows once the loading screen leaves the stage.
    if (Main* main = application.main(); main && main->preloader())
        QObject::connect(main->preloader(), &QQuickItem::parentChanged, main->preloader(), [](QQuickItem* parent) {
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
    bench::answerQueries([&application](const QString& question) { return answer(application, question); });
}

}  // namespace caldmere
