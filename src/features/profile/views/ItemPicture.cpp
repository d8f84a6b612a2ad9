/*
 * Loads a picture by its address and puts it into a holder in two steps that share image_.
 * request() starts the load and, once a package arrives, leaves the decoded picture in image_;
 * show() builds a child item from whatever image_ holds at that moment. request() never touches a
 * holder, so the callback is the caller's cue to call show() again.
 */
#include "features/profile/views/ItemPicture.h"

#include "assets/packages/DataPackage.h"
#include "assets/packages/RemoteSWFLoader.h"
#include "core/events/SWFLoadEvent.h"
#include "core/records/CollectionItemDTO.h"
#include "platform/ErrorBarrier.h"

namespace caldmere {

// A repeated address returns before the callback is stored, so the one from the first call stays
// in force.
void ItemPicture::request(const CollectionItemDTO& item, std::function<void()> shown) {
    // The picture follows the address: a new address asks again, the same one does not.
    if (item.imageUrl == url_) return;
    url_ = item.imageUrl;
    image_ = QImage();
    listener_ = Subscription();
    shownCallback_ = std::move(shown);
    if (url_.isEmpty()) return;
    RemoteSWFLoader* group = RemoteSWFLoader::getInstanceFor(RemoteSWFLoader::COLLECTIONS_PREFIX + item.realCityId);
    if (!group) return;
    const QString wanted = url_;
    listener_ = group->events().on(wanted, [this, wanted](const EventPtr& event) {
        auto loaded = std::dynamic_pointer_cast<SWFLoadEvent>(event);
        if (!loaded || wanted != url_) return;
        image_ = pictureOf(loaded->loaderBytes);
        if (!image_.isNull() && shownCallback_) shownCallback_();
    });
    group->requestItem(wanted);
}

void ItemPicture::show(QQuickItem* holder, bool owned) {
    if (!holder) return;
    // Old pictures go before the null check, so calling this with no picture empties the holder.
    // The new picture is created after the loop and is not caught by it.
    for (QQuickItem* child : holder->childItems())
        if (qobject_cast<PictureAsset*>(child)) child->deleteLater();
    if (image_.isNull()) return;
    auto* picture = new PictureAsset(owned ? image_ : darkened(image_), holder);
    picture->setSize(holder->size());
    connectGuarded(holder, &QQuickItem::widthChanged, picture, [picture, holder] { picture->setSize(holder->size()); });
    connectGuarded(holder, &QQuickItem::heightChanged, picture,
                   [picture, holder] { picture->setSize(holder->size()); });
}

QImage ItemPicture::pictureOf(const QByteArray& bytes) {
    const auto package = DataPackage::parse(bytes);
    if (!package) return {};
    for (const DataPackage::Entry& entry : package->entries)
        if (entry.kind == DataPackage::Kind::Picture) return PictureAsset::decode(entry.bytes, entry.type);
    return {};
}

QImage ItemPicture::darkened(const QImage& image) {
    // ARGB32 keeps colour unmultiplied by alpha and gives four bytes a pixel, which the QRgb cast
    // below relies on.
    QImage dark = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < dark.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(dark.scanLine(y));
        for (int x = 0; x < dark.width(); ++x) {
            const QRgb pixel = line[x];
            // Integer division rounds down: 200 becomes 50, 255 becomes 63, and 3 becomes 0.
            line[x] = qRgba(qRed(pixel) / 4, qGreen(pixel) / 4, qBlue(pixel) / 4, qAlpha(pixel));
        }
    }
    return dark;
}

}  // namespace caldmere
