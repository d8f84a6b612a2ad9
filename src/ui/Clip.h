#pragma once
// The root of every symbol: a timeline of frames counted from 1, with named labels and scripts
// that run on entering a frame. Its children draw themselves as a function of `currentFrame`, so a
// symbol is a few bindings, and it plays on the shared clock's frame tick:
//
//     Clip {
//         totalFrames: 12
//         labels: { "pop": 1, "settle": 7 }
//         Rectangle { scale: 0.4 + 0.6 * Math.min(1, parent.currentFrame / 6) }
//     }

#include "platform/Clock.h"

#include <QQuickItem>
#include <QVariantMap>
#include <functional>
#include <map>

namespace caldmere {

class Clip : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(int currentFrame READ currentFrame NOTIFY currentFrameChanged)
    Q_PROPERTY(int totalFrames READ totalFrames WRITE setTotalFrames NOTIFY totalFramesChanged)
    Q_PROPERTY(QVariantMap labels READ labels WRITE setLabels NOTIFY labelsChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(bool autoPlay READ autoPlay WRITE setAutoPlay NOTIFY autoPlayChanged)
    Q_PROPERTY(bool loops READ loops WRITE setLoops NOTIFY loopsChanged)
public:
    explicit Clip(QQuickItem* parent = nullptr);
    ~Clip() override;

    int currentFrame() const { return frame_; }
    int totalFrames() const { return total_; }
    void setTotalFrames(int frames);
    const QVariantMap& labels() const { return labels_; }
    void setLabels(const QVariantMap& labels);
    bool playing() const { return playing_; }
    bool autoPlay() const { return autoPlay_; }
    void setAutoPlay(bool on);
    bool loops() const { return loops_; }
    void setLoops(bool on);

    // The frame of a label, or 0 when there is none.
    int frameOf(const QString& label) const;
    // The label at or before the current frame.
    QString currentLabel() const;

    void play();
    void stop();
    // A frame number from 1, or a label; an unknown label changes nothing.
    void gotoAndPlay(const QVariant& frameOrLabel);
    void gotoAndStop(const QVariant& frameOrLabel);
    void nextFrame();
    void prevFrame();

    // Runs `script` whenever the timeline enters `frame` (also by goto). One script per frame.
    void addFrameScript(int frame, std::function<void()> script);
    void clearFrameScripts() { scripts_.clear(); }

    // A named child of the symbol (its objectName), or null.
    QQuickItem* child(const QString& name) const;

Q_SIGNALS:
    void currentFrameChanged();
    void totalFramesChanged();
    void labelsChanged();
    void playingChanged();
    void autoPlayChanged();
    void loopsChanged();
    // The timeline reached its last frame while playing.
    void ended();

protected:
    void componentComplete() override;

private:
    void enter(int frame);
    void setPlaying(bool on);
    void onTick();
    int resolve(const QVariant& frameOrLabel) const;

    int frame_ = 1;
    int total_ = 1;
    QVariantMap labels_;
    bool playing_ = false;
    bool autoPlay_ = false;
    bool loops_ = false;
    std::map<int, std::function<void()>> scripts_;
    std::shared_ptr<Clock> clock_;
    FrameListener ticks_;
};

}  // namespace caldmere
