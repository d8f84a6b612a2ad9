#pragma once
// The player's collections tab as the profile and the store host it: back to its list of cities,
// a city's postcard, and cleared when the profile closes.

#include "core/contracts/ITabComponent.h"

namespace caldmere {

class ICollectionsTabComponent : public ITabComponent {
public:
    // The postcard of the city with that real id; -1 for the lobby's first room.
    virtual void openPostcard(int realCityId) = 0;
    virtual void clear() = 0;
};

}  // namespace caldmere
