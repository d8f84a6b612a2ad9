#pragma once
// The picture of a collection item, from its city's package group ("Collection" and the real city
// id). The listener goes on before the request, since a cached package is announced at once. What
// arrives is read as a data package; its first picture is shown in the holder, darkened 75 %
// toward black for a missing item. Anything else is not shown. A package that arrives for an
// address the item no longer has is ignored.

#include "framework/Bus.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>

namespace caldmere {

class CollectionItemDTO;

class ItemPicture {
public:
    // Asks for the item's picture unless it is the one asked for already; `shown` runs when a
    // picture is put in the holder.
    void request(const CollectionItemDTO& item, std::function<void()> shown);
    // Puts the last picture in the holder, darkened or not.
    void show(QQuickItem* holder, bool owned);
    bool shown() const { return !image_.isNull(); }
    const QString& url() const { return url_; }

    // The picture of a package's bytes; null when they hold none.
    static QImage pictureOf(const QByteArray& bytes);
    // Red, green and blue times 0.25, alpha kept.
    static QImage darkened(const QImage& image);

private:
    QString url_;
    QImage image_;
    Subscription listener_;
    std::function<void()> shownCallback_;
};

}  // namespace caldmere
