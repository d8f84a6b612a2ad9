/*
 * Turns a spin's winning lines into marked cells, drawn lines and two pulses. play() maps each
 * line's type to one row per reel in marked_, starts the win animation of those cells, and then,
 * unless it was called for free spins only, shows the overlay and pulses the blur of both shapes.
 * The pulses run on tweens_, keyed by this for the frame and by lineLayer_ for the lines, which is
 * how stop() and isPulsing() reach them. setSlotsState() must come before a free-spins play, which
 * looks its symbols up in that grid.
 */
#include "features/slots/views/WinAnimation.h"

#include "core/records/SlotSymbolDTO.h"
#include "core/records/WinningLineDTO.h"
#include "features/slots/views/PayLines.h"
#include "platform/ErrorBarrier.h"
#include "ui/gpu/kit/GpuClock.h"
#include "ui/gpu/kit/Pulse.h"
#include "ui/gpu/kit/SymbolWinAnimation.h"
#include "ui/gpu/kit/VectorShape.h"

namespace caldmere {

WinAnimation::WinAnimation(int height, QQuickItem* parent)
    : QQuickItem(parent), height_(height), tweens_(std::make_unique<Tweens>(gpuClock())) {
    setAcceptedMouseButtons(Qt::NoButton);
    setVisible(false);
    frame_ = new VectorShape(this);
    frame_->setObjectName(QStringLiteral("winFrame"));
    // The reel columns: 202 wide with 12 between them, the first 2 wider.
    for (const auto& [x, w] : {std::pair{0, 204}, std::pair{214, 202}, std::pair{428, 202}})
        frame_->addRect(QRectF(x, 0, w, height), 4, QColor(0xFFE600));
    frame_->setBlurX(1);
    frame_->setBlurY(1);
    lineLayer_ = new VectorShape(this);
    lineLayer_->setObjectName(QStringLiteral("winLines"));
    lineLayer_->setZ(1);
    setSize({frame_->bounds().width(), double(height)});
}

WinAnimation::~WinAnimation() { tweens_->killTweensOf(this); }

void WinAnimation::play(const std::vector<std::shared_ptr<WinningLineDTO>>& lines, IReelCells& reels,
                        bool freeSpinsOnly) {
    freeSpinsOnly_ = freeSpinsOnly;
    for (auto& rows : marked_) rows.clear();
    lineLayer_->clear();
    const double H = height_;
    const double R = frame_->bounds().width() - 14;
    for (const auto& line : lines) {
        const QString type = line && line->payLineDTO ? line->payLineDTO->type : QString();
        QLineF drawn;
        std::array<int, 3> rows{};
        // The y values follow the height: at 400 the centre line lies at 200, the bottom one at
        // 322, and the diagonal runs from 30 to 370. rows holds the row hit on reels 0, 1 and 2,
        // so the diagonal marks 0, 1, 2.
        if (type == PayLineDTO::TOP)
            drawn = {0, 78, R, 78}, rows = {0, 0, 0};
        else if (type == PayLineDTO::CENTER)
            drawn = {0, H / 2, R, H / 2}, rows = {1, 1, 1};
        else if (type == PayLineDTO::BOTTOM)
            drawn = {0, H - 78, R, H - 78}, rows = {2, 2, 2};
        else if (type == PayLineDTO::DIAGONAL)
            drawn = {0, 30, R, H - 30}, rows = {0, 1, 2};
        else if (type == PayLineDTO::ANTIDIAGONAL)
            drawn = {R, 30, 0, H - 30}, rows = {2, 1, 0};
        else
            continue;  // a shape of none of the five draws and marks nothing
        if (!freeSpinsOnly) lineLayer_->addLine(drawn, 4, QColor::fromRgb(SlotPayLineConstants::colourOf(type)));
        for (int reel = 0; reel < 3; ++reel) marked_[size_t(reel)].insert(rows[size_t(reel)]);
    }
    // Each marked cell animates once, however many lines pass through it.
    for (int reel = 0; reel < 3; ++reel)
        for (int row : marked_[size_t(reel)]) {
            if (freeSpinsOnly) {
                // The grid is indexed by reel, then row. A cell outside it, as when no grid was
                // set, gives a null symbol and is passed over.
                const bool inGrid = size_t(reel) < slotsState_.size() && size_t(row) < slotsState_[size_t(reel)].size();
                const auto& symbol = inGrid ? slotsState_[size_t(reel)][size_t(row)] : nullptr;
                if (!symbol || !symbol->isFreeSpin()) continue;
            }
            if (IReelSymbolView* view = reels.symbolView(reel, row)) view->playWinAnimation();
        }
    // A free-spins play ends here, so it neither shows the overlay nor starts a pulse.
    if (freeSpinsOnly) return;

    tweens_->killTweensOf(this);
    tweens_->killTweensOf(lineLayer_);
    setVisible(true);
    // The end of an earlier frame pulse hides the frame on its own while the lines stay, so
    // showing the whole item is not enough.
    frame_->setVisible(true);
    pulse(
        *tweens_, this, frame_->blurX(), 3, PULSE_HALF_MS, FRAME_HALVES,
        [this](double v) {
            frame_->setBlurX(v);
            frame_->setBlurY(v);
        },
        [this] { frame_->setVisible(false); });
    pulse(*tweens_, lineLayer_, lineLayer_->blurX(), 2, PULSE_HALF_MS, -1, [this](double v) {
        lineLayer_->setBlurX(v);
        lineLayer_->setBlurY(v);
    });
}

void WinAnimation::stop() {
    setVisible(false);
    tweens_->killTweensOf(this);
    tweens_->killTweensOf(lineLayer_);
}

bool WinAnimation::isPulsing() const { return tweens_->isTweening(this) || tweens_->isTweening(lineLayer_); }

void WinAnimation::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        // A null window means the item is being taken out of its scene, so the pulses end with it.
        if (change == ItemSceneChange && !value.window) stop();
        QQuickItem::itemChange(change, value);
    });
}

}  // namespace caldmere
