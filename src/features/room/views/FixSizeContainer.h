#pragma once
// A holder that reports a fixed size to layout whatever its content measures, and keeps its one
// content item centred across by the size it was made with. It takes no pointer input.

#include <QPointer>
#include <QQuickItem>

namespace caldmere {

class Clip;

class FixSizeContainer : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(double originalWidth READ originalWidth WRITE setOriginalWidth)
    Q_PROPERTY(double originalHeight READ originalHeight WRITE setOriginalHeight)
    Q_PROPERTY(double fixedWidth READ fixedWidth WRITE setFixedWidth NOTIFY fixedSizeChanged)
    Q_PROPERTY(double fixedHeight READ fixedHeight WRITE setFixedHeight NOTIFY fixedSizeChanged)
    Q_PROPERTY(QQuickItem* content READ content WRITE setContent NOTIFY contentChanged)
public:
    explicit FixSizeContainer(QQuickItem* parent = nullptr);
    FixSizeContainer(double width, double height, QQuickItem* content = nullptr, QQuickItem* parent = nullptr);

    double originalWidth() const { return originalWidth_; }
    void setOriginalWidth(double width);
    double originalHeight() const { return originalHeight_; }
    void setOriginalHeight(double height);
    // Stored as whole numbers: a fraction is cut.
    double fixedWidth() const { return fixedWidth_; }
    void setFixedWidth(double width);
    double fixedHeight() const { return fixedHeight_; }
    void setFixedHeight(double height);

    QQuickItem* content() const { return content_; }
    // The only child; setting the same item again does nothing.
    void setContent(QQuickItem* content);

    // Forwarded to the content's timeline; without a timeline nothing plays.
    bool isPlaying() const;
    Q_INVOKABLE void gotoAndStop(const QVariant& frame);
    Q_INVOKABLE void gotoAndPlay(const QVariant& frame);
    Q_INVOKABLE void play();

Q_SIGNALS:
    void fixedSizeChanged();
    void contentChanged();

private:
    Clip* clip() const;
    void place();

    double originalWidth_ = 0;
    double originalHeight_ = 0;
    double fixedWidth_ = 0;
    double fixedHeight_ = 0;
    QPointer<QQuickItem> content_;
};

}  // namespace caldmere
