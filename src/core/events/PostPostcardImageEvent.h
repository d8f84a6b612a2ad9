#pragma once
// A picture to put in the player's Facebook photos, with a message that goes along with it.

#include "framework/Event.h"

#include <QImage>
#include <any>

namespace caldmere {

class PostPostcardImageEvent : public Event {
public:
    static inline const QString POST = QStringLiteral("PostImageEvent::post");

    // The bitmap is the data when the data is a picture, else none.
    PostPostcardImageEvent(QString type, std::any data, QString message = {})
        : Event(std::move(type), true, true), message(std::move(message)) {
        if (const auto* image = std::any_cast<QImage>(&data)) bitmapData = *image;
    }

    std::shared_ptr<Event> clone() const override {
        return std::make_shared<PostPostcardImageEvent>(type(), bitmapData, message);
    }

    QImage bitmapData;
    QString message;
};

}  // namespace caldmere
