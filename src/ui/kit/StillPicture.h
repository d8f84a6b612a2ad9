#pragma once
// A still picture of what it holds. The items placed in it are drawn once, into a picture of the
// pixels they cover on screen, and from then on that one picture stands for them: the window's
// renderer walks one node each frame where it walked every item beneath. For parts that only show
// and seldom change (a board's fixed numbers, a panel's frame).
//
//     StillPicture { anchors.fill: parent; key: count; Panel { ... } BLabel { text: count } }
//
// The items stay in the tree, laid out and found by name as before, and are hidden while the
// picture shows. When `key` changes (bind it to whatever the items show that can change), or the
// size does, the items show again and a new picture is taken of them in the same frame; the next
// frame shows the picture. Until a window has drawn them (off screen, never shown), the
// items show themselves.

#include "ui/PictureItem.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QSharedPointer>
#include <QVariant>

class QQuickItemGrabResult;

namespace caldmere {

class StillPicture : public PictureItem {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QObject> content READ content DESIGNABLE false)
    Q_PROPERTY(QVariant key READ key WRITE setKey NOTIFY keyChanged)
    // Whether still pictures alike (the same key, shown at the same size) share one picture: for
    // parts that show the same wherever they stand, such as the faces of a round's cards. Only the
    // first is taken; the others show it as it stands.
    Q_PROPERTY(bool shared READ shared WRITE setShared NOTIFY sharedChanged)
    // Whether the picture stands for the items now.
    Q_PROPERTY(bool still READ isStill NOTIFY stillChanged)
    Q_CLASSINFO("DefaultProperty", "content")
public:
    explicit StillPicture(QQuickItem* parent = nullptr);
    ~StillPicture() override;

    QQmlListProperty<QObject> content();
    // The item the held items are placed in: as large as the picture.
    QQuickItem* contentItem() const { return content_; }
    const QVariant& key() const { return key_; }
    void setKey(const QVariant& key);
    bool isStill() const { return !picture_.isNull(); }
    bool shared() const { return shared_; }
    void setShared(bool on);
    // Takes the picture again at the next frame.
    Q_INVOKABLE void retake();
    // The picture is taken, not painted.
    void paint(QPainter*) override;

Q_SIGNALS:
    void keyChanged();
    void stillChanged();
    void sharedChanged();

protected:
    QImage rasterize(const QSize& pixels) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    // The pixels the item covers on screen.
    QSize picturePixels() const;
    void take();
    void taken(const QImage& image, const QSize& pixels, int generation);
    void showItems();
    void show(const QImage& picture, const QSize& pixels);
    // What a shared picture is kept under.
    QString sharedKey() const;

    QQuickItem* content_;
    QVariant key_;
    QImage picture_;
    QSharedPointer<QQuickItemGrabResult> grab_;
    bool taking_ = false;
    bool queued_ = false;
    bool shared_ = false;
    int generation_ = 0;
};

}  // namespace caldmere
