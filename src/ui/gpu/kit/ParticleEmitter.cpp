/*
 * Simulates particles in the coordinates of the emitter's parent and shows them as scene-graph
 * quads. The clock's frames, or a caller directly, drive advanceTime(), which moves the particles,
 * removes the dead, emits new ones and calls relayout() to fit the item around them. The scene
 * graph then calls updatePaintNode(), which matches the nodes to the particles. New particles need
 * both start() and a source of time: play() alone only moves those already out.
 */
#include "ui/gpu/kit/ParticleEmitter.h"
#include "platform/ErrorBarrier.h"

#include <QFile>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

namespace caldmere {
namespace {

// An emitter's particles: the window's texture of its particle picture, which every quad shows,
// and beneath it one transform, opacity and image node per particle shown. It is itself a
// transform (one that moves nothing): the software renderer keeps the place of transform nodes
// only, and a quad that moves under a node of no such kind is drawn as if the item stood at the
// window's corner.
class ParticlesNode : public QSGTransformNode {
public:
    // Takes ownership of the texture.
    explicit ParticlesNode(QSGTexture* texture) : texture_(texture) {}
    // The quads beneath do not own the texture, and go after it.
    ~ParticlesNode() override { delete texture_; }
    QSGTexture* texture() const { return texture_; }

private:
    QSGTexture* texture_;
};

}  // namespace

// Starts from the defaults and overwrites a setting for each element it knows, skipping the rest.
// A file that cannot be opened gives the defaults. An element without its attribute sets 0, which
// is not the same as leaving the element out.
ParticleConfig ParticleConfig::read(const QString& path) {
    ParticleConfig c;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return c;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto a = xml.attributes();
        const QString name = xml.name().toString();
        const double v = a.value(QLatin1String("value")).toDouble();
        const double x = a.value(QLatin1String("x")).toDouble(), y = a.value(QLatin1String("y")).toDouble();
        auto colour = [&] {
            return QColor::fromRgbF(
                float(a.value(QLatin1String("red")).toDouble()), float(a.value(QLatin1String("green")).toDouble()),
                float(a.value(QLatin1String("blue")).toDouble()), float(a.value(QLatin1String("alpha")).toDouble()));
        };
        // The cap bounds both the memory reserved and the quads drawn per frame: a value of 5000
        // becomes 2000.
        if (name == QLatin1String("maxParticles"))
            c.maxParticles = std::clamp(int(v), 0, 2000);
        else if (name == QLatin1String("emissionRate"))
            c.emissionRate = std::max(0.0, v);
        else if (name == QLatin1String("particleLifeSpan"))
            c.lifespan = std::max(0.0, v);
        else if (name == QLatin1String("particleLifespanVariance"))
            c.lifespanVariance = std::max(0.0, v);
        else if (name == QLatin1String("speed"))
            c.speed = v;
        else if (name == QLatin1String("speedVariance"))
            c.speedVariance = v;
        else if (name == QLatin1String("angle"))
            c.angle = v;
        else if (name == QLatin1String("angleVariance"))
            c.angleVariance = v;
        else if (name == QLatin1String("gravity"))
            c.gravityX = x, c.gravityY = y;
        else if (name == QLatin1String("sourcePositionVariance"))
            c.sourceVarianceX = x, c.sourceVarianceY = y;
        else if (name == QLatin1String("startParticleSize"))
            c.startSize = std::max(0.0, v);
        else if (name == QLatin1String("startParticleSizeVariance"))
            c.startSizeVariance = v;
        else if (name == QLatin1String("finishParticleSize"))
            c.finishSize = std::max(0.0, v);
        else if (name == QLatin1String("rotationStart"))
            c.rotationStart = v;
        else if (name == QLatin1String("rotationStartVariance"))
            c.rotationStartVariance = v;
        else if (name == QLatin1String("rotatePerSecond"))
            c.rotatePerSecond = v;
        else if (name == QLatin1String("startColor"))
            c.startColor = colour();
        else if (name == QLatin1String("finishColor"))
            c.finishColor = colour();
    }
    return c;
}

