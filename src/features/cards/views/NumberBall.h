#pragma once
// One ball of the strip: a number, its column letter and the shared picture of that column's ball.
// The five pictures (`LetterBall`) are drawn once from the main symbol library at the scale the
// strip shows them, and every ball of a column shows the same one.

#include "framework/Injector.h"
#include "platform/Clock.h"
#include "ui/AbstractSkinnableComponent.h"

#include "ui/PictureItem.h"

#include <QImage>
#include <QPointer>
#include <QQuickWindow>
#include <array>

namespace caldmere {

// The shared pictures of the five balls, B to O. It draws them the first time a ball asks and
// again only when a new scale is given; while the main library has not loaded it tries again
// every half second. Balls hear `changed` and take the new pictures.
class LetterBall : public QObject {
    Q_OBJECT
public:
    static inline const QString INIT_ERROR = QStringLiteral("LetterBall::init()");
    static constexpr qint64 RETRY_MS = 500;
    // The drawing is larger on phones, beyond what the scale gives back.
    static constexpr double PHONE_FACTOR = 56.0 / 52.0;
    // The symbol of each column, B I N G O.
    static const std::array<QString, 5>& symbolNames();

    LetterBall();

    // The picture of a column letter; null before the first drawing.
    QImage bitmap(const QString& letter);
    // The factor by which a ball shows its picture to be at design size.
    double scaleInversion() const { return scaleInversion_; }
    // Draws again at this scale (the strip's own, when its skin attaches); the same scale changes
    // nothing. Throws INIT_ERROR when the drawing fails.
    void resetBitmapCache(double scale);
    bool rendered() const { return rendered_; }
    // The window the symbols are drawn in, for the one frame each takes.
    void setWindow(QQuickWindow* window);

Q_SIGNALS:
    void changed();

private:
    void init();
    void render();
    double currentScale() const;

    Inject<Clock> clock_;
    std::array<QImage, 5> bitmaps_;
    double givenScale_ = 0;  // 0: none given, the application's display scale serves
    double renderedScale_ = 0;
    double scaleInversion_ = 1;
    bool rendered_ = false;
    Timer retry_;
    QPointer<QQuickWindow> window_;
    quint64 pass_ = 0;
    bool drawing_ = false;
};

class NumberBall : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(int num READ num WRITE setNum NOTIFY numChanged)
    Q_PROPERTY(QString letter READ letter NOTIFY numChanged)
    Q_PROPERTY(QImage ballImage READ ballImage NOTIFY ballImageChanged)
    Q_PROPERTY(double scaleInversion READ scaleInversion NOTIFY ballImageChanged)
public:
    explicit NumberBall(QQuickItem* parent = nullptr);

    // "B" for 1 to 15 ... "O" for 61 to 75.
    static QString letterFromNumber(int number);

    int num() const { return num_; }
    void setNum(int number);
    const QString& letter() const { return letter_; }
    const QImage& ballImage() const { return ballImage_; }
    double scaleInversion() const { return scaleInversion_; }

    // The cache the ball takes its picture from; set once by the strip that owns the ball.
    void setCache(std::shared_ptr<LetterBall> cache);
    const std::shared_ptr<LetterBall>& cache() const { return cache_; }

Q_SIGNALS:
    void numChanged();
    void ballImageChanged();

private:
    void takePicture();

    int num_ = 0;
    QString letter_;
    QImage ballImage_;
    double scaleInversion_ = 1;
    std::shared_ptr<LetterBall> cache_;
    QMetaObject::Connection cacheChanged_;
};

// Shows a picture scaled by `imageScale`, centred in the element.
class BitmapViewer : public PictureItem {
    Q_OBJECT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(double imageScale READ imageScale WRITE setImageScale NOTIFY imageChanged)
public:
    explicit BitmapViewer(QQuickItem* parent = nullptr);
    const QImage& image() const { return image_; }
    void setImage(const QImage& image);
    double imageScale() const { return imageScale_; }
    void setImageScale(double scale);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void imageChanged();

protected:
    // Balls of one letter show the same cached drawing: one picture between them.
    QString pictureKey() const override;

private:
    QImage image_;
    double imageScale_ = 1;
};

// A ball's face: the picture items it holds (the ball's picture, its number) laid into one picture
// of the face's own size, as a cached layer over them lays them down, and that picture shown
// unsmoothed at whatever scale the face is shown. The parts stay in the tree, found by name as
// before, but hidden: the face draws in the very frame one of them changes, where a layer over them
// asked the window for a second frame after each change.
class BallFace : public PictureItem {
    Q_OBJECT
public:
    explicit BallFace(QQuickItem* parent = nullptr);
    // The face is laid from its parts' pictures, not painted.
    void paint(QPainter* painter) override;

protected:
    QImage rasterize(const QSize& pixels) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    // Hides a part and draws again whenever it changes what it shows or where.
    void hold(PictureItem* part);
};

}  // namespace caldmere
