#pragma once
// The particle emitter of the GPU layer: a clock-driven system that sends textured particles out
// of a source point at a rate, each with its own life, speed, direction, size, spin and fading
// colour, under gravity. The configuration (XML, one element per setting) bounds how many particles
// live at once. The emitter draws its particles in its parent's coordinates, so moving the source
// leaves the particles already out where they are. It takes no touches.
//
// The particles are scene-graph quads of the one particle texture, each under its own transform and
// opacity, rebuilt in place each frame: nothing is painted, and both the GPU and the software
// renderer draw them straight into the window.

#include "platform/Clock.h"
#include "platform/Random.h"
#include "ui/gpu/kit/GpuTexture.h"

#include <QQuickItem>

#include <QColor>
#include <vector>

namespace caldmere {

struct ParticleConfig {
    int maxParticles = 100;
    double emissionRate = 50;  // particles a second
    double lifespan = 1, lifespanVariance = 0;
    double speed = 50, speedVariance = 0;
    double angle = 0, angleVariance = 0;  // degrees, 90 straight down
    double gravityX = 0, gravityY = 0;
    double sourceVarianceX = 0, sourceVarianceY = 0;
    double startSize = 16, startSizeVariance = 0, finishSize = 16;
    double rotationStart = 0, rotationStartVariance = 0, rotatePerSecond = 0;
    QColor startColor = Qt::white, finishColor = Qt::white;

    // Reads the settings the file holds; the others keep their defaults.
    static ParticleConfig read(const QString& path);
};

class ParticleEmitter : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(double emitterX READ emitterX WRITE setEmitterX)
    Q_PROPERTY(double emitterY READ emitterY WRITE setEmitterY)
    Q_PROPERTY(double emissionRate READ emissionRate WRITE setEmissionRate)
public:
    ParticleEmitter(const ParticleConfig& config, const GpuTexture& particle, QQuickItem* parent = nullptr);
    ~ParticleEmitter() override;

    const ParticleConfig& config() const { return config_; }
    double emitterX() const { return emitterX_; }
    void setEmitterX(double x) { emitterX_ = x; }
    double emitterY() const { return emitterY_; }
    void setEmitterY(double y) { emitterY_ = y; }
    double emissionRate() const { return emissionRate_; }
    void setEmissionRate(double rate) { emissionRate_ = rate < 0 ? 0 : rate; }

    // Emitting on and off; particles already out live on after stop().
    void start() { emitting_ = true; }
    void stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    void clear();
    int particleCount() const { return int(particles_.size()); }

    // On and off the clock: on it, the system advances once a frame.
    void play(const std::shared_ptr<Clock>& clock);
    void pause();
    bool isPlaying() const { return bool(frames_); }

    // Moves the system on by the time: particles age and move, dead ones go, new ones come out.
    void advanceTime(double seconds);
    Random& random() { return random_; }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    struct Particle {
        double x, y, vx, vy;
        double age, life;
        double startSize, endSize;
        double rotation, spin;
    };
    void emitOne();
    void relayout();

    ParticleConfig config_;
    GpuTexture particle_;
    std::vector<Particle> particles_;
    double emitterX_ = 0, emitterY_ = 0;
    double emissionRate_;
    double owed_ = 0;  // particles due but not yet out
    bool emitting_ = false;
    FrameListener frames_;
    qint64 lastFrame_ = -1;
    Random random_;
};

}  // namespace caldmere
