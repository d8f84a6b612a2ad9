#pragma once
// The fault value of a reply the call rejected: empty, not JSON, or carrying a fault return code.
// Fault callbacks take it as the ServiceFault it is; a transport failure is a plain ServiceFault.
// Not a bus event: it neither bubbles nor can be cancelled.

#include "core/contracts/ServiceHandlers.h"

namespace caldmere {

class DetailServiceErrorEvent : public ServiceFault {
public:
    static inline const QString ERROR = QStringLiteral("error");

    // `text` is the whole fault text, `originalText` the message alone.
    DetailServiceErrorEvent(QString text, qint32 errorID, QString originalText = QString()) {
        type = ERROR;
        this->text = std::move(text);
        errorId = errorID;
        this->originalText = std::move(originalText);
    }

    qint32 errorID() const { return errorId; }
};

}  // namespace caldmere
