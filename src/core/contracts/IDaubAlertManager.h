#pragma once
// The daub-alert boost. The deal resets it before the auto-bingo boost gets the cards; the number
// caller hands it each single called number while the boost is active. 8 s later it raises
// DAUB_ALERT of BGameEvent with the number, while fewer numbers than the boost's amount have
// blinked; the cards answer NUMBER_DAUB_ALERTED of CardEvent for each number that blinked.

#include <QtGlobal>

namespace caldmere {

class IDaubAlertManager {
public:
    virtual ~IDaubAlertManager() = default;
    virtual void reset() = 0;
    virtual void numberCalled(qint32 number) = 0;
};

}  // namespace caldmere
