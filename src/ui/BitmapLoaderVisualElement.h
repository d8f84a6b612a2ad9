#pragma once
// A picture fetched from an address the server gave (avatars, billboard, pay-table, city and prize
// pictures), scaled to the element's size, optionally with rounded corners. Only http and https
// addresses are fetched, through the platform's Http; the bytes are decoded here, within bounds,
// and never handed to a QML Image. The latest address set always wins: a late picture for an
// earlier address, or one arriving after the address was cleared, is dropped.
//
//     BitmapLoaderVisualElement { objectName: "avatar"; width: 60; ellipseWidth: 12; ellipseHeight: 12 }
//
// With one side given the picture keeps its proportions; with both it is stretched to them; with
// neither it shows at its own size. A picture shown smaller than its own size is kept at the size
// it shows at, the pixels of the picture painted for the element, not whole: a 128-pixel avatar in
// a 14-unit row holds 14 by 14 pixels. One shown over a part of a pixel is kept whole. Its bytes stay beside it, so
// that it is decoded again, sharp, when it shows larger.
//
// Pictures go through the shared content cache (300 entries, two downloads at once) unless
// `useCache` is off; `cacheGroup` tags the queued download and `removeFromCacheAfterUse` drops the
// entry once the picture has arrived.

#include "assets/cache/ContentCache.h"
#include "platform/Http.h"

#include "ui/PictureItem.h"

#include <QImage>

namespace caldmere {

class Clock;

class BitmapLoaderVisualElement : public PictureItem {
    Q_OBJECT
    Q_PROPERTY(QString url READ currentUrl WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString data READ currentUrl WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(double ellipseWidth READ ellipseWidth WRITE setEllipseWidth)
    Q_PROPERTY(double ellipseHeight READ ellipseHeight WRITE setEllipseHeight)
    Q_PROPERTY(QString cacheGroup MEMBER cacheGroup)
    Q_PROPERTY(bool useCache MEMBER useCache)
    Q_PROPERTY(bool removeFromCacheAfterUse MEMBER removeFromCacheAfterUse)
public:
    static inline const QString BITMAP_LOADED = QStringLiteral("bitmapLoaded");
    // Entries of the shared cache of remote pictures.
    static constexpr int MAX_CACHE_SIZE = 300;
    // Pictures larger than this on either side are refused before decoding.
    static constexpr int MAX_SIDE = 4096;

    explicit BitmapLoaderVisualElement(QQuickItem* parent = nullptr);
    BitmapLoaderVisualElement(double width, double height, QQuickItem* parent = nullptr);
    ~BitmapLoaderVisualElement() override;

    const QString& currentUrl() const { return currentUrl_; }
    void setUrl(const QString& url);
    // The picture of the current address, when it has arrived, at the size it is kept at.
    const QImage& currentBitmap() const { return bitmap_; }
    // The picture's own size, when it has arrived.
    const QSize& ownSize() const { return fullSize_; }
    // Draws the current picture again at the present size.
    Q_INVOKABLE void redraw() { drawBitmap(bitmap_); }

    double ellipseWidth() const { return ellipseWidth_; }
    void setEllipseWidth(double width);
    double ellipseHeight() const { return ellipseHeight_; }
    void setEllipseHeight(double height);
    bool useCache = true;
    bool removeFromCacheAfterUse = false;
    QString cacheGroup;

    // Fetches a picture into the shared cache now, or after `delayMs`, so that it shows at once
    // later. An empty address, or one that may not be fetched, does nothing.
    static void preloadToCache(const QString& url, const QString& group = {}, qint64 delayMs = 0);

    // Whether an address may be fetched at all.
    static bool isFetchable(const QUrl& url);
    // Decodes a picture within the size bound; a null image when it is none. With a size smaller
    // than the picture's own, the picture is drawn down to it as the element draws it there.
    static QImage decode(const QByteArray& bytes, const QSize& size = {});

    // The rectangle last drawn, empty when nothing is.
    const QRectF& drawnRect() const { return drawn_; }
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void urlChanged();
    void bitmapLoaded();
    void complete();
    void ioError(const QString& text);
    void securityError(const QString& text);
    void httpStatus(int status);

protected:
    void drawBitmap(const QImage& bitmap);
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void load(const QString& url);
    void clearDrawing();
    // Where the picture goes: the item's sides, or the picture's own for a side not given.
    QRectF fittedRect(const QSize& picture, bool* fromPicture) const;
    // Keeps the picture at the size it shows at: smoothed down from the whole one, or decoded again
    // from its bytes when it shows larger than it is kept.
    void keepShownSize();

    QString currentUrl_;
    QImage bitmap_;
    // The picture's bytes and own size, for decoding it again at another size.
    QByteArray encoded_;
    QSize fullSize_;
    QRectF drawn_;
    double ellipseWidth_ = 0, ellipseHeight_ = 0;
    quint64 request_ = 0;
    bool sizeFromPicture_ = false;
    // The shared cache, set up for remote pictures on first use.
    ContentCache& sharedCache() { return sharedCache(http_, clock_); }
    static ContentCache& sharedCache(const std::shared_ptr<Http>& http, const std::shared_ptr<Clock>& clock);

    std::shared_ptr<Http> http_;
    std::shared_ptr<Clock> clock_;
    ContentRequestPtr pending_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A rounded panel of the phone skins with a white highlight near its top edge.
class MobileBackgroundGameControlElement : public PictureItem {
    Q_OBJECT
    Q_PROPERTY(int radius READ radius WRITE setRadius)
    Q_PROPERTY(QColor fill READ fill WRITE setFill)
public:
    explicit MobileBackgroundGameControlElement(QQuickItem* parent = nullptr);

    int radius() const { return radius_; }
    void setRadius(int radius);
    const QColor& fill() const { return fill_; }
    void setFill(const QColor& color);
    // The highlight shows only on an element tall and wide enough for it.
    bool drawsHighlight() const;

    void paint(QPainter* painter) override;

private:
    int radius_ = 17;
    QColor fill_ = QColor(QRgb(0x1D3F94));
};

}  // namespace caldmere
