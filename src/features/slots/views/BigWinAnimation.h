#pragma once
// The big-win show: the title slides in from the left, a trail of stars sweeps across it, bursts of
// coins fill the area around it, and the amount counts up to the win in LED digits under the sound
// "BigWin_Payout". It ends by itself after the given time, or at stop(), and calls back at each end.
//
// The screen makes one, prepares it as the machine comes up (bigWin->prepare()), places its origin at
// the centre of the reel window and plays it:
//   bigWin->play(amount, 5, [this] { /* the next free or auto spin may start */ });
// It calls bigWin->stop() at the start of a spin and at a reset; taking it off the stage stops it
// too. It takes no touches.

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Tweens.h"
#include "ui/gpu/kit/GpuImages.h"
#include "ui/gpu/kit/GpuTexture.h"

#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <memory>

namespace caldmere {

class FrameClip;
class GpuValueDisplay;
class ParticleEmitter;

class BigWinAnimation : public QQuickItem {
    Q_OBJECT
public:
    static constexpr int NUM_ANIMATIONS = 100;
    static constexpr int ANIMATION_FRAME_RATE = 24;
    static constexpr double TITLE_WIDTH = 420;
    static constexpr double TITLE_HEIGHT = 110;

    // The title in TEXT: heavy gold type over a dark edge with a pale rim, shrunk to fit the title's
    // box, so that every language's words stand where the show moves them.
    static GpuTexture drawTitle(const QString& text);
    // The scale of a coin clip.
    static constexpr double COIN_SCALE = 0.8;

    explicit BigWinAnimation(QQuickItem* parent = nullptr);
    ~BigWinAnimation() override;

    bool isPlaying() const { return playing_; }
    // Ignored while playing: its amount and its callback are dropped.
    void play(quint32 amount, quint32 seconds, std::function<void()> onComplete = {});
    void stop();
    // Makes the show ahead of its first play: its pictures, its parts (hidden) and coin clips for a
    // full layer, so that the play's frames do not wait on them. Once on a window it also keeps the
    // window's textures of its pictures there, at the size they show at, until it leaves the window:
    // no win makes them again.
    void prepare();

    // What the show is made of, for the screen's tests and pictures; null before prepare() or the first
    // play.
    GpuValueDisplay* amountBox() const { return amountBox_; }
    GpuImage* title() const { return title_; }
    GpuImage* titleBackground() const { return titleBackground_; }
    ParticleEmitter* emitter() const { return emitter_; }
    QQuickItem* coinLayer() const { return coinLayer_; }
    int coinCount() const;
    // The clips made and waiting for a place on the layer; a play's clips come back at its end.
    int pooledCoins() const { return int(pool1_.size() + pool2_.size()); }
    bool coinsUnleashed() const { return coinsUnleashed_; }
    bool recycling() const { return recycling_; }
    Random& random() { return random_; }

    // The box of every part of the show that moves or changes now (the title, the amount, the
    // stars, the coins), in its own units, a little wider than they are: what an invisible quad
    // over all its parts covers while it plays.
    QRectF changingArea() const;

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    class Cover;
    void build();
    FrameClip* makeCoin(bool first);
    // Holds the window's textures of every picture of the show at the size it shows at now.
    void holdPictures();
    void spawnCoin();
    void cycleEnded(FrameClip* clip);
    void runTitleIn();

    std::shared_ptr<Clock> clock_;
    std::unique_ptr<Tweens> tweens_;
    bool built_ = false;
    bool playing_ = false;
    bool coinsUnleashed_ = false;
    bool recycling_ = false;
    std::function<void()> onComplete_;
    Timer timer_;
    FrameListener frames_;
    TextureAtlas coins_;
    QList<GpuTexture> frames1_, frames2_;
    GpuTexture titleBackgroundPicture_, titlePicture_, starPicture_;
    std::vector<FrameClip*> pool1_, pool2_;
    GpuImage* titleBackground_ = nullptr;
    GpuImage* title_ = nullptr;
    GpuValueDisplay* amountBox_ = nullptr;
    ParticleEmitter* emitter_ = nullptr;
    double emissionRate_ = 0;
    QQuickItem* coinLayer_ = nullptr;
    Cover* cover_ = nullptr;
    Random random_;
    void watchScale(QQuickWindow* window);
    // Its scale to the window's pixels; empty when not a plain scale.
    QSizeF windowScale() const;
    std::unique_ptr<PictureHold> held_;
    QSizeF heldScale_, lastScale_;
    bool steadyScale_ = false;  // the same at this frame as at the last
    QMetaObject::Connection scaleWatch_;
    qint64 heldTitle_ = 0;
};

class GpuText;

// The free-spin counter: the count of free spins left, pulsing each time it changes; hidden at 0.
// The screen places its origin where the counter shows and writes setSpinsAmount(model->freeSpinAmount())
// after every spin and 0 when it prepares a machine.
class FreeSpinAnimation : public QQuickItem {
    Q_OBJECT
public:
    static constexpr qint64 FADE_HALF_MS = 200;
    static constexpr int FADE_HALVES = 6;
    static constexpr qint64 SWELL_HALF_MS = 300;
    static constexpr int SWELL_HALVES = 4;
    // The scale the count swells to at the top of its pulse, whatever its resting scale.
    static constexpr double SWELL_SCALE = 1.2;
    static constexpr double GLOW_RADIUS = 4;

    explicit FreeSpinAnimation(QQuickItem* parent = nullptr);
    ~FreeSpinAnimation() override;

    quint32 spinsAmount() const { return count_; }
    void setSpinsAmount(quint32 count);
    GpuText* textField() const { return text_; }
    bool isPulsing() const;
    // The widest the count may be at rest; a longer text (a long count, a long language) is shrunk
    // to it, so that the screen can keep the whole swell clear of what stands around it. 0: no bound.
    void setMaxTextWidth(double width);
    // The scale its text is drawn at, below the bounds (the machine's, where the counter itself
    // stands at 1 so that its swell is its own).
    void setTextScale(double scale);
    // The tallest the count's letters, their glow included, may be at rest, the same way. 0: no bound.
    void setMaxTextHeight(double height);

private:
    GpuText* text_;
    void fitText();

    quint32 count_ = 0;
    double maxTextHeight_ = 0;
    double textScale_ = 1;
    double restScale_ = 1;
    double maxTextWidth_ = 0;
    std::unique_ptr<Tweens> tweens_;
};

}  // namespace caldmere
