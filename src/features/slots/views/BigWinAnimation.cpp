#include "features/slots/views/BigWinAnimation.h"

#include "assets/ResourceManager.h"
#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundSingleton.h"
#include "features/slots/models/ClassicSlotsConstants.h"
#include "features/slots/views/ClassicSlotsAssets.h"
#include "features/slots/views/GpuValueDisplay.h"
#include "platform/ErrorBarrier.h"
#include "ui/gpu/kit/FrameClip.h"
#include "ui/gpu/kit/GpuClock.h"
#include "ui/gpu/kit/GpuImages.h"
#include "ui/gpu/kit/GpuText.h"
#include "ui/gpu/kit/ParticleEmitter.h"
#include "ui/gpu/kit/Pulse.h"
#include "ui/labels/Labels.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGRectangleNode>
#include <algorithm>
#include <cmath>

namespace caldmere {
namespace {

TweenSpec linear(double from, double to, qint64 ms, std::function<void(double)> update,
                 std::function<void()> complete = {}) {
    TweenSpec spec;
    spec.from = from;
    spec.to = to;
    spec.durationMs = ms;
    spec.easing = QEasingCurve::Linear;
    spec.update = std::move(update);
    spec.complete = std::move(complete);
    return spec;
}

}  // namespace

// The invisible quad over the whole of what the show changes, on top of every part of it.
// Everything of the show changes at every frame, over one another. Left to itself, the software
// renderer would repaint the many overlapping pieces of those changes, clipping every picture
// beneath to that ragged outline one by one, and handing each one taller than about 96 rows to its
// pool threads; a quad over the whole of it, changed at every frame, makes it repaint one rectangle
// instead. The renderer gathers what changed from the top of the scene down: standing above the
// coins, the quad's rectangle comes first and holds each coin's change as it comes, where beneath
// them it came after a hundred overlapping boxes had been joined one by one into a ragged region.
class BigWinAnimation::Cover : public QQuickItem {
public:
    explicit Cover(BigWinAnimation* show) : QQuickItem(show), show_(show) {
        setFlag(ItemHasContents);
        setAcceptedMouseButtons(Qt::NoButton);
        setZ(100);
    }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        return guard(QStringLiteral("updatePaintNode"), old, [&]() -> QSGNode* {
            auto* quad = static_cast<QSGRectangleNode*>(old);
            const QRectF area = show_->isPlaying() ? show_->changingArea() : QRectF();
            if (area.isEmpty() || !window()) {
                delete quad;
                return nullptr;
            }
            if (!quad) {
                quad = window()->createRectangleNode();
                quad->setColor(Qt::transparent);
            }
            quad->setRect(area);
            quad->markDirty(QSGNode::DirtyMaterial);
            return quad;
        });
    }

private:
    BigWinAnimation* show_;
};

