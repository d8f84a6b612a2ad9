#pragma once
// Puts a postcard picture in the player's Facebook photos: a JPEG sent as a multipart form to the
// photos edge, tried once more with a fresh encoding when the first upload fails. The token goes
// only in the address, never into a log line.

#include "core/commands/AbstractCommand.h"
#include "core/events/PostPostcardImageEvent.h"
#include "platform/Clock.h"
#include "platform/Http.h"

namespace caldmere {

class MultipartURLLoader;

class PostPostcardImageCommand : public AbstractCommand {
public:
    static constexpr int JPEG_QUALITY = 100;

    void execute() override;

    // The photos edge of the Graph API for that token.
    static QString photosAddress(const QString& token);
    // The picture as the upload sends it.
    static QByteArray encode(const QImage& picture);

private:
    void upload();
    void onFailure(const HttpReply& reply);

    InjectEvent<PostPostcardImageEvent> event;
    Inject<Http> http;
    Inject<Clock> clock;
    std::shared_ptr<MultipartURLLoader> loader_;
    int attempts_ = 0;
};

}  // namespace caldmere