// The rate is copied out of the configuration so that it can be changed while running; config()
// keeps the original.
ParticleEmitter::ParticleEmitter(const ParticleConfig& config, const GpuTexture& particle, QQuickItem* parent)
    : QQuickItem(parent), config_(config), particle_(particle), emissionRate_(config.emissionRate) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::NoButton);
    // advanceTime() emits only below this count, so the vector does not have to grow later.
    particles_.reserve(size_t(config.maxParticles));
}

ParticleEmitter::~ParticleEmitter() = default;

// The fraction owed goes as well, so emission begins afresh. Whether the emitter is emitting or on
// the clock stays unchanged.
void ParticleEmitter::clear() {
    particles_.clear();
    owed_ = 0;
    relayout();
}

void ParticleEmitter::play(const std::shared_ptr<Clock>& clock) {
    // While playing, a further call does nothing, even with another clock; pause() has to come
    // first.
    if (frames_ || !clock) return;
    lastFrame_ = -1;
    frames_ = clock->onFrame([this](qint64 at) {
        // The first frame only records its time, as there is nothing to measure from yet. After
        // that, frames at 1000 and 1016 advance the system by 0.016 seconds.
        if (lastFrame_ >= 0) advanceTime(double(at - lastFrame_) / 1000.0);
        lastFrame_ = at;
    });
}

void ParticleEmitter::pause() {
    frames_.reset();
    // Forgetting the last frame keeps the time spent paused from being made up in one leap.
    lastFrame_ = -1;
}

void ParticleEmitter::emitOne() {
    // A draw of 0 gives minus the variance, 0.5 gives nothing and 1 gives plus the variance, so an
    // angle of 90 with a variance of 10 runs from 80 to 100. The draws are taken in a fixed order,
    // and reordering these lines changes what the same random sequence produces.
    auto spread = [this](double variance) { return variance * (random_.next() * 2 - 1); };
    const double angle = (config_.angle + spread(config_.angleVariance)) * M_PI / 180;
    const double speed = config_.speed + spread(config_.speedVariance);
    Particle p{};
    p.x = emitterX_ + spread(config_.sourceVarianceX);
    p.y = emitterY_ + spread(config_.sourceVarianceY);
    p.vx = std::cos(angle) * speed;
    p.vy = std::sin(angle) * speed;
    // The floor keeps the life above zero, since updatePaintNode() divides the age by it.
    p.life = std::max(0.01, config_.lifespan + spread(config_.lifespanVariance));
    p.startSize = std::max(0.0, config_.startSize + spread(config_.startSizeVariance));
    p.endSize = config_.finishSize;
    p.rotation = config_.rotationStart + spread(config_.rotationStartVariance);
    p.spin = config_.rotatePerSecond;
    particles_.push_back(p);
}

// Existing particles move before new ones come out, so a new particle is first shown at its
// starting place with age 0. A time of zero or less changes nothing.
void ParticleEmitter::advanceTime(double seconds) {
    if (seconds <= 0) return;
    for (auto& p : particles_) {
        p.age += seconds;
        // Speed is updated before position, so gravity already acts within this step: from rest, a
        // gravity of 100 over 0.1 seconds gives a speed of 10 and a move of 1. The path therefore
        // depends slightly on the length of the steps.
        p.vx += config_.gravityX * seconds;
        p.vy += config_.gravityY * seconds;
        p.x += p.vx * seconds;
        p.y += p.vy * seconds;
        p.rotation += p.spin * seconds;
    }
    // The dead go before emission, which frees their places under the cap for this same step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (emitting_ && emissionRate_ > 0) {
        // Fractions carry over between frames. At 50 a second and 0.016 seconds a frame, 0.8 is
        // owed after the first frame and 1.6 after the second, which sends one out and keeps 0.6.
        owed_ += emissionRate_ * seconds;
        while (owed_ >= 1) {
            owed_ -= 1;
            // A particle due while the cap is reached is dropped, not postponed, so no burst
            // follows once places come free.
            if (int(particles_.size()) < config_.maxParticles) emitOne();
        }
    } else {
        owed_ = 0;
    }
    relayout();
}

