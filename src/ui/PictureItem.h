#pragma once
// The base of the game's painted items. The scene graph's own node for a painted item keeps two
// whole pictures on the software renderer: the one it paints into and the texture it hands out,
// which the first paint splits from. A picture item paints once into an image, gives that image to
// the scene graph as an image node's texture (which holds the same pixels, not a copy) and keeps
// nothing of its own. Items that draw the same thing at the same size can share one picture
// through a small cache: an item names what it draws in `pictureKey()`. A hidden item, or one out of
// the window, holds no picture; it paints again when it shows.

#include <QImage>
#include <QQuickPaintedItem>
#include <functional>

class QPainter;
class QQuickWindow;
class QSGSimpleTextureNode;

namespace caldmere {

class PictureItem : public QQuickPaintedItem {
    Q_OBJECT
    // The part of the item that can show, in its own units (a scroller's view over a long text);
    // empty for the whole item. An item with a picture of its own (no `pictureKey()`) that draws in
    // paint() then paints only that part, again whenever it moves, and holds no more than it.
    Q_PROPERTY(QRectF shownArea READ shownArea WRITE setShownArea NOTIFY shownAreaChanged)
public:
    explicit PictureItem(QQuickItem* parent = nullptr);
    ~PictureItem() override;

    // The picture's size in pixels: the texture size when one is set, else the item's.
    QSize pictureSize() const;
    const QRectF& shownArea() const { return shownArea_; }
    void setShownArea(const QRectF& area);
    // What the picture covers now, in the item's units: the shown area within the item, on whole
    // units, or the whole item.
    QRectF paintedArea() const;
    // The whole picture at its size, as the item's node shows it (the shared one when the item has a
    // key), shown or not: for an item that lays others' pictures into its own. Null without a size.
    QImage wholePicture();

    // Pictures kept in the cache that no item shows any more, in bytes, before the oldest go: enough
    // for the labels a round turns back to (a timer, a count, a name shown again), not for every text
    // of the rounds before; a screen left behind drops them all.
    static constexpr qint64 UNUSED_PICTURE_BYTES = 1024 * 1024;
    // How many cached pictures exist, and how many of them an item shows.
    static int cachedPictures();
    static int picturesInUse();
    static void clearCache();
    // Drops the cached pictures no item shows (the screen left behind's), keeping those in use.
    static void dropUnusedPictures();
    // The bytes of the pictures items show now, each shared picture counted once: what the painted
    // items hold.
    static qint64 shownPictureBytes();
    // Paints into an image through a second image over the same pixels. An image painted on keeps
    // its paint engine, a few kilobytes, for as long as it lives; a kept picture should not.
    static void paintOn(QImage& image, const std::function<void(QPainter&)>& paint);
    // Draws a picture over the target as the software renderer lays down a texture node there:
    // smoothed, and cut at the whole pixels the target covers, so its smoothing does not bleed past.
    static void drawAsNode(QPainter& painter, const QRectF& target, const QImage& picture, const QRectF& source = {});
    // A picture kept in the cache under a key, for a class named by the caller (a painter that draws
    // what items of that class show shares their pictures); made when missing or of another size.
    static QImage sharedPictureOf(const char* className, const QString& key, const QSize& pixels,
                                  const std::function<QImage()>& make);
    // Whether the window draws on the software renderer, which draws a texture from the very pixels
    // it was given (another backend copies them into one of its own).
    static bool onSoftwareRenderer(const QQuickWindow* window);

protected:
    // The picture at the given size in pixels; by default paint() into a cleared image, scaled
    // from the item's size as the painted item's own node does.
    virtual QImage rasterize(const QSize& pixels);
    // What the item draws, in full (every value paint() reads, the size included), when items alike
    // may share the picture; empty when the picture is the item's own.
    virtual QString pictureKey() const { return {}; }

    // The picture kept in the cache under a key (the class's name goes in front), made when missing
    // or of another size; and the picture the item now shows, for the count of what items hold.
    QImage sharedPicture(const QString& key, const QSize& pixels, const std::function<QImage()>& make) const;
    void setShownPicture(const QImage& image) const;
    // A node that shows the picture, or the source part of it, over the target rectangle; it owns
    // its texture.
    QSGSimpleTextureNode* textureNode(const QImage& picture, const QRectF& target, const QRectF& source = {}) const;

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

Q_SIGNALS:
    void shownAreaChanged();

private:
    // paint() over an area of the item into a picture of that many pixels.
    QImage paintArea(const QSize& pixels, const QRectF& area);

    QRectF shownArea_;
};

}  // namespace caldmere