GpuTexture BigWinAnimation::drawTitle(const QString& text) {
    constexpr double width = TITLE_WIDTH, height = TITLE_HEIGHT, scale = 2;
    QImage image(int(width * scale), int(height * scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainterPath path;
    path.addText(0, 0, BitmapFonts::font(QStringLiteral("heavy"), 92), text);
    const QRectF bounds = path.boundingRect();
    if (!bounds.isEmpty()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const double fit = std::min({1.0, (width - 16) / bounds.width(), (height - 16) / bounds.height()});
        painter.scale(scale, scale);
        painter.translate(width / 2, height / 2);
        painter.scale(fit, fit);
        painter.translate(-bounds.center());
        QLinearGradient gold(0, bounds.top(), 0, bounds.bottom());
        gold.setColorAt(0, QColor(0xFFF7B0));
        gold.setColorAt(1, QColor(0xFF9E00));
        painter.strokePath(path, QPen(QColor(0x00194C), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(path, gold);
        painter.strokePath(path, QPen(QColor(255, 255, 255, 128), 1.5));
    }
    return GpuTexture(std::move(image), scale);
}

BigWinAnimation::BigWinAnimation(QQuickItem* parent)
    : QQuickItem(parent), clock_(gpuClock()), tweens_(std::make_unique<Tweens>(clock_)) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::NoButton);
    setObjectName(QStringLiteral("bigWinAnimation"));
    // Made on a window already, it was told of none.
    watchScale(window());
}

BigWinAnimation::~BigWinAnimation() {
    onComplete_ = nullptr;  // nobody waits for a show that is being taken down
    stop();
    for (FrameClip* clip : pool1_) delete clip;
    for (FrameClip* clip : pool2_) delete clip;
}

int BigWinAnimation::coinCount() const { return coinLayer_ ? int(coinLayer_->childItems().size()) : 0; }

void BigWinAnimation::prepare() {
    update();  // its pictures are held on the window at its next drawing
    if (built_) return;
    ClassicSlotsAssets::registerFonts();
    // Drawn at the size the clips show them (scale 0.8), so that on a screen of the design's size each
    // frame meets the window's pixels one to one and is copied, not filtered, every time it changes.
    coins_ = TextureAtlas(GpuTexture::load(BigWinAssets::coins_explode_animations, COIN_SCALE),
                          BigWinAssets::coins_explode_animationsXml);
    frames1_ = coins_.textures(BigWinAssets::ANIM1_PREFIX);
    frames2_ = coins_.textures(BigWinAssets::ANIM2_PREFIX);
    titleBackgroundPicture_ = GpuTexture::load(BigWinAssets::big_win_text_background, 1);
    // Its own title until the screen hands it one: the bundle's words, drawn as every title of the show.
    titlePicture_ =
        drawTitle(ResourceManager::getInstance().getString(QStringLiteral("slots"), QStringLiteral("slots_big_win")));
    starPicture_ = GpuTexture::load(BigWinAssets::star_trail_particle, 1);
    // Its sound too: decoded at its first play, it held that frame by a sixth of a frame.
    SoundSingleton::instance().effectPlayer->prepare(SoundConst::CLASSIC_SLOTS_BIGWIN_PAYOUT);
    build();
    // A layer fills with clips of the first kind to its half, then of either kind alike.
    for (int i = 0; i < NUM_ANIMATIONS * 3 / 4; ++i) pool1_.push_back(makeCoin(true));
    for (int i = 0; i < NUM_ANIMATIONS / 4; ++i) pool2_.push_back(makeCoin(false));
}

FrameClip* BigWinAnimation::makeCoin(bool first) {
    auto* clip = new FrameClip(first ? frames1_ : frames2_, ANIMATION_FRAME_RATE);
    clip->setObjectName(first ? BigWinAssets::ANIM1_PREFIX : BigWinAssets::ANIM2_PREFIX);
    clip->setTransformOrigin(QQuickItem::TopLeft);
    return clip;
}

void BigWinAnimation::build() {
    built_ = true;
    titleBackground_ = new GpuImage(titleBackgroundPicture_, this);
    titleBackground_->setObjectName(QStringLiteral("bigWinBackground"));
    titleBackground_->setPosition({-titleBackground_->width() / 2, -50 - titleBackground_->height() / 2});
    titleBackground_->setVisible(false);
    coinLayer_ = new QQuickItem(this);
    coinLayer_->setObjectName(QStringLiteral("bigWinCoins"));
    title_ = new GpuImage(titlePicture_, this);
    title_->setObjectName(QStringLiteral("bigWinTitle"));
    title_->setVisible(false);
    // Wide enough for six figures and their comma at full size; a longer amount is drawn smaller
    // rather than cut at the box's edge.
    amountBox_ =
        new GpuValueDisplay(250, 50, QStringLiteral("0"), ClassicSlotsAssets::LED_FONT_NAME, 40, 0xE21017, false, this);
    amountBox_->setObjectName(QStringLiteral("bigWinAmount"));
    amountBox_->setHAlign(Qt::AlignHCenter);
    amountBox_->setVAlign(Qt::AlignVCenter);
    amountBox_->textField()->setShrinkToFit(true);
    amountBox_->setPosition({-125, -60});
    amountBox_->setVisible(false);
    emitter_ = new ParticleEmitter(ParticleConfig::read(BigWinAssets::star_trail_config), starPicture_);
    emitter_->setObjectName(QStringLiteral("bigWinStars"));
    emitter_->setParent(this);  // owned here while it is off the display
    emissionRate_ = emitter_->emissionRate();
    cover_ = new Cover(this);
}

void BigWinAnimation::play(quint32 amount, quint32 seconds, std::function<void()> onComplete) {
    if (playing_) return;
    playing_ = true;
    onComplete_ = std::move(onComplete);
    prepare();
    frames_ = clock_->onFrame([this](qint64) {
        spawnCoin();
        update();
        cover_->update();
    });
    titleBackground_->setVisible(true);
    runTitleIn();
    timer_ = clock_->after(qint64(seconds) * 1000, [this] { stop(); });
    SoundSingleton::instance().effectPlayer->play(SoundConst::CLASSIC_SLOTS_BIGWIN_PAYOUT);
    amountBox_->setVisible(true);
    TweenSpec count;
    count.from = amountBox_->number();
    count.to = amount;
    count.durationMs = qint64(ClassicSlotsConstants::AWARD_USER_ANIMATION_DURATION * 1000);
    count.update = [this](double v) { amountBox_->setNumber(quint32(std::max(0.0, v + 0.5))); };
    tweens_->to(amountBox_, std::move(count));
}

void BigWinAnimation::runTitleIn() {
    const double tw = title_->width(), th = title_->height();
    title_->setPosition({-800, -74 - th});
    tweens_->to(title_,
                linear(
                    -800, -tw / 2, 500, [this](double x) { title_->setX(x); }, [this] { coinsUnleashed_ = true; }));
    title_->setVisible(true);
    emitter_->setEmissionRate(emissionRate_);
    emitter_->setEmitterX(-800);
    emitter_->setEmitterY(-74 - th / 2);
    tweens_->to(emitter_, linear(
                              -800, 800, 1000, [this](double x) { emitter_->setEmitterX(x); },
                              [this] {
                                  tweens_->to(emitter_, linear(
                                                            emissionRate_, 0, 250,
                                                            [this](double r) { emitter_->setEmissionRate(r); },
                                                            [this] { emitter_->stop(); }));
                              }));
    emitter_->setParentItem(this);
    emitter_->setZ(10);
    emitter_->play(clock_);
    emitter_->start();
}

void BigWinAnimation::spawnCoin() {
    const int n = coinCount();
    if (!coinsUnleashed_ || n >= NUM_ANIMATIONS) return;
    // Refilling slows as the layer fills again.
    if (recycling_ && random_.next() * (NUM_ANIMATIONS - n) < 3) return;
    const double r = n < 50 ? 0.5 + random_.next() * 0.5 : random_.next();
    const bool first = r > 0.5;
    auto& pool = first ? pool1_ : pool2_;
    FrameClip* clip = nullptr;
    if (!pool.empty()) {
        clip = pool.back();
        pool.pop_back();
    } else {
        clip = makeCoin(first);
    }
    const bool mirrored = r < 0.25 || r > 0.75;
    const double scaleX = mirrored ? -COIN_SCALE : COIN_SCALE;
    clip->setScale(COIN_SCALE);
    clip->setMirrored(mirrored);
    double x, y;
    if (r < 0.5) {
        x = -12 + scaleX * (60 + (r + 0.4) * 150);
        y = random_.next() * 200;
    } else {
        x = 8 + scaleX * (40 + r * 60);
        y = -random_.next() * 100;
    }
    y -= 60;
    // A mirrored clip reaches to the left of its point, as a negative scale would draw it.
    clip->setPosition({mirrored ? x - clip->width() * COIN_SCALE : x, y});
    clip->setParentItem(coinLayer_);
    clip->onCycleComplete = [this](FrameClip* ended) { cycleEnded(ended); };
    clip->play(clock_);
}

void BigWinAnimation::cycleEnded(FrameClip* clip) {
    if (!recycling_) {
        if (coinCount() == NUM_ANIMATIONS) recycling_ = true;
        return;
    }
    (clip->objectName() == BigWinAssets::ANIM1_PREFIX ? pool1_ : pool2_).push_back(clip);
    clip->setCurrentFrame(1);
    clip->stop();
    clip->onCycleComplete = nullptr;
    clip->setParentItem(nullptr);
}

void BigWinAnimation::stop() {
    if (!playing_) return;
    frames_.reset();
    update();
    cover_->update();
    // The clips wait in their pools for the next win, from their first frame as new ones would.
    for (QQuickItem* child : coinLayer_->childItems()) {
        auto* clip = static_cast<FrameClip*>(child);
        clip->stop();
        clip->onCycleComplete = nullptr;
        clip->setCurrentFrame(0);
        clip->setParentItem(nullptr);
        (clip->objectName() == BigWinAssets::ANIM1_PREFIX ? pool1_ : pool2_).push_back(clip);
    }
    timer_.cancel();
    playing_ = false;
    recycling_ = false;
    emitter_->stop();
    emitter_->pause();
    tweens_->killTweensOf(emitter_);
    emitter_->setParentItem(nullptr);
    emitter_->clear();
    tweens_->killTweensOf(title_);
    title_->setVisible(false);
    titleBackground_->setVisible(false);
    coinsUnleashed_ = false;
    tweens_->killTweensOf(amountBox_);
    amountBox_->setNumber(0);
    amountBox_->setVisible(false);
    SoundSingleton::instance().effectPlayer->stop(SoundConst::CLASSIC_SLOTS_BIGWIN_PAYOUT);
    if (auto callback = std::exchange(onComplete_, nullptr)) callback();
}

QRectF BigWinAnimation::changingArea() const {
    QRectF area;
    for (const QQuickItem* part :
         {static_cast<QQuickItem*>(title_), static_cast<QQuickItem*>(amountBox_), static_cast<QQuickItem*>(emitter_)})
        if (part && part->isVisible() && part->parentItem() == this) area |= QRectF(part->position(), part->size());
    for (const QQuickItem* coin : coinLayer_ ? coinLayer_->childItems() : QList<QQuickItem*>())
        area |= QRectF(coin->position(), coin->size() * coin->scale());
    if (area.isEmpty()) return {};
    // A sprite drawn at the window's pixels may stand up to half a pixel off its box.
    return QRectF(QPointF(std::floor(area.left()) - 2, std::floor(area.top()) - 2),
                  QPointF(std::ceil(area.right()) + 2, std::ceil(area.bottom()) + 2));
}

QSizeF BigWinAnimation::windowScale() const {
    bool ok = false;
    const QTransform toWindow = itemTransform(nullptr, &ok);
    if (!window() || !ok || toWindow.type() > QTransform::TxScale) return {};
    const double ratio = window()->effectiveDevicePixelRatio();
    return {toWindow.m11() * ratio, toWindow.m22() * ratio};
}

void BigWinAnimation::holdPictures() {
    const QSizeF scale = windowScale();
    // Between wins only at a scale that held still from one frame to the next: a machine zooming in
    // would have its pictures made again at every step.
    if (!built_ || scale.isEmpty() || (!playing_ && !steadyScale_)) return;
    const qint64 titleKey = title_->texture().image().cacheKey();
    if (held_ && held_->holds(window()) && heldScale_ == scale && heldTitle_ == titleKey) return;
    // The new hold is made before the old one goes, so that what both hold stays.
    auto held = std::make_unique<PictureHold>();
    held->hold(window(), title_->texture(), scale);
    held->hold(window(), titleBackgroundPicture_, scale);
    for (const QList<GpuTexture>* frames : {&frames1_, &frames2_})
        for (const GpuTexture& frame : *frames)
            for (const bool mirrored : {false, true}) held->hold(window(), frame, scale * COIN_SCALE, mirrored);
    held_ = std::move(held);
    heldScale_ = scale;
    heldTitle_ = titleKey;
}

QSGNode* BigWinAnimation::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    return guard(QStringLiteral("updatePaintNode"), old, [&]() -> QSGNode* {
        holdPictures();
        // Its own content is none: the cover draws over the parts.
        delete old;
        return nullptr;
    });
}

void BigWinAnimation::watchScale(QQuickWindow* window) {
    QObject::disconnect(scaleWatch_);
    if (!window) return;
    // While its scale to the window is another than its pictures are held at (the window or the
    // machine took another size), or its title another picture (another language), it asks for frames
    // until the scale settles and they are held as they are now.
    scaleWatch_ = connectGuarded(window, &QQuickWindow::afterAnimating, this, [this] {
        const QSizeF now = windowScale();
        steadyScale_ = now == lastScale_;
        lastScale_ = now;
        if (built_ && !now.isEmpty() && (now != heldScale_ || title_->texture().image().cacheKey() != heldTitle_))
            update();
    });
    update();
}

void BigWinAnimation::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        if (change == ItemSceneChange) {
            if (!value.window) {
                stop();
                held_.reset();
            }
            watchScale(value.window);
        }
        QQuickItem::itemChange(change, value);
    });
}

