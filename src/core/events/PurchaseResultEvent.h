#pragma once
// The outcome of a purchase, for the popup that announces it: a title, the quantity bought and
// the picture of what was bought (a symbol name, shown at `frame`).

#include "framework/Event.h"

#include <any>

namespace caldmere {

class PurchaseResultEvent : public Event {
public:
    explicit PurchaseResultEvent(QString type, QString headerText = {}, int amount = 0, QString assetClass = {})
        : Event(std::move(type), true, false),
          headerText(std::move(headerText)),
          amount(amount),
          assetClass(std::move(assetClass)) {}

    std::any data;
    QString headerText;
    int amount = 0;
    QString assetClass;
    int frame = 1;

    static inline const QString SUCCESS = QStringLiteral("PurchaseResultEvent::success");
    static inline const QString ERROR = QStringLiteral("PurchaseResultEvent::error");
};

}  // namespace caldmere
