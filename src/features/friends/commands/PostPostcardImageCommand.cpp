/*
 * Uploads the event's picture as a JPEG form file and logs the outcome. Each attempt builds its
 * own loader and encodes the picture again; both kinds of error lead to one failure handler, which
 * decides on the second attempt.
 */
#include "features/friends/commands/PostPostcardImageCommand.h"

#include "core/util/Model.h"
#include "features/friends/util/MultipartURLLoader.h"
#include "features/startup/util/FBSupport.h"

#include <QBuffer>

namespace caldmere {

QString PostPostcardImageCommand::photosAddress(const QString& token) {
    // Percent-encoded, since a character such as "&" or "+" in the token would otherwise change
    // the meaning of the query.
    return FBSupport::FACEBOOK_API_URL() + QStringLiteral("me/photos?access_token=") +
           QString::fromLatin1(QUrl::toPercentEncoding(token));
}

QByteArray PostPostcardImageCommand::encode(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", JPEG_QUALITY);
    return bytes;
}

void PostPostcardImageCommand::execute() {
    AbstractCommand::execute();
    if (!event || event->bitmapData.isNull()) {
        log(QStringLiteral("no picture to upload"));
        return;
    }
    upload();
}

void PostPostcardImageCommand::upload() {
    // Counted before the load starts, so the failure handler already sees this attempt.
    ++attempts_;
    // Kept in a member so that the loader outlives this method while the upload runs; a second
    // attempt replaces it.
    loader_ = std::make_shared<MultipartURLLoader>(http.shared(), clock.shared());
    loader_->addFile(encode(event->bitmapData), QStringLiteral("image.jpg"), QStringLiteral("image"),
                     QStringLiteral("application/octet-stream"));
    loader_->listeners.complete =
        keep([this](const HttpReply& reply) { log(QStringLiteral("reply:"), QString::fromUtf8(reply.body)); });
    loader_->listeners.ioError = keep([this](const HttpReply& reply) { onFailure(reply); });
    loader_->listeners.securityError = keep([this](const HttpReply& reply) { onFailure(reply); });
    log(QStringLiteral("url: ") + FBSupport::FACEBOOK_API_URL() + QStringLiteral("me/photos"));
    loader_->load(photosAddress(Model::fbSessionId()));
}

// After the first failure attempts_ is 1 and the upload runs again; after the second it is 2 and
// only the log line remains.
void PostPostcardImageCommand::onFailure(const HttpReply& reply) {
    log(QStringLiteral("upload failed:"), reply.errorText, QString::fromUtf8(reply.body));
    // A picture goes at most twice.
    if (attempts_ < 2) upload();
}

}  // namespace caldmere
