/*
 * Turns called numbers into circles on a board and, where the skin has a boardGroup part, opens
 * and closes that board on presses. Calls reach mark(), which makes a number's HistoryMarker on
 * first use and later only shows it again; clear() hides markers but keeps them in daubMap_. The
 * map holds plain pointers to markers placed in the skin's daubLayer, so it is emptied when the
 * skin goes. While the pop-out board is open, an event filter on the window watches for presses
 * outside it; showBoard() puts that filter on and takes it off.
 */
#include "features/cards/views/HistoryComponent.h"

#include "core/contracts/ICalledNumbersModel.h"
#include "core/records/BingoNumberVO.h"
#include "core/records/StatusDTO.h"

#include "platform/ErrorBarrier.h"
#include "ui/SymbolVisualElement.h"

#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>

namespace caldmere {

namespace {
// The five column colours of the theme, B I N G O.
const QColor columnColours[] = {QColor(0x3F9731), QColor(0xF32948), QColor(0x4A84D3), QColor(0xF65122),
                                QColor(0xD03CCD)};
}  // namespace

HistoryMarker::HistoryMarker(int number, QQuickItem* parent) : PictureItem(parent), number_(number) {
    setAntialiasing(true);
    setSize({2 * RADIUS, 2 * RADIUS});
    setPosition(centreOf(number) - QPointF(RADIUS, RADIUS));
}

// Numbers run down a column of fifteen before moving right, so the division gives the column and
// the remainder the row. A cell is 104 / 5 = 20.8 wide and 314 / 15, about 20.93, high. Number 17
// gives column 1, row 1 and a centre near (31.0, 31.2). The formula expects 1 to 75, which mark()
// checks before it makes a marker.
QPointF HistoryMarker::centreOf(int number) {
    const int column = (number - 1) / 15;
    const int row = (number - 1) % 15;
    const double cellWidth = HistoryComponent::DAUB_WIDTH / 5;
    const double cellHeight = HistoryComponent::DAUB_HEIGHT / 15;
    return {column * cellWidth + 0.54 * cellWidth - 1, row * cellHeight + 0.54 * cellHeight - 1};
}

void HistoryMarker::paint(QPainter* painter) {
    guard(QStringLiteral("paint"), [&] {
        painter->setRenderHint(QPainter::Antialiasing);
        // The clamp keeps the index within the five colours even for a marker built with a number
        // outside 1 to 75.
        QColor fill = columnColours[std::clamp((number_ - 1) / 15, 0, 4)];
        fill.setAlphaF(OPACITY);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawEllipse(QPointF(RADIUS, RADIUS), RADIUS, RADIUS);
    });
}

HistoryComponent::HistoryComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("HistorySkin"));
    hasPhoneSkin = true;
    setSize(isPhone() ? QSizeF(96, 56) : QSizeF(124, 350));
}

void HistoryComponent::postConstructDispatch() {
    calledNumbersModel_ = Injector::require().get<ICalledNumbersModel>();
    AbstractSkinnableComponent::postConstructDispatch();
}

void HistoryComponent::skinAttached() {
    daubLayer_ = part(QStringLiteral("daubLayer"));
    boardGroup_ = part(QStringLiteral("boardGroup"));
    setAcceptedMouseButtons(boardGroup_ ? Qt::LeftButton : Qt::NoButton);
    if (auto* picture = part<SymbolVisualElement>(QStringLiteral("BHistoryBoardBackground"))) {
        // The board inside the phone's picture is narrowed to the grid's width.
        picture->setOnAssetLoaded([picture] {
            const auto children = picture->asset() ? picture->asset()->childItems() : QList<QQuickItem*>();
            if (children.isEmpty()) return;
            children.first()->setWidth(116);
            children.first()->setX(20);
        });
    }
}

bool HistoryComponent::boardShown() const { return boardGroup_ && boardGroup_->isVisible(); }

void HistoryComponent::showBoard(bool shown) {
    if (!boardGroup_) return;
    boardGroup_->setVisible(shown);
    // A set stageListener_ also means that the filter is on, so showing an open board again does
    // not install it twice. Removal goes to the window that was remembered, not to the one the
    // item is in now.
    if (shown && window() && !stageListener_) {
        stageListener_ = window();
        window()->installEventFilter(this);
    } else if (!shown && stageListener_) {
        stageListener_->removeEventFilter(this);
        stageListener_ = nullptr;
    }
}

void HistoryComponent::mousePressEvent(QMouseEvent* event) {
    guard(QStringLiteral("mousePressEvent"), [&] {
        // A press on the skin is the board's own: it goes no further.
        event->accept();
        auto* background = part(QStringLiteral("background"));
        if (background && background->contains(background->mapFromItem(this, event->position()))) showBoard(true);
    });
}

bool HistoryComponent::eventFilter(QObject* watched, QEvent* event) {
    return guard(QStringLiteral("eventFilter"), false, [&]() -> bool {
        if (watched == stageListener_ && event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<QMouseEvent*>(event);
            const QPointF local = mapFromScene(press->scenePosition());
            const bool inside =
                contains(local) || (boardGroup_ && boardGroup_->contains(mapToItem(boardGroup_, local)));
            if (!inside) showBoard(false);
        }
        // False lets the press travel on to whatever lies under it; closing the board does not
        // swallow it.
        return false;
    });
}

void HistoryComponent::removedFromStage() { showBoard(false); }

void HistoryComponent::skinDetached() {
    // The markers went with the skin's layer.
    showBoard(false);
    // showBoard() returns early without boardGroup_, so the part is let go only after the board
    // was closed and the window filter removed.
    daubLayer_ = nullptr;
    boardGroup_ = nullptr;
    daubMap_.clear();
}

void HistoryComponent::onCallNumber() {
    if (!calledNumbersModel_) return;
    if (const auto current = calledNumbersModel_->currentNumberCalled()) mark(current->number());
}

void HistoryComponent::onRoundStateReceived() {
    if (!daubLayer_ || !calledNumbersModel_) return;
    // Hiding everything first drops circles for numbers that are not in the fetched list.
    clear();
    for (const auto& called : calledNumbersModel_->calledNumbers())
        if (called) mark(called->number());
}

void HistoryComponent::onGameStatusUpdate(const std::shared_ptr<StatusDTO>& status) {
    if (!status || !status->roundDTO) return;
    if (status->roundDTO->state != StatusDTO::STATE_CALLING_NUMBERS) clear();
}

void HistoryComponent::mark(int number) {
    if (!daubLayer_ || number < 1 || number > 75) return;
    if (HistoryMarker* marker = daubMap_.value(number)) {
        marker->setVisible(true);
        return;
    }
    daubMap_.insert(number, new HistoryMarker(number, daubLayer_));
}

void HistoryComponent::clear() {
    // daubLayer_ turns null once the layer is destroyed; the plain pointers in the map are not
    // followed after that.
    if (!daubLayer_) return;
    for (HistoryMarker* marker : std::as_const(daubMap_)) marker->setVisible(false);
}

}  // namespace caldmere
