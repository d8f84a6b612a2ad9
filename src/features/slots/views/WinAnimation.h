#pragma once
// The win on the reels: each winning line drawn across the reel window in its colour, a glowing
// frame around the three reel columns that pulses for 2.4 s, and the winning cells' symbols playing
// their win animation. After a spin that won only free spins, only the free-spin symbols animate.
//
// The screen makes it with the reel window's height, lays it over the reel window like PayLines,
// and before each play gives it the grid:
//   win->setSlotsState(model->currentState());
//   win->play(result->winningLines.items, reels, freeSpinsOnly);   // reels: the engine's IReelCells
// and calls win->stop() at the start of every spin and at a reset. It takes no touches.

#include "core/contracts/ISlotsGameModel.h"
#include "platform/Tweens.h"

#include <QQuickItem>
#include <array>
#include <memory>
#include <set>

namespace caldmere {

class IReelCells;
class VectorShape;
class WinningLineDTO;

class WinAnimation : public QQuickItem {
    Q_OBJECT
public:
    static constexpr qint64 PULSE_HALF_MS = 400;
    static constexpr int FRAME_HALVES = 6;

    explicit WinAnimation(int height, QQuickItem* parent = nullptr);
    ~WinAnimation() override;

    const ISlotsGameModel::SymbolGrid& slotsState() const { return slotsState_; }
    void setSlotsState(ISlotsGameModel::SymbolGrid state) { slotsState_ = std::move(state); }

    void play(const std::vector<std::shared_ptr<WinningLineDTO>>& lines, IReelCells& reels, bool freeSpinsOnly = false);
    void stop();

    VectorShape* frame() const { return frame_; }
    VectorShape* lineLayer() const { return lineLayer_; }
    // The rows marked on each reel by the last play.
    const std::array<std::set<int>, 3>& markedCells() const { return marked_; }
    bool isPulsing() const;

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    int height_;
    ISlotsGameModel::SymbolGrid slotsState_;
    VectorShape* frame_;
    VectorShape* lineLayer_;
    std::array<std::set<int>, 3> marked_;
    bool freeSpinsOnly_ = false;
    std::unique_ptr<Tweens> tweens_;
};

}  // namespace caldmere
