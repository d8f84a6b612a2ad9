#pragma once
// The end-of-game popup of race rooms belongs to the race mode; the race mode's wiring hands the
// end-of-game command this maker, and without it a race round opens no popup.

namespace caldmere {

class AbstractSkinnablePopupComponent;

class RaceEOGPopupFactory {
public:
    virtual ~RaceEOGPopupFactory() = default;
    // A new popup, made as QML would make it.
    virtual AbstractSkinnablePopupComponent* make() = 0;
};

}  // namespace caldmere