void ParticleEmitter::relayout() {
    // The item covers the live particles only, so an idle emitter draws nothing.
    QRectF box;
    for (const auto& p : particles_) {
        // The larger size is used as the reach on each side, giving a box twice as wide as the
        // particle. That leaves room for any turn: the corners of a square of 16 reach about 11.3
        // from its middle, within the 16 allowed.
        const double s = std::max(p.startSize, p.endSize);
        box = box.united(QRectF(p.x - s, p.y - s, 2 * s, 2 * s));
    }
    // Moving the item does not move the particles on screen, because updatePaintNode() subtracts
    // this position from theirs. With no particles the item shrinks to nothing.
    setPosition(box.topLeft());
    setSize(box.size());
    update();
}

QSGNode* ParticleEmitter::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    return guard(QStringLiteral("updatePaintNode"), old, [&]() -> QSGNode* {
        // The old node is either null or one this method returned earlier, which makes the cast
        // valid.
        auto* node = static_cast<ParticlesNode*>(old);
        if (particle_.isNull() || particles_.empty() || !window()) {
            // Returning null does not free the old node, so it is deleted here, and its texture
            // with it.
            delete node;
            return nullptr;
        }
        // The texture is uploaded once per node and reused in later frames; it is made anew after
        // the system has run empty.
        if (!node) node = new ParticlesNode(window()->createTextureFromImage(particle_.image()));
        const QRectF source(QPointF(0, 0), particle_.image().size());
        QSGNode* next = node->firstChild();
        for (const auto& p : particles_) {
            // The share of life used up drives both size and fade: a particle going from 16 to 0
            // is 12 across at a quarter of its life.
            const double t = std::clamp(p.age / p.life, 0.0, 1.0);
            const double size = p.startSize + (p.endSize - p.startSize) * t;
            const double alpha =
                config_.startColor.alphaF() + (config_.finishColor.alphaF() - config_.startColor.alphaF()) * t;
            // Skipped before a node is taken, so nodes do not belong to particular particles. Each
            // one is handed to whichever particle comes next, and its matrix, opacity and
            // rectangle are therefore all set again below.
            if (size <= 0.2 || alpha <= 0.01) continue;
            // One particle: its place and turn, its fade, and the texture over its size.
            QSGTransformNode* place = nullptr;
            if (next) {
                place = static_cast<QSGTransformNode*>(next);
                next = next->nextSibling();
            } else {
                place = new QSGTransformNode;
                auto* fade = new QSGOpacityNode;
                QSGImageNode* quad = window()->createImageNode();
                quad->setOwnsTexture(false);
                quad->setFiltering(QSGTexture::Linear);
                quad->setTexture(node->texture());
                quad->setSourceRect(source);
                fade->appendChildNode(quad);
                // The casts further down rely on this nesting: transform, then opacity, then
                // image.
                place->appendChildNode(fade);
                node->appendChildNode(place);
            }
            QMatrix4x4 matrix;
            // The quad is centred on the origin, so turning first and then moving, as this matrix
            // does, spins the particle about its own middle.
            matrix.translate(float(p.x - x()), float(p.y - y()));
            matrix.rotate(float(p.rotation), 0, 0, 1);
            place->setMatrix(matrix);
            auto* fade = static_cast<QSGOpacityNode*>(place->firstChild());
            fade->setOpacity(alpha);
            static_cast<QSGImageNode*>(fade->firstChild())->setRect(QRectF(-size / 2, -size / 2, size, size));
        }
        // The quads of particles gone or faded out.
        while (next) {
            QSGNode* spare = next;
            // The next sibling has to be read before the node is removed, since removal cuts that
            // link. Deleting the transform also deletes the opacity and image nodes beneath it.
            next = next->nextSibling();
            node->removeChildNode(spare);
            delete spare;
        }
        return node;
    });
}

}  // namespace caldmere