FreeSpinAnimation::FreeSpinAnimation(QQuickItem* parent)
    : QQuickItem(parent), tweens_(std::make_unique<Tweens>(gpuClock())) {
    ClassicSlotsAssets::registerFonts();
    setAcceptedMouseButtons(Qt::NoButton);
    setObjectName(QStringLiteral("freeSpinAnimation"));
    text_ = new GpuText(0, 0, {}, ClassicSlotsAssets::DEFAULT_FONT_NAME, 34, QColor(0xFFE600), this);
    text_->setGlow(BLabel::shadowColor(), GLOW_RADIUS);
    text_->setAutoSize(true);
    setVisible(false);
}

FreeSpinAnimation::~FreeSpinAnimation() {
    tweens_->killTweensOf(this);
    tweens_->killTweensOf(text_);
}

void FreeSpinAnimation::setMaxTextWidth(double width) {
    maxTextWidth_ = std::max(0.0, width);
    fitText();
}

void FreeSpinAnimation::setTextScale(double scale) {
    textScale_ = scale > 0 ? scale : 1;
    fitText();
}

void FreeSpinAnimation::setMaxTextHeight(double height) {
    maxTextHeight_ = std::max(0.0, height);
    fitText();
}

void FreeSpinAnimation::fitText() {
    const double w = text_->width();
    double fit = maxTextWidth_ > 0 && w * textScale_ > maxTextWidth_ ? maxTextWidth_ / w : textScale_;
    // The field is kept centred on the origin; with a bound on its height, its letters are, their
    // ink (accents included) measured on the face.
    double middle = text_->height() / 2;
    if (maxTextHeight_ > 0 && !text_->text().isEmpty()) {
        const QFontMetricsF metrics(BitmapFonts::font(text_->face(), text_->fontSize()));
        const QRectF ink = metrics.tightBoundingRect(text_->text());
        const double letters = ink.height() + 2 * GLOW_RADIUS + 2;
        if (letters * fit > maxTextHeight_) fit = maxTextHeight_ / letters;
        middle = metrics.ascent() + ink.center().y();
    }
    text_->setTransformOrigin(QQuickItem::TopLeft);
    text_->setScale(fit);
    text_->setPosition({-w * fit / 2, -middle * fit});
}

