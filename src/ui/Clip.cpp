#include "ui/Clip.h"

#include "framework/Injector.h"
#include "platform/ErrorBarrier.h"

#include <QPointer>
#include <QSet>

namespace caldmere {

Clip::Clip(QQuickItem* parent) : QQuickItem(parent) {
    if (auto found = findMapped<Clock>()) clock_ = found;
}

namespace {

bool ownedBy(const QObject* object, const QObject* owner) {
    for (const QObject* at = object; at; at = at->parent())
        if (at == owner) return true;
    return false;
}

}  // namespace

// A symbol's own pictures go while the clip still holds them. Left to the item's teardown they would
// first lose their parent with their bindings alive: a Repeater's pictures, which the clip does not
// own, read `parent.currentFrame` of nothing. Its own are the pictures it holds as their owner and
// those of its own Repeaters; pictures placed in the clip from elsewhere stay theirs. (Asking an
// object for its QML context would make a context object that outlives the symbol.)
Clip::~Clip() {
    QSet<QQuickItem*> own;
    const QList<QQuickItem*> children = childItems();
    for (QQuickItem* child : children) {
        if (!ownedBy(child, this)) continue;
        own.insert(child);
        if (!child->inherits("QQuickRepeater")) continue;
        const int count = child->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem* made = nullptr;
            QMetaObject::invokeMethod(child, "itemAt", Q_RETURN_ARG(QQuickItem*, made), Q_ARG(int, i));
            if (made) own.insert(made);
        }
    }
    QList<QPointer<QQuickItem>> made;
    for (QQuickItem* child : children)
        if (own.contains(child)) made.append(child);
    // The last made first, before those that made them; one may take others with it.
    for (auto it = made.rbegin(); it != made.rend(); ++it) delete it->data();
}

void Clip::setTotalFrames(int frames) {
    frames = std::max(frames, 1);
    if (frames == total_) return;
    total_ = frames;
    Q_EMIT totalFramesChanged();
    if (frame_ > total_) enter(total_);
}

void Clip::setLabels(const QVariantMap& labels) {
    labels_ = labels;
    Q_EMIT labelsChanged();
}

void Clip::setAutoPlay(bool on) {
    if (on == autoPlay_) return;
    autoPlay_ = on;
    Q_EMIT autoPlayChanged();
}

void Clip::setLoops(bool on) {
    if (on == loops_) return;
    loops_ = on;
    Q_EMIT loopsChanged();
}

int Clip::frameOf(const QString& label) const { return labels_.value(label, 0).toInt(); }

QString Clip::currentLabel() const {
    QString best;
    int bestFrame = 0;
    for (auto it = labels_.begin(); it != labels_.end(); ++it) {
        const int at = it.value().toInt();
        if (at <= frame_ && at > bestFrame) {
            best = it.key();
            bestFrame = at;
        }
    }
    return best;
}

int Clip::resolve(const QVariant& frameOrLabel) const {
    if (frameOrLabel.typeId() == QMetaType::QString) return frameOf(frameOrLabel.toString());
    const int frame = frameOrLabel.toInt();
    return frame >= 1 ? std::min(frame, total_) : 0;
}

void Clip::play() { setPlaying(true); }
void Clip::stop() { setPlaying(false); }

void Clip::gotoAndPlay(const QVariant& frameOrLabel) {
    const int frame = resolve(frameOrLabel);
    if (frame == 0) return;
    setPlaying(true);
    enter(frame);
}

void Clip::gotoAndStop(const QVariant& frameOrLabel) {
    const int frame = resolve(frameOrLabel);
    if (frame == 0) return;
    setPlaying(false);
    enter(frame);
}

void Clip::nextFrame() {
    setPlaying(false);
    if (frame_ < total_) enter(frame_ + 1);
}

void Clip::prevFrame() {
    setPlaying(false);
    if (frame_ > 1) enter(frame_ - 1);
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
    if (script)
        scripts_[frame] = std::move(script);
    else
        scripts_.erase(frame);
}

QQuickItem* Clip::child(const QString& name) const { return findChild<QQuickItem*>(name); }

void Clip::componentComplete() {
    guard(QStringLiteral("componentComplete"), [&] {
        QQuickItem::componentComplete();
        if (autoPlay_) play();
    });
}

void Clip::enter(int frame) {
    frame_ = frame;
    Q_EMIT currentFrameChanged();
    auto found = scripts_.find(frame);
    if (found != scripts_.end()) {
        auto script = found->second;  // a script may replace itself
        script();
    }
}

void Clip::setPlaying(bool on) {
    if (on == playing_) return;
    playing_ = on;
    if (playing_ && clock_)
        ticks_ = clock_->onFrame([this](qint64) { onTick(); });
    else
        ticks_.reset();
    Q_EMIT playingChanged();
}

void Clip::onTick() {
    if (frame_ < total_) {
        enter(frame_ + 1);
        if (frame_ == total_ && !loops_ && playing_) {
            setPlaying(false);
            Q_EMIT ended();
        }
    } else if (loops_) {
        enter(1);
    } else {
        setPlaying(false);
        Q_EMIT ended();
    }
}

}  // namespace caldmere
