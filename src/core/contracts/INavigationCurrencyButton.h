#pragma once
// A currency button of the profile's account tabs (coins, keys, tokens, power-ups). Listeners can be
// added to the button itself: it announces a press of its buy control there, as buyEventName().

#include "framework/Mediator.h"

#include <QString>

namespace caldmere {

class INavigationCurrencyButton : public ViewEventSource {
public:
    // The amount shown.
    virtual qint32 currency() const = 0;
    virtual void setCurrency(qint32 amount) = 0;
    // The frame of the button's symbol.
    virtual qint32 frame() const = 0;
    virtual void setFrame(qint32 frame) = 0;
    // The type of the event the button sends on itself when its buy control is pressed.
    virtual QString buyEventName() const = 0;
    // The effect played when the amount rises.
    virtual QString updateSoundName() const = 0;
    virtual void setUpdateSoundName(const QString& name) = 0;
};

}  // namespace caldmere