bool FreeSpinAnimation::isPulsing() const { return tweens_->isTweening(this) || tweens_->isTweening(text_); }

void FreeSpinAnimation::setSpinsAmount(quint32 count) {
    if (count == count_) return;
    // A new count while the last still pulses starts from the resting size, not from mid-swell.
    if (isPulsing())
        setScale(restScale_);
    else
        restScale_ = scale();
    tweens_->killTweensOf(this);
    tweens_->killTweensOf(text_);
    count_ = count;
    if (count == 0) {
        text_->setText({});
        setOpacity(1);
        setVisible(false);
        return;
    }
    const QString key = count == 1 ? QStringLiteral("free_spin_animation_1_free_spin")
                                   : QStringLiteral("free_spin_animation_free_spins");
    // The count of more than one takes the plural form its language gives that number (in Russian
    // 21 is said as 1 is, 22 as 2).
    text_->setText(
        ResourceManager::getInstance().getCountedString(QStringLiteral("slots"), key, count, {QString::number(count)}));
    fitText();
    setTransformOrigin(QQuickItem::Center);
    setOpacity(1);
    setVisible(true);
    pulse(*tweens_, text_, 1, 0.5, FADE_HALF_MS, FADE_HALVES, [this](double v) { setOpacity(v); });
    pulse(*tweens_, this, scale(), SWELL_SCALE, SWELL_HALF_MS, SWELL_HALVES, [this](double v) { setScale(v); });
}

}  // namespace caldmere
