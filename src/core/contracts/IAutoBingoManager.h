#pragma once
// The auto-bingo boost. The deal hands it the dealt cards; the number caller hands it each single
// called number while the boost is active, and it raises AUTO_BINGO of BGameEvent ({id, number})
// for every card in play that the number lets claim a bingo.

#include "core/records/Json.h"

namespace caldmere {

class IAutoBingoManager {
public:
    virtual ~IAutoBingoManager() = default;
    // The deal's card records, each with "id" and "numbers" (five columns of five, -1 the free centre).
    virtual void cards(const Json& dealtCards) = 0;
    virtual void numberCalled(qint32 number) = 0;
};

}  // namespace caldmere
