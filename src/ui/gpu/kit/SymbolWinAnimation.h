#pragma once
// What a win animation needs of the reel engine: for each reel (0 to 2) and row (0 top to 2), the
// view of the symbol in that cell, which can play its win animation and tells whether it still does.
// SymbolWinAnimation is that animation for a symbol's item: the symbol swells and settles three
// times under a pulsing golden ring, then stands as before. It always ends, after DURATION_MS, so
// the host's wait for the middle row before the next spin ends too.
//
// It scales the item about its centre (setting the item's transform origin) and puts its ring
// above the item's own children. The reel engine gives each of its symbol items one:
//   win_ = std::make_unique<SymbolWinAnimation>(symbolItem);   // playWinAnimation(): win_->play()
// and its reel set implements IReelCells for WinAnimation::play.

#include "platform/Tweens.h"

#include <QPointer>
#include <QQuickItem>
#include <memory>

namespace caldmere {

class IReelSymbolView {
public:
    virtual ~IReelSymbolView() = default;
    virtual void playWinAnimation() = 0;
    virtual bool isAnimating() const = 0;
};

class IReelCells {
public:
    virtual ~IReelCells() = default;
    // The view showing the cell, or null when the reel has none there.
    virtual IReelSymbolView* symbolView(int reel, int row) = 0;
};

class VectorShape;

class SymbolWinAnimation : public IReelSymbolView {
public:
    static constexpr qint64 DURATION_MS = 1200;
    static constexpr int SWELLS = 3;

    explicit SymbolWinAnimation(QQuickItem* symbol);
    ~SymbolWinAnimation() override;

    // Starts again from the start when it runs already.
    void playWinAnimation() override { play(); }
    bool isAnimating() const override { return running_; }
    void play();
    // Ends at once, the symbol back at its own size.
    void stop();

private:
    QPointer<QQuickItem> symbol_;
    QPointer<VectorShape> ring_;
    std::unique_ptr<Tweens> tweens_;
    Timer end_;
    double restScale_ = 1;
    bool running_ = false;
};

}  // namespace caldmere
